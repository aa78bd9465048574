#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "testserver/server.h"

// One test server per test binary on loopback, with a content folder of its
// own (small and large files) made when it starts.
class LoopbackServer {
public:
    static testserver::Server& get();
    static const std::filesystem::path& contentDir();
    static void stop();

    // A copy of the default scenario's reply for a service path, placeholders
    // filled in for this server, for a test to change and set with setReply.
    static nlohmann::json scenarioCopy(const std::string& path);

    static constexpr std::size_t kBigSize = 3 * 1024 * 1024 + 17;
    static std::string bigContent();
};
