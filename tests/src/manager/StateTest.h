#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/credentials/MemoryCredentialBackend.h"
#include "tests/support/AppTest.h"

// A fresh player-state store over a fresh documents folder, with secrets in
// an in-memory credential store and the log captured.
class StateTest : public AppTest {
protected:
    static constexpr std::int64_t kDeviceTime = 1700000000;

    void SetUp() override;
    void TearDown() override;

    static nlohmann::json fixture(const std::string& name);
    // What the heartbeat hands the store, in its order: the server time, a
    // configuration when the reply carries one, the additional configuration,
    // the player record and the held values.
    static void applyHeartbeat(const nlohmann::json& reply);

    static std::optional<std::string> document(const std::string& name);
    static unsigned documentMode(const std::string& name);
    bool logged(const std::string& part) const;
    // The stand-ins' calls in the order they came (their debug lines).
    std::vector<std::string> neighbourCalls() const;

    engine::MemoryCredentialBackend* secrets = nullptr;
    std::vector<std::string> lines;

private:
    engine::log::Sink previousSink_;
};
