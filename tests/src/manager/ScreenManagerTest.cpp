/*
 * Checks how the screen frame moves between lobby, slot game and overlays, and what the back key,
 * the bars and the memory clean-up do on the way. The tests call uiManager directly or send it
 * keys, let the runtime's clock and frames run, then read the result from the scene, the history
 * and the counters of the recording objects. Time matters throughout: entering the game blocks
 * scene changes for about 5000 ms and a back step for 500 ms, so waits of 5001 and 600 ms let
 * those blocks end. gEvents holds what scenes, overlays and the web view did, in order.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app_config.h"

#include "engine/display/Stage.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uimanager/FrameLinks.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/view/weblayer/webLayer.h"
#include "tests/src/manager/FrameTest.h"
#include "tests/src/manager/RecordingBars.h"

using engine::runtime;
using Events = std::vector<std::string>;

namespace {

// Sends only the Up phase, the one the back key acts on, and returns whether the key was handled.
bool pressBack() { return runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up}); }

// Lets a scene change that was asked for take place.
void settle(std::int64_t ms = 0) {
    // The clock runs first, so that timers due within ms have asked for their scene change before
    // the two frames are stepped.
    runtime().advance(ms);
    runtime().stepFrame();
    runtime().stepFrame();
}

class ScreenManagerTest : public FrameTest {
protected:
    // The base SetUp() has to run before link(): the app's reset drops the bar links, so bars
    // linked earlier would be lost.
    void SetUp() override {
        FrameTest::SetUp();
        bars.link();
    }
    // The links hold plain pointers into this member. It is destroyed before the FrameTest part of
    // the object, and its destructor takes the pointers out again if the links still exist.
    RecordingBars bars;
};

// --- The back key -----------------------------------------------------------------

enum class Outcome { WebLayerClosed, OfferHidden, OverlayClosed, WentBack, Nothing };

// One starting state and the single effect a back press may have in it. Several flags can be set
// at once, which is how a case shows that one handler comes before another.
struct BackCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool webLayerVisible, offerVisible, overlay, lastScreenWebLayer, inGame;
    Outcome outcome;
};

class BackKeyTest : public FrameTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, TakesTheFirstCaseThatApplies) {
    const BackCase& c = GetParam();
    startInLobby();
    if (c.inGame) enterGame();
    // Gets past the block set by the game start. The overlay below is shown without ignoreBlock,
    // so it has to come after this wait.
    settle(5001);
    if (c.overlay) uiManager->showOverlay("test.a");
    if (c.lastScreenWebLayer) dataManager->setLastScreen(std::string("webLayer"));
    webLayer->visible = c.webLayerVisible;
    offerParserManager->offerVisible = c.offerVisible;
    // Any value but 0 would do: it makes the check after the press show that the back key resets
    // the offset.
    engine::stage().setVerticalOffset(-80);
    // Read before the press, as the expected scene for each outcome except WentBack.
    const std::string scene = uiManager->getCurrentSceneName();

    EXPECT_TRUE(pressBack()) << "the back key always counts as handled";
    EXPECT_EQ(engine::stage().verticalOffset(), 0);
    settle(600);

    // Both counters are checked in each case, so a press that reaches two handlers fails. In
    // webLayerBeforeOverlay the layer closes once, no offer is hidden and the overlay is still on
    // top.
    EXPECT_EQ(webLayer->closes, c.outcome == Outcome::WebLayerClosed ? 1 : 0);
    EXPECT_EQ(offerParserManager->hides, c.outcome == Outcome::OfferHidden ? 1 : 0);
    if (c.overlay) {
        EXPECT_EQ(uiManager->isOverlayOnTop(), c.outcome != Outcome::OverlayClosed);
    }
    EXPECT_EQ(engine::scenes().currentSceneName(), c.outcome == Outcome::WentBack ? kMainLobbyScene : scene);
}

// In the first three cases an overlay is open in the game: a visible web layer or offer goes
// before it, and the overlay goes before leaving the game. In webLayerAsLastScreen the layer is
// not visible, yet the last screen's name is enough to close it and keep the game scene. In the
// lobby nothing changes, though the key still counts as handled.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKeyTest,
    ::testing::Values(BackCase{"webLayerBeforeOverlay", true, false, true, false, true, Outcome::WebLayerClosed},
                      BackCase{"nativeOfferBeforeOverlay", false, true, true, false, true, Outcome::OfferHidden},
                      BackCase{"overlayBeforeLeavingTheGame", false, false, true, false, true, Outcome::OverlayClosed},
                      BackCase{"webLayerAsLastScreen", false, false, false, true, true, Outcome::WebLayerClosed},
                      BackCase{"gameGoesBack", false, false, false, false, true, Outcome::WentBack},
                      BackCase{"lobbyStays", false, false, false, false, false, Outcome::Nothing}),
    [](const ::testing::TestParamInfo<BackCase>& param) { return std::string(param.param.name); });

// Only about 1600 of the 5000 ms have passed at the end of settle(600), so the step back is
// refused and the lobby stays in the history. The overlay needs ignoreBlock to open at all in that
// time, while closing it by the back key is not held up.
TEST_F(ScreenManagerTest, WithinTheGameStartBlockBackClosesAnOverlayButStaysInTheGame) {
    startInLobby();
    enterGame();
    runtime().advance(1000);
    pressBack();
    settle(600);
    EXPECT_EQ(engine::scenes().currentSceneName(), kGameWebViewScene);
    EXPECT_EQ(uiManager->history(), (Events{kMainLobbyScene}));
    uiManager->showOverlay("test.a", {}, {}, {.ignoreBlock = true});
    pressBack();
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(ScreenManagerTest, TheDebugKeysActOnlyOutsideReleaseBuilds) {
    std::vector<std::string> requests;
    frameLinks->request = [&requests](const std::string& path) { requests.push_back(path); };
    auto key = [](const char* name) { return runtime().dispatchKey({.keyName = name, .phase = engine::KeyPhase::Up}); };
    appConfig->derive(RELEASE_BUILD);
    uiManager.get();
    EXPECT_FALSE(key("x"));
    EXPECT_FALSE(key("l"));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(insuranceManager->overlayRequests, 0);

    // The build changes while the manager is already there, so the keys have to follow the current
    // configuration.
    appConfig->derive(STAGING_BUILD);
    EXPECT_TRUE(key("x"));
    EXPECT_TRUE(key("l"));
    EXPECT_EQ(requests, (Events{"video/magicWheel"}));
    EXPECT_EQ(insuranceManager->overlayRequests, 1);
    // Even outside release builds a Down phase and a key without a meaning are reported as not
    // handled.
    EXPECT_FALSE(runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Down}));
    EXPECT_FALSE(key("q"));
}

// --- History -------------------------------------------------------------------------

TEST_F(ScreenManagerTest, TheTutorialHoldsBackLeavingTheGameBeforeStep10) {
    startInLobby();
    enterGame();
    settle(5001);
    tutorialStandIn().active = true;
    tutorialStandIn().currentStep = 9;
    // The refusal comes from the tutorial, as the game's block is over by now. It asks the skip
    // question once instead of leaving.
    EXPECT_FALSE(uiManager->historyBack());
    EXPECT_EQ(tutorialStandIn().skipQuestions, 1);
    settle(600);
    EXPECT_EQ(engine::scenes().currentSceneName(), kGameWebViewScene);
    // Passing true gets past the tutorial although it is still active at step 9.
    EXPECT_TRUE(uiManager->historyBack(true));
    settle(600);
    EXPECT_EQ(engine::scenes().currentSceneName(), kMainLobbyScene);
    EXPECT_EQ(dataManager->getLastScreen(), "mainLobby");
}

TEST_F(ScreenManagerTest, HistoryBackIsRefusedWhileBlockedAndBlocksUntilItsStepEnds) {
    startInLobby();
    // Taken before enterGame(), because that call may use up time itself. The advance below
    // subtracts what has passed: had it used 40 ms, 4959 would remain to reach 4999.
    const double gameStart = runtime().getTimer();
    enterGame();
    runtime().advance(static_cast<std::int64_t>(gameStart + 4999 - runtime().getTimer()));
    EXPECT_FALSE(uiManager->historyBack());
    runtime().advance(2);
    EXPECT_TRUE(uiManager->historyBack());
    // The step back sets a block of its own: still active after 499 ms, gone after one more.
    EXPECT_TRUE(uiManager->isSceneBlockActive());
    uiManager->showCategoryLobby();  // refused by the back step's block
    runtime().advance(499);
    EXPECT_TRUE(uiManager->isSceneBlockActive());
    settle(1);
    EXPECT_FALSE(uiManager->isSceneBlockActive());
    EXPECT_EQ(engine::scenes().currentSceneName(), kMainLobbyScene);
    EXPECT_TRUE(uiManager->history().empty());
    // With nothing to go back to, the block it set is lifted at once.
    EXPECT_TRUE(uiManager->historyBack());
    EXPECT_FALSE(uiManager->isSceneBlockActive());
}

// The notices need the configuration's flags and the stored offer data, so both are set before the
// lobby starts. Coming back then requests the offer's own url once and the configured slug once.
TEST_F(ScreenManagerTest, GoingBackToTheLobbyAsksForTheOfferNotices) {
    dataManager->setConfig(nlohmann::json{{"config",
                                           {{"featuresConfig",
                                             {{"offer",
                                               {{"mainbar-icon", true},
                                                {"request-offer-on-lobby-return", true},
                                                {"request-slug", "spring"}}}}}}}});
    offerManager->lastOfferData = std::make_unique<nlohmann::json>(nlohmann::json{{"url", "https://o.test/1"}, {"layerId", "7"}, {"noticeEndTime", 4'000'000'000LL}});
    startInLobby();
    enterGame();
    settle(5001);
    uiManager->historyBack();
    settle(600);
    EXPECT_EQ(offerManager->urlRequests, (Events{"https://o.test/1"}));
    EXPECT_EQ(offerManager->slugRequests, (Events{"spring"}));
}

// --- The slot web view -------------------------------------------------------------------

TEST_F(ScreenManagerTest, ShowWebViewPassesItsParamsAndBlocks) {
    startInLobby();
    bars.top.inited = true;
    uiManager->showWebView({.link = "https://games.test/a", .x = 10.0, .bottomMargin = 4, .gameId = "slot-a"});
    EXPECT_TRUE(bars.top.waitState);
    settle(600);
    // The cast gives null if another scene is current, and the assertion then ends the test before
    // game is used.
    auto* game = dynamic_cast<GameScene*>(uiManager->getCurrentScene());
    ASSERT_NE(game, nullptr);
    // The whole object is compared, so this also shows that x is not passed on. The margin given
    // as 4 equals 4.0 because json compares integers and floats by value.
    EXPECT_EQ(game->created, (nlohmann::json{{"link", "https://games.test/a"}, {"bottomMargin", 4.0}, {"gameId", "slot-a"}}));
    EXPECT_EQ(dataManager->getLastScreen(), "webView");
    EXPECT_TRUE(uiManager->isSceneChangeForbidden());
    bool skipped = false;
    uiManager->showWebView({.link = "https://games.test/b", .onSkipCallback = [&skipped] { skipped = true; }});
    EXPECT_TRUE(skipped) << "refused by the block";
    runtime().advance(5000);
    EXPECT_FALSE(bars.top.waitState);
}

// With the game already open the new link is loaded into the same scene. The skip callback still
// runs, since no scene change takes place, and the history gets no second entry.
TEST_F(ScreenManagerTest, ShowWebViewInTheGameReloadsInPlace) {
    startInLobby();
    enterGame();
    settle(5001);
    bool skipped = false;
    uiManager->showWebView({.link = "https://games.test/b", .gameId = "slot-b", .onSkipCallback = [&skipped] { skipped = true; }});
    EXPECT_TRUE(skipped);
    EXPECT_EQ(gEvents, (Events{"web.reloadFull https://games.test/b slot-b"}));
    EXPECT_EQ(uiManager->history(), (Events{kMainLobbyScene}));
}

TEST_F(ScreenManagerTest, HideWebViewReturnsToTheLobby) {
    startInLobby();
    enterGame();
    settle(5001);
    // With true only the native view is hidden and the scene stays; the call without an argument
    // below also leads back to the lobby.
    uiManager->hideWebView(true);
    EXPECT_EQ(gEvents, (Events{"web.hide"}));
    EXPECT_EQ(uiManager->getCurrentSceneName(), kGameWebViewScene);
    uiManager->hideWebView();
    settle(600);
    EXPECT_EQ(engine::scenes().currentSceneName(), kMainLobbyScene);
    EXPECT_EQ(dataManager->getLastScreen(), "mainLobby");
    // The entry the game start added stays for later back steps.
    EXPECT_EQ(uiManager->history(), (Events{kMainLobbyScene}));
    EXPECT_TRUE(traced("scene", "show", kMainLobbyScene));
}

TEST_F(ScreenManagerTest, OverlaysHideAndShowTheGamesNativeView) {
    startInLobby();
    enterGame();
    settle(5001);
    uiManager->showOverlay("test.a");
    uiManager->hideOverlay({.ignoreWebview = true});
    // There is no web.show at the end, because ignoreWebview leaves the native view hidden after
    // the overlay has gone.
    EXPECT_EQ(gEvents, (Events{"web.hide", "a.init", "a.destroy"}));
    gEvents.clear();
    uiManager->showOverlay("test.a", {}, {}, {.ignoreBlock = true});
    offerParserManager->offerVisible = true;
    uiManager->hideOverlay();
    offerParserManager->offerVisible = false;
    uiManager->showOverlay("test.a", {}, {}, {.ignoreBlock = true});
    uiManager->hideOverlay();
    // Two rounds are listed. In the first a visible offer keeps the native view hidden, so it ends
    // with a.destroy; in the second nothing covers the game and web.show(true) follows.
    EXPECT_EQ(gEvents, (Events{"web.hide", "a.init", "a.destroy", "web.hide", "a.init", "a.destroy", "web.show(true)"}));
}

// --- Start, bars, reset --------------------------------------------------------------------

TEST_F(ScreenManagerTest, StartHandsTheCallbackToTheLobbysIntro) {
    bars.top.inited = true;
    bars.top.waitState = true;
    int called = 0;
    uiManager->start([&called] { ++called; });
    EXPECT_TRUE(bars.top.shown);
    EXPECT_FALSE(bars.top.waitState);
    EXPECT_FALSE(webLayer->blocked);
    // start() must not run the callback itself. The count rises only when the lobby's intro
    // function is called below.
    EXPECT_EQ(called, 0);
    settle();
    auto* lobby = dynamic_cast<LobbyScene*>(uiManager->getCurrentScene());
    ASSERT_NE(lobby, nullptr);
    // Calling an empty std::function throws, so this is asserted first.
    ASSERT_TRUE(lobby->intro);
    lobby->intro();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(dataManager->getLastScreen(), "firstMainLobby");
}

TEST_F(ScreenManagerTest, TheBarsShowOnlyInAFreeLobby) {
    startInLobby();
    uiManager->updateChangeScene();
    EXPECT_TRUE(bars.bottom.shown && bars.side.shown);
    uiManager->showOverlay("test.a");
    EXPECT_FALSE(bars.bottom.shown || bars.side.shown);
    EXPECT_EQ(gEvents.front(), "lobby.lowProfile");
    uiManager->hideOverlay();
    EXPECT_TRUE(bars.bottom.shown && bars.side.shown);
    EXPECT_EQ(gEvents.back(), "lobby.normalProfile");
    // With noLowProfile the bottom bar stays while the side bar still goes, so the two bars must
    // be checked apart from here on.
    uiManager->showOverlay("test.a", {}, {}, {.ignoreBlock = true, .noLowProfile = true});
    EXPECT_TRUE(bars.bottom.shown);
    EXPECT_FALSE(bars.side.shown);
    uiManager->hideOverlay();
    enterGame();
    EXPECT_FALSE(bars.bottom.shown || bars.side.shown);
    uiManager->reset();
    EXPECT_FALSE(bars.bottom.shown);
}

TEST_F(ScreenManagerTest, IsInLobbyNeedsAScene) {
    EXPECT_FALSE(uiManager->isInLobby());
    EXPECT_EQ(uiManager->getCurrentScene(), nullptr);
    startInLobby();
    EXPECT_TRUE(uiManager->isInLobby());
    uiManager->removeCurrentScene();
    EXPECT_FALSE(uiManager->isInLobby());
}

// Lives outside the test because the hook stays registered after the test body ends and so cannot
// count in a local variable.
int gTrims = 0;

TEST_F(ScreenManagerTest, CleanUpRequestsWithin30MsGiveOneCleanUp) {
    // Registers the hook once per process. If the test is repeated, a second hook would count each
    // trim twice.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        runtime().addMemoryTrimHook([] { ++gTrims; });
    }
    gTrims = 0;
    uiManager->requestMemoryCleanup();
    runtime().advance(10);
    uiManager->requestMemoryCleanup();
    // Requests come at 0 and 10 ms, and this reaches 39 ms. A wait counted from the first request
    // would have ended at 30, so the second one must restart it; the trim is due at 40.
    runtime().advance(29);
    EXPECT_EQ(gTrims, 0);
    runtime().advance(1);
    EXPECT_EQ(gTrims, 1);
    // Shows that the first request leaves no clean-up of its own behind.
    runtime().advance(100);
    EXPECT_EQ(gTrims, 1);
}

}  // namespace
