#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "testserver/server.h"
#include "tests/support/AppTest.h"

// The login against the in-process test server (default scenario) in the
// store build, with the fake native plug-in, a memory credential store and a
// recording splash. `events` collects in order: the splash's calls
// ("splash:progress <label>", "splash:fallback <params>", "splash:banned",
// "splash:hideFallback"), named analytics events ("firebase:<name>
// <parameters>") and the alerts shown ("alert:<title>").
// The player of an earlier session, as the login replies carry it.
inline const nlohmann::json kPlayer = {{"id", "old-player"}, {"email", "player@example.com"}, {"level", 7}};

class LoginTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static testserver::Server& server();
    static void reply(const std::string& path, const nlohmann::json& rule) { server().setReply(path, rule); }
    // A rule answering the steps in turn, then the scenario file.
    static nlohmann::json steps(std::vector<nlohmann::json> list);
public:
    static nlohmann::json errorStep(int status, int code);

protected:

    // Runs the loop until done() or 10 s of wall time.
    static bool runUntil(const std::function<bool()>& done, std::int64_t wallMs = 10000);
    static std::size_t requests(const std::string& path);
    static nlohmann::json bodyOf(const std::string& path, std::size_t index = 0);
    // Runs until the casino was asked to start `count` times.
    bool waitForCasinoStarts(std::size_t count);

    // A stored session {session {id}, user} and an auto-login record.
    static void storeSession(const std::string& sessionId, const nlohmann::json& user);
    static void storeRecord(const nlohmann::json& record);
    // The stored file as it lies on disk (no credential entries merged).
    nlohmann::json fileTable(const std::string& name) const;
    static std::optional<std::string> credential(const std::string& entry);

    // The first open alert, answered with its first button; false when none is open.
    static bool answerAlert();
    bool hasEvent(const std::string& prefix) const;

    // The login heartbeat (real, or the stand-in's reply read from the server).
    void useHeartbeatDouble();
    // Virtual times (ms) at which the login heartbeat was sent.
    std::vector<double> heartbeatTimes;

    std::vector<std::string> events;
    std::vector<std::string> logLines;  // every log line of the test, debug included
    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;

private:
    engine::log::Sink previousSink_;
};
