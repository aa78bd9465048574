#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What a feature owner that is not built yet was asked: each call as
// "method [arguments]" in `calls` (tests read these; only the newest
// engine::kKeptRecords are kept) and a debug line
// "owner.method". The owners the heartbeat, the push table and the casino
// start reach derive from it until their features fill them in.
class RecordedCalls {
public:
    std::vector<std::string> calls;

protected:
    explicit RecordedCalls(const char* owner) : owner_(owner) {}

    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
    // "method <arg as JSON text>".
    void recordWith(const char* method, const std::string& arg);

private:
    const char* owner_;
};
