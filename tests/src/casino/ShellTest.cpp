// The casino shell's resume by time away, and the background calls after
// the casino start: their times, the drop while logged out and the cancel
// at logout.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/scene/SceneManager.h"
#include "src/init/initAppLogin.h"
#include "src/init/vuzidiStartup/asyncServerCalls.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/achievementManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/shopManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/scenes/mainLobby.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/vuzidiMain.h"
#include "tests/support/AppTest.h"
#include "utils/snapshotHelper.h"

using nlohmann::json;

// The background calls that reach the game server log their requests; the
// server is a loopback port where nothing listens.
static std::vector<std::string> gRequestLines;

// The loyalty call is observed through its log line, so each test runs with a sink of its own that
// picks that line out and passes everything on to the sink it replaced.
class ShellTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The list is a file-level static, so lines left by an earlier test in the same process
        // would otherwise count as requests of this one.
        gRequestLines.clear();
        appConfig->useServer("http://127.0.0.1:9");
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        // previousSink_ is read when a line arrives, not when the lambda is made. It is still
        // empty until setSink has returned, which the check inside covers.
        previousSink_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            if (line == "loyaltyManager.requestAllDetails") gRequestLines.emplace_back(line);
            if (previousSink_) previousSink_(level, line);
        });
        engine::runtime().setDeviceTime(1'000'000);
        registerMainLobbyScene(engine::scenes().registry());
        // A blank scene that plays the running game; the resume tests only need its name to differ
        // from the lobby's.
        engine::scenes().registry().add("src.view.scenes.other", [] { return std::make_unique<engine::Scene>(); });
    }
    void TearDown() override {
        // The installed sink captures this, so it has to go before the fixture is destroyed. The
        // level is not saved as the sink is: it goes to Info whatever it was before.
        engine::log::setSink(std::move(previousSink_));
        engine::log::setMinimumLevel(engine::log::Level::Info);
        AppTest::TearDown();
    }

private:
    engine::log::Sink previousSink_;
};

// One absence and its expected outcome; name becomes the suffix of the generated test's name.
struct AwayRow {
    const char* name;
    std::int64_t secondsAway;
    bool fullReset;
};

class ResumeTest : public ShellTest, public ::testing::WithParamInterface<AwayRow> {};

TEST_P(ResumeTest, ResetsOnlyAfterALongAbsence) {
    const auto& row = GetParam();
    // In a game started from the lobby, with a native offer up.
    uiManager->start();
    engine::runtime().advance(100);
    uiManager->addToHistory(kMainLobbyScene);
    engine::scenes().gotoScene("src.view.scenes.other");
    engine::runtime().advance(100);
    offerParserManager->offerVisible = true;
    // The bar is up before the app is suspended, so finding it not inited after a short absence
    // means the resume took it down.
    bottomBar->show();
    auto captured = engine::Group::create(engine::stage().sceneLayer().get());
    engine::Rect::create(captured.get(), 0, 0, 40, 20)->setFillColor(1, 0, 0);
    // The pool needs an entry at this point, or the check for an empty pool at the end would hold
    // without the resume doing anything.
    ASSERT_TRUE(snapshot->create(captured));
    // Heartbeats may already have been sent during the setup, so only the difference across the
    // resume is compared.
    const int heartbeatsBefore = connectionManager->heartbeatRequests;

    vuzidi->onSuspendApp();
    // The clock advances in milliseconds: 89 becomes 89000 and 90 becomes 90000.
    engine::runtime().advance(row.secondsAway * 1000);
    vuzidi->onResumeApp();
    // One more second lets the scene change and other deferred work of the resume finish before
    // the checks.
    engine::runtime().advance(1000);

    EXPECT_EQ(checkAndLoadEventAssets->runs(), row.fullReset ? 1 : 0);
    EXPECT_EQ(connectionManager->heartbeatRequests - heartbeatsBefore, row.fullReset ? 1 : 0);
    EXPECT_EQ(offerParserManager->hides, row.fullReset ? 1 : 0);
    EXPECT_EQ(uiManager->getCurrentSceneName(), row.fullReset ? kMainLobbyScene : "src.view.scenes.other");
    // A native offer still up is refreshed and keeps the bottom bar hidden.
    EXPECT_EQ(offerParserManager->refreshes, row.fullReset ? 0 : 1);
    EXPECT_EQ(bottomBar->isInited(), row.fullReset);
    EXPECT_EQ(snapshot->poolSize(), 0u);  // the resume frees the snapshots
}

// The two rows sit on either side of the limit: 89 seconds away keeps the game, while exactly 90
// already counts as long and resets.
INSTANTIATE_TEST_SUITE_P(Shell, ResumeTest,
                         ::testing::Values(AwayRow{"away89s", 89, false}, AwayRow{"away90s", 90, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShellTest, ResumeWithoutSuspendCountsAsLongAbsence) {
    vuzidi->onResumeApp();
    EXPECT_EQ(checkAndLoadEventAssets->runs(), 1);
}

TEST_F(ShellTest, ActiveTutorialShowsTheBottomBarOverAnOpenScreen) {
    bottomBar.get();
    // This is not taken back before the second resume, so the screen stays covered for both and
    // the tutorial flag is what the test changes between them.
    uiManager->displayGroupShown();  // something covers the screen
    tutorialStandIn().active = true;
    vuzidi->onSuspendApp();
    vuzidi->onResumeApp();
    EXPECT_TRUE(bottomBar->isInited());
    tutorialStandIn().active = false;
    vuzidi->onResumeApp();
    EXPECT_FALSE(bottomBar->isInited());
}

namespace {

// An overlay that shows nothing and never closes itself, so once a call has opened it, it can
// still be found by name at the later checks.
class QuietOverlay : public Overlay {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

// Which background calls have run so far, in the order they are checked.
std::vector<std::string> callsRun() {
    // The order of the result is fixed by these checks and says nothing about which call ran
    // first; a call that ran twice is still listed once. The overlays count when queued as well as
    // when shown, because the payment overlay may still be up when the wheel's is requested.
    std::vector<std::string> out;
    if (premiumShopManager->walletRequests) out.push_back("wallet");
    if (achievementManager->loads) out.push_back("achievements");
    if (!gRequestLines.empty()) out.push_back("loyalty");
    if (uiManager->isOverlayInQueueOrShow(ShopManager::kPaymentRewardOverlay)) out.push_back("paymentBar");
    if (uiManager->isOverlayInQueueOrShow(JackpotWheelManager::kWheelOverlay)) out.push_back("jackpotWheel");
    if (multiWheelManager->spinRequests) out.push_back("multiWheel");
    return out;
}

}  // namespace

TEST_F(ShellTest, BackgroundCallsFireAtTheirTimesWhileLoggedIn) {
    // The payment bar and the jackpot wheel are recognised by their overlays, so both get a
    // feature switch, a registered overlay and data before the calls start.
    dataManager->setConfig({{"config", {{"featureEnabled", {{"shop-progress-bar-feature", true}, {"jackpot_wheel", true}}}}}});
    uiManager->overlays().add(ShopManager::kPaymentRewardOverlay, [] { return std::make_shared<QuietOverlay>(); });
    uiManager->overlays().add(JackpotWheelManager::kWheelOverlay, [] { return std::make_shared<QuietOverlay>(); });
    jackpotWheelManager->updateJackpotData({{"jackpotStatus", "NEW"}, {"wheelValues", {1, 2}}}, false);
    shopManager->parsePaymentBarDataVo({{"enabled", true}, {"rewards", {{{"amount", 5}}}}});
    eventManager->refreshFromServer(json::array({{{"slug", "reward-event"}, {"outputData", {{"rewardId", "r-1"}}}}}), true);
    connectionManager->setLoginStatus(true);
    asyncServerCalls->startCalls();
    // Times are milliseconds since startCalls, and each row lists everything run up to then. The
    // growing lists prove the firing order that callsRun alone can't show, and the row at 99
    // proves that the wallet call doesn't come early.
    const std::vector<std::pair<std::int64_t, std::vector<std::string>>> timeline = {
        {99, {}},
        {100, {"wallet"}},
        {500, {"wallet", "achievements"}},
        {800, {"wallet", "achievements", "loyalty"}},
        {1000, {"wallet", "achievements", "loyalty", "paymentBar"}},
        {3000, {"wallet", "achievements", "loyalty", "paymentBar", "jackpotWheel"}},
        {8000, {"wallet", "achievements", "loyalty", "paymentBar", "jackpotWheel", "multiWheel"}},
    };
    std::int64_t now = 0;
    for (const auto& [at, expected] : timeline) {
        // The rows hold absolute times but advance takes a step: from 99 to 100 it moves 1 ms,
        // from 100 to 500 it moves 400.
        engine::runtime().advance(at - now);
        now = at;
        EXPECT_EQ(callsRun(), expected) << at;
    }
    EXPECT_EQ(asyncServerCalls->pendingCalls(), 1u);  // the rewards check at 20000 ms
    // 8000 + 12000 lands exactly on 20000, when the last pending call is due.
    engine::runtime().advance(12000);
    EXPECT_EQ(asyncServerCalls->pendingCalls(), 0u);
}

TEST_F(ShellTest, LogoutCancelsTheCallsStillToComeAndAReloginStartsOneSet) {
    connectionManager->setLoginStatus(true);
    asyncServerCalls->startCalls();
    // 600 lies between the achievements call at 500 and the loyalty call at 800, so the logout
    // finds some calls done and others pending.
    engine::runtime().advance(600);
    EXPECT_EQ(callsRun(), (std::vector<std::string>{"wallet", "achievements"}));

    connectionManager->setLoginStatus(false);  // the logout
    // Here only the login status changes, and the frame gives the calls the chance to notice it
    // before the status is set back.
    engine::runtime().stepFrame();
    EXPECT_EQ(asyncServerCalls->pendingCalls(), 0u);
    connectionManager->setLoginStatus(true);   // a quick re-login
    // 30000 is past the last call at 20000, so a timer that survived the logout would have shown
    // itself.
    engine::runtime().advance(30000);
    EXPECT_TRUE(gRequestLines.empty());
    EXPECT_EQ(multiWheelManager->spinRequests, 0);

    asyncServerCalls->startCalls();
    asyncServerCalls->startCalls();  // a second casino start replaces the first set
    engine::runtime().advance(30000);
    // One wallet request comes from the first login, at 100 ms, and one from the replaced set; a
    // third would mean that both of the last two starts ran. Loyalty and the multi wheel stand at
    // one because the first login ended before 800 and 8000.
    EXPECT_EQ(premiumShopManager->walletRequests, 2);
    EXPECT_EQ(gRequestLines.size(), 1u);
    EXPECT_EQ(multiWheelManager->spinRequests, 1);
}

TEST_F(ShellTest, TheLoginsLogoutCancelsTheCallsAtOnce) {
    connectionManager->setLoginStatus(true);
    asyncServerCalls->startCalls();
    // Unlike a bare status change, this logout must cancel by itself: no frame runs before the
    // count is checked or before the next login, so nothing else could notice that the player was
    // away.
    initAppLogin->logout(false);
    EXPECT_EQ(asyncServerCalls->pendingCalls(), 0u);
    connectionManager->setLoginStatus(true);  // logged in again before any frame
    engine::runtime().advance(30000);
    EXPECT_EQ(premiumShopManager->walletRequests, 0);
    EXPECT_EQ(multiWheelManager->spinRequests, 0);
}

TEST_F(ShellTest, ACallDueWhileLoggedOutIsDropped) {
    connectionManager->setLoginStatus(true);
    asyncServerCalls->startCalls();
    // No frame follows, so the timers are still pending. The wallet call comes due at 100 ms
    // within the 150 and has to be dropped by a check of the login status at that moment.
    connectionManager->setLoginStatus(false);
    engine::runtime().advance(150);  // the wallet timer fires before any frame
    EXPECT_EQ(premiumShopManager->walletRequests, 0);
}
