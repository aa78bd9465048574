// Both layouts of the daily challenges overview over the lobby, drawn with
// the app's artwork: what they show of the held compilation, the game tap,
// the countdown's end and the offer block of the grid.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "src/view/dailychallenges/congrats.h"
#include "src/view/dailychallenges/overlay.h"
#include "src/view/dailychallenges/overlayV2.h"
#include "src/view/dailychallenges/slotReel.h"
#include "src/view/dailychallenges/slotReels.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "utils/kit/TextKit.h"
#include "tests/support/RecordedLaunch.h"

namespace {

using nlohmann::json;

// A null title leaves the key out of the record altogether, which is how the tests make a
// challenge without a title. Status 1 means done, 0 still open.
json challenge(const json& title, const std::string& game, double progress, int status) {
    json c = {{"type", "spins"}, {"game", game}, {"progress", progress}, {"status", status}};
    if (!title.is_null()) c["title"] = title;
    return c;
}

class DailyOverviewTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        registerDailyChallengesOverlays(uiManager->overlays());
        // From here on a game start is noted in launch.starts instead of opening a game.
        gameManager->linkLaunch(&launch);
        // A fixed time for the ends given to hold(): its default of 100000 + 3600 leaves one hour
        // to run.
        dataManager->setServerTime(100000);
    }
    void TearDown() override {
        // The manager holds a plain pointer to this fixture's member, so it must let go before the
        // fixture is destroyed.
        gameManager->linkLaunch(nullptr);
        dailyChallengesManager->reset();
        LobbyBarsTest::TearDown();
    }
    // Writes the compilation straight into the manager, with no server in between. The completed
    // count is given by hand and not worked out from the list, so a test has to keep the two in
    // step where it matters.
    static void hold(json list, int completed = 1, std::int64_t end = 100000 + 3600) {
        auto& state = dailyChallengesManager->stateForTest();
        state.challenges = std::move(list);
        state.compilationId = 501;
        state.status = 0;
        state.end = end;
        state.challengesCompleted = completed;
    }
    static bool shown(const char* path) { return uiManager->getCurrentOverlayName() == path; }

    RecordedLaunch launch;
};

TEST_F(DailyOverviewTest, WithoutAListEitherLayoutClosesAtOnce) {
    // Nothing is held here, since TearDown resets the manager after each test. The overlay must be
    // gone by the time showOverlay returns, as no frame is run before the check.
    for (const char* path : {DailyChallengesManager::kOverlay, DailyChallengesManager::kOverlayV2}) {
        SCOPED_TRACE(path);
        uiManager->showOverlay(path);
        EXPECT_FALSE(uiManager->isAnyOverlayShown());
    }
}

TEST_F(DailyOverviewTest, TheListShowsTitlesChecksAndPerCentAndItsThumbnailStartsTheGame) {
    hold(json::array({challenge("Spin 50 times", "book-of-glimmer", 0.5, 0), challenge(nullptr, "", 0.333, 0),
                      challenge("Win big", "", 1, 1)}));
    uiManager->showOverlay(DailyChallengesManager::kOverlay);
    ASSERT_TRUE(shown(DailyChallengesManager::kOverlay));
    settle(1200);
    // Rows are numbered from 0 in list order. The share is written with decimals where it has
    // them: 0.5 gives "50%" and 0.333 gives "33.3%".
    EXPECT_TRUE(shows(find(std::string(DailyChallengesOverlay::kRow) + "0"), "50%"));
    EXPECT_TRUE(shows(find(std::string(DailyChallengesOverlay::kRow) + "1"), "?")) << "a missing title";
    EXPECT_TRUE(shows(find(std::string(DailyChallengesOverlay::kRow) + "1"), "33.3%"));
    // A done challenge carries a check in place of its progress, so the row must have the one and
    // lack the other.
    EXPECT_TRUE(find(find(std::string(DailyChallengesOverlay::kRow) + "2"), DailyChallengesOverlay::kCheck));
    EXPECT_FALSE(find(find(std::string(DailyChallengesOverlay::kRow) + "2"), DailyChallengesOverlay::kProgress));
    EXPECT_EQ(dailyChallengesManager->getChallenges()[1]["title"], "?") << "written into the held record";
    // The thumbnail's picture arrives later than the rows, so it is waited for before the
    // screenshot and the tap.
    EXPECT_TRUE(runUntil([] { return find(DailyChallengesOverlay::kThumbnail) != nullptr; }));
    EXPECT_TRUE(screenshot("daily-overview-list"));

    tap(DailyChallengesOverlay::kThumbnail);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    ASSERT_EQ(launch.starts.size(), 1u);
    EXPECT_EQ(launch.starts[0], "book-of-glimmer");
}

TEST_F(DailyOverviewTest, AnEndAlreadyPassedClosesAtTheFirstTick) {
    // The end lies one second in the past, yet the overlay still opens: the end is looked at by
    // the countdown's tick, first after 1000 ms, and not on opening.
    hold(json::array({challenge("Spin", "", 0.5, 0)}), 0, 100000 - 1);
    uiManager->showOverlay(DailyChallengesManager::kOverlay);
    ASSERT_TRUE(shown(DailyChallengesManager::kOverlay));
    engine::runtime().advance(999);
    EXPECT_TRUE(shown(DailyChallengesManager::kOverlay));
    engine::runtime().advance(1);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

TEST_F(DailyOverviewTest, TheGridLeadsWithTheLoginEntryAndBlocksOffersWhileOpen) {
    json five = json::array();
    // The first challenge is done with its progress full, the others stand at half. The last one
    // is then marked done but keeps its 0.5, so status and progress disagree there on purpose of
    // the tap below.
    for (int i = 0; i < 5; ++i) five.push_back(challenge("Task " + std::to_string(i), "", i == 0 ? 1 : 0.5, i == 0));
    five[4]["game"] = "book-of-glimmer";
    five[4]["status"] = 1;
    // Two completed of the three needed for the reward, which gives the "Only one more" text.
    hold(five, 2);
    uiManager->showOverlay(DailyChallengesManager::kOverlayV2);
    ASSERT_TRUE(shown(DailyChallengesManager::kOverlayV2));
    EXPECT_EQ(offerManager->hardBlocks.count(DailyChallengesOverlayV2::kOfferBlock), 1u);
    settle(1200);
    const std::string box = DailyChallengesOverlayV2::kBox;
    // Boxes count from 1 and the login entry takes the first, so five challenges fill boxes 2 to
    // 6. The challenge at index i stands in box i + 2: box 3 shows index 1, and box 6 index 4, the
    // one with a game.
    EXPECT_TRUE(find(box + "6"));
    EXPECT_FALSE(find(box + "7"));
    EXPECT_TRUE(find(find(box + "1"), DailyChallengesOverlayV2::kCheckmark)) << "the login entry is done";
    EXPECT_TRUE(shows(find(box + "1"), "100%"));
    EXPECT_TRUE(shows(find(box + "3"), "50%"));
    EXPECT_FALSE(find(find(box + "3"), DailyChallengesOverlayV2::kCheckmark));
    EXPECT_TRUE(shows(find(DailyChallengesOverlayV2::kLeft), "Only one more challenge to your reward!"));
    EXPECT_TRUE(screenshot("daily-overview-grid"));

    // A done challenge with a game still starts it.
    tap(box + "6");
    ASSERT_EQ(launch.starts.size(), 1u);
    EXPECT_EQ(launch.starts[0], "book-of-glimmer");
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    EXPECT_EQ(offerManager->hardBlocks.count(DailyChallengesOverlayV2::kOfferBlock), 0u)
        << "the block goes with the overview";
}

// The text stands a quarter of the bar's width from the middle, on the side away from the head. At
// 0.5 the head is at 0 and the text at 20; at 0.6 the head has reached 8 and the text moves to
// -20. A done bar has its text in the middle.
TEST(DailyOverviewGrid, ThePerCentTextKeepsOutOfTheHeadMarkersWay) {
    struct Case {
        double progress;
        bool done;
        double x;
    };
    // On a bar 80 wide the head runs from -40 to 40 with the fill.
    for (const Case& c : {Case{0, false, 20}, Case{0.25, false, 20}, Case{0.49, false, 20}, Case{0.5, false, 20},
                          Case{0.59, false, 20}, Case{0.6, false, -20}, Case{0.9, false, -20}, Case{1, true, 0}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_DOUBLE_EQ(DailyChallengesOverlayV2::percentX(c.progress, c.done, 80), c.x);
    }
}

TEST_F(DailyOverviewTest, TheGridCountsTheChallengesStillNeeded) {
    // One challenge in the list, but three still needed: the number follows from the completed
    // count, not from the length of the list.
    hold(json::array({challenge("Spin", "", 0.1, 0)}), 0);
    uiManager->showOverlay(DailyChallengesManager::kOverlayV2);
    EXPECT_TRUE(shows(find(DailyChallengesOverlayV2::kLeft), "3 more challenges to your reward"));
}

}  // namespace

namespace {

using ChallengesSlot = DailyChallengesSlotOverlay;

TEST(DailyRewardStrips, ThePrizeStandsBeforeTheLastTwoOfEachPrizeReel) {
    const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
    // The last argument is the reel that gets the prize, and -1 puts it on all three. The prize
    // goes in two places before the end, so five symbols become six and the stop is index 3.
    auto first = ChallengesSlot::makeStrips("p", {five, five, five}, -1);
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(first.strips[r], (std::vector<std::string>{"a", "b", "c", "p", "d", "e"}));
        EXPECT_EQ(first.stops[r], 3u) << "the fourth of six";
    }
    auto second = ChallengesSlot::makeStrips("p", {five, five, five}, 1);
    EXPECT_EQ(second.strips[0], five);
    // A reel without the prize keeps its five symbols, and its stop is again index 3, the "d".
    // Both kinds of strip thus stop on their third-to-last or second-to-last symbol, never on the
    // very last.
    EXPECT_EQ(second.strips[0][second.stops[0]], "d") << "its own second-to-last";
    EXPECT_EQ(second.strips[1][second.stops[1]], "p");
    EXPECT_EQ(second.strips[2][second.stops[2]], "d");
}

class DailyRewardSlotTest : public DailyOverviewTest {
protected:
    void SetUp() override {
        DailyOverviewTest::SetUp();
        // The reward slug "chips-500k" appears on the reels as the symbol "chips_small", while the
        // title is the text of the win display.
        server().setReply("daily/reward",
                          {{"status", 200}, {"challenges", {{"winSlug", "chips-500k"}, {"title", "500,000 chips"}}}});
        server().setReply("daily/collect", {{"status", 200}, {"challenges", json::object()}});
    }
    void TearDown() override {
        server().clearReply("daily/reward");
        server().clearReply("daily/collect");
        DailyOverviewTest::TearDown();
    }
    // Opens the slot with the random source seeded until the presentation
    // is the one asked for; the reels are built and spinning then.
    std::shared_ptr<ChallengesSlot> open(bool firstChance) {
        // Which presentation comes up is drawn at random and known only once the reels are built,
        // so the slot is opened anew with seeds 1 to 49 until it fits. Fixed seeds keep the choice
        // the same from run to run.
        for (std::uint64_t seed = 1; seed < 50; ++seed) {
            engine::runtime().random().seed(seed);
            uiManager->showOverlay(DailyChallengesManager::kRewardSlot);
            auto slot = std::dynamic_pointer_cast<ChallengesSlot>(uiManager->getCurrentOverlay());
            if (!slot || !runUntil([&slot] { return !slot->reels().empty(); })) return nullptr;
            if (slot->firstChance() == firstChance) return slot;
            // Closes the unwanted slot before the next try, so that the next one starts from a
            // closed overlay.
            uiManager->hideOverlay();
        }
        return nullptr;
    }
    // Counts steps of 17 ms until the condition holds. It is tested before each step, so 0 means
    // it held already; -1 means it did not hold within the limit, which is 34 seconds of virtual
    // time by default.
    static int framesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            engine::runtime().advance(17);
        }
        return -1;
    }
};

TEST_F(DailyRewardSlotTest, FirstChanceRestsAllReelsOnThePrizeInTurnThenCollectsAndShowsTheWin) {
    auto slot = open(true);
    ASSERT_TRUE(slot);
    const auto& reels = slot->reels();
    // Any count from 0 up will do; the check is there to catch the -1 of a reel that never stops.
    ASSERT_GE(framesUntil([&] { return reels[0]->stopped(); }), 0);
    EXPECT_FALSE(reels[1]->stopped());
    EXPECT_EQ(reels[0]->revolutions, 4) << "after four wraps of its stop symbol";
    ASSERT_GE(framesUntil([&] { return reels[1]->stopped(); }), 0);
    EXPECT_FALSE(reels[2]->stopped());
    EXPECT_EQ(reels[2]->speed, 35) << "the last reel hurries";
    ASSERT_GE(framesUntil([&] { return reels[2]->stopped(); }), 0);
    for (const auto& reel : reels) {
        EXPECT_EQ(reel->stopSymbol(), "chips_small");
        // The five symbols of the reel and the prize put in among them.
        EXPECT_EQ(reel->strip().size(), 6u);
    }
    EXPECT_FALSE(slot->collected());
    // The collect needs both clocks: the virtual one for the slot's own delays, moved on inside
    // the condition, and real time for the server's answer, which runUntil waits for.
    EXPECT_TRUE(runUntil([&slot] {
        engine::runtime().advance(100);
        return slot->collected();
    }));
    settle(1000);
    EXPECT_TRUE(shows(find(ChallengesSlot::kWinDisplay), "500,000 chips"));
    EXPECT_TRUE(screenshot("daily-reward-slot"));

    // Heartbeats may have gone out earlier in the test, so the one sent by the collect button is
    // counted from here.
    const auto heartbeats = bodies("heartbeat").size();
    auto collect = find(ChallengesSlot::kCollect);
    ASSERT_TRUE(collect);
    collect->deliverTap(engine::TapEvent{});
    collect->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    EXPECT_TRUE(runUntil([heartbeats] { return bodies("heartbeat").size() == heartbeats + 1; }));
    // Gives a second heartbeat time to show itself; without the wait the count could be right
    // merely because it was read too early.
    engine::runtime().advance(500);
    EXPECT_EQ(bodies("heartbeat").size(), heartbeats + 1) << "one heartbeat for two taps";
}

TEST_F(DailyRewardSlotTest, TheStopButtonShortensTheSpin) {
    auto slot = open(true);
    ASSERT_TRUE(slot);
    tap(ChallengesSlot::kStop);
    const auto& reels = slot->reels();
    // One more wrap of a six-symbol strip at 25 units a frame, where four
    // were due.
    const int left = framesUntil([&] { return reels[0]->stopped(); });
    // Needed beside the upper limit, because the -1 for a reel that never stopped would pass as
    // less than 30.
    EXPECT_GE(left, 0);
    EXPECT_LE(left, 30);
    EXPECT_GE(framesUntil([&] { return reels[2]->stopped(); }), 0);
}

TEST_F(DailyRewardSlotTest, SecondChanceWalksToThePrizeReelOnly) {
    auto slot = open(false);
    ASSERT_TRUE(slot);
    const auto& reels = slot->reels();
    ASSERT_GE(framesUntil([&] { return reels[2]->stopped(); }), 0);
    for (int r = 0; r < 3; ++r) {
        // Compares two truths, so it fails both when the prize reel misses the prize and when
        // another reel shows it.
        EXPECT_EQ(reels[r]->stopSymbol() == "chips_small", r == slot->prizeReel()) << r;
    }
    // The walk and the collect's answer, which takes wall time.
    EXPECT_TRUE(runUntil([&slot] {
        engine::runtime().advance(50);
        return slot->collected();
    })) << "the walk ends on the prize reel";
}

TEST_F(DailyRewardSlotTest, NoPrizeClosesTheSlot) {
    // Takes the place of the reward set in SetUp; TearDown clears the reply again, so the failure
    // does not reach the next test.
    server().setReply("daily/reward", {{"status", 500}});
    uiManager->showOverlay(DailyChallengesManager::kRewardSlot);
    EXPECT_TRUE(runUntil([] { return !uiManager->isAnyOverlayShown(); }));
    // The wait blocker is separate from the overlay and has to go as well, or the lobby would stay
    // covered after the slot has closed.
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
}

}  // namespace

namespace {

// The congratulation layer over the lobby, on the virtual clock.
class DailyCongratsTest : public DailyOverviewTest {
protected:
    // The congratulation layer is global and may still be up or have timers running when a test
    // ends, so it goes before the lobby beneath it is taken down.
    void TearDown() override {
        dailyChallengesCongrats->destroy();
        DailyOverviewTest::TearDown();
    }
    // Taps twice on purpose: the tests expect a single completion all the same. A missing button
    // ends this helper but not the calling test, as a gtest ASSERT returns from its own function
    // alone.
    static void tapCollect() {
        auto button = dailyChallengesCongrats->layer()->collectButton();
        ASSERT_TRUE(button);
        button->deliverTap(engine::TapEvent{});
        button->deliverTap(engine::TapEvent{});
    }
};

TEST_F(DailyCongratsTest, ThePrizeCountsUpSignedThenTheStacksReachTheWalletAndTheLayerGoes) {
    int completed = 0;
    auto view = dailyChallengesCongrats->show({{"slug", "chips_small"}, {"name", "500,000 chips"}, {"bonusAmount", 500000}},
                                              [&completed] { ++completed; });
    ASSERT_TRUE(view);
    auto layer = dailyChallengesCongrats->layer();
    EXPECT_DOUBLE_EQ(layer->darkener()->alpha(), 0.9);
    engine::runtime().advance(1100);
    ASSERT_TRUE(layer->prizeName());
    EXPECT_EQ(layer->prizeName()->text(), "500,000 chips");
    engine::runtime().advance(2300);  // 3400 ms: the count is done
    // For "chips_small" the amount is written with a sign and a unit; a "chipsprize" shows the
    // bare number, as the next test checks.
    EXPECT_EQ(layer->counter()->text(), "+500,000 Chips");
    engine::runtime().advance(1000);
    EXPECT_TRUE(screenshot("daily-congrats"));
    tapCollect();
    // 1299 ms after the tap the completion must still be open; the next step brings it to 2899 ms,
    // by when the chips have arrived.
    engine::runtime().advance(800 + 499);
    EXPECT_EQ(completed, 0);
    engine::runtime().advance(1600);
    EXPECT_EQ(completed, 1) << "once, when the chips reached the wallet";
    EXPECT_TRUE(runUntil([] { return !dailyChallengesCongrats->view(); }));
    // Two further seconds in which a second completion could come, so the count is checked once
    // more after them.
    engine::runtime().advance(2000);
    EXPECT_TRUE(view->isRemoved());
    EXPECT_EQ(completed, 1);
}

TEST_F(DailyCongratsTest, AChipsPrizeCountsBareAndNoChipsMeansNoCount) {
    dailyChallengesCongrats->show({{"slug", "chipsprize"}, {"bonusAmount", 2500}});
    engine::runtime().advance(3400);
    EXPECT_EQ(dailyChallengesCongrats->layer()->counter()->text(), "2,500");
    EXPECT_EQ(dailyChallengesCongrats->layer()->prizeName()->text(), "");

    // Shown while the first prize is still up. The layer is asked for again below instead of being
    // kept, so the checks look at the one for this prize.
    dailyChallengesCongrats->show({{"slug", "premium"}, {"name", "VIP"}});
    engine::runtime().advance(3400);
    // Without a bonusAmount the counter is still built but stays hidden, so its visibility is
    // checked and not whether it exists.
    EXPECT_FALSE(dailyChallengesCongrats->layer()->counter()->group()->isVisible());
}

TEST_F(DailyCongratsTest, AThrowingCompletionStillClosesAndDestroyStopsEverything) {
    // The completion throws in the middle of the closing; the view must be cleared nevertheless,
    // or the layer would stay over the lobby.
    dailyChallengesCongrats->show({{"slug", "chips_big"}, {"bonusAmount", 100}}, [] { throw std::runtime_error("boom"); });
    engine::runtime().advance(4500);
    tapCollect();
    engine::runtime().advance(3000);
    EXPECT_TRUE(runUntil([] { return !dailyChallengesCongrats->view(); }));

    int completed = 0;
    auto view = dailyChallengesCongrats->show({{"slug", "chips_big"}, {"bonusAmount", 100}}, [&completed] { ++completed; });
    engine::runtime().advance(4500);
    tapCollect();
    // Comes right after the tap, before the completion is due. The 5000 ms that follow are longer
    // than the 2899 ms in which the first test saw it called, so a count of 0 shows that it was
    // dropped and not merely late.
    dailyChallengesCongrats->destroy();
    engine::runtime().advance(5000);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(view->isRemoved());
}

}  // namespace
