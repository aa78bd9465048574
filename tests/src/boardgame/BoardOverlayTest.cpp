// The board overlay against the test server: opening at field 1 (the
// intro) and elsewhere, rolls with number and prize dice, a shortcut that
// sets its decoration off, the treasure at the last stage, a roll pressed
// while a refresh comes in, a failed roll, and closing mid-walk.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/display/Group.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/boardOverlay.h"
#include "src/view/boardgame/elements/decoration.h"
#include "src/view/boardgame/elements/dices.h"
#include "src/view/boardgame/elements/field.h"
#include "src/view/boardgame/elements/interactionBar.h"
#include "src/view/boardgame/elements/token.h"
#include "src/view/boardgame/elements/treasure.h"
#include "src/view/boardgame/misc/infoBubble.h"
#include "engine/display/Text.h"
#include "utils/kit/TextKit.h"
#include "src/view/boardgame/overlays/buyDiceForJoker.h"
#include "src/view/boardgame/overlays/nextRoundLayer.h"
#include "src/manager/dataManager.h"
#include "src/view/boardgame/overlays/winDicePrizeLayer.h"
#include "src/view/boardgame/overlays/winTreasurePrizeLayer.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "engine/input/TouchTestHelpers.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

constexpr const char* kStatus = "boardgames/status";
constexpr const char* kRoll = "boardgames/roll";
// From the roll reply to the end of the dice animation.
constexpr std::int64_t kDiceMs = 7000;

// The exchange entry sells 5 dice for 10 jokers. The purchase tests rely on both numbers: a board
// with 3 dice ends at 8, and 10 jokers are just enough.
json status(int dices, int position, int stage = 1) {
    return {{"status", 200},
            {"boardgame",
             {{"dices", dices},
              {"progress", 20},
              {"position", position},
              {"stage", stage},
              {"items", json::array({{{"stage", 1}, {"amount", 2}, {"maxAmount", 5}}})},
              {"diceToJokerExchange", {{"5", 10}}}}}};
}

json side(const std::string& type, int amount) { return {{"side", {{"type", type}, {"amount", amount}}}}; }

// The default of 2 dice left is one fewer than the 3 that most tests open with. The steps list
// holds the fields the token visits in turn, and position repeats the last of them.
json roll(const json& dice, const json& steps, int position, int stage = 1, const json& finish = nullptr,
          int dices = 2) {
    json board = {{"dices", dices}, {"position", position}, {"stage", stage}, {"progress", 30}, {"steps", steps},
                  {"rewards", {{"dices", dice}}}};
    // Left out altogether when null, so an ordinary roll has no finishRewards key at all, not one
    // holding null.
    if (!finish.is_null()) board["finishRewards"] = finish;
    return {{"status", 200}, {"boardgame", board}};
}

class BoardOverlayTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        connectionManager->pauseHeartbeat();
        // The links are reached through a shared global, so the originals are kept here and put
        // back in TearDown; otherwise the changed loader would leak into later tests.
        savedLinks = *storeLinks;
        // Calls the continuation at once, so nothing that loads products has to wait for a store.
        storeLinks->loadProductsThen = [](const std::vector<std::string>&, std::function<void()> then) { then(); };
        uiManager->overlays().add(BoardgameManager::kOverlay, [] { return std::make_shared<BoardOverlay>(); });
        // Two dice packages are configured while status() has a single exchange entry. The joker
        // purchase test needs this mismatch to show that a package without an entry gets no
        // button.
        eventManager->refreshFromServer(json::array(
            {{{"slug", "board-game"},
              {"event_type", "board-game"},
              {"outputData",
               {{"manager", "boardgame"},
                {"dicePackages", json::array({{{"id", 1}, {"shopPriceId", "inv_dice_roll_paid_499"}},
                                              {{"id", 2}, {"shopPriceId", "inv_dice_roll_paid_1799"}}})}}}}}));
        // Lets the first answer come in here, so that a test counting answers later does not take
        // it for its own reply.
        waitForAnswers(1);
    }
    void TearDown() override {
        // The overlay is closed while the replaced links are still in place, and before the base
        // class takes the app down.
        uiManager->hideOverlay();
        *storeLinks = savedLinks;
        EventsTest::TearDown();
    }
    // The board opened on that status.
    BoardOverlay* open(const json& statusReply) {
        // The reply is set before the request and the answer count is read before it too, so the
        // wait ends on this status. Returns null when no answer comes or when the current overlay
        // is not a BoardOverlay. The pointer is a plain one that does not keep the overlay alive,
        // so tests stop using it once the overlay is hidden.
        ServiceTest::reply(kStatus, statusReply);
        const auto before = answers();
        boardgameManager->getStatus();
        if (!waitForAnswers(before + 1)) return nullptr;
        // The callback asks for a heartbeat; the test that closes mid-walk expects exactly one in
        // the event list.
        uiManager->showOverlay(BoardgameManager::kOverlay, {}, [] { connectionManager->makeHeartbeat(); });
        return dynamic_cast<BoardOverlay*>(uiManager->getCurrentOverlay().get());
    }
    // Presses the roll button with that reply waiting; true once answered.
    bool press(BoardOverlay& board, const json& reply) {
        // The clock is moved past the button's hold and fade, with 20 ms to spare, before the wait
        // for the answer. On return the dice animation is about to play, so callers advance
        // kDiceMs from here.
        ServiceTest::reply(kRoll, reply);
        const auto before = answers();
        board.bar()->pressRoll();
        engine::runtime().advance(InteractionBar::kPressHoldMs + InteractionBar::kPressFadeMs + 20);
        return waitForAnswers(before + 1);
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // The path constants have no leading slash, while the server lists its requests with one.
    static std::size_t asked(const char* path) { return server().requests(std::string("/") + path).size(); }
    static std::size_t topLayers(const BoardOverlay& board) { return board.topLayer()->numChildren(); }

    StoreLinks savedLinks;
};

TEST_F(BoardOverlayTest, OpeningAtFieldOnePlaysTheIntroElsewhereTheTokenStandsAtOnce) {
    BoardOverlay* board = open(status(3, 1));
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isTokenAnimating()) << "the intro runs";
    // Read while the bar is still out of sight; the check after the intro needs a smaller y, which
    // means higher up on the screen.
    const double barIn = board->bar()->getView()->y();
    int took = 0;
    // The steps of 10 ms measure how long the intro takes. The limit of 8000 ends the loop if the
    // intro never finishes, and the upper bound below then fails the test instead of letting it
    // hang.
    for (; took < 8000 && board->isTokenAnimating(); took += 10) advance(10);
    // Camera to the intro decoration and to the treasure 1500 each, the drop 1200, 1000 ms, the zoom 1400.
    EXPECT_GE(took, 6600);
    // The parts add up to 1500 + 1500 + 1200 + 1000 + 1400 = 6600 ms. The extra 100 ms allows for
    // the 10 ms steps and for frame rounding.
    EXPECT_LE(took, 6700);
    advance(1000);
    EXPECT_LT(board->bar()->getView()->y(), barIn) << "the bar slid in";
    EXPECT_FALSE(board->isTokenAnimating());
    EXPECT_TRUE(board->treasure()->getView()->isVisible());
    EXPECT_FALSE(board->bar()->isBlocked()) << "bar in and unblocked after the intro";
    EXPECT_EQ(board->tokenFieldId(), 1);
    // The first board is closed before the second opens, so the same variable can be used for a
    // new overlay.
    uiManager->hideOverlay();

    board = open(status(3, 12));
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->isTokenAnimating());
    EXPECT_EQ(board->tokenFieldId(), 12);
    EXPECT_TRUE(board->treasure()->getView()->isVisible());
    // tokenFieldId() is the overlay's own record, while currentField() is where the token piece
    // stands. Both must agree when no intro plays.
    EXPECT_EQ(board->token()->currentField()->id(), 12);
}

// Hiding: still visible after 300 ms, gone by 700. Returning: still hidden after 100 ms, visible
// by 300, back at its old height by 1300. Visibility therefore has to change at the end of the way
// out and at the start of the way in.
TEST_F(BoardOverlayTest, TheBarOutOfSightIsHiddenAndShowsAsItSlidesBack) {
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    const auto& bar = board->bar()->getView();
    const double shownY = bar->y();
    EXPECT_TRUE(bar->isVisible());
    board->bar()->setHideBoard(true);
    advance(300);
    EXPECT_TRUE(bar->isVisible()) << "seen while it slides out";
    advance(400);
    EXPECT_FALSE(bar->isVisible()) << "below the screen nothing of it takes a touch";
    board->bar()->setHideBoard(false);
    advance(100);
    EXPECT_FALSE(bar->isVisible()) << "still below the screen, waiting to slide in";
    advance(200);
    EXPECT_TRUE(bar->isVisible()) << "back as soon as it starts to slide in";
    advance(1000);
    EXPECT_DOUBLE_EQ(bar->y(), shownY);
    // With the second argument the bar is hidden at once; the clock is not moved before the check.
    board->bar()->setHideBoard(true, true);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(BoardOverlayTest, RollsPlayDicePrizesAndTheWalk) {
    // prizeLayers is the number of dice in the case that show something other than a number, since
    // each of those opens one layer before the walk.
    struct Case {
        const char* name;
        json dice;
        std::size_t prizeLayers;
    };
    const std::vector<Case> cases = {
        {"two numbers", json::array({side("number", 1), side("number", 2)}), 0},
        {"a prize on die 2", json::array({side("number", 1), side("level", 1)}), 1},
        {"prizes on both", json::array({side("chips", 500), side("level", 1)}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardOverlay* board = open(status(3, 12));
        ASSERT_TRUE(board);
        advance(100);
        ASSERT_TRUE(press(*board, roll(c.dice, json::array({13, 14, 15}), 15)));
        EXPECT_TRUE(board->bar()->isBlocked());
        advance(kDiceMs + 50);
        // Runs once per prize die and not at all for two numbers, in which case the walk has
        // already begun when the loop is passed.
        for (std::size_t i = 0; i < c.prizeLayers; ++i) {
            ASSERT_EQ(topLayers(*board), 1u) << "one prize layer at a time";
            EXPECT_EQ(board->tokenFieldId(), 12) << "no walk before the prizes are taken";
            // The layer just opened is the last in the list. The shared pointer keeps it valid
            // while it closes itself.
            auto layer = std::dynamic_pointer_cast<WinDicePrizeLayer>(board->openLayers().back());
            ASSERT_TRUE(layer);
            advance(1000);
            layer->onButtonCollectPress();
            // Longer than the 500 ms a prize layer with a die view takes from the press to its
            // callback, so the next layer or the walk has started by now.
            advance(600);
        }
        EXPECT_EQ(topLayers(*board), 0u);
        // From 12 over 13 and 14 to 15 is three hops; the 100 ms are slack for the moment the walk
        // starts.
        advance(3 * BoardOverlay::kHopMs + 100);
        EXPECT_EQ(board->tokenFieldId(), 15);
        EXPECT_FALSE(board->bar()->isBlocked()) << "the bar is back after the walk";
        EXPECT_FALSE(board->isTokenAnimating());
        uiManager->hideOverlay();
    }
}

}  // namespace

namespace {

TEST_F(BoardOverlayTest, AShortcutSetsItsDecorationOffInOneHop) {
    BoardOverlay* board = open(status(3, 4));
    ASSERT_TRUE(board);
    // The step list goes from 5 straight to 10. That gap is the shortcut, and the walk takes it as
    // a single hop.
    ASSERT_TRUE(press(*board, roll(json::array({side("number", 1), side("number", 1)}), json::array({5, 10}), 10)));
    advance(kDiceMs + 50);
    auto fox = board->decoration("fox1");
    ASSERT_TRUE(fox);
    // One hop brings the token from 4 to 5. tokenFieldId() names the field being walked to, so it
    // reads 10 as soon as the jump begins.
    advance(BoardOverlay::kHopMs);
    EXPECT_EQ(board->tokenFieldId(), 10) << "the jump from 5 to 10 begins after the first hop";
    EXPECT_TRUE(fox->isTweening()) << "the jump sets fox1 off";
    advance(BoardOverlay::kHopMs);
    // currentField() changes only on landing, so it takes the second hop to make it 10.
    EXPECT_EQ(board->token()->currentField()->id(), 10);
    EXPECT_FALSE(board->bar()->isBlocked());
}

TEST_F(BoardOverlayTest, TheTreasureAtTheLastStageStartsTheBoardAgain) {
    // boardStage is what the board opens with, replyStage what the roll answers, and shownAfter
    // what both the overlay and the manager must hold once the token reaches the treasure.
    struct Case {
        int boardStage, replyStage, shownAfter;
    };
    // The last stage stays the last; a reply already a stage ahead is taken as it is.
    for (const Case c : {Case{3, 3, 3}, Case{1, 2, 2}}) {
        SCOPED_TRACE(c.replyStage);
        BoardOverlay* board = open(status(3, 29, c.boardStage));
        ASSERT_TRUE(board);
        ASSERT_TRUE(press(*board, roll(json::array({side("number", 1), side("number", 1)}), json::array({30, 31}), 31,
                                       c.replyStage, json::array({{{"type", "chips"}, {"amount", 5000}}}))));
        // From 29 over 30 to 31 is two hops, after the dice animation.
        advance(kDiceMs + 2 * BoardOverlay::kHopMs + 50);
        EXPECT_EQ(board->tokenFieldId(), 31);
        EXPECT_EQ(board->shownStage(), c.shownAfter);
        EXPECT_EQ(boardgameManager->getCurrentStage(), c.shownAfter);
        // The status brought an items list and the roll reply has none; no goal may be left over
        // from the finished round.
        EXPECT_TRUE(boardgameManager->getGoalData().is_null());
        // The bar stays blocked through the treasure, the prize layers and the intro, so no second
        // roll can start in between.
        EXPECT_TRUE(board->bar()->isBlocked());
        // With chips alone the treasure is done after 850 + 1200 = 2050 ms, so 2100 leaves 50 ms
        // for the layer to open.
        advance(2100);  // the treasure opened with chips alone
        ASSERT_FALSE(board->openLayers().empty());
        auto prize = std::dynamic_pointer_cast<WinTreasurePrizeLayer>(board->openLayers().back());
        ASSERT_TRUE(prize);
        // The button does not exist until the chips have been counted up. The loop allows up to
        // 200 steps of 50 ms, which is 10 seconds on the virtual clock, and stops as soon as the
        // button is there.
        for (int i = 0; i < 200 && !prize->coinStack()->collectButton(); ++i) advance(50);
        ASSERT_TRUE(prize->coinStack()->collectButton());
        advance(600);
        // A real tap goes through the touch path, so the test also fails when something covers the
        // button.
        ASSERT_TRUE(engine::input::tap(*prize->coinStack()->collectButton()));
        std::shared_ptr<NextRoundLayer> next;
        for (int i = 0; i < 200 && !next; ++i) {
            advance(50);
            next = std::dynamic_pointer_cast<NextRoundLayer>(board->openLayers().back());
        }
        ASSERT_TRUE(next);
        advance(1500);
        next->collect();
        // The layer calls back after its delay and its flight; only then does the board put the
        // token back and start the intro.
        advance(NextRoundLayer::kFlightAfterMs + NextRoundLayer::kFlightMs + 20);
        EXPECT_EQ(board->tokenFieldId(), 1) << "back on field 1";
        // The treasure on the board is chosen by stage, so its id has to follow the stage shown.
        EXPECT_EQ(board->treasure()->getTreasureId(), c.shownAfter);
        EXPECT_TRUE(board->isTokenAnimating()) << "the intro plays";
        for (int t = 0; t < 8000 && board->isTokenAnimating(); t += 50) advance(50);
        EXPECT_FALSE(board->isTokenAnimating());
        EXPECT_FALSE(board->bar()->isBlocked());
        uiManager->hideOverlay();
    }
}

TEST_F(BoardOverlayTest, OnePressPlaysOneRollAndAFailureGivesTheButtonBack) {
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    // The reply is held back while a progress push comes in.
    ServiceTest::reply(kRoll, {{"status", 500}});
    // Pressed by hand and not through press(), because the progress push and the second press must
    // both come before the roll is answered.
    board->bar()->pressRoll();
    boardgameManager->updateProgress(60);
    EXPECT_TRUE(board->bar()->isBlocked()) << "a refresh gives nothing back while the roll is awaited";
    board->bar()->pressRoll();
    advance(InteractionBar::kPressHoldMs + InteractionBar::kPressFadeMs + 20);
    ASSERT_TRUE(waitForRequests(kRoll, 1));
    // Each round waits for a further answer and then moves the clock by 50 ms, since handling the
    // failure may need both. It stops once the bar no longer awaits a roll, and after 100 rounds
    // at the latest, so that the checks below can report the failure.
    for (int i = 0; i < 100 && board->bar()->isAwaitingRoll(); ++i) {
        waitForAnswers(answers() + 1, 200);
        advance(50);
    }
    EXPECT_EQ(asked(kRoll), 1u) << "the second tap sent nothing";
    EXPECT_FALSE(board->bar()->isAwaitingRoll()) << "the failure gives the button back";
    EXPECT_FALSE(board->bar()->isBlocked());
}

TEST_F(BoardOverlayTest, ClosingMidWalkStopsTheWalkAndResumesTheAutoStart) {
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    ASSERT_TRUE(press(*board, roll(json::array({side("number", 2), side("number", 2)}), json::array({13, 14, 15, 16}),
                                   16)));
    // One hop past the dice has landed the token on 13, and the 50 ms put it on its way to 14.
    advance(kDiceMs + BoardOverlay::kHopMs + 50);
    // Keeps the token alive past the overlay, so its state can still be read after closing.
    auto token = board->token();
    // Read before closing, because the board pointer is not to be used afterwards.
    const int at = board->tokenFieldId();
    // Paused on purpose: the check that it is on again then proves that closing the board resumed
    // it.
    inventoryManager->pauseAutoStart();
    uiManager->hideOverlay();
    EXPECT_TRUE(token->isDestroyed());
    // Far longer than the hops that were left, so a walk that went on after closing would show as
    // a current field on the token.
    advance(5000);
    EXPECT_EQ(token->currentField(), nullptr);
    EXPECT_EQ(at, 14) << "closed on the way from 13 to 14";
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
    // rfind with position 0 tests whether the string starts with "heartbeat". Closing must ask for
    // one heartbeat and not one per stopped step.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("heartbeat", 0) == 0; }), 1);
}

}  // namespace

namespace {

TEST_F(BoardOverlayTest, WithoutDiceATouchShowsTheNoRollsBubbleOnce) {
    BoardOverlay* board = open(status(0, 12));
    ASSERT_TRUE(board);
    advance(300);
    EXPECT_TRUE(board->bar()->isBlocked());
    // With no dice left the block cannot be lifted by this call; only a rising count does that, as
    // checked further down.
    board->bar()->setBlock(false);
    EXPECT_TRUE(board->bar()->isBlocked()) << "unblocking at count 0 blocks";
    board->bar()->pressRoll();
    EXPECT_TRUE(board->noRollsInfo()->isShown());
    advance(2000);
    board->bar()->pressRoll();  // a second show changes nothing: it still hides 4000 ms after the first
    // 2000 + 1999 = 3999 ms after the first press the bubble is still up, and the next millisecond
    // hides it. If the second press had restarted the timer, it would stay until 6000.
    advance(1999);
    EXPECT_TRUE(board->noRollsInfo()->isShown());
    advance(1);
    EXPECT_FALSE(board->noRollsInfo()->isShown());
    EXPECT_EQ(asked(kRoll), 0u);

    // The roll button in the middle: the count on its left part, the label on its right.
    EXPECT_DOUBLE_EQ(board->bar()->rollButton()->x(), 0);
    EXPECT_LT(board->bar()->countText()->group()->x(), 0);
    EXPECT_GT(board->bar()->rollLabel()->group()->x(), 0);

    board->bar()->setRollCount(2);
    EXPECT_FALSE(board->bar()->isBlocked()) << "a count rising from 0 unblocks";
    // Blocking and unblocking in quick succession starts two label changes. Once the relabel time
    // has passed, the label must be fully opaque and the bar free, not stuck halfway.
    board->bar()->setBlock(true);
    board->bar()->setBlock(false);
    advance(InteractionBar::kRelabelMs + 300);
    EXPECT_FALSE(board->bar()->isBlocked());
    EXPECT_EQ(board->bar()->rollLabel()->field()->alpha(), 1);
    board->bar()->setRollBarProgress(100);
    const auto middle = board->bar()->getView()->findByName("boardgametreasurehunt/fillbar_middle");
    ASSERT_TRUE(middle);
    // The middle piece of the bar is stretched by its scale, so the width on screen is width times
    // xScale; at 100 percent that must be the full bar.
    EXPECT_DOUBLE_EQ(middle->width() * middle->xScale(), InteractionBar::kFullBar);
    EXPECT_EQ(board->bar()->progressText()->text(), "100%");
}

}  // namespace

namespace {

constexpr const char* kExchange = "boardgames/jokerAddDices";

TEST_F(BoardOverlayTest, DiceBoughtAfterThePayLayerClosedStillReachTheBarAndTheStatus) {
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    board->bar()->openPurchase();
    auto layer = board->bar()->purchaseLayer();
    ASSERT_TRUE(layer);
    // The answer is held back by 300 ms, which leaves time to close the layer while the exchange
    // is still running.
    ServiceTest::reply(kExchange, delayed({{"status", 200}}, 300));
    // 3 dice on the board plus the 5 bought make 8.
    ServiceTest::reply(kStatus, status(8, 12));
    const auto statusAsks = asked(kStatus);
    layer->pay(0);
    layer->destroy();  // closed while the exchange is on its way
    // Drops the test's own reference as well, so the rest of the purchase must work without anyone
    // here holding the layer.
    layer.reset();
    ASSERT_TRUE(waitForRequests(kStatus, statusAsks + 1)) << "the status reloads whatever the layer";
    // Runs the clock until the new count has reached the manager, for 5000 ms at most.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return boardgameManager->getDiceCount() == 8; }, 5000));
    EXPECT_EQ(board->bar()->shownCount(), 8);
}

TEST_F(BoardOverlayTest, RolledDiceThatAreNoListPlayOutAsAWalk) {
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    advance(100);
    // An object with the keys "1" and "2" in place of the usual array. No prize can be read from
    // it, so no layer may open and the walk must still run.
    const json dice = {{"1", side("number", 1)}, {"2", side("number", 2)}};
    ASSERT_TRUE(press(*board, roll(dice, json::array({13, 14, 15}), 15)));
    // The whole sequence in one go: the dice animation, then three hops from 12 to 15, with 150 ms
    // of slack.
    advance(kDiceMs + 50 + 3 * BoardOverlay::kHopMs + 100);
    EXPECT_EQ(topLayers(*board), 0u);
    EXPECT_EQ(board->tokenFieldId(), 15);
    EXPECT_FALSE(board->bar()->isBlocked()) << "the board is not left under the dice";
}

TEST_F(BoardOverlayTest, DiceForJokersOneRequestATapAndTheBailOutWhenShort) {
    // Gives the bail-out name a plain overlay, so that showing it works and leaves an event to
    // look for.
    addPlainOverlay(BuyDiceForJoker::kBailout);
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->bar()->buyButtons(), 1u) << "one exchange entry: the other packages have no button";
    board->bar()->openPurchase();
    auto layer = board->bar()->purchaseLayer();
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->packages().size(), 1u);
    EXPECT_EQ(layer->packages()[0].amount, "5");

    // Success: two quick taps send one request; the bar counts the bought dice and the status reloads.
    ServiceTest::reply(kExchange, {{"status", 200}});
    ServiceTest::reply(kStatus, status(8, 12));
    const auto statusAsks = asked(kStatus);
    layer->pay(0);
    layer->pay(0);
    ASSERT_TRUE(waitForRequests(kExchange, 1));
    ASSERT_TRUE(waitForRequests(kStatus, statusAsks + 1));
    // Leaves time for a second request to arrive; without this wait the count of one could be
    // right merely because it was read too early.
    waitForAnswers(answers() + 1, 500);
    EXPECT_EQ(asked(kExchange), 1u);
    const json body = bodyOf("/" + std::string(kExchange));
    // The amount is sent as text, just like the key of the exchange entry, and not as a number.
    EXPECT_EQ(body["diceNumber"], "5");
    ASSERT_TRUE(body["transactionId"].is_number_integer());
    // The id has five digits, so it lies between 10000 and 99999.
    EXPECT_GE(body["transactionId"].get<int>(), 10000);
    EXPECT_LE(body["transactionId"].get<int>(), 99999);
    EXPECT_TRUE(layer->isDestroyed());
    EXPECT_EQ(board->bar()->shownCount(), 8);

    // Failures: with jokers equal to the price the layer stays; with fewer, the bail-out opens.
    // The server's refusal when the jokers are short is a reply, not a broken connection.
    const json refusal = json::object({{"body", {{"status", 402}, {"error", "not enough jokers"}}}});
    struct Failure {
        double jokers;
        json step;
    };
    const json broken = json::object({{"http", 500}});
    // The case with too few jokers has to come last. The event list is not cleared between the
    // rounds, so once the bail-out has been recorded, a later case with enough jokers would find
    // it too.
    for (const auto& [jokers, step] : {Failure{10, broken}, Failure{10, refusal}, Failure{9, refusal}}) {
        SCOPED_TRACE(jokers);
        SCOPED_TRACE(step.dump());
        ServiceTest::reply(kExchange, {{"@replies", json::array({step})}});
        dataManager->setUser({{"id", 7}, {"jackpotJoker", jokers}});
        ASSERT_EQ(dataManager->getJackpotJoker(), jokers);
        board->bar()->openPurchase();
        auto again = board->bar()->purchaseLayer();
        ASSERT_TRUE(again);
        // Counted anew in each round, since the requests of the earlier rounds stay in the
        // server's list.
        const auto asks = asked(kExchange);
        again->pay(0);
        ASSERT_TRUE(waitForRequests(kExchange, asks + 1));
        // Ends when the layer gives up the payment, whichever way the failure arrives. The number
        // of rounds is limited, so a layer that never lets go fails the next check instead of
        // hanging.
        for (int i = 0; i < 50 && again->isPaying(); ++i) waitForAnswers(answers() + 1, 200);
        EXPECT_FALSE(again->isPaying());
        const bool bailout = std::find(events.begin(), events.end(),
                                       std::string("ui.showOverlay ") + BuyDiceForJoker::kBailout) != events.end();
        // The price is 10: with 10 jokers the failure is not a lack of jokers, with 9 it is.
        EXPECT_EQ(bailout, jokers < 10);
    }
}

}  // namespace

namespace {

// Jokers are spent: a gateway time-out is not posted again; the player hears
// that the outcome is not known yet and the status brings the server's count.
TEST_F(BoardOverlayTest, DiceForJokersAnsweredByAGatewayTimeOutAreSentOnce) {
    addPlainOverlay(BuyDiceForJoker::kBailout);
    BoardOverlay* board = open(status(3, 12));
    ASSERT_TRUE(board);
    board->bar()->openPurchase();
    auto layer = board->bar()->purchaseLayer();
    ASSERT_TRUE(layer);
    ServiceTest::reply(kExchange, {{"@replies", json::array({{{"http", 504}, {"empty", true}}})}});
    ServiceTest::reply(kStatus, status(8, 12));
    const auto statusAsks = asked(kStatus);
    layer->pay(0);
    ASSERT_TRUE(waitForRequests(kStatus, statusAsks + 1)) << "the status shows whether the dice were booked";
    // Time in which a repeated post would go out and be seen; the request count is only meaningful
    // after it.
    engine::runtime().advance(3000);
    waitForAnswers(answers() + 1, 300);
    EXPECT_EQ(asked(kExchange), 1u);
    // The layer must be usable again even though the outcome is open.
    EXPECT_FALSE(layer->isPaying());
    const auto shown = engine::platform::alerts().shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "|connection.outcome_unknown_title|");
    // An unknown outcome is not a lack of jokers, so the offer to get more of them must not
    // appear.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("ui.showOverlay ") + BuyDiceForJoker::kBailout), 0);
}

}  // namespace
