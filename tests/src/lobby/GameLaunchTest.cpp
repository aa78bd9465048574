/*
 * Drives game starts from `gameManager->startGame` through the "play" request to the slot scene
 * and its web view, and checks what is left behind when a start is refused, fails or is blocked. A
 * test sets the server's reply, starts a game, waits until the reply has queued a delayed step and
 * then moves the clock past it. What was sent is read back from the recorded "play" bodies, and
 * the outcome from the shared managers, the alerts and the list of live web views. Since these
 * managers keep their state within a test, a further start first needs `nextSecond()` to get past
 * the start guard, and often `unblockSceneChanges()` too.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/eventManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/webViewManager.h"
#include "src/view/events-v2/default/minbet-overlay.h"
#include "src/view/scenes/splash/splash.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "src/view/unlockGame/overlay.h"
#include "src/view/weblayer/webLayer.h"
#include "src/view/webview/LoadingScreenGameIcon.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using nlohmann::json;

// The default "play" session with these fields added.
json session(const json& extra = json::object()) {
    json s = {{"id", "session-1"}, {"url", "https://127.0.0.1/games/demo.html?s=1"}};
    // Fields in `extra` replace those of the same name, so a test can pass its own "url" and keep
    // the id.
    s.update(extra);
    return {{"status", 200}, {"gameSession", s}};
}

// A live event whose min-bet teaser carries a theme (or none).
json minBetEvent(const json& teaser) {
    // The teaser is listed as it was given. Leaving out its "theme" is how a test gets an overlay
    // that has no picture to show.
    return json::array({{{"slug", "bet-event"}, {"order", 5}, {"outputData", json::object()},
                         {"mobileTeasers", {{"minbetteaser", teaser}}}}});
}

class LaunchTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        // Two open games, one locked by level 50, and one whose level 1 is low but whose
        // "unlockGroup" asks for VIP level 3. `game()` takes the slug's length as the id, so
        // "slot-a" and "slot-b" both have id 6 and cannot be told apart by "gameId".
        dataManager->setGames({game("slot-a"), game("slot-b"), game("high", {{"unlockLevel", 50}}),
                               game("vip", {{"unlockLevel", 1}}, {{"unlockGroup", "3"}})});
        enterLobby();
    }
};

// Follows one whole start: blockers and loading icon while the reply is handled, the scene after
// its delay, the icon's removal with the page's load, and the way back by the top bar.
TEST_F(LaunchTest, ATapOpensTheSlotAndTheBackButtonReturns) {
    auto tapped = icon("slot-a");
    gameManager->startGame("slot-a", tapped);
    // A pending step means that the reply is in and the scene is still waiting for its delay. The
    // checks that follow look at just this moment.
    ASSERT_TRUE(runUntil([] { return loginSession->pendingSteps() > 0; }));
    EXPECT_EQ(bodies("play").back()["gameId"], 6) << "the record's id";
    EXPECT_FALSE(bodies("play").back().contains("defaultBet")) << "no bet chosen";
    ASSERT_TRUE(gameLaunch->getLoadingIcon());
    EXPECT_TRUE(find("loadingIconBlocker"));
    EXPECT_TRUE(webLayer->isBlocked());
    EXPECT_EQ(offerManager->hardBlocks.count("gamestart"), 1u);

    settle(GameLaunch::kSceneDelayMs);
    ASSERT_TRUE(slot());
    EXPECT_EQ(slot()->gameSlug(), "slot-a");
    EXPECT_EQ(slot()->link(), server().url("/games/demo.html")) << "the default session's page";
    EXPECT_TRUE(std::filesystem::exists(testserver::Server::defaultContentDir() / "games/demo.html"));
    ASSERT_EQ(liveWebViews(), 1u);
    EXPECT_EQ(engine::platform::webViews().all()[0]->url(), slot()->link());
    EXPECT_EQ(dataManager->getGameStarts(), 1);
    EXPECT_EQ(gameManager->getLastPlayedGame()["slug"], "slot-a");
    EXPECT_TRUE(gameLaunch->getLoadingIcon()) << "up until the page has loaded";
    // The load is reported by hand, which keeps the moment before it observable: the scene is
    // already open and the icon still covers it.
    engine::platform::webViews().all()[0]->pageLoaded();
    EXPECT_FALSE(gameLaunch->getLoadingIcon());
    const auto [x, y, w, h] = slot()->getWebViewTransform();
    // The page begins below the main bar, not at the top of the screen.
    EXPECT_EQ(y, engine::displayMetrics().screenOriginY + MainBarClass::kHeight);
    EXPECT_GT(w * h, 0);

    mainBar->show();
    tap("mainbar.back");
    settle(1000);
    EXPECT_TRUE(uiManager->isInLobby());
    EXPECT_EQ(liveWebViews(), 0u);
    EXPECT_FALSE(webLayer->isBlocked());
}

// The guard compares whole seconds and wants a difference of more than one. With a start stamped
// at second 10, calls at 10 and 11 are refused and one at 12 goes through, which is why
// `nextSecond()` moves the clock by 2000 ms.
TEST_F(LaunchTest, TheStartGuardCountsWholeSecondsOfTheClock) {
    server().setReply("play", session());
    gameManager->startGame("slot-a");
    gameManager->startGame("slot-a");  // the same second
    engine::runtime().advance(1000);
    gameManager->startGame("slot-a");  // the next second: still refused
    ASSERT_TRUE(runUntil([] { return loginSession->pendingSteps() > 0; }));
    settle(GameLaunch::kSceneDelayMs);
    // Refused starts send no request: three calls, one "play".
    EXPECT_EQ(bodies("play").size(), 1u);
    engine::runtime().advance(1000);
    // Takes away the block left by the scene change, so that the guard alone decides about the
    // next start.
    uiManager->unblockSceneChanges();
    gameManager->startGame("slot-b");  // two seconds after the stamp
    ASSERT_TRUE(runUntil([] { return bodies("play").size() == 2 && loginSession->pendingSteps() > 0; }));
}

// Three starts of the same game: without an icon nothing is stored, with a locked icon the tap is
// spent on breaking the badge and storing the slug, and the one after that opens the slot.
TEST_F(LaunchTest, ALockedIconBreaksItsBadgeFirstThenStarts) {
    auto badge = icon("high", true);
    gameManager->startGame("high");  // from a teaser: no icon, nothing stored
    EXPECT_EQ(dataManager->getLocalConfigValue("unlocked_games"), nullptr);
    // The guard applies to these calls as well, even to those that send no "play".
    nextSecond();
    gameManager->startGame("high", badge);
    EXPECT_EQ(badge->breaks(), 1);
    EXPECT_EQ(dataManager->getLocalConfigValue("unlocked_games"), json({"high"}));
    // The tap that breaks the badge ends there and asks for no session.
    EXPECT_TRUE(bodies("play").empty());
    nextSecond();
    launch("high", badge);
    // The stored slug keeps the badge from being broken again. The count is read from the icon's
    // lock and would be 0 if the lock were gone, so 1 also shows that the icon still holds it.
    EXPECT_EQ(badge->breaks(), 1);
    EXPECT_TRUE(slot());
}

TEST_F(LaunchTest, VipAndLevelLocksOpenTheUnlockOverlay) {
    struct Case {
        const char* slug;
        bool wheel;
        int rank;
        json params;
    };
    // Rank 2 is below the group "3" of "vip", so the overlay gets the VIP lock, with the level as
    // a number. "high" fails on its level and gets no "viplevel" at all. The wheel feature is on
    // in one case and off in the other, and the overlay opens in both.
    const std::vector<Case> cases = {
        {"vip", false, 2, {{"gameSlug", "vip"}, {"viplock", true}, {"viplevel", 3}}},
        {"high", true, 0, {{"gameSlug", "high"}, {"viplock", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug);
        dataManager->setConfig({{"config", {{"featureEnabled", {{"jackpot_wheel", c.wheel}, {"unlockGames", true}}}}}});
        loyaltyManager->setLevelDetailsData({{"level", c.rank}});
        nextSecond();
        gameManager->startGame(c.slug);
        EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(UnlockGameOverlay::kName));
        auto* overlay = dynamic_cast<UnlockGameOverlay*>(uiManager->getCurrentOverlay().get());
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->params().data(), c.params);
        EXPECT_TRUE(find(UnlockGameOverlay::kUnlockButton)) << "the paid unlock";
        // Closed before the next round, whose check of the current overlay could otherwise be met
        // by this one.
        uiManager->hideOverlay();
        settle(1000);
    }
    EXPECT_TRUE(bodies("play").empty());
}

TEST_F(LaunchTest, TheSessionSetsTheLastBetAndTheEventMinimumBet) {
    struct Case {
        json fields;
        std::optional<double> lastBet, minBet;
    };
    // "minBet" goes before "spinpointMinBet": with 100 and 5 the event minimum is 100, with 5
    // alone it is 5. Without either field the minimum is empty, not zero.
    const std::vector<Case> cases = {
        {{{"lastBetSize", 250}, {"minBet", 100}, {"spinpointMinBet", 5}}, 250, 100},
        {{{"spinpointMinBet", 5}}, std::nullopt, 5},
        {json::object(), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        // Cleared in each round, or the 250 of the first case would still be there when the second
        // expects no last bet.
        dataManager->setLastBetAmount(std::nullopt);
        server().setReply("play", session(c.fields));
        nextSecond();
        uiManager->unblockSceneChanges();
        launch("slot-a");
        EXPECT_EQ(dataManager->lastBetAmount(), c.lastBet);
        EXPECT_EQ(eventManager->getEventMinBet(), c.minBet);
        // Leaves the slot, so that the next round starts from the lobby and does not reload a
        // running scene.
        uiManager->hideWebView();
        settle(1000);
    }
}

// A bet overlay that chooses its bet as soon as it opens.
class ChoosingBetOverlay : public Overlay {
public:
    // Calls back while `init` is still running, so the launch has to cope with a choice made
    // before the overlay is fully open. Without a callback in the parameters nothing is chosen.
    void init(const OverlayParams& params) override {
        if (const auto* choose = params.get<JackpotWheelManager::BetCallback>(JackpotWheelManager::kOnCallback)) {
            (*choose)(400);
        }
    }
    void destroy() override {}
};

// Two "play" requests are expected: the first, without a bet, brings the sizes to choose from, and
// the second carries the chosen 400 as both "defaultBet" and "minBet".
TEST_F(LaunchTest, AChosenJackpotBetIsPostedAndKeepsTheLastBet) {
    // The feature has to be on and the player's level, 3 below, at least the wheel's "minLevel" of
    // 1 for the bet choice to come up.
    dataManager->setConfig({{"config", {{"featureEnabled", {{"jackpot_wheel", true}}}, {"jackpotwheel", {{"minLevel", 1}}}}}});
    dataManager->setGames(json::array({game("slot-a")}));
    dataManager->setUserField("level", 3);
    uiManager->overlays().add(JackpotWheelManager::kBetOverlay, [] { return std::make_shared<ChoosingBetOverlay>(); });
    // Both requests get this reply, so "lastBetSize" 250 arrives again after the choice and must
    // not overwrite it.
    server().setReply("play", session({{"lastBetSize", 250}, {"suggestedBetSizes", {400, 800}}}));
    gameManager->startGame("slot-a");
    ASSERT_TRUE(runUntil([] { return bodies("play").size() == 2; })) << "the session of the choice, then the game's";
    settle(GameLaunch::kSceneDelayMs);
    EXPECT_FALSE(bodies("play").front().contains("defaultBet"));
    EXPECT_EQ(bodies("play").back()["defaultBet"], 400);
    EXPECT_EQ(bodies("play").back()["minBet"], 400);
    EXPECT_NE(dataManager->lastBetAmount(), 250) << "a chosen bet is not replaced";
}

TEST_F(LaunchTest, AFailedPlayRemovesTheIconAndAlertsExceptOverTheSplash) {
    icon("slot-a");
    server().setReply("play", {{"@replies", {{{"body", {{"status", 500}, {"errors", {{{"code", 1}}}}}}}}}});
    // The list of shown alerts keeps growing, so a new alert is recognised by the count going up,
    // not by the list being filled.
    const auto alertsBefore = engine::platform::alerts().shown().size();
    gameManager->startGame("slot-a", IconLobby::icons["slot-a"]);
    ASSERT_TRUE(runUntil([&] { return engine::platform::alerts().shown().size() > alertsBefore; }));
    EXPECT_FALSE(gameLaunch->getLoadingIcon());
    EXPECT_FALSE(find(LoadingScreenGameIcon::kModule));
    EXPECT_FALSE(webLayer->isBlocked()) << "no scene will lift it";
    settle(1000);
    EXPECT_FALSE(slot());

    // Over the splash (a casino restart began meanwhile) no alert shows.
    registerSplashOverlay(uiManager->overlays());
    const auto alertsThen = engine::platform::alerts().shown().size();
    nextSecond();
    gameManager->startGame("slot-a");
    // Makes sure that the start is really under way before the splash comes up. Had it been
    // refused, the wait below would end at once and prove nothing.
    ASSERT_TRUE(webLayer->isBlocked()) << "\"play\" is on its way";
    uiManager->showSplash();
    // With no alert to wait for, the lifted block is the sign that the failed reply has been
    // handled.
    ASSERT_TRUE(runUntil([] { return !webLayer->isBlocked(); }));
    EXPECT_EQ(engine::platform::alerts().shown().size(), alertsThen);
}

// Each address comes in an otherwise successful reply, so the refusal is due to the address alone.
// It must end like a failed "play": an alert, no icon, no scene and no block left.
TEST_F(LaunchTest, AGameUrlOutsideTheAddressRuleIsNotOpenedAndThePlayerIsTold) {
    for (const char* address : {"http://127.0.0.1/games/demo.html?s=1", "javascript:alert(1)", "", "9999-12-31T23:59:59Z"}) {
        SCOPED_TRACE(address);
        nextSecond();
        // Built without `session()`, so that the reply holds nothing but the address under test.
        server().setReply("play", {{"status", 200}, {"gameSession", {{"url", address}}}});
        const auto alertsBefore = engine::platform::alerts().shown().size();
        gameManager->startGame("slot-a", icon("slot-a"));
        ASSERT_TRUE(runUntil([&] { return engine::platform::alerts().shown().size() > alertsBefore; }));
        EXPECT_EQ(engine::platform::alerts().shown().back().title, kit::S_("connection.server_error"));
        EXPECT_EQ(engine::platform::alerts().shown().back().message, kit::S_("connection.server_error_play"));
        EXPECT_FALSE(gameLaunch->getLoadingIcon());
        settle(1000);
        EXPECT_FALSE(slot());
        EXPECT_FALSE(webLayer->isBlocked());
        EXPECT_TRUE(logged("breaks the address rule"));
    }
}

TEST_F(LaunchTest, AReloadOpensOnlyAPageWithinTheAddressRule) {
    launch("slot-a");
    ASSERT_TRUE(slot());
    for (const char* address : {"http://127.0.0.1/games/x.html", "https:///games/x.html", "https://"}) {
        SCOPED_TRACE(address);
        webViewManager->reloadFullSceneWithUrl(address, "slot-a");
        // A refused reload also takes the old page off: the count falls to 0 and does not stay at
        // 1.
        EXPECT_EQ(liveWebViews(), 0u) << "no page loaded";
        EXPECT_TRUE(logged("breaks the address rule"));
    }
    // The scene outlives the refusals, and a valid address gives it a page again.
    webViewManager->reloadFullSceneWithUrl("https://127.0.0.1/games/demo.html?s=3", "slot-a");
    EXPECT_EQ(liveWebViews(), 1u);
    EXPECT_EQ(slot()->link(), "https://127.0.0.1/games/demo.html?s=3");
}

// The block comes after the reply and before the delayed scene change. The change is then skipped,
// and its skip callback has to clear the icon and the layer block, which no scene will do any
// more.
TEST_F(LaunchTest, ABlockAtTheLastStepRunsTheSkipCallback) {
    server().setReply("play", session());
    gameManager->startGame("slot-a", icon("slot-a"));
    ASSERT_TRUE(runUntil([] { return loginSession->pendingSteps() > 0; }));
    // Checked first, so that the missing icon at the end means it was removed and not that it had
    // never been there.
    ASSERT_TRUE(gameLaunch->getLoadingIcon());
    uiManager->showOverlay(kOverlay);  // blocks scene changes for a while
    settle(GameLaunch::kSceneDelayMs);
    EXPECT_FALSE(slot());
    EXPECT_FALSE(gameLaunch->getLoadingIcon());
    EXPECT_FALSE(webLayer->isBlocked());
}

TEST_F(LaunchTest, AStartInsideTheSlotReloadsTheScene) {
    launch("slot-a");
    ASSERT_TRUE(slot());
    // Kept for its identity only: comparing it with the later `slot()` shows whether the scene was
    // reused.
    auto* first = slot();
    nextSecond();
    uiManager->unblockSceneChanges();
    // The different query, s=2, tells the page of the second start from that of the first.
    server().setReply("play", session({{"url", "https://127.0.0.1/games/demo.html?s=2"}}));
    launch("slot-b");
    ASSERT_EQ(slot(), first) << "no second scene";
    EXPECT_EQ(slot()->gameSlug(), "slot-b");
    EXPECT_EQ(slot()->link(), "https://127.0.0.1/games/demo.html?s=2");
    EXPECT_EQ(liveWebViews(), 1u);
    // The reload counts as a start of its own, although no scene was opened.
    EXPECT_EQ(dataManager->getGameStarts(), 2);
    EXPECT_EQ(uiManager->history().size(), 1u) << "the lobby only";
}

// The overlay holds up the launch until it is closed, then two waits follow in turn:
// `kAfterMinBetMs` after the closing, and `kSceneDelayMs` before the scene.
TEST_F(LaunchTest, TheMinBetOverlayShowsOncePerNewMinimumBet) {
    eventManager->refreshFromServer(minBetEvent({{"slug", "bet"}, {"theme", "gold"}}), true);
    server().setReply("play", session({{"minBet", 25000}}));
    gameManager->startGame("slot-a");
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlayName() ==
                                     std::optional<std::string>(MinBetOverlay::kName); }));
    auto* overlay = dynamic_cast<MinBetOverlay*>(uiManager->getCurrentOverlay().get());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->picturePath(), "events/gold/minbet/eventbet.png") << "no locale part";
    EXPECT_EQ(overlay->params().data()["spinpointMinBet"], 25000);
    uiManager->hideOverlay();
    // Has to come after `hideOverlay()`, since the launch goes on only when the overlay is gone.
    settle(GameLaunch::kAfterMinBetMs);
    // The spin-rewards layer has no bet of its own to show: it lets the game open.
    EXPECT_FALSE(spinRewardEventManager->lastMinBetShown());
    settle(GameLaunch::kSceneDelayMs);
    EXPECT_TRUE(slot());

    // The same minimum bet again: no overlay.
    uiManager->hideWebView();
    settle(1000);
    nextSecond();
    // The server still replies with 25000, the value last shown, so `launch` gets to the scene
    // with no overlay to close.
    launch("slot-b");
    EXPECT_TRUE(slot());
    EXPECT_EQ(gameLaunch->lastEventMinBetShown(), 25000);
}

TEST_F(LaunchTest, AMinBetOverlayWithoutThemeOrPictureClosesAndTheLaunchGoesOn) {
    struct Case {
        json teaser;
        double minBet;
    };
    // The "broken" theme does have a picture path, but its file answers 404. The other case has no
    // theme and therefore no path.
    server().setContentRule("/app_production/events/broken/minbet/eventbet.png", {{"http", 404}});
    // The two minimum bets have to differ. The overlay shows once per new value, so with 100 twice
    // the second case would not reach it.
    const std::vector<Case> cases = {{{{"slug", "bet"}}, 100}, {{{"slug", "bet"}, {"theme", "broken"}}, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teaser.dump());
        eventManager->refreshFromServer(minBetEvent(c.teaser), true);
        server().setReply("play", session({{"minBet", c.minBet}}));
        nextSecond();
        uiManager->unblockSceneChanges();
        gameManager->startGame("slot-a");
        // Nobody closes the overlay here. The wait ends when it has gone by itself and the launch
        // has queued its next step.
        ASSERT_TRUE(runUntil([] { return loginSession->pendingSteps() > 0 && !uiManager->isOverlayOnTop(); }));
        settle(GameLaunch::kAfterMinBetMs);
        settle(GameLaunch::kSceneDelayMs);
        EXPECT_TRUE(slot());
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
        uiManager->hideWebView();
        settle(1000);
    }
}

// Whichever way the player leaves, the result has to be the same: the lobby on top, no live web
// view and no layer block.
TEST_F(LaunchTest, EveryRoadOutTakesTheWebViewOff) {
    struct Road {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Road> roads = {
        {"hideWebView", [] { uiManager->hideWebView(); }},
        {"back key", [] { uiManager->onDevicePressBackButton(); }},
        {"top bar", [] {
             mainBar->show();
             tap("mainbar.back");
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        nextSecond();
        launch("slot-a");
        ASSERT_TRUE(slot());
        ASSERT_EQ(liveWebViews(), 1u);
        // The launch has just changed the scene. Lifting its block lets the change back to the
        // lobby through.
        uiManager->unblockSceneChanges();
        road.leave();
        settle(1000);
        EXPECT_TRUE(uiManager->isInLobby());
        EXPECT_EQ(liveWebViews(), 0u);
        EXPECT_FALSE(webLayer->isBlocked());
    }
}

TEST_F(LaunchTest, PageCallsReachOnlyTheRunningSlot) {
    // Both calls are made from the lobby first, where they must neither reach the plugin nor open
    // a page.
    webViewManager->callJSReloadCoinsZurivud();
    webViewManager->reloadFullSceneWithUrl("https://127.0.0.1/x", "slot-b");  // in the lobby: nothing
    EXPECT_EQ(plugin->count("callJSReloadCoinsZurivud"), 0) << "no game runs";
    EXPECT_EQ(liveWebViews(), 0u);

    launch("slot-a");
    ASSERT_TRUE(slot());
    webViewManager->callJSReloadCoinsZurivud();
    EXPECT_EQ(plugin->argsOf("callJSReloadCoinsZurivud"), std::vector<json>{json::array()}) << "no web view id here";

    // The restart after won free spins: a reload, the page calls 12 s and 15 s later.
    const auto loads = engine::platform::webViews().all()[0]->pageLoads();
    server().setReply("play", session({{"freespins", 3}}));
    gameManager->restartGame();
    ASSERT_TRUE(runUntil([&] { return engine::platform::webViews().all()[0]->pageLoads() > loads; }));
    // Stops 100 ms short of the 12 s to show that the call is not early; the next 100 ms bring it.
    // The free-spins call follows 3 s later, at 15 s.
    engine::runtime().advance(GameLaunch::kRestartSessionMs - 100);
    EXPECT_EQ(plugin->count("callJSGetGameSessionZurivud"), 0);
    engine::runtime().advance(100);
    EXPECT_EQ(plugin->count("callJSGetGameSessionZurivud"), 1);
    engine::runtime().advance(GameLaunch::kRestartFreeSpinsMs);
    EXPECT_EQ(plugin->count("callJSStartVuzidiFreespinsZurivud"), 1);

    // A new URL for the running game, after a bet choice.
    std::string url, slug;
    // The URL comes back through the callback once "play" has answered, and the slug is that of
    // the running game. The 800 is sent as "defaultBet".
    gameManager->requestNewGameURL([&](const std::string& u, const std::string& s) { url = u, slug = s; }, 800);
    ASSERT_TRUE(runUntil([&] { return !url.empty(); }));
    EXPECT_EQ(slug, "slot-a");
    EXPECT_EQ(bodies("play").back()["defaultBet"], 800);
}

}  // namespace

TEST_F(LaunchTest, TheSlotShowsTheEventsSideBarWhileInGameTeasersAreListed) {
    // Gives `teaserClasses` the default teaser classes, from which the bar's teaser is made later
    // on.
    registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
    launch("slot-a");
    ASSERT_TRUE(slot());
    EXPECT_FALSE(slot()->teaserBar()) << "no in-game teaser listed";
    uiManager->unblockSceneChanges();
    uiManager->hideWebView();
    settle(1000);

    // Listed while the lobby is open, so that the next slot scene finds the teaser when it builds
    // its bar.
    eventManager->refreshFromServer(
        json::array({{{"slug", "streak"}, {"order", 5}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "streak"}}}}}}}),
        true);
    nextSecond();
    launch("slot-b");
    ASSERT_TRUE(slot());
    // Held by the test beyond the end of the scene, where its missing content shows that the scene
    // destroyed it.
    auto bar = slot()->teaserBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->list().size(), 1u);
    EXPECT_EQ(bar->content()->parent(), slot()->view().get());
    EXPECT_EQ(bar->content()->x(), engine::displayMetrics().screenOriginX);
    EXPECT_EQ(bar->content()->y(), layoutManager->getCenterY() + 8);
    const double left = engine::displayMetrics().screenOriginX;
    EXPECT_EQ(slot()->getWebViewTransform()[0], left + 110) << "the page starts beside the full bar";
    bar->minimise();
    // Gives the bar time to shrink. The page's left edge then moves from 110 to 35 without a call
    // from the test.
    settle(600);
    EXPECT_EQ(bar->getWidth(), 35);
    EXPECT_EQ(slot()->getWebViewTransform()[0], left + 35) << "laid out again beside the flags";
    // Room that the events ask for beyond the bar's is kept free too.
    eventManager->refreshFromServer(
        json::array({{{"slug", "streak"}, {"order", 5}, {"outputData", {{"webview_left", 80}}},
                      {"mobileTeasers", {{"gameviewteaser", {{"slug", "streak"}}}}}}}),
        true);
    // The wider of the two claims counts, not their sum: the minimised bar takes 35 and the event
    // asks for 80, so the page starts at 80 and not at 115.
    slot()->updateWebViewRect();
    EXPECT_EQ(slot()->getWebViewTransform()[0], left + 80);

    uiManager->unblockSceneChanges();
    uiManager->hideWebView();
    settle(1000);
    EXPECT_TRUE(bar->content() == nullptr) << "destroyed with the scene";
}

// Each scenario cuts its own margins from the page, measured against the layout without the
// display.
TEST_F(LaunchTest, TheCompetitionDisplayInViewTakesItsScenariosRoomFromThePage) {
    launch("slot-a");
    ASSERT_TRUE(slot());
    // Taken before the display is visible; both the reduced layouts and the restored one are
    // compared with it.
    const auto plain = slot()->getWebViewTransform();
    struct Case {
        const char* scenario;
        // The cuts add up on each axis. For "DERBY" the page moves 15 right and 37 down, loses 15
        // + 50 = 65 in width and 37 in height. "SPIN-CUP" keeps its corner and its height and
        // loses 60 on the right.
        double top, left, right, bottom;
    } cases[] = {{"DERBY", 37, 15, 50, 0}, {"SPIN-CUP", 0, 0, 60, 0}, {"PAC-MAN", 37, 15, 50, 0}};
    for (const auto& c : cases) {
        Rivozadiravi2->applyInitialData({{"scenario", c.scenario}, {"visible", true}}, json::object());
        // Showing the display lays the page out again by itself; `updateWebViewRect()` is not
        // called here.
        Rivozadiravi2->setInGameVisibility(true);
        const auto [x, y, w, h] = slot()->getWebViewTransform();
        EXPECT_EQ(x, plain[0] + c.left) << c.scenario;
        EXPECT_EQ(y, plain[1] + c.top) << c.scenario;
        EXPECT_EQ(w, plain[2] - c.left - c.right) << c.scenario;
        EXPECT_EQ(h, plain[3] - c.top - c.bottom) << c.scenario;
        Rivozadiravi2->setInGameVisibility(false);
        EXPECT_EQ(slot()->getWebViewTransform(), plain) << c.scenario << ": out of view the page has it all";
        // Clears the scenario, so that the next one starts from an empty state.
        Rivozadiravi2->reset();
    }
}
