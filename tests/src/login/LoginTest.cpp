/*
 * Implements the fixture the login tests share: it points the app at the loopback server, keeps
 * credentials in memory, installs a fake native plugin and offers helpers to script replies and
 * read results. Splash hooks, shown alerts and Firebase calls end up in one list, events, in the
 * order they happen. The first two reach it through the global gEvents, the plugin callback
 * directly. SetUp installs these global hooks and TearDown has to take them away again, because
 * they point into the fixture.
 */
#include "tests/src/login/LoginTest.h"

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/files/FileSystem.h"
#include "engine/net/NetSettings.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/init/initAppLogin.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "tests/engine/net/LoopbackServer.h"
#include "utils/loadsave.h"

namespace {

// Set to the running test's list by SetUp and back to null by TearDown; note() drops its line
// while it is null.
std::vector<std::string>* gEvents = nullptr;

void note(const std::string& line) {
    if (gEvents) gEvents->push_back(line);
}

// The splash as the login sees it: each hook noted.
class RecordingSplash : public Overlay, public SplashOverlayHooks {
public:
    void init(const OverlayParams&) override { note("splash:shown"); }
    void destroy() override { note("splash:closed"); }
    void updateProgressBar(double, const std::string& label) override { note("splash:progress " + label); }
    void showFallbackLogin(const nlohmann::json& params) override { note("splash:fallback " + params.dump()); }
    void hideFallbackLogin() override { note("splash:hideFallback"); }
    void showBannedLogin() override { note("splash:banned"); }
};

// Turns a traced alert into an event such as "alert:" plus its title. The text search skips other
// lines before the costlier parse. Parsing runs without exceptions, so a broken line gives a value
// that is no object and is passed over.
void observeTrace(const std::string& line) {
    if (line.find("\"kind\":\"alert\"") == std::string::npos) return;
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.value("phase", "") == "shown") note("alert:" + parsed.value("title", ""));
}

}  // namespace

testserver::Server& LoginTest::server() { return LoopbackServer::get(); }

void LoginTest::SetUp() {
    AppTest::SetUp();
    // The server is shared between tests; without the reset, requests and scripted replies of an
    // earlier one would be counted here.
    server().reset();
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    appConfig->derive(STORE_BUILD);
    ASSERT_TRUE(appConfig->useServer(server().url("/")));
    engine::credentials().useMemoryBackend();
    dataManager->setDeviceId("dev-1");
    plugin = engine::platform::FakeNativePlugin::install();
    plugin->onCall("trackFirebaseEvent", [this](const nlohmann::json& args) {
        events.push_back("firebase:" + args.at(0).get<std::string>() + " " + args.at(1).get<std::string>());
        return nlohmann::json();
    });
    uiManager->overlays().add("src.view.scenes.splash", [] { return std::make_shared<RecordingSplash>(); });
    gEvents = &events;
    engine::trace::setObserver(&observeTrace);
    // Debug level lets the tests search low-level lines for secrets too.
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    previousSink_ = engine::log::setSink(
        [this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    useHeartbeatDouble();
}

// The log sink goes first because its lambda writes to this fixture's logLines; the observer and
// gEvents follow before the base class tears down.
void LoginTest::TearDown() {
    engine::log::setSink(std::move(previousSink_));
    engine::log::setMinimumLevel(engine::log::Level::Info);
    engine::trace::setObserver(nullptr);
    gEvents = nullptr;
    plugin.reset();
    (void)engine::net::setExtraCaFile({});
    AppTest::TearDown();
}

void LoginTest::useHeartbeatDouble() {
    // Until the heartbeat is built, the login heartbeat is posted here the
    // way the heartbeat posts it and its reply mapped to the heartbeat's
    // status (1 ok, 2 session invalid or parameter missing, 3 other errors).
    initAppLogin->setHeartbeatSender([this](InitAppLogin::HeartbeatAnswer answer) {
        heartbeatTimes.push_back(engine::runtime().getTimer());
        connectionManager->doRequestService(
            "heartbeat", servicewire::idsMessage(), [answer](const nlohmann::json& r) { answer(1, r); },
            [answer](const nlohmann::json& r) {
                // No reply at all is passed on without a status, which keeps it apart from status
                // 3, an error the server did answer with.
                if (r.is_null()) return answer(std::nullopt, r);
                const auto status = servicewire::replyStatus(r);
                // For example 403 and 404 give 2, while 500 gives 3. The reply goes along, so the
                // error code can still be read from it.
                answer(status == 403 || status == 404 ? 2 : 3, r);
            });
    });
}

// After the listed replies the server goes back to its normal ones: steps({errorStep(403, 6)})
// refuses one call and lets the next pass.
nlohmann::json LoginTest::steps(std::vector<nlohmann::json> list) {
    return {{"@replies", std::move(list)}, {"@after", "fallback"}};
}

// The extra pair of braces makes errors a list with one object: errorStep(403, 6) gives the body
// {"errors":[{"code":6}]} with status 403.
nlohmann::json LoginTest::errorStep(int status, int code) {
    return {{"body", {{"errors", {{{"code", code}}}}}}, {"status", status}};
}

bool LoginTest::runUntil(const std::function<bool()>& done, std::int64_t wallMs) {
    return engine::runtime().runUntil(done, wallMs);
}

std::size_t LoginTest::requests(const std::string& path) { return server().requests(path).size(); }

// The index counts from zero per path. A request that was not made gives a text value, so a
// comparison fails with a readable message.
nlohmann::json LoginTest::bodyOf(const std::string& path, std::size_t index) {
    auto calls = server().requests(path);
    if (calls.size() <= index) return "<no request>";
    return nlohmann::json::parse(calls[index].body, nullptr, false);
}

// Counts all starts since the test began, not those since the last wait.
bool LoginTest::waitForCasinoStarts(std::size_t count) {
    return runUntil([count] { return loginProcess->casinoStartsAsked.size() >= count; });
}

// A failed assertion in here marks the test as failed but returns only from this helper; the
// calling test runs on.
void LoginTest::storeSession(const std::string& sessionId, const nlohmann::json& user) {
    ASSERT_TRUE(dataManager->storeTable("session", {{"status", 200}, {"session", {{"id", sessionId}}}, {"user", user}}));
}

void LoginTest::storeRecord(const nlohmann::json& record) { ASSERT_TRUE(dataManager->storeTable("autologin", record)); }

// Reads the saved file itself, so a secret left in it would be seen.
nlohmann::json LoginTest::fileTable(const std::string& name) const { return loadsave::loadTable(name + ".cfg"); }

std::optional<std::string> LoginTest::credential(const std::string& entry) {
    auto value = engine::credentials().get(entry);
    if (!value.found()) return std::nullopt;
    return value.secret;
}

// Answers the first open alert with button 1; false means none was open.
bool LoginTest::answerAlert() {
    auto open = engine::platform::alerts().openAlerts();
    if (open.empty()) return false;
    return engine::platform::alerts().answer(open.front().id, 1);
}

// Matches the beginning only, so "splash:fallback" is found whatever parameters follow it.
bool LoginTest::hasEvent(const std::string& prefix) const {
    for (const auto& e : events) {
        if (e.rfind(prefix, 0) == 0) return true;
    }
    return false;
}
