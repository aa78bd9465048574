#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "testserver/server.h"
#include "tests/support/AppTest.h"

// Service calls against the in-process test server over loopback TLS. The
// session holds the ids "dev-1" and "sess-1". Everything that happens around
// a call goes into one ordered list, `events`: callbacks ("cb:..."),
// change notifications ("notify"), analytics ("event:<label>" for the web
// error events other than the core's own "Request Error", "error:<a/l/v>",
// "firebase:<name>"), heartbeats, logouts and the stand-ins' screen calls.
class ServiceTest : public AppTest {
public:
    // A callback recording "cb:reply" when it receives `expectedReply`,
    // "cb:null", "cb:-1" or "cb:" + the JSON text otherwise.
    std::function<void(const nlohmann::json&)> cb(const std::string& tag = "cb");

protected:
    void SetUp() override;
    void TearDown() override;

    static testserver::Server& server();
    // Replies the server gives for `path`, in the scenario-file format.
    static void reply(const std::string& path, const nlohmann::json& rule) { server().setReply(path, rule); }
    static nlohmann::json steps(std::vector<nlohmann::json> list);

    // Runs the loop until `count` service answers have been handled.
    bool waitForAnswers(std::size_t count, std::int64_t wallMs = 10000);
    // Runs the loop until the server has recorded `count` requests of `path`.
    bool waitForRequests(const std::string& path, std::size_t count, std::int64_t wallMs = 10000);
    static std::size_t answers();
    static nlohmann::json bodyOf(const std::string& path, std::size_t index = 0);

    nlohmann::json expectedReply;
    std::vector<std::string> events;

private:
    engine::log::Sink previousSink_;
};
