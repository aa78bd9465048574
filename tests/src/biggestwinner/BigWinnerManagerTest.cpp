/*
 * Tests the big-winner manager from its inputs to the overlays and banners it opens. Event passes
 * choose the theme and ask for the ladder, socket pushes announce wins and climb-downs, and taps
 * and claims come from the player. Recorded overlays show what was opened with which parameters,
 * and the notified counter shows how often the ladder or progress changed. Most waits count
 * requests or answers from the start of the test, so an added load shifts the numbers after it. An
 * overlay has to be hidden before the next step, because an open one holds back the next win
 * layer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/biggestwinner/BigWinnerTest.h"

namespace bigwinnertest {
namespace {

// The theme is part of the folder name, so each theme has overlays of its own.
const std::string kInferno = std::string(kFolder) + "-inferno";
const std::string kOlymp = std::string(kFolder) + "-olymp";

// Hands the message straight to the socket's listeners, without a connection; they have run when
// this returns.
void push(const json& message) { casinoSocket->dispatch(SocketIOEventType::Message, message); }
json climbDown(json payload) {
    return {{"target", "user"}, {"type", "biggest-winner-climb-down"}, {"payload", std::move(payload)}};
}
json newWin(json payload) { return {{"target", "user"}, {"type", "newBiggestWin2"}, {"payload", std::move(payload)}}; }

// Plays one event pass from the server. Only outputData varies between tests; the event ends one
// hour ahead, which the time-left test relies on.
void registryPass(json outputData) {
    outputData["manager"] = "big-winner";
    eventManager->refreshFromServer(json::array({{{"slug", "big-winner"},
                                                  {"event_type", "big-winner"},
                                                  {"end", dataManager->getServerTime() + 3600},
                                                  {"outputData", outputData}}}));
}

class BigWinnerManagerTest : public BigWinnerTest {
protected:
    void TearDown() override {
        // The hook may hold a reference to a vector local to the test, so it is cleared before
        // anything else can call it.
        bannerQueueLink->forced = {};
        BigWinnerTest::TearDown();
    }
    // An empty scene under the game view's name is enough for the manager to believe a slot is
    // open.
    void overSlot() {
        engine::scenes().registry().add(kGameWebViewScene, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(kGameWebViewScene);
        engine::runtime().advance(100);
        ASSERT_TRUE(uiManager->isGameWebViewOnTop());
    }
};

TEST_F(BigWinnerManagerTest, TheThemeSelectsOnlyTheRowsOfItsTableAndAPassWithoutOneKeepsIt) {
    // No theme at all gives the plain names, which differs from an unknown theme: that one gives
    // no names.
    const auto none = BigWinnerManager::namesOf(std::nullopt);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->folder, kFolder);
    EXPECT_EQ(none->pack, "bigwinner");
    EXPECT_EQ(none->images, "bigwinner/");
    // Folder, pack and image path each add the theme in their own way: "-olymp" for the first two,
    // a plain "olymp" for the images.
    const auto olymp = BigWinnerManager::namesOf("olymp");
    ASSERT_TRUE(olymp);
    EXPECT_EQ(olymp->folder, kOlymp);
    EXPECT_EQ(olymp->pack, "bigwinner-olymp");
    EXPECT_EQ(olymp->images, "bigwinnerolymp/");

    reply(kData, ladder());
    registryPass({{"theme", "inferno"}});
    // The number is the total since the test began, so it grows by one with each pass.
    ASSERT_TRUE(waitForAnswersOf(kData, 1));
    EXPECT_EQ(bigWinnerManager->names()->folder, kInferno);
    registryPass(json::object());
    ASSERT_TRUE(waitForAnswersOf(kData, 2));
    EXPECT_EQ(bigWinnerManager->names()->folder, kInferno) << "a pass without a theme keeps it";

    // Server text never becomes a module or pack path.
    registryPass({{"theme", "../x"}});
    ASSERT_TRUE(waitForAnswersOf(kData, 3));
    EXPECT_FALSE(bigWinnerManager->names());
    std::vector<json> opened;
    // Recorded under inferno, the last usable theme, so that falling back to it would be noticed.
    record("winLayer", opened, kInferno);
    bigWinnerManager->showWinLayer({{"winAmount", 1}});
    bigWinnerManager->openWinInfoLayer();
    engine::runtime().advance(1000);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(assetFeatureLoadManager->isFeatureLoading());
    registryPass({{"theme", "olymp"}});
    EXPECT_EQ(bigWinnerManager->names()->folder, kOlymp) << "a usable theme ends the refusal";
}

TEST_F(BigWinnerManagerTest, TheLadderTakesOnlyRepliesThatHoldIt) {
    EXPECT_EQ(bigWinnerManager->getServerData(), nullptr);
    EXPECT_EQ(bigWinnerManager->getNextWinStep(), -1);
    EXPECT_EQ(bigWinnerManager->getClimbProgress(), 0);
    // The cases run in this order on one manager, and notified adds up. The two useless replies
    // keep the values of the case before them (next step 2, progress 7, still 2 notifications), so
    // the rows cannot be reordered freely.
    struct Case {
        const char* name;
        json rule;
        double next;
        // Empty when the reply carries no progress, which is not the same as a progress of 0.
        std::optional<double> progress;
        int notified;
    } cases[] = {
        {"active step", ladder(), 50000, 40, 1},
        {"the first active counts", ladder(json::array({step(1, "won"), step(2, "active"), step(3, "active")}), 7), 2,
         7, 2},
        {"no data", {{"status", 200}}, 2, 7, 2},
        {"a failure", {{"@replies", json::array({{{"http", 500}}})}}, 2, 7, 2},
        {"no active step", ladder(json::array({step(1, "won"), step(2, "open")}), nullptr), -1, std::nullopt, 3},
        {"steps of another type", ladder("x", 5), -1, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.rule));
        EXPECT_EQ(bigWinnerManager->getNextWinStep(), c.next);
        EXPECT_EQ(bigWinnerManager->getClimbProgress(), c.progress);
        EXPECT_EQ(notified, c.notified);
    }
    // Steps of the wrong type still leave a ladder in place, not a null.
    ASSERT_NE(bigWinnerManager->getServerData(), nullptr);
}

TEST_F(BigWinnerManagerTest, TheLadderKeepsTheStepsItsTableHoldsWithChipAmounts) {
    json grown = json::array();
    // Only the very last step is active. Since the first ten are kept, the active one is cut off
    // and the next step becomes -1.
    for (int i = 0; i < 10000; ++i) grown.push_back(step(1000.0 * (i + 1), i == 9999 ? "active" : "won"));
    // Three of the four steps go: a win of -1, a win of 1e300 and, from the next line, a reward of
    // -3. The active step of 5 stays.
    json refused = json::array({step(-1, "won"), step(1e300, "active"), step(5, "active")});
    refused.push_back({{"win", 7}, {"reward", -3}, {"status", "open"}});
    // A bad step is dropped, but a bad progress is held within 0 to 100: 1e300 becomes 100 and -7
    // becomes 0.
    struct Case {
        const char* name;
        json rule;
        std::size_t kept;
        double next;
        std::optional<double> progress;
    } cases[] = {
        {"10,000 steps keep the first ten", ladder(grown, 40), 10, -1, 40},
        {"amounts out of range drop their steps", ladder(refused, 40), 1, 5, 40},
        {"a progress of 1e300 is held to its end", ladder(ladder()["biggestWinnerData"]["steps"], 1e300), 4, 50000,
         100},
        {"a progress below zero is held to its start", ladder(ladder()["biggestWinnerData"]["steps"], -7), 4, 50000,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.rule));
        ASSERT_NE(bigWinnerManager->getServerData(), nullptr);
        EXPECT_EQ(bigWinnerManager->getServerData()->size(), c.kept);
        EXPECT_EQ(bigWinnerManager->getNextWinStep(), c.next);
        EXPECT_EQ(bigWinnerManager->getClimbProgress(), c.progress);
    }
}

TEST_F(BigWinnerManagerTest, AReplyAfterTheLogoutStoresNothing) {
    reply(kData, delayed(ladder(), 300));
    bigWinnerManager->updateEventData();
    // Asks for the ladder a second time, so two answers are on their way when the session ends.
    bigWinnerManager->showClimbDownLayer();
    loginSession->end("test logout");
    ASSERT_TRUE(waitForAnswersOf(kData, 2));
    // Gives the manager time to act on the answers before the checks that it did not.
    engine::runtime().advance(500);
    EXPECT_EQ(bigWinnerManager->getServerData(), nullptr);
    EXPECT_EQ(notified, 0);
}

TEST_F(BigWinnerManagerTest, TheTopTeaserTapShowsTheBannerOverTheSlotAndElseTheOverview) {
    std::vector<notificationDataVO> banners;
    // Catches the forced banners instead of showing them, so the record and its callback can be
    // looked at.
    bannerQueueLink->forced = [&banners](notificationDataVO record, bool locked) {
        EXPECT_FALSE(locked);
        banners.push_back(std::move(record));
    };
    std::vector<json> overviews;
    record("winOverview", overviews);
    packReady("bigwinner");

    bigWinnerManager->onInteractTopTeaser("p");
    // An overlay may open some time after the tap, so each check for one moves the clock first.
    engine::runtime().advance(500);
    EXPECT_TRUE(banners.empty() && overviews.empty()) << "nothing without a ladder";

    ASSERT_TRUE(load());
    bigWinnerManager->onInteractTopTeaser("p");
    engine::runtime().advance(500);
    EXPECT_EQ(overviews, std::vector<json>{json::object()}) << "in the lobby";
    // Closes the overview so that the next one is not held back by it.
    uiManager->hideOverlay();

    overSlot();
    bigWinnerManager->onInteractTopTeaser("p");
    // No waiting is needed here, since the banner is handed over during the tap.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].p_notificationPath, std::string(kFolder) + ".notification");
    ASSERT_TRUE(banners[0].p_callback);
    // Stands for a tap on the banner; the callback must open the overview even with no data.
    banners[0].p_callback(JsonBox());
    engine::runtime().advance(500);
    EXPECT_EQ(overviews.size(), 2u) << "the banner's tap opens the overview";
    uiManager->hideOverlay();

    // A ladder with only a won step gives -1 as the next step, so there is nothing for the banner
    // to announce.
    ASSERT_TRUE(load(ladder(json::array({step(1, "won")}))));
    bigWinnerManager->onInteractTopTeaser("p");
    engine::runtime().advance(500);
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(overviews.size(), 3u) << "without a next step the slot gets the overview";
    uiManager->hideOverlay();

    // The olymp theme has no banner view.
    std::vector<json> olymp;
    record("winOverview", olymp, kOlymp);
    packReady("bigwinner-olymp");
    // The theme changes before the load, and the slot scene is still open, so only the theme can
    // explain why no second banner comes.
    bigWinnerManager->setTheme("olymp");
    ASSERT_TRUE(load());
    bigWinnerManager->onInteractTopTeaser("p");
    engine::runtime().advance(500);
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(olymp.size(), 1u);
}

TEST_F(BigWinnerManagerTest, TheWinPushOpensTheLayerOnlyWithoutAClimbDownFlag) {
    std::vector<json> layers;
    record("winLayer", layers);
    packReady("bigwinner");
    // Only an absent climbDown or a real false opens the layer; the number 0 does not count as
    // false. The expected count adds up over the cases.
    struct Case {
        const char* name;
        json message;
        std::size_t layers;
    } cases[] = {
        {"climbDown true", newWin({{"climbDown", true}, {"winAmount", 1}}), 0},
        {"climbDown 0", newWin({{"climbDown", 0}, {"winAmount", 1}}), 0},
        {"climbDown false", newWin({{"climbDown", false}, {"winAmount", 5}, {"nextWinAmount", 6}, {"rewardAmount", 7}}),
         1},
        {"no climbDown, record in data",
         {{"target", "user"},
          {"type", "newBiggestWin2"},
          {"data", {{"winAmount", 8}}},
          {"payload", {{"winAmount", 9}}}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        push(c.message);
        engine::runtime().advance(300);
        EXPECT_EQ(layers.size(), c.layers);
        // Without this the next layer would queue behind the open one and the count would lag.
        uiManager->hideOverlay();
    }
    ASSERT_EQ(layers.size(), 2u);
    // The amounts change names on the way: winAmount to currentStep, nextWinAmount to nextStep,
    // rewardAmount to bonus.
    EXPECT_EQ(layers[0], json({{"currentStep", 5}, {"nextStep", 6}, {"bonus", 7}}));
    // The value 8 shows that data is preferred to payload, which said 9.
    EXPECT_EQ(layers[1], json({{"currentStep", 8}, {"nextStep", 0}, {"bonus", 0}})) << "missing amounts are 0";

    // A second win while a layer is open waits for it.
    addPlainOverlay("test.other");
    uiManager->showOverlay("test.other");
    push(newWin({{"winAmount", 10}}));
    // The same wait was enough in the cases above, so the missing layer is due to the open
    // overlay.
    engine::runtime().advance(300);
    EXPECT_EQ(layers.size(), 2u);
    uiManager->hideOverlay();
    // The queued win is opened some time after the overlay closes, not at once.
    engine::runtime().advance(3500);
    EXPECT_EQ(layers.size(), 3u) << "queued behind the open overlay";
}

TEST_F(BigWinnerManagerTest, AWinRefusedByABusyPackLoaderOpensWhenTheLoadEnds) {
    std::vector<json> layers;
    record("winLayer", layers);
    packReady("bigwinner");
    // Another pack is fetched from the server (and fails there).
    assetFeatureLoadManager->initFeature("nosuchpack", "", [](bool, const json&, int) {});
    // Without a load in progress the next call would open the layer directly and prove nothing.
    ASSERT_TRUE(assetFeatureLoadManager->isFeatureLoading());
    bigWinnerManager->showWinLayer({{"winAmount", 3}});
    engine::runtime().advance(10);
    EXPECT_TRUE(layers.empty());
    ASSERT_TRUE(engine::runtime().runUntil([] { return !assetFeatureLoadManager->isFeatureLoading(); }, 10000));
    // The waiting win is taken up within one loader step after the load ends; 50 ms are added as a
    // margin.
    engine::runtime().advance(AssetFeatureLoadManager::kStepMs + 50);
    EXPECT_EQ(layers.size(), 1u);

    // A pack that cannot be fetched opens nothing and is not tried again.
    layers.clear();
    // Inferno's pack was not made ready, so this load goes to the server and fails.
    bigWinnerManager->setTheme("inferno");
    record("winLayer", layers, kInferno);
    bigWinnerManager->showWinLayer({{"winAmount", 3}});
    ASSERT_TRUE(engine::runtime().runUntil([] { return !assetFeatureLoadManager->isFeatureLoading(); }, 10000));
    // Longer than the wait after which the refused win was opened, so a second try would be seen.
    engine::runtime().advance(2000);
    EXPECT_TRUE(layers.empty());
}

TEST_F(BigWinnerManagerTest, TheClimbDownPushMovesTheProgressAndOpensOneOverviewAfterTheReply) {
    std::vector<json> overviews;
    record("winOverview", overviews);
    packReady("bigwinner");
    ASSERT_TRUE(load());
    const int before = notified;

    // A push with only climbDown changes the progress and notifies at once, without asking the
    // server.
    push(climbDown({{"climbDown", 70}}));
    EXPECT_EQ(bigWinnerManager->getClimbProgress(), 70);
    EXPECT_EQ(notified, before + 1);
    engine::runtime().advance(500);
    EXPECT_TRUE(overviews.empty()) << "the progress alone opens nothing " << json(overviews).dump();
    // The single request is the one made by load() above.
    EXPECT_EQ(requestsOf(kData), 1u);

    // Two screens asked for before the reply: one overview, with fresh data.
    reply(kData, delayed(ladder(json::array({step(1, "active")}), 10), 200));
    push(climbDown({{"type", "climb-down"}}));
    // This push also carries a progress of 20, which the reply then replaces by 10.
    push(climbDown({{"type", "climb-down"}, {"climbDown", 20}}));
    EXPECT_TRUE(overviews.empty());
    // One answer belongs to load() and one to each of the two pushes.
    ASSERT_TRUE(waitForAnswersOf(kData, 3));
    engine::runtime().advance(500);
    // Both pushes share one listener under the same tag, so they lead to one overview and not two.
    EXPECT_EQ(overviews, std::vector<json>{json({{"showClimbDownLayer", true}})});
    EXPECT_EQ(bigWinnerManager->getClimbProgress(), 10) << "the reply's progress";
    EXPECT_FALSE(bigWinnerManager->hasUpdateListener(BigWinnerManager::kClimbDownTag)) << "the one-shot listener went";
}

TEST_F(BigWinnerManagerTest, TheClaimBooksTheBonusRefreshesTheLadderAndCallsBack) {
    ASSERT_TRUE(load());
    // The new wallet comes with the claim's own reply and is booked from there.
    reply(kClaim, {{"status", 200}, {"user", {{"wallet", {{"chips", 777}, {"real", 0}}}}}});
    std::vector<bool> results;
    bigWinnerManager->claimReward(25000, [&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(waitForAnswersOf(kClaim, 1));
    // The claim asks for the ladder again by itself; request 1 was load().
    ASSERT_TRUE(waitForRequests(kData, 2));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(bodyOf(kClaim)["rewardAmount"], 25000);
    EXPECT_EQ(dataManager->getWallet(), 777);

    reply(kClaim, {{"@replies", json::array({{{"http", 500}}})}});
    bigWinnerManager->claimReward(25000, [&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(waitForAnswersOf(kClaim, 2));
    // A failed claim refreshes the ladder as well, and its callback gets false.
    ASSERT_TRUE(waitForRequests(kData, 3));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(BigWinnerManagerTest, ARebuiltEventListAsksForTheLadderOnlyWhenNoneIsOnItsWay) {
    // The first answer takes 300 ms, so the two passes and the rebuild all fall within a single
    // request.
    reply(kData, delayed(ladder(), 300));
    registryPass(json::object());
    registryPass(json::object());
    eventManager->reInitEventData();
    ASSERT_TRUE(waitForAnswersOf(kData, 1));
    engine::runtime().advance(500);
    EXPECT_EQ(requestsOf(kData), 1u);
    // With the answer in, nothing is on its way any more and the next pass asks again.
    registryPass(json::object());
    ASSERT_TRUE(waitForAnswersOf(kData, 2));
    EXPECT_EQ(requestsOf(kData), 2u);
}

TEST_F(BigWinnerManagerTest, TheTimeLeftIsTheEndOfTheFirstBigWinnerEvent) {
    // No event has been announced yet, so the result is 0.
    EXPECT_EQ(bigWinnerManager->getTimeLeft(), 0);
    reply(kData, ladder());
    registryPass(json::object());
    // The value is the event's end as a server time, not a remaining duration: the 3600 is the
    // hour that registryPass adds.
    EXPECT_EQ(bigWinnerManager->getTimeLeft(), dataManager->getServerTime() + 3600);
}

}  // namespace
}  // namespace bigwinnertest
