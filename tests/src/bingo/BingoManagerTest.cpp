/*
 * Tests the bingo manager alone, from the first record to the claimed reward, with an overlay that
 * writes down what the manager asks of it. A test sets the server's replies, opens the game, calls
 * a manager method and waits for the numbered answer. It then compares the list from takeCalls()
 * with the expected calls; taking the list also empties it, so a bare call drops what came before.
 * Draws, retries and the final reward hang on the virtual clock, which the tests advance by hand
 * to just before and just at the expected moment.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/alerts/Alerts.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "tests/src/bingo/BingoTest.h"

namespace bingotest {
namespace {

using Calls = std::vector<std::string>;

TEST_F(BingoTest, OnlyTheFirstInitActsUntilTheLogoutAndAnAnswerAfterTheLogoutStoresNothing) {
    reply(kUserInit, answer(Game{.status = "collectable", .amount = 12}));
    bingoManager->init({{"manager", "bingo"}, {"theme", "xmas"}});
    // Ignored as a whole: no second request goes out and the theme stays xmas, because init acts
    // once until reset() is called.
    bingoManager->init({{"manager", "bingo"}, {"theme", "other"}});
    ASSERT_TRUE(answered(kUserInit, 1));
    EXPECT_EQ(requestsOf(kUserInit), 1u);
    EXPECT_EQ(bingoManager->getTheme(), "xmas");
    EXPECT_EQ(bingoManager->getBallsCount(), 12);

    // A logout: the record goes, and the next login asks again.
    loginSession->end("logout");
    bingoManager->reset();
    EXPECT_FALSE(bingoManager->hasData());
    // Without a theme in the parameters the old one does not linger; it reads as empty.
    bingoManager->init({{"manager", "bingo"}});
    ASSERT_TRUE(answered(kUserInit, 2));
    EXPECT_EQ(requestsOf(kUserInit), 2u);
    EXPECT_EQ(bingoManager->getTheme(), "");

    // Asked, and the login ends before the answer.
    loginSession->end("logout");
    bingoManager->reset();
    bingoManager->init({{"manager", "bingo"}, {"theme", "../x"}});
    EXPECT_EQ(bingoManager->getTheme(), "") << "no plain name";
    // Waits for the request alone, so the logout below falls between the question and its answer.
    ASSERT_TRUE(waitForRequests(kUserInit, 3));
    loginSession->end("logout");
    bingoManager->reset();
    ASSERT_TRUE(answered(kUserInit, 3));
    EXPECT_FALSE(bingoManager->hasData());
}

TEST_F(BingoTest, GettersWithoutARecordAndWithEmptyPayouts) {
    auto& m = *bingoManager;
    EXPECT_FALSE(m.hasData());
    // One sum stands for four getters, which works as long as none of them returns a negative
    // number.
    EXPECT_EQ(m.getBallsCount() + m.getMaxBalls() + m.getMinBalls() + m.getNumbersPerColumn(), 0);
    EXPECT_FALSE(m.hasMaxBalls());
    EXPECT_TRUE(m.isStartPossible()) << "0 of 0 required";
    EXPECT_EQ(m.getProgress(), 0);
    EXPECT_EQ(m.getPayoutPerField() + m.getBingoPayOut() + m.getHitPayout(), 0);
    EXPECT_FALSE(m.hasXmasBox());
    EXPECT_FALSE(m.isRewardBingo());
    EXPECT_EQ(m.getDrawnBallsCount() + m.countClickedBalls() + m.getFieldDataXY(1, 1), 0);
    EXPECT_EQ(m.getFieldDataByBallNumber(1), nullptr);
    EXPECT_FALSE(m.isAnyThingClicked());
    EXPECT_FALSE(m.isClickedXY(1, 1));
    EXPECT_FALSE(m.isDrawnAndOutOfReach(1, 1));

    // The extra fields are laid over the scenario's record, so each case changes just the payouts
    // it names. A null or a text in place of a list counts as an empty list.
    struct Case {
        const char* name;
        json extra;
        double perField, bingo;
        bool box;
    } cases[] = {
        {"the scenario's payouts", json::object(), 5000, 100000, true},
        {"empty lists", {{"payoutPerField", json::array()}, {"payoutBingo", json::array()}}, 0, 0, false},
        {"missing lists", {{"payoutPerField", nullptr}, {"payoutBingo", "chips"}}, 0, 0, false},
        {"items only, a large box",
         {{"payoutBingo", {{{"type", "inventory"}, {"slug", "xmas-box-large"}}, {{"type", "inventory"}, {"slug", "gem"}}}}},
         5000, 0, true},
        {"two chip entries",
         {{"payoutPerField", {{{"amount", 10}}, {{"amount", 99}}}},
          {"payoutBingo", {{{"type", "chips"}, {"amount", 5}}, {{"type", "chips"}, {"amount", 7}}}}},
         10, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply(kUserInit, answer(Game{.drawn = 3, .clicked = {1, 3}, .extra = c.extra}));
        // init() would do nothing a second time without this reset. The answers are counted over
        // the whole test, hence the count before each round.
        bingoManager->reset();
        const auto before = answersOf(kUserInit);
        bingoManager->init({});
        ASSERT_TRUE(answered(kUserInit, before + 1));
        // The two amounts are read differently. In the last case the payout per field takes the
        // first entry, 10, while the bingo payout adds up its chip entries, 5 + 7 = 12.
        EXPECT_EQ(m.getPayoutPerField(), c.perField);
        EXPECT_EQ(m.getBingoPayOut(), c.bingo);
        // The box is found by its inventory entry, large or not; an inventory entry adds no chips
        // to the bingo payout.
        EXPECT_EQ(m.hasXmasBox(), c.box);
        EXPECT_EQ(m.getHitPayout(), c.perField * 2);
    }
    // From here on the record of the last case is used, with 3 balls drawn and 1 and 3 clicked.
    EXPECT_EQ(m.getDrawnBallsCount(), 3);
    EXPECT_EQ(m.countClickedBalls(), 2);
    // getFieldDataXY counts column and row from 1, numberAt from 0. Both name the third field of
    // the second column, 15 + 3 = 18.
    EXPECT_EQ(m.getFieldDataXY(2, 3), numberAt(1, 2));
    ASSERT_NE(m.getFieldDataByBallNumber(18), nullptr);
    EXPECT_EQ(m.getFieldDataByBallNumber(18)->column, 1);
    EXPECT_TRUE(m.isClickedXY(1, 3));
    EXPECT_FALSE(m.isClickedXY(1, 2));
    // There is no sixth column; a position off the card reads as not clicked.
    EXPECT_FALSE(m.isClickedXY(6, 1));
    EXPECT_TRUE(m.isAnyThingClicked());
    EXPECT_TRUE(m.isStartPossible() == (m.getBallsCount() >= 10));
}

TEST_F(BingoTest, TheReachWindowHoldsTheLastFiveDrawnNumbers) {
    // A number at index i of the sequence is in reach while i >= drawn - 5 and it has been drawn.
    // Number 1 has index 0: with 5 drawn 0 >= 0 holds, with 6 drawn 0 >= 1 fails.
    struct Case {
        int drawn;
        int number;
        bool clickable;
    } cases[] = {
        {5, 1, true},    // after 4 further draws
        {6, 1, false},   // after 5
        {6, 2, true},
        {6, 16, true},   // the last drawn
        {5, 16, false},  // later in the sequence, not drawn yet
        {5, 20, false},  // on the card, not in the sequence
        {5, 99, false},  // not on the card
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawn) + " drawn, number " + std::to_string(c.number));
        reply(kUserInit, answer(Game{.drawn = c.drawn}));
        bingoManager->reset();
        const auto before = answersOf(kUserInit);
        bingoManager->init({});
        ASSERT_TRUE(answered(kUserInit, before + 1));
        EXPECT_EQ(bingoManager->isClickable(c.number), c.clickable);
        // Null for 99, which is not on the card, so the pointer is tested before it is used. The
        // field stores its position from 0, the query takes it from 1.
        const auto* field = bingoManager->getFieldDataByBallNumber(c.number);
        const bool out = field && bingoManager->isDrawnAndOutOfReach(field->column + 1, field->row + 1);
        EXPECT_EQ(out, field && field->drawn && !c.clickable && c.number != 20);
    }
}

TEST_F(BingoTest, ShowGameOpensTheViewTheStatusCallsFor) {
    // Needed by the case in which every ball is drawn: there the manager has to finish the game
    // before it can show the reward.
    reply(kFinishGame, answer(Game{.status = "finished", .drawn = 8}));
    struct Case {
        const char* name;
        Game game;
        Calls calls;
    } cases[] = {
        {"collectable", {.status = "collectable"}, {"welcome"}},
        {"running", {.status = "running"}, {"welcome"}},
        {"started with balls left", {.drawn = 3}, {"card"}},
        {"started, every ball drawn", {.drawn = 8}, {"reward"}},
        {"finished", {.status = "finished", .drawn = 8}, {"reward"}},
        {"unknown", {.status = "paused"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto finishes = requestsOf(kFinishGame);
        ASSERT_TRUE(open(answer(c.game)));
        // This is the one case that sends a finish request. The others must leave the count as it
        // was, also the one that is already finished.
        if (std::string(c.name) == "started, every ball drawn") {
            ASSERT_TRUE(answered(kFinishGame, finishes + 1));
            EXPECT_EQ(requestsOf(kFinishGame), finishes + 1);
        } else {
            EXPECT_EQ(requestsOf(kFinishGame), finishes);
        }
        EXPECT_EQ(takeCalls(), c.calls);
        // A status without a view opens no overlay at all, so the list of calls is empty too.
        EXPECT_EQ(overlay() != nullptr, !c.calls.empty());
        EXPECT_EQ(bingoManager->getPushCount(), 0);
        closeAndSettle();
    }
}

TEST_F(BingoTest, AFailedPackOrARefusedOpeningShowsNothing) {
    // The loader answers that the pack failed.
    uiManager->overlays().add("src.view.featureLoader.overlay", [] {
        struct FailingLoader : BaseOverlay {
            void init(const OverlayParams& params) override {
                BaseOverlay::init(params);
                // get() returns a pointer that is null if the parameter is absent. The failure is
                // reported from within init(), before the opening has returned to its caller.
                if (const auto* done = params.get<UiManager::FeatureCallback>("onCompleteCallback")) (*done)(false, {}, 2003);
            }
        };
        return std::make_shared<FailingLoader>();
    });
    reply(kUserInit, answer(Game{.status = "collectable"}));
    bingoManager->init({{"theme", "missing"}});
    ASSERT_TRUE(answered(kUserInit, 1));
    ASSERT_TRUE(open(answer(Game{.status = "collectable"})));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(takeCalls().empty());

    // Another overlay just opened: scene changes are blocked, the opening refused.
    bingoManager->reset();
    bingoManager->init({});
    // The third answer: one each for the two init calls, and one for the opening in between, which
    // asks for the record again.
    ASSERT_TRUE(answered(kUserInit, 3));
    addPlainOverlay("test.other");
    // Shown directly before the game is opened, with no time passing in between.
    uiManager->showOverlay("test.other");
    ASSERT_TRUE(open(answer(Game{.status = "collectable"})));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(BingoTest, AFullGameDrawsOneBallPerAnswerThenFiveTicksThenTheReward) {
    // One reply for each draw, in which the record grows from 1 to 8 drawn balls.
    std::vector<json> draws;
    for (int d = 1; d <= 8; ++d) draws.push_back({{"body", answer(Game{.drawn = d})}});
    reply(kDrawBall, {{"@replies", draws}});
    reply(kStartGame, answer(Game{}));
    reply(kFinishGame, answer(Game{.status = "finished", .drawn = 8, .extra = {{"hasBingo", true}}}));
    ASSERT_TRUE(open(answer(Game{.status = "collectable", .amount = 12})));
    bingoManager->startBingo();
    ASSERT_TRUE(answered(kStartGame, 1));
    ASSERT_EQ(overlay()->shown(), "card");
    takeCalls();

    const double t0 = engine::runtime().getTimer();
    bingoManager->startGame();
    // With nothing drawn yet there are no balls to replay, so the start consists of a single
    // silent marking.
    std::vector<std::string> expected = {"mark silent"};
    for (int d = 1; d <= 8; ++d) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(answered(kDrawBall, d));
        // The first draw goes out at once and each further one 1000 ms after the answer before it.
        // The clock stands still while an answer is awaited, so ball 8 falls at t0 + 7000.
        EXPECT_EQ(engine::runtime().getTimer(), t0 + (d - 1) * 1000);
        expected.push_back("ball " + std::to_string(kSequence[d - 1]) + " push 0");
        expected.push_back("mark");
        expected.push_back("counter " + std::to_string(8 - d) + " 1000");
        if (d < 8) {
            // 999 ms must not bring the next draw; the last millisecond does.
            engine::runtime().advance(999);
            EXPECT_EQ(requestsOf(kDrawBall), static_cast<std::size_t>(d));
            engine::runtime().advance(1);
        }
    }
    EXPECT_EQ(takeCalls(), expected);
    // Each blank ball shrinks the window by one. Column 1 (indices 0 to 4)
    // is complete once ball 5 is out of reach, at the second tick.
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        // 46 is the last number drawn, at index 7. It stays in reach through tick 4, as 7 >= 8 + 4
        // - 5, and drops out at tick 5.
        EXPECT_TRUE(bingoManager->isClickable(46));
        engine::runtime().advance(1000);
        Calls expectedTick = {"ball 0 push " + std::to_string(tick), "mark", "counter 0 1000"};
        // The line is reported after the marking and before the counter, and it is reported again
        // on each later tick.
        if (tick >= 2) expectedTick.insert(expectedTick.begin() + 2, "line 1 2 3 4 5");
        EXPECT_EQ(takeCalls(), expectedTick);
        // After tick t a number drawn at index k is in reach while k >= 8 + t - 5.
        EXPECT_EQ(bingoManager->isClickable(5), tick < 2) << "index 4";
        EXPECT_EQ(bingoManager->isClickable(16), tick < 3) << "index 5";
        EXPECT_EQ(bingoManager->isClickable(31), tick < 4) << "index 6";
    }
    // The fifth tick has no ball and no counter. It marks once more, reports the line and leads to
    // the finish request.
    engine::runtime().advance(1000);
    EXPECT_EQ(takeCalls(), (Calls{"mark", "line 1 2 3 4 5"}));
    EXPECT_EQ(bingoManager->getPushCount(), 5);
    EXPECT_FALSE(bingoManager->isClickable(46));
    ASSERT_TRUE(answered(kFinishGame, 1));
    // Seven intervals between the eight draws and five ticks make 12 seconds.
    EXPECT_EQ(engine::runtime().getTimer(), t0 + 12000);
    // The reward view follows 500 ms after the finish answer, not together with it.
    engine::runtime().advance(499);
    EXPECT_TRUE(takeCalls().empty());
    engine::runtime().advance(1);
    EXPECT_EQ(takeCalls(), Calls{"reward"});
    EXPECT_TRUE(bingoManager->isRewardBingo());
    EXPECT_EQ(requestsOf(kDrawBall), 8u);
    EXPECT_EQ(requestsOf(kFinishGame), 1u);
    // Ten more seconds show that no draw or tick timer has outlived the game.
    engine::runtime().advance(10000);
    EXPECT_TRUE(takeCalls().empty());
}

// The replay has to come before the marking and the next draw, so that the chute shows the old
// balls in their order. The fourth ball then leaves 8 - 4 = 4 on the counter.
TEST_F(BingoTest, AResumedGameReplaysItsDrawnBallsSilentlyThenDrawsTheNext) {
    reply(kDrawBall, answer(Game{.drawn = 4}));
    ASSERT_TRUE(open(answer(Game{.drawn = 3})));
    EXPECT_EQ(takeCalls(), Calls{"card"});
    bingoManager->startGame();
    EXPECT_EQ(takeCalls(), (Calls{"ball 1 silent push 0", "ball 2 silent push 0", "ball 3 silent push 0", "mark silent"}));
    ASSERT_TRUE(answered(kDrawBall, 1));
    EXPECT_EQ(takeCalls(), (Calls{"ball 4 push 0", "mark", "counter 4 1000"}));
}

TEST_F(BingoTest, ACompleteLineGoesToTheCardInTestOrder) {
    // Collects the five numbers of a column counted from 0: column 2 gives 31 to 35. The row
    // helper does the same across, so row 4 gives 5, 20, 35, 50 and 65.
    const auto column = [](int c) {
        std::set<int> s;
        for (int r = 0; r < 5; ++r) s.insert(numberAt(c, r));
        return s;
    };
    const auto row = [](int r) {
        std::set<int> s;
        for (int c = 0; c < 5; ++c) s.insert(numberAt(c, r));
        return s;
    };
    // The column and the row cross at 35, which the set holds once, so nine clicked numbers form
    // two lines. The column is reported first.
    std::set<int> both = column(2);
    for (int n : row(4)) both.insert(n);
    struct Case {
        const char* name;
        std::set<int> clicked;
        Calls lines;
    } cases[] = {
        {"a column", column(2), {"line 31 32 33 34 35"}},
        {"a row", row(1), {"line 2 17 32 47 62"}},
        {"the top-left diagonal", {1, 17, 33, 49, 65}, {"line 1 17 33 49 65"}},
        {"the bottom-left diagonal", {5, 19, 33, 47, 61}, {"line 5 19 33 47 61"}},
        {"a column and a row", both, {"line 31 32 33 34 35", "line 5 20 35 50 65"}},
        {"four of a row", {2, 17, 32, 47}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no ball drawn nothing can be out of reach, so the lines come from the clicked
        // numbers alone.
        ASSERT_TRUE(open(answer(Game{.drawn = 0, .clicked = c.clicked})));
        takeCalls();
        // The draw is made to fail, so the card stays as it was opened and the lines are those
        // found by the marking at the start.
        reply(kDrawBall, {{"@replies", json::array({{{"http", 500}}})}});
        bingoManager->startGame();
        Calls lines;
        for (const auto& call : takeCalls()) {
            if (call.rfind("line", 0) == 0) lines.push_back(call);
        }
        EXPECT_EQ(lines, c.lines);
        closeAndSettle();
    }
}

TEST_F(BingoTest, PlayNowAndCollectSendOnceUntilTheirAnswerAndAgainAfterAFailure) {
    ASSERT_TRUE(open(answer(Game{.status = "collectable", .amount = 12})));
    takeCalls();
    // The first try fails and the second succeeds, which shows the guard both holding and
    // released.
    reply(kStartGame, {{"@replies", json::array({{{"http", 500}}, {{"body", answer(Game{})}}})}});
    bingoManager->startBingo();
    // Sent while the first request is open, so it is dropped; isStarting() is what holds it back.
    bingoManager->startBingo();
    EXPECT_TRUE(bingoManager->isStarting());
    ASSERT_TRUE(answered(kStartGame, 1));
    EXPECT_FALSE(bingoManager->isStarting());
    EXPECT_EQ(requestsOf(kStartGame), 1u);
    EXPECT_EQ(overlay()->shown(), "welcome") << "the failure leaves the welcome view";
    bingoManager->startBingo();
    ASSERT_TRUE(answered(kStartGame, 2));
    EXPECT_EQ(requestsOf(kStartGame), 2u);
    EXPECT_EQ(takeCalls(), Calls{"card"});

    int notified = 0;
    // Listeners hear of the booked claim but not of the failed one, as the two checks of this
    // counter show.
    bingoManager->addUpdateListener("test", [&notified] { ++notified; });
    reply(kClaim, {{"@replies", json::array({{{"body", {{"status", 400}, {"errors", {{{"code", 7}}}}}}},
                                             {{"body", answer(Game{.status = "running", .amount = 0})}}})}});
    // The same guard as for the start: two presses give one request, and after the failure the
    // next press sends again.
    bingoManager->collectReward();
    bingoManager->collectReward();
    ASSERT_TRUE(answered(kClaim, 1));
    EXPECT_EQ(requestsOf(kClaim), 1u);
    EXPECT_FALSE(bingoManager->isClaiming());
    EXPECT_NE(overlay(), nullptr) << "the failed claim leaves the overlay open";
    EXPECT_EQ(notified, 0);
    bingoManager->collectReward();
    ASSERT_TRUE(answered(kClaim, 2));
    EXPECT_EQ(requestsOf(kClaim), 2u);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(bingoManager->getStatus(), "running");
    // The claim's answer replaces the record, but the lookup of numbers by position was built
    // earlier and is kept.
    EXPECT_EQ(bingoManager->getFieldDataXY(1, 1), 1) << "the claim keeps the card index";
}

TEST_F(BingoTest, AnAnswerWithoutABingoRecordOpensNoCardAndStartsNoDraw) {
    // A successful status with empty data: it counts neither as a failed request nor as a game.
    const json noRecord = {{"status", 200}, {"data", json::object()}};
    ASSERT_TRUE(open(noRecord));
    // Gives an opening that comes with a delay time to show itself before its absence is checked.
    engine::runtime().advance(500);
    EXPECT_EQ(overlay(), nullptr) << "no game to open on";
    EXPECT_TRUE(takeCalls().empty());

    ASSERT_TRUE(open(answer(Game{.status = "collectable", .amount = 12})));
    takeCalls();
    reply(kStartGame, noRecord);
    bingoManager->startBingo();
    ASSERT_TRUE(answered(kStartGame, 1));
    EXPECT_FALSE(bingoManager->isStarting()) << "the tap is armed again";
    EXPECT_EQ(overlay()->shown(), "welcome") << "no card of blank fields";
    // The answer without a record must not overwrite the stored one, or the welcome view would
    // stand there without data.
    EXPECT_EQ(bingoManager->getStatus(), "collectable") << "the last record stays";
}

TEST_F(BingoTest, ATapTheAnswerGivesNothingToOpenForIsToldWithAMessage) {
    // Stores a good record first, so that each case below can show that it was left untouched.
    ASSERT_TRUE(open(answer(Game{.status = "collectable", .amount = 12})));
    closeAndSettle();
    takeCalls();
    struct Case {
        const char* name;
        json rule;
    } cases[] = {
        {"no bingo record", {{"status", 200}, {"data", json::object()}}},
        {"a status without a view", answer(Game{.status = "paused"})},
        {"a status that is no text", answer(Game{.extra = {{"status", 1e300}}})},
        {"a refusal", {{"status", 500}, {"data", json::object()}}},
        {"a server failure", {{"@replies", json::array({{{"http", 500}}})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts pile up over the whole test. The count before the tap proves exactly one message
        // for each tap.
        const auto alerts = engine::platform::alerts().shown().size();
        ASSERT_TRUE(open(c.rule));
        engine::runtime().advance(500);
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_TRUE(takeCalls().empty());
        ASSERT_EQ(engine::platform::alerts().shown().size(), alerts + 1) << "the tap is answered";
        EXPECT_EQ(engine::platform::alerts().shown().back().title, kit::S_("connection.server_error"));
        EXPECT_EQ(bingoManager->getStatus(), "collectable") << "the last record stays";
        EXPECT_EQ(bingoManager->getBallsCount(), 12);
    }
    // The record at start-up is fetched without a tap: its failure says nothing.
    bingoManager->reset();
    // The answer that gave an alert after a tap is used again here without one; init() neither
    // stores it nor tells the player.
    const auto alerts = engine::platform::alerts().shown().size();
    reply(kUserInit, answer(Game{.status = "paused"}));
    const auto before = answersOf(kUserInit);
    bingoManager->init({});
    ASSERT_TRUE(answered(kUserInit, before + 1));
    EXPECT_FALSE(bingoManager->hasData());
    EXPECT_EQ(engine::platform::alerts().shown().size(), alerts);
}

TEST_F(BingoTest, ALateClaimAnswerClosesNoOtherOverlay) {
    ASSERT_TRUE(open(answer(Game{.status = "finished", .drawn = 8})));
    // Held back long enough for the bingo overlay to be closed and another one opened before the
    // claim is answered.
    reply(kClaim, delayed(answer(Game{.status = "running"}), 300));
    bingoManager->collectReward();
    closeAndSettle();
    addPlainOverlay("test.other");
    ASSERT_EQ(uiManager->showOverlay("test.other"), OverlayResult::Opened);
    ASSERT_TRUE(answered(kClaim, 1));
    // A claim that succeeds closes the bingo overlay, as the test of repeated presses shows; here
    // that overlay is gone, and the one now on top must stay.
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "test.other");
}

TEST_F(BingoTest, AFailingDrawIsTriedAgainThreeTimesThenTheOverlayCloses) {
    reply(kStartGame, answer(Game{}));
    ASSERT_TRUE(open(answer(Game{.drawn = 0})));
    takeCalls();
    reply(kDrawBall, {{"@replies", json::array({{{"http", 500}}, {{"body", answer(Game{.drawn = 1})}}})}});
    const double t0 = engine::runtime().getTimer();
    bingoManager->startGame();
    ASSERT_TRUE(answered(kDrawBall, 1));
    engine::runtime().advance(1000);
    // The retry comes 1000 ms after the failure, the same interval as between two draws. The
    // failed try leaves no trace in the calls, neither a ball nor a marking.
    ASSERT_TRUE(answered(kDrawBall, 2));
    EXPECT_EQ(engine::runtime().getTimer(), t0 + 1000);
    EXPECT_EQ(takeCalls(), (Calls{"mark silent", "ball 1 push 0", "mark", "counter 7 1000"}));
    closeAndSettle();

    // Four failures: the first try and three more, then the overlay closes.
    ASSERT_TRUE(open(answer(Game{.drawn = 1})));
    // The list has one reply, and it answers all four draws. A refusal in the body counts as a
    // failure just like the HTTP error above.
    reply(kDrawBall, {{"@replies", json::array({{{"body", {{"status", 400}}}}})}});
    const auto before = requestsOf(kDrawBall);
    bingoManager->startGame();
    for (int i = 1; i <= 4; ++i) {
        // The first part of the test used two answers, so these are numbers 3 to 6. After the
        // fourth failure no time needs to pass for the overlay to close.
        ASSERT_TRUE(answered(kDrawBall, 2 + i));
        if (i < 4) engine::runtime().advance(1000);
    }
    EXPECT_EQ(requestsOf(kDrawBall), before + 4);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(takeCalls().back(), "close");
    // Five more seconds show that closing has ended the retries.
    engine::runtime().advance(5000);
    EXPECT_EQ(requestsOf(kDrawBall), before + 4);
}

TEST_F(BingoTest, ClosingTheOverlayStopsTheDrawAndALateAnswerOnlyStoresTheRecord) {
    reply(kDrawBall, delayed(answer(Game{.drawn = 2}), 300));
    ASSERT_TRUE(open(answer(Game{.drawn = 1})));
    bingoManager->startGame();
    takeCalls();
    // Closed and opened again while the draw's answer is on its way.
    closeAndSettle();
    ASSERT_TRUE(open(answer(Game{.drawn = 1})));
    ASSERT_TRUE(answered(kDrawBall, 1));
    EXPECT_EQ(bingoManager->getDrawnBallsCount(), 2) << "the record is stored";
    // The one call comes from the second opening. Without this separation the late answer would
    // drop a ball into a card that has not started its draws.
    EXPECT_EQ(takeCalls(), Calls{"card"}) << "the old game's answer does not drive the new card";
    engine::runtime().advance(5000);
    // Storing the record must not arm a timer for the next draw either.
    EXPECT_EQ(requestsOf(kDrawBall), 1u);

    // Closed with a draw timer armed: it dies with the overlay.
    reply(kDrawBall, answer(Game{.drawn = 3}));
    bingoManager->startGame();
    // This answer arms the timer for the next draw, which closing the overlay then has to cancel.
    ASSERT_TRUE(answered(kDrawBall, 2));
    takeCalls();
    closeAndSettle();
    engine::runtime().advance(5000);
    EXPECT_EQ(requestsOf(kDrawBall), 2u);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(BingoTest, APushReplacesTheRecordButNotTheCardIndex) {
    reply(kUserInit, answer(Game{.drawn = 2}));
    bingoManager->init({});
    ASSERT_TRUE(answered(kUserInit, 1));
    ASSERT_TRUE(open(answer(Game{.drawn = 2})));
    int notified = 0;
    bingoManager->addUpdateListener("bingoGameViewTeaser", [&notified] { ++notified; });
    // The cases build on one another: notifies is the running total, and amount is what the record
    // holds after the message. A message is taken by its type and payload, so another target does
    // not stop it, while a missing payload does.
    struct Case {
        const char* name;
        json message;
        int notifies;
        int amount;
    } cases[] = {
        {"another type", {{"target", "user"}, {"type", "other"}, {"payload", {{"amount", 20}}}}, 0, 8},
        {"no payload", {{"target", "user"}, {"type", "bingo"}}, 0, 8},
        {"under another target", {{"target", "casino"}, {"type", "bingo"}, {"payload", {{"amount", 20}}}}, 1, 20},
        {"to the player", {{"target", "user"}, {"type", "bingo"}, {"payload", {{"status", "collectable"}, {"amount", 13}}}}, 2, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        casinoSocket->handleResonseData(c.message);
        EXPECT_EQ(notified, c.notifies);
        EXPECT_EQ(bingoManager->getBallsCount(), c.amount);
    }
    // The stored record equals the payload exactly, so the push replaces it and does not merge
    // with the old fields.
    EXPECT_EQ(bingoManager->getData(), json({{"bingo", {{"status", "collectable"}, {"amount", 13}}}}));
    EXPECT_EQ(bingoManager->getDrawnBallsCount(), 0) << "the push's record has no fields";
    EXPECT_EQ(bingoManager->getFieldDataXY(1, 2), 2) << "the card index stays";
    bingoManager->removeUpdateListener("bingoGameViewTeaser");
    // The message that raised the counter before is sent again, and the removed listener no longer
    // hears it.
    casinoSocket->handleResonseData(cases[3].message);
    EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace bingotest
