// The ball-drop games on the virtual clock against the test server: placing
// and dragging bugs, the play with its placing order, the frame-stepped
// replay with its sounds, the risk bet chooser's arithmetic, the win layer
// and its collect, and the failures that close the board.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/overlay.h"
#include "src/view/eventsystem/vivudadar/riskBet.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "src/view/ui/effects/CoinFountain.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/EventsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Board = VivudaDarView;

namespace {

// Plays whole games with made-up server answers and checks what was sent, where the bugs stand and
// what the win layer shows. A test sets the answer first, brings a board into its game, places
// bugs, taps the drop button and waits for the answer over real I/O; after that the replay runs on
// the virtual clock. Sounds are judged by the trace: a tap on it collects the lookups in this
// list, which has to be cleared before each test. Tests that open several boards let the clock run
// on after each close before opening the next.
std::vector<std::string> gSounds;

// Keeps just the trace lines that name one of the board's sounds; the list is global because a
// free function has no fixture to write to.
void tapTrace(const std::string& text) {
    if (text.find("vivudadar/sounds/") != std::string::npos) gSounds.push_back(text);
}

// A path of `points` points down from (x, 0), one board unit a point.
json path(double x, int points) {
    // path(100, 3) gives [[100, 0], [100, 10], [100, 20]]. Two numbers in braces become a JSON
    // array, not a key and its value.
    json p = json::array();
    for (int k = 0; k < points; ++k) p.push_back({x, k * 10.0});
    return p;
}

// Paths and collisions travel as text holding JSON, so they are dumped here and decoded again by
// the manager. The prize goes in as it is, which lets a test send it as a number or as text.
json playReply(const json& paths, const json& collisions, const json& prizeSum = "1500") {
    return {{"@replies", json::array({{{"body", {{"status", 200},
                                                 {"ballData", {{"paths", paths.dump()},
                                                               {"collisions", collisions.dump()},
                                                               {"prizeSum", prizeSum}}}}}}})}};
}

class BallDropGamesTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Keeps heartbeats out of the long runs of the clock.
        connectionManager->pauseHeartbeat();
        registerBallDropScreens(uiManager->overlays());
        std::vector<std::string> sounds;
        for (const char* name : {"ball_01touches", "ball_02touches", "ball_final", "bumper01", "bumper02", "bumper03",
                                 "bumper04", "bumper05"})
            sounds.push_back(std::string("sounds/") + name + ".mp3");
        briefcasePackPresent(TheBallManager::kPack, sounds);
        // Emptied before the tap is attached, so lines of an earlier test are not counted.
        gSounds.clear();
        setTraceTap(&tapTrace);
    }
    void TearDown() override {
        // Detached first, so closing the overlay adds nothing to the list.
        setTraceTap(nullptr);
        uiManager->hideOverlay();
        EventsTest::TearDown();
    }

    // A board on its normal game with three bugs held.
    std::shared_ptr<Board> normalGame() {
        // Three bugs are what the normal game needs; with fewer its button is grey.
        theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", 3}}}});
        EXPECT_EQ(uiManager->showOverlay(BallDropOverlay::kModule, json{{"introSound", false}}), OverlayResult::Opened);
        auto board = Board::current();
        // A null return leaves the fatal check to the caller, as this function is not void.
        if (!board) return nullptr;
        advance(600);
        board->chooseMode(Board::Mode::Normal);
        // Covers the 500 ms the board waits between the choice and building the game; the placer
        // then shows that the game is there.
        advance(600);
        EXPECT_TRUE(board->placer());
        return board;
    }
    // The board's slot as a point of the screen.
    static engine::Point screenPoint(double x, double y) {
        // Board coordinates count from the middle of the screen, touches from its corner.
        return {layoutManager->getCenterX() + x, layoutManager->getCenterY() + y};
    }
    // In placing order until the drop, which sorts the bugs by slot.
    static std::vector<int> slots(const Board& board) {
        std::vector<int> out;
        for (const auto& bug : board.bugs()) out.push_back(bug->slot);
        return out;
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Taps the drop button and waits for the play's answer.
    void drop(Board& board) {
        EXPECT_TRUE(engine::input::tap(*board.dropButton()));
        // A fatal failure leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        // The wait is for one answer in total, so it fits the first play of a test and no later
        // one.
        ASSERT_TRUE(waitForAnswersOf("thewall/play", 1));
    }
    // The board's sounds asked for (their stand-in pack holds no sound, so
    // each play is a logged lookup).
    static int count(const std::string& sound) {
        // Matches by beginning, so "bumper0" counts all the bumper sounds together.
        return static_cast<int>(std::count_if(gSounds.begin(), gSounds.end(), [&sound](const std::string& name) {
            return name.find("vivudadar/sounds/" + sound) != std::string::npos;
        }));
    }
};

}  // namespace

// The nearest slot is found first and then has to be free: x -3 belongs to slot 3, which the bug
// from x 2 holds, so nothing is placed. x 200 lies beyond the last slot and still takes slot 5.
// The tap at -85 is refused although slot 1 is free, since three bugs are already held.
TEST_F(BallDropGamesTest, TheNearestFreeSlotTakesABugAndTheFourthTapPlacesNothing) {
    struct Row {
        double x;
        bool placed;
        std::vector<int> slots;
    };
    auto board = normalGame();
    ASSERT_TRUE(board);
    const double y = board->placer()->y();
    for (const Row& row : {Row{2, true, {3}}, Row{-3, false, {3}}, Row{-21, true, {3, 2}}, Row{200, true, {3, 2, 5}},
                           Row{-85, false, {3, 2, 5}}}) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(board->placeAt(row.x, y), row.placed);
        EXPECT_EQ(slots(*board), row.slots);
    }
    EXPECT_TRUE(board->dropButton()->isVisible());
    // Both points are at distance 1, so index 0 wins.
    EXPECT_EQ(Board::distanceFrom(0, 0, {{-1, 0}, {1, 0}}), 0u) << "a tie goes to the lower index";
}

TEST_F(BallDropGamesTest, ADraggedBugTakesAFreeSlotAndGoesBackFromAHeldOne) {
    auto board = normalGame();
    ASSERT_TRUE(board);
    const double y = board->placer()->y();
    // The bugs now stand in slots 1 and 3, in this order.
    ASSERT_TRUE(board->placeAt(-85, y));
    ASSERT_TRUE(board->placeAt(0, y));
    // Slot 1's bug onto slot 3 (held): back to slot 1; then onto slot 4 (free).
    EXPECT_TRUE(engine::input::drag({screenPoint(-85, y), screenPoint(-20, y + 30), screenPoint(2, y)}));
    EXPECT_EQ(slots(*board), (std::vector<int>{1, 3}));
    // A refused bug goes back to its slot's exact x and doesn't stay where it was let go.
    EXPECT_DOUBLE_EQ(board->bugs()[0]->view->x(), -85);
    // Let go at x 40 and 20 too low, the bug still snaps to slot 4 at x 43.
    EXPECT_TRUE(engine::input::drag({screenPoint(-85, y), screenPoint(40, y + 20)}));
    // The moved bug keeps its place in the list, so dragging changes the slot but not the placing
    // order.
    EXPECT_EQ(slots(*board), (std::vector<int>{4, 3}));
    EXPECT_DOUBLE_EQ(board->bugs()[0]->view->x(), 43);
    EXPECT_EQ(board->bugs().size(), 2u) << "dragging never changes the count";
}

TEST_F(BallDropGamesTest, ThePlaySendsThePlacingOrderAndTheReplayDrawsOddStepsToTheWinLayer) {
    // The paths are given out of order on purpose: the manager sorts them left to right, which
    // makes the path of x -100 the first. One path is shorter, so the arrivals fall on two
    // different steps.
    reply("thewall/play", playReply(json::array({path(100, 7), path(-100, 7), path(0, 5)}),
                                    json::array({json::array(), json::array({1}), json::array(), json::array({1})})));
    auto board = normalGame();
    ASSERT_TRUE(board);
    const double y = board->placer()->y();
    // These x take the slots 4, 1 and 2, the order the request has to carry.
    for (double x : {43.0, -85.0, -42.0}) ASSERT_TRUE(board->placeAt(x, y));
    ASSERT_NO_FATAL_FAILURE(drop(*board));
    EXPECT_TRUE(engine::input::tap(*board->dropButton()));
    // Gives a request from the second tap time to reach the server before they are counted.
    advance(100);
    EXPECT_EQ(server().requests("thewall/play").size(), 1u) << "a second tap sends nothing";
    EXPECT_EQ(bodyOf("thewall/play").at("positions"), json({4, 1, 2}));

    // The drop starts 1000 ms after the tap; the bugs stand sorted by slot.
    std::vector<int> steps;
    std::vector<double> ys;
    // At most 120 frames of 17 ms, about 2 s, which covers the 1000 ms wait and the replay; the
    // bound also ends the loop if the win layer fails to appear.
    for (int frame = 0; frame < 120 && !board->winLayer(); ++frame) {
        const int before = board->dropStep();
        advance(17);
        // Several frames can share one step, so the height is read just when the step has changed.
        if (board->dropStep() != before) {
            steps.push_back(board->dropStep());
            ys.push_back(board->bugs()[0]->view->y());
        }
    }
    EXPECT_EQ(slots(*board), (std::vector<int>{1, 2, 4}));
    // Steps go up by two. A path arrives two steps after its number of points: 5 points at step 7,
    // 7 points at step 9, and with the last arrival the win layer opens.
    EXPECT_EQ(steps, (std::vector<int>{1, 3, 5, 7, 9}));
    ASSERT_EQ(ys.size(), 5u);
    // Where the start function left slot 1's bug: x halved, 10 down.
    const double startX = Board::kSlotX[0] / 2, startY = board->placer()->y();
    EXPECT_DOUBLE_EQ(ys[0], startY) << "step 1 fixes the offset";
    // From step 1 to step 3 the path moves on by two points of 10 units each, hence 20 before
    // scaling.
    EXPECT_NEAR(ys[1] - startY, 20 * Board::kBoardScale, 1e-9) << "the leftmost path (x -100 of the server) is slot 1's";
    // One offset for all, fixed by the last (rightmost) bug: slot 4's on the
    // path of x 100; slot 1's stands on the path of x -100.
    const double offsetX = 100 * Board::kBoardScale - Board::kSlotX[3] / 2;
    EXPECT_NEAR(board->bugs()[0]->view->x(), -100 * Board::kBoardScale - offsetX, 1e-9);
    // With an offset of its own, slot 1's bug would still stand at its start x; the shared offset
    // moves it away.
    EXPECT_NE(board->bugs()[0]->view->x(), startX);
    // The short path (5 points) arrives at step 7, the two others at 9.
    EXPECT_EQ(count("ball_01touches"), 1);
    EXPECT_EQ(count("ball_02touches"), 1) << "the first and the second finish sound in one frame";
    // The two long paths arrive together at step 9, so the second touch and the final sound fall
    // in the same frame.
    EXPECT_EQ(count("ball_final"), 1);
    EXPECT_EQ(count("bumper0"), 0) << "collisions at even steps are silent";
    ASSERT_TRUE(board->winLayer());
    // The chips step with the replayed frames: every second one.
    auto coins = board->coins();
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->coinCount(), 38u);
    // The chips are compared with the frames that really ran, not with a fixed number; the margin
    // of 1 allows for starting on either of two frames.
    const auto stepsBefore = coins->steps();
    const auto framesBefore = engine::runtime().frameCount();
    advance(340);
    EXPECT_NEAR(static_cast<double>(coins->steps() - stepsBefore),
                static_cast<double>(engine::runtime().frameCount() - framesBefore) / 2, 1);

    // The count reaches the text's amount in 3000 ms.
    advance(3100);
    EXPECT_EQ(board->winAmount()->text(), kit::Utils::formatNumber(1500));
    // Noted before the collect, as the reopened board may load its data again.
    const auto openings = server().requests("thewall/data").size();
    EXPECT_TRUE(engine::input::tap(*board->collectButton()));
    EXPECT_EQ(coins->coinCount(), 0u) << "collect takes the chips at once";
    // A second tap during the closing must not open a second board.
    EXPECT_TRUE(engine::input::tap(*board->collectButton()));
    advance(700);
    EXPECT_TRUE(board->isDestroyed());
    auto fresh = Board::current();
    ASSERT_TRUE(fresh);
    // The old board is still held here, so its address can't be reused and the comparison means
    // something.
    EXPECT_NE(fresh, board);
    EXPECT_FALSE(fresh->hasChosen()) << "a fresh start screen";
    // Together with the advances before it this passes 6000 ms from the win layer, when the chips'
    // fade is due although they are already gone.
    advance(3500);
    EXPECT_EQ(Board::current(), fresh) << "collect reopened the board once";
    EXPECT_EQ(coins->coinCount(), 0u) << "the fade at 6000 ms finds no chips";
    EXPECT_FALSE(coins->listening());
    EXPECT_GE(server().requests("thewall/data").size(), openings);
}

// The prize is a gain: a negative or 16-digit one, as number or text, is
// counted up to nothing rather than down to "DU GEWINNST -1.500".
TEST_F(BallDropGamesTest, TheWinLayerCountsOnlyAPrizeOfTheAmountsRange) {
    struct Row {
        json prizeSum;
        double shown;
    };
    // The server counts answers over the whole test, so each row waits for one more than the last.
    std::size_t plays = 0;
    // 1500 is counted as text and as a number; a negative prize shows 0 in both forms, and so do
    // 1e16 and 1e300.
    for (const Row& row : {Row{"1500", 1500}, Row{1500, 1500}, Row{-1500, 0}, Row{"-1500", 0}, Row{1e300, 0},
                           Row{1e16, 0}}) {
        SCOPED_TRACE(row.prizeSum.dump());
        reply("thewall/play", playReply(json::array({path(100, 7), path(-100, 7), path(0, 5)}),
                                        json::array({json::array(), json::array({1}), json::array(), json::array({1})}),
                                        row.prizeSum));
        auto board = normalGame();
        ASSERT_TRUE(board);
        const double y = board->placer()->y();
        for (double x : {43.0, -85.0, -42.0}) ASSERT_TRUE(board->placeAt(x, y));
        EXPECT_TRUE(engine::input::tap(*board->dropButton()));
        ASSERT_TRUE(waitForAnswersOf("thewall/play", ++plays));
        for (int frame = 0; frame < 300 && !board->winLayer(); ++frame) advance(17);
        ASSERT_TRUE(board->winLayer());
        advance(3100);
        EXPECT_EQ(board->winAmount()->text(), kit::Utils::formatNumber(row.shown));
        board->close();
        // Lets the close run its course, so the next row's opening is answered with Opened and not
        // put in the queue.
        advance(3500);
    }
}

TEST_F(BallDropGamesTest, AClosedBoardReplaysNothing) {
    // With 40 points each the paths are still far from their end when the board is closed.
    reply("thewall/play", playReply(json::array({path(-100, 40), path(0, 40), path(100, 40)}), json::array()));
    auto board = normalGame();
    ASSERT_TRUE(board);
    const double y = board->placer()->y();
    for (double x : {-85.0, 0.0, 86.0}) ASSERT_TRUE(board->placeAt(x, y));
    ASSERT_NO_FATAL_FAILURE(drop(*board));
    advance(1100);
    // Without this the unchanged step below would prove nothing, since a replay that never began
    // doesn't move either.
    ASSERT_TRUE(board->isDropRunning());
    board->close();
    const int step = board->dropStep();
    advance(2000);
    EXPECT_EQ(board->dropStep(), step);
    EXPECT_FALSE(board->winLayer());
}

TEST_F(BallDropGamesTest, AFailedOrUnusablePlayClosesTheBoard) {
    // A failed request, an empty list of paths without collisions, and a path whose first entry is
    // a number instead of a point.
    for (const json& rule : {json{{"@replies", json::array({{{"http", 500}}})}},
                             json{{"@replies", json::array({{{"body", {{"status", 200}, {"ballData", {{"paths", "[]"}}}}}}})}},
                             playReply(json::array({json::array({0, {1, 2}})}), json::array())}) {
        SCOPED_TRACE(rule.dump());
        reply("thewall/play", rule);
        auto board = normalGame();
        ASSERT_TRUE(board);
        const double y = board->placer()->y();
        for (double x : {-85.0, 0.0, 86.0}) ASSERT_TRUE(board->placeAt(x, y));
        EXPECT_TRUE(engine::input::tap(*board->dropButton()));
        // The answer comes over real I/O, so the loop pumps until the board is gone instead of
        // moving the clock.
        ASSERT_TRUE(pumpIoUntil([&board] { return board->isDestroyed(); }));
        EXPECT_FALSE(Board::current());
        advance(3500);
    }
}

TEST_F(BallDropGamesTest, TheMaximumWinningsRoundToTheirUnit) {
    struct Row {
        double value;
        std::int64_t shown;
    };
    // The first five are one to five times 1234. The results fit a unit that grows with the value:
    // 6170 becomes 25 times 250, 99999 goes to a multiple of 2500, 123456 to one of 25000, and 50
    // becomes 17 times 3.
    for (const Row& row : {Row{1234, 1250}, Row{2468, 2500}, Row{3702, 3750}, Row{4936, 5000}, Row{6170, 6250},
                           Row{123456, 125000}, Row{99999, 100000}, Row{50, 51}, Row{7, 7}, Row{0, 0}}) {
        EXPECT_EQ(balldrop::maxWinnings(row.value), row.shown) << row.value;
    }
    json steps = json::array();
    // Eleven numeric steps are usable, and the first one shows that 0 chips is allowed.
    for (int i = 0; i < 11; ++i) steps.push_back({{"chips", i}});
    EXPECT_TRUE(balldrop::usableBetSteps(steps));
    steps[10] = {{"chips", "10"}};
    EXPECT_FALSE(balldrop::usableBetSteps(steps));
    // Takes the text step out again, so the ten left are all numeric and just the count can refuse
    // them.
    steps.erase(10);
    EXPECT_FALSE(balldrop::usableBetSteps(steps)) << "ten steps";
}

namespace {

// Steps of 100, 200 and so on: with 12 steps the eleventh is 1100.
json betReply(std::size_t count) {
    json steps = json::array();
    for (std::size_t i = 0; i < count; ++i) steps.push_back({{"chips", 100 * (i + 1)}});
    return {{"@replies", json::array({{{"body", {{"status", 200}, {"ballData", {{"steps", steps}}}}}}})}};
}

}  // namespace

TEST_F(BallDropGamesTest, TheBetChooserStaysWithinItsStepsSendsOneBetAndDrawsTheRepliedPrizes) {
    reply("thewall/setRiskBet", betReply(12));
    // The wallet decides the bets, here 123, 247, 370, 494 and 617.
    dataManager->setWallet(1234);
    EXPECT_EQ(uiManager->showOverlay(BallDropOverlay::kModule, json{{"introSound", false}}), OverlayResult::Opened);
    auto board = Board::current();
    ASSERT_TRUE(board);
    advance(600);
    board->chooseMode(Board::Mode::Risk);
    advance(600);
    // Looks the name up anew on each call, so it gives null once the chooser has been removed.
    auto find = [&board](const char* name) { return board->view()->findByName(name); };
    ASSERT_TRUE(find("balldrop.bet.minus"));
    EXPECT_FALSE(board->placer()->isVisible()) << "the placer waits for the bet";
    EXPECT_TRUE(engine::input::tap(*find("balldrop.bet.minus")));  // at step 1: nothing
    // From step 1 four taps reach step 5 and the others stay there; the minus that follows leads
    // to step 4, which is 493.6 rounded to 494.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(engine::input::tap(*find("balldrop.bet.plus")));  // the sixth: nothing
    EXPECT_TRUE(engine::input::tap(*find("balldrop.bet.minus")));
    EXPECT_TRUE(engine::input::tap(*find("balldrop.start")));
    EXPECT_TRUE(engine::input::tap(*find("balldrop.start")));
    ASSERT_TRUE(waitForAnswersOf("thewall/setRiskBet", 1));
    // Time for a second bet to show, had the second tap on start been taken.
    advance(100);
    ASSERT_EQ(server().requests("thewall/setRiskBet").size(), 1u) << "one bet";
    EXPECT_EQ(bodyOf("thewall/setRiskBet").at("betStep"), 4);
    EXPECT_EQ(bodyOf("thewall/setRiskBet").at("betAmount"), 494);
    EXPECT_FALSE(find("balldrop.bet")) << "the chooser is gone";
    EXPECT_TRUE(board->placer()->isVisible());
    ASSERT_TRUE(board->prizeLine());
    // The reply holds 12 steps, of which the first 11 are drawn.
    EXPECT_EQ(board->prizeLine()->numChildren(), 11u);
    EXPECT_EQ(theBallManager->getRiskPrizes()[10], 1100) << "the bet reply's prizes";

    // One bug only; the risk play sends its slot.
    reply("thewall/playRiskMode", playReply(json::array({path(0, 3)}), json::array()));
    EXPECT_TRUE(board->placeAt(0, board->placer()->y()));
    // Slot 1 is free, but the risk game holds a single bug.
    EXPECT_FALSE(board->placeAt(-85, board->placer()->y()));
    EXPECT_TRUE(engine::input::tap(*board->dropButton()));
    EXPECT_TRUE(engine::input::tap(*board->dropButton()));
    // Answers of this service are waited for under its path with the leading slash, while requests
    // are looked up without it.
    ASSERT_TRUE(waitForAnswersOf("/thewall/playRiskMode", 1));
    // Covers the 1000 ms before the drop and the short path of three points.
    advance(1500);
    EXPECT_EQ(server().requests("thewall/playRiskMode").size(), 1u);
    EXPECT_EQ(bodyOf("thewall/playRiskMode").at("positions"), json({3}));
    EXPECT_TRUE(board->winLayer()) << "the single path arrived";
}

TEST_F(BallDropGamesTest, AShortOrFailedBetClosesTheBoard) {
    dataManager->setWallet(1234);
    // Ten steps are one too few for the prize line; the second rule fails the request itself.
    for (const json& rule : {betReply(10), json{{"@replies", json::array({{{"http", 500}}})}}}) {
        SCOPED_TRACE(rule.dump());
        reply("thewall/setRiskBet", rule);
        EXPECT_EQ(uiManager->showOverlay(BallDropOverlay::kModule, json{{"introSound", false}}), OverlayResult::Opened);
        auto board = Board::current();
        ASSERT_TRUE(board);
        advance(600);
        board->chooseMode(Board::Mode::Risk);
        advance(600);
        EXPECT_TRUE(engine::input::tap(*board->view()->findByName("balldrop.start")));
        // The board closes itself on the bad reply; nothing in the test asks it to.
        ASSERT_TRUE(pumpIoUntil([&board] { return board->isDestroyed(); }));
        EXPECT_TRUE(theBallManager->getRiskPrizes().is_null()) << "no prizes from a short list";
        advance(3500);
    }
}
