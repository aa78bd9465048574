/*
 * Runs the app's entry module in process and checks the order, timing and failure handling of its
 * start-up steps. Two sources write into one log: the trace observer adds the steps, and a
 * recording splash adds its opening and its bar updates, so the log shows how they interleave.
 * Tests call startApp, then either advance the runtime's clock by exact amounts or wait for the
 * login where real requests are involved. Server replies set up before startApp decide which
 * requests fail.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/files/FileSystem.h"
#include "engine/net/NetSettings.h"
#include "engine/platform/alerts/Alerts.h"
#include "main.h"
#include "src/init/initAppEnvironment.h"
#include "src/init/initAppStartup.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/init/loginProcess.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/cdnManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "src/view/scenes/splash/splash.h"
#include "src/vuzidiMain.h"
#include "src/manager/shopManager.h"
#include "src/view/ui/welcome_messageBox.h"
#include "engine/core/Events.h"
#include "testserver/server.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/appstart/InProcessAppTest.h"
#include "tests/support/AppTest.h"

namespace {

// observeTrace is a plain function without a fixture, so it reaches the running test's log through
// this pointer. While it is null, trace lines are dropped.
std::vector<std::string>* gLog = nullptr;

// Every start-up step as the trace reports it.
void observeTrace(const std::string& line) {
    // The text search picks out start-up lines before the costlier parse. It relies on the trace
    // writing its JSON without spaces.
    if (!gLog || line.find("\"kind\":\"startup\"") == std::string::npos) return;
    auto step = nlohmann::json::parse(line, nullptr, false);
    const std::string name = step.value("name", "");
    if (!step.contains("label")) {
        gLog->push_back(name);  // the login start handed over at the end
        return;
    }
    // Gives entries such as "101 initStage 0.06". Two decimals hide rounding noise, and a missing
    // progress shows as -1.00, which matches no expected entry.
    gLog->push_back(fmt::format("{} {} {:.2f}", step.value("label", ""), name, step.value("progress", -1.0)));
}

// The splash as the start-up sees it: what reaches it.
class RecordingSplash : public Overlay, public SplashOverlayHooks {
public:
    void init(const OverlayParams&) override { log->push_back("splash open"); }
    void destroy() override {}
    void updateProgressBar(double amount, const std::string& label) override {
        log->push_back(fmt::format("bar {:.2f} {}", amount, label));
    }
    // The login views leave no entry, so what this class logs is its opening and its bar updates.
    void showFallbackLogin(const nlohmann::json&) override {}
    void hideFallbackLogin() override {}
    void showBannedLogin() override {}
    // Borrowed from the fixture and used without a null check, so it must be set before the
    // overlay opens.
    std::vector<std::string>* log = nullptr;
};

// The whole entry module against the in-process test server over TLS.
class StartupTest : public LoopbackAppTest {
protected:
    void SetUp() override {
        LoopbackAppTest::SetUp();
        gLog = &log;
        engine::trace::setObserver(&observeTrace);
    }
    // Undoes SetUp in reverse: the observer goes first, so nothing traced while the base class
    // shuts down can reach the log.
    void TearDown() override {
        engine::trace::setObserver(nullptr);
        gLog = nullptr;
        LoopbackAppTest::TearDown();
    }

    // The entry module, with the recording splash in place of the real one.
    void startApp() {
        // The order matters: the recording splash is added after main() so that it takes the place
        // of the real one, and before ApplicationStart, because that event sets the steps going.
        entry::main();
        uiManager->overlays().add(Splash::kPath, [this] {
            auto splash = std::make_shared<RecordingSplash>();
            splash->log = &log;
            return splash;
        });
        engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    }
    // The limit is in real milliseconds, as the requests take real time. False means the login did
    // not start within it.
    bool waitForLogin(std::int64_t wallMs = 15000) {
        return engine::runtime().runUntil([] { return loginProcess->autoLogins > 0; }, wallMs);
    }

    std::vector<std::string> log;
};

// Progress starts at 0.06 and grows by 0.03 a step, so the eighth step stands at 0.06 + 7 * 0.03 =
// 0.27. From 102 on, a step's trace entry comes before its bar update; 101 has no bar entry.
const std::vector<std::string> kFullLog = {
    "101 initStage 0.06",
    "splash open",
    "102 initLocalizationManager 0.09",
    "bar 0.09 102",
    "103 loadAppConfigFunction 0.12",
    "bar 0.12 103",
    "104 initDeviceConfig 0.15",
    "bar 0.15 104",
    "105 initHDAssets 0.18",
    "bar 0.18 105",
    "106 initFeatureAssets 0.21",
    "bar 0.21 106",
    "107 analyticSwitcher 0.24",
    "bar 0.24 107",
    "108 onAppStartupComplete 0.27",
    "bar 0.27 108",
    "appLogin",
};

TEST_F(StartupTest, EightStepsAgainstTheServerThenTheLoginOnce) {
    startApp();
    ASSERT_TRUE(waitForLogin());
    // Leaves time for a second login to show itself before the counter is compared with 1.
    engine::runtime().advance(100);
    // The first report comes before the splash opens and reaches nothing;
    // what follows the hand-over is the login's own progress.
    ASSERT_GE(log.size(), kFullLog.size());
    // Compares the first 17 entries, since the login may add more behind them. The size check
    // before it keeps the end iterator within the log.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kFullLog.size())),
              kFullLog);
    EXPECT_EQ(server().requests("/config").size(), 1u);
    EXPECT_EQ(server().requests("/init").size(), 1u);
    EXPECT_TRUE(dataManager->hasConfig());
    // A find result of 0 means the base begins with this text, so the port is left open.
    EXPECT_EQ(cdnManager->base().find("https://127.0.0.1:"), 0u);
    EXPECT_EQ(dataManager->getAppStartCounter(), 1);
    EXPECT_EQ(initAppVuzidiStartup->inits, 1);
    EXPECT_EQ(loginProcess->autoLogins, 1);
    EXPECT_TRUE(engine::platform::alerts().shown().empty());
}

// The screen frame's links reach their owners through the app's own start.
TEST_F(StartupTest, TheFrameLinksReachTheirOwnersAfterTheStart) {
    // Set before startApp, so the whole start already runs with this build number.
    appConfig->build = 1;  // a staging build: the developer keys act
    startApp();
    ASSERT_TRUE(waitForLogin());
    ASSERT_FALSE(appConfig->isReleaseBuild);

    // The developer key "x" posts the magic-bonus time service.
    EXPECT_TRUE(engine::runtime().dispatchKey({.keyName = "x", .phase = engine::KeyPhase::Up}));
    ASSERT_TRUE(engine::runtime().runUntil([] { return !server().requests("/video/magicWheel").empty(); }, 10000));
    EXPECT_EQ(server().requests("/video/magicWheel")[0].method, "POST");

    // Opening the shop refreshes the shop data first.
    const auto refreshes = server().requests("/shop/initData").size();
    uiManager->openShop({{"tab", "chips"}});
    ASSERT_TRUE(engine::runtime().runUntil([&] { return server().requests("/shop/initData").size() == refreshes + 1; },
                                           10000));

    uiManager->showWelcomeMessage({{"slug", "hello"}});
    // The message is due 1000 ms after the call: nothing may show at 999, and one more millisecond
    // must bring it.
    engine::runtime().advance(999);
    EXPECT_TRUE(welcomeMessageBox->shown.empty());
    engine::runtime().advance(1);
    ASSERT_EQ(welcomeMessageBox->shown.size(), 1u);
    EXPECT_EQ(welcomeMessageBox->shown[0], nlohmann::json({{"slug", "hello"}}));
}

// The pointer is one ahead of the step last run: it stands at 1 before the start and at 2 once the
// first step has run at 5 ms.
TEST_F(StartupTest, StepsAreFiveMsApart) {
    startApp();
    auto& rt = engine::runtime();
    rt.advance(4);
    EXPECT_EQ(initAppStartup->pointer(), 1u);
    rt.advance(1);  // 5: the first report
    EXPECT_EQ(initAppStartup->pointer(), 2u);
    // The first step reports progress while no overlay is open yet, which is why its report
    // reaches no splash.
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::nullopt);
    rt.advance(5);  // 10: stage and splash
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string(Splash::kPath));
}

TEST_F(StartupTest, NothingStartsBeforeApplicationStartAndItStartsOnce) {
    entry::main();
    engine::runtime().advance(1000);
    EXPECT_EQ(initAppStartup->pointer(), 1u);
    EXPECT_TRUE(log.empty());
    engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    // The breadcrumb is left before the entry module's callback starts anything.
    EXPECT_EQ(apteligentManager->breadcrumbs.back(), "onSystemEvent TYPE: applicationStart");
    ASSERT_TRUE(waitForLogin());
    // A repeated start event must neither log in nor ask for /init again, even with a second of
    // clock time to do so.
    engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    engine::runtime().advance(1000);
    EXPECT_EQ(loginProcess->autoLogins, 1);
    EXPECT_EQ(server().requests("/init").size(), 1u);
}

// A failed config request must not hold up the start: the content base falls back to the
// configured address, and the init request and the login still follow once.
TEST_F(StartupTest, ConfigFailureContinuesWithTheFallbackContentBase) {
    server().setReply("config", {{"@replies", {{{"status", 500}}}}});
    startApp();
    ASSERT_TRUE(waitForLogin());
    EXPECT_EQ(cdnManager->base(), appConfig->cdnFallbackUrl);
    EXPECT_EQ(server().requests("/init").size(), 1u);
    EXPECT_EQ(loginProcess->autoLogins, 1);
}

TEST_F(StartupTest, InitFailingTwiceHoldsOnItsAlertThenGoesOn) {
    // Two failures, then the server's normal answer: that makes three requests and two alerts in
    // the counts below. One alert stays open for the test to answer by hand, the other gets choice
    // 1 by itself.
    server().setReply("init", {{"@replies", {{{"status", 500}}, {{"status", 500}}}}, {"@after", "fallback"}});
    alerts->leaveNextOpen();
    alerts->answerNext(1);
    startApp();
    auto& rt = engine::runtime();
    ASSERT_TRUE(rt.runUntil([] { return !engine::platform::alerts().openAlerts().empty(); }, 15000));
    // 2000 ms would be room for 400 steps at 5 ms apart, so a pointer still at 5 shows that the
    // open alert really holds the sequence.
    rt.advance(2000);
    EXPECT_EQ(initAppStartup->pointer(), 5u);  // held in step 4
    EXPECT_EQ(loginProcess->autoLogins, 0);
    auto open = engine::platform::alerts().openAlerts();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "Service not available!");
    engine::platform::alerts().answer(open[0].id, 1);
    ASSERT_TRUE(waitForLogin());
    EXPECT_EQ(server().requests("/init").size(), 3u);
    EXPECT_EQ(engine::platform::alerts().shown().size(), 2u);
    EXPECT_TRUE(dataManager->hasConfig());
    EXPECT_EQ(loginProcess->autoLogins, 1);
}

// The clock does not move between the suspend event and the check, so the times must match
// exactly. The pointer still at 1 shows that neither event sets off the start-up.
TEST_F(StartupTest, SuspendAndResumeGoToTheShell) {
    entry::main();
    auto& rt = engine::runtime();
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationSuspend, {}});
    EXPECT_EQ(vuzidi->suspendTime, rt.deviceTime());
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationResume, {}});
    EXPECT_EQ(apteligentManager->breadcrumbs.back(), "onSystemEvent TYPE: applicationResume");
    EXPECT_EQ(initAppStartup->pointer(), 1u);
}

}  // namespace
