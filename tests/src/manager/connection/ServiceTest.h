#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "testserver/server.h"
#include "tests/support/AppTest.h"

// Service calls against the in-process test server over loopback TLS, in the
// store build with the fake plug-in present. The session holds the ids
// "dev-1" and "sess-1". Everything that happens around a call goes into one
// ordered list, `events`: callbacks ("cb:..."), change notifications
// ("notify"), the analytics events as they reach the plug-in (web error
// events: "event:<action>" for ("Error", action, "", 0) other than the
// core's own "Request Error", "error:<action>/<label>/<value>" for the rest;
// other web events "ga:<category>/<action>/<label>/<value>"; named events
// "firebase:<name> <parameters>"), overlays opened and closed
// ("ui.showOverlay <path>", "ui.hideOverlay <path>"), heartbeats, logouts
// and the blockers' and shop's calls ("ui.<call>", "shop.<call>").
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
    // A rule answering `body` after `ms` of wall time, every time: the
    // screen that asked can close while its answer is on the way.
    static nlohmann::json delayed(nlohmann::json body, int ms) {
        return {{"@replies", nlohmann::json::array({{{"body", std::move(body)}, {"delayMs", ms}}})}};
    }

    // Runs the loop until `count` service answers have been handled.
    bool waitForAnswers(std::size_t count, std::int64_t wallMs = 10000);
    // Runs the loop until the server has recorded `count` requests of `path`.
    bool waitForRequests(const std::string& path, std::size_t count, std::int64_t wallMs = 10000);
    static std::size_t answers();
    // The same for the answers of one service path ("heartbeat").
    bool waitForAnswersOf(const std::string& path, std::size_t count, std::int64_t wallMs = 10000);
    static std::size_t answersOf(const std::string& path);
    // Also shown every trace line, until the test ends.
    static void setTraceTap(void (*tap)(const std::string& line));
    static nlohmann::json bodyOf(const std::string& path, std::size_t index = 0);
    // The real-prize overlay the prize operations open and close (a plain
    // screen here).
    static const char* const kPrizeOverlay;
    // Registers a plain screen under the path, so openings of it can be seen.
    static void addPlainOverlay(const std::string& path);

    nlohmann::json expectedReply;
    std::vector<std::string> events;

private:
    engine::log::Sink previousSink_;
    std::shared_ptr<engine::platform::FakeNativePlugin> plugin_;
};
