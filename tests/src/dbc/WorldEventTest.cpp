// The world-event page's figures (milestone list, slots, bar fill, marks,
// the chosen amount) and its pay-in and collect against the test server.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/loginSession.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/TargetReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventPage.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventRequests.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;
namespace we = dbc::worldevent;

namespace {

// The participants and the reward are the same in each record, so a test sets just the goal, the
// sum reached so far and the two flags. A milestone counts as reached once amount is up to
// treshold, as in milestone(100, 100).
json milestone(double treshold, double amount, bool participated = false, bool collected = false) {
    return {{"treshold", treshold}, {"amount", amount}, {"participated", participated},
            {"collected", collected}, {"participants", 1200}, {"reward", {{"type", "chips"}}}};
}

// PayInAmount is handed the count at hand on each call and keeps only the chosen amount. With 23
// at hand four taps give 5, 10, 15 and 20; a fifth would need 25, so it changes nothing, and
// supply() is what stays behind: 23 - 20 = 3.
TEST(WorldEventAmount, StepsOfFiveWithinTheCount) {
    we::PayInAmount amount;
    for (int i = 0; i < 4; ++i) amount.plus(23);
    EXPECT_EQ(amount.amount(), 20);
    amount.plus(23);
    EXPECT_EQ(amount.amount(), 20) << "the largest multiple of 5 not above 23";
    EXPECT_EQ(amount.supply(23), 3);
    // Four steps lead back from 20 to 0, so the last two of the six taps press against the lower
    // bound.
    for (int i = 0; i < 6; ++i) amount.minus(23);
    EXPECT_EQ(amount.amount(), 0) << "never below 0";
    EXPECT_FALSE(amount.canPayIn());

    // With 4 at hand not even one step fits, so supply() still gives the whole 4. The same object
    // takes its first step as soon as the count passed in is 5, the smallest count that can be
    // paid in.
    we::PayInAmount few;
    few.plus(4);
    EXPECT_EQ(few.amount(), 0) << "a count below 5 keeps the amount at 0";
    EXPECT_EQ(few.supply(4), 4);
    few.plus(5);
    EXPECT_TRUE(few.canPayIn());
}

TEST(WorldEventMilestones, TheListTakesTheSlotsByPosition) {
    // The 7 stands where a record is expected. listMilestones() leaves such an entry out instead
    // of failing, so current moves up to index 0 and next to index 1.
    const json world = {{"milestones", {{"current", milestone(1000, 500)}, {"next", milestone(2000, 0)}, {"last", 7}}}};
    const json list = we::listMilestones(world);
    ASSERT_EQ(list.size(), 2u) << "no usable last";
    // The list marks each entry with the role it had in the world record, because its position
    // alone no longer tells which one it was once an entry is left out.
    EXPECT_EQ(list[0]["current"], true);
    EXPECT_EQ(list[1]["next"], true);
    EXPECT_EQ(we::targetPosition(list), 0u) << "the current milestone sits at slot 1";
    // The target is half reached (500 of 1000) and stands in the first slot, whose stretch is 200
    // - 85 = 115 long, so the fill is 57.5. The result may be dereferenced here because the list
    // has a target.
    EXPECT_DOUBLE_EQ(*we::barFill(list, 400), (200 - 85) * 0.5);
    EXPECT_TRUE(we::slotAt(0).small);
    EXPECT_EQ(we::slotAt(1).y, -46);
    EXPECT_EQ(we::slotAt(2).iconAlpha, 0.8);
    // A missing key and an empty object both mean that nothing waits to be collected, and both
    // come back as null, so callers need a single test.
    EXPECT_TRUE(we::collectableMilestone(world).is_null());
    EXPECT_TRUE(we::collectableMilestone({{"collectableMilestone", json::object()}}).is_null());
}

TEST(WorldEventMilestones, TheBarFillsTheStretchOfItsTarget) {
    // One case: the index of the slot that holds the target, the share p of its goal reached, and
    // the fill length expected for a bar argument of 400.
    struct Row {
        int slot;
        double p, length;
    };
    // A reached milestone is no target, so "full" is just short of it.
    const Row rows[] = {{0, 0, 0},       {0, 0.5, 57.5}, {0, 0.999, 115}, {1, 0, 115}, {1, 0.5, 157.5},
                        {1, 0.999, 200}, {2, 0, 200},    {2, 0.5, 242.5}, {2, 0.999, 285}};
    // The slots before the target get reached milestones (100 of 100), so the target is the first
    // one still open. For slot 2 and p = 0.5 last and current are reached and next stands at 500
    // of 1000, which gives 200 + 85 * 0.5 = 242.5.
    for (const auto& row : rows) {
        json world = {{"milestones", json::object()}};
        const char* roles[] = {"last", "current", "next"};
        for (int i = 0; i < row.slot; ++i) world["milestones"][roles[i]] = milestone(100, 100, true, true);
        world["milestones"][roles[row.slot]] = milestone(1000, row.p * 1000);
        // The tolerance covers the 0.999 rows: 0.999 * 115 is 114.885, and the row expects 115.
        EXPECT_NEAR(*we::barFill(we::listMilestones(world), 400), row.length, 0.2) << row.slot << " " << row.p;
    }
    // Both goals are met (100 of 100, 50 of 50), so no milestone is open. barFill() then returns
    // no value, which is different from a length of 0: the caller must test for it and leave the
    // bar alone.
    const json reached = {{"milestones", {{"last", milestone(100, 100, true)}, {"current", milestone(50, 50)}}}};
    EXPECT_FALSE(we::barFill(we::listMilestones(reached), 400)) << "no target keeps the length";
}

TEST(WorldEventMilestones, EachMilestoneShowsTheFirstMarkThatHolds) {
    // One record for each outcome: last is reached without the player's part, current has the
    // player's part but stands at 120 of 300, and next has neither.
    const json world = {{"milestones",
                         {{"last", milestone(100, 100)}, {"current", milestone(300, 120, true)}, {"next", milestone(500, 0)}}}};
    const json list = we::listMilestones(world);
    EXPECT_EQ(we::markOf(list[0]), we::MilestoneMark::Missed);
    EXPECT_EQ(we::markOf(list[1]), we::MilestoneMark::Participants);
    EXPECT_EQ(we::markOf(list[2]), we::MilestoneMark::Plain);
    // markOf() looks at a single record, so the role that listMilestones() would write is set by
    // hand. Being reached with the player's part is enough for Collected here, although the
    // collected flag is false.
    json reachedLast = milestone(100, 100, true);
    reachedLast["last"] = true;
    EXPECT_EQ(we::markOf(reachedLast), we::MilestoneMark::Collected);
}

class WorldEventRequestsTest : public dbctest::CalendarTest {};

TEST_F(WorldEventRequestsTest, OneRequestPerTapUntilItsAnswer) {
    ASSERT_TRUE(userInit(dbctest::answer(dbctest::smallState())));
    const std::string payIn = dbc::pathOf(dbc::Operation::ParticipateInWorldEvent);
    // The replies are used in turn. The first one is held back for 200 ms so that a second tap can
    // fall into the wait; the second is a refusal with its own message.
    server().setReply(payIn, {{"@replies", json::array({{{"body", dbctest::answer(dbctest::smallState())}, {"delayMs", 200}},
                                                        {{"body", dbctest::answer(json::object(), false, "closed")}}})}});
    we::WorldEventRequests requests(*calendar);
    std::vector<std::string> heard;
    auto note = [&](const dbc::CallResult& r) { heard.push_back(r.ok ? "ok" : "refused " + r.message); };
    // payIn() tells by its return value whether the tap was taken. An amount of 0 is turned down
    // at once, without calling note.
    EXPECT_FALSE(requests.payIn(0, note)) << "nothing below 5";
    EXPECT_TRUE(requests.payIn(5, note));
    EXPECT_FALSE(requests.payIn(5, note)) << "a second tap while the first runs";
    EXPECT_TRUE(requests.payingIn());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heard.size() == 1; }, 8000));
    // The flag is down again by the time the answer has been heard, otherwise the pay-in of 10
    // below would be turned down as well.
    EXPECT_FALSE(requests.payingIn());
    EXPECT_TRUE(requests.payIn(10, note));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heard.size() == 2; }, 8000));
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "refused closed"}));
    // Four calls were made, but the 0 and the tap during the wait sent nothing. Index 1 in the
    // next check is therefore the request for 10.
    EXPECT_EQ(server().requests(payIn).size(), 2u);
    EXPECT_EQ(bodyOf(payIn, 1)["amount"], 10);
}

TEST_F(WorldEventRequestsTest, AMissingAnswerFreesTheTapAndALogoutDropsTheAnswer) {
    ASSERT_TRUE(userInit(dbctest::answer(dbctest::smallState())));
    const std::string collect = dbc::pathOf(dbc::Operation::CollectWorldEventReward);
    // An empty answer with status 500 reaches the callback as a transport failure. It has to be
    // reported like any other answer, since that is what frees the button.
    server().setReply(collect, {{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    we::WorldEventRequests requests(*calendar);
    std::vector<dbc::CallResult> heard;
    ASSERT_TRUE(requests.collect([&](const dbc::CallResult& r) { heard.push_back(r); }));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heard.size() == 1; }, 15000));
    EXPECT_TRUE(heard[0].transport);
    EXPECT_FALSE(requests.collecting()) << "a fresh button may collect again";

    server().setReply(collect, {{"@replies", json::array({{{"body", dbctest::answer(dbctest::smallState())}, {"delayMs", 300}}})}});
    // The server's count already holds the failed answer, so the wait below aims at one more than
    // the count taken here.
    const auto before = answersOf(collect);
    ASSERT_TRUE(requests.collect([&](const dbc::CallResult& r) { heard.push_back(r); }));
    // The session ends while the answer is still held back for 300 ms. The collecting flag falls
    // at once and does not wait for that answer.
    loginSession->end("logout");
    EXPECT_FALSE(requests.collecting()) << "the next login starts free";
    // First the answer must really have gone out, then the clock moves on a little so that a
    // callback could run. Without both steps an unchanged count would prove nothing.
    ASSERT_TRUE(waitForAnswersOf(collect, before + 1));
    engine::runtime().advance(10);
    EXPECT_EQ(heard.size(), 1u) << "the answer of the ended login is dropped";
}

}  // namespace

namespace {

// The page on a calendar whose world event is on, with `stars` to pay in.
class WorldEventPageTest : public dbctest::CalendarTest {
protected:
    static json stateWith(json world, double stars) {
        json state = dbctest::smallState("spring", stars);
        state["worldEvent"] = std::move(world);
        return state;
    }
    // The page is made only after the answer with the world event has arrived. A failed ASSERT
    // leaves just this helper, not the test, and page then stays null.
    void start(json world, double stars) {
        server().setReply(dbctest::kInit, dbctest::answer(stateWith(std::move(world), stars)));
        const auto before = answersOf(dbctest::kInit);
        calendar->init({{"worldevent", true}});
        ASSERT_TRUE(waitForAnswersOf(dbctest::kInit, before + 1));
        page = std::make_shared<we::WorldEventPage>();
        page->init(OverlayParams(json::object()));
    }
    // The page goes before the calendar fixture is taken down. It is null when start() gave up
    // early.
    void TearDown() override {
        if (page) page->destroy();
        dbctest::CalendarTest::TearDown();
    }
    // A round under way: last is reached with the player's part, current stands at 120 of 300 and
    // next at 0. The empty collectableMilestone means nothing to collect, so the page shows the
    // pay-in area.
    static json progressing() {
        return {{"milestones",
                 {{"last", milestone(100, 100, true)}, {"current", milestone(300, 120, true)}, {"next", milestone(500, 0)}}},
                {"collectableMilestone", json::object()}};
    }
    std::shared_ptr<we::WorldEventPage> page;
};

TEST_F(WorldEventPageTest, TooFewToPayInGreysTheControls) {
    start(progressing(), 4);
    EXPECT_TRUE(page->controlsGreyed());
    page->tapPlus();
    EXPECT_EQ(page->chosenAmount(), 0);
    page->tapPayIn();
    // A request sent in spite of the greyed controls gets time to reach the server before the list
    // is checked.
    engine::runtime().advance(100);
    EXPECT_TRUE(server().requests(dbc::pathOf(dbc::Operation::ParticipateInWorldEvent)).empty());
    ASSERT_EQ(page->milestones().size(), 3u);
    EXPECT_EQ(page->milestones()[0]->mark(), we::MilestoneMark::Collected);
    EXPECT_EQ(page->milestones()[1]->mark(), we::MilestoneMark::Participants);
}

TEST_F(WorldEventPageTest, ARefusedPayInShowsTheMessageWithoutTheSuccessShow) {
    start(progressing(), 23);
    for (int i = 0; i < 5; ++i) page->tapPlus();
    EXPECT_EQ(page->chosenAmount(), 20);
    EXPECT_EQ(page->supplyText(), "3");
    server().setReply(dbc::pathOf(dbc::Operation::ParticipateInWorldEvent),
                      dbctest::answer(json::object(), false, "the pot is closed"));
    page->tapPayIn();
    // The message shows that the refusal has been handled. Only from then on do the zeros below
    // mean that the show was left out and not merely late.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return page->message() != nullptr; }, 8000));
    EXPECT_EQ(page->chosenAmount(), 0);
    EXPECT_EQ(page->countDowns(), 0);
    EXPECT_EQ(page->flyingIcons(), 0);
    EXPECT_EQ(page->barFlashes(), 0);
}

TEST_F(WorldEventPageTest, APayInShowsTheCountDownAndTheFlight) {
    start(progressing(), 23);
    page->tapPlus();
    // The answer carries the new state with the payment taken off: 23 - 5 = 18.
    server().setReply(dbc::pathOf(dbc::Operation::ParticipateInWorldEvent), dbctest::answer(stateWith(progressing(), 18)));
    page->tapPayIn();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return page->countDowns() == 1; }, 8000));
    // Ten icons fly for a payment of 5, so their number is not the amount.
    EXPECT_EQ(page->flyingIcons(), 10);
    EXPECT_EQ(page->barFlashes(), 1);
    EXPECT_EQ(bodyOf(dbc::pathOf(dbc::Operation::ParticipateInWorldEvent))["amount"], 5);
}

TEST_F(WorldEventPageTest, ACollectableMilestoneShowsOnlyTheCollectView) {
    json waiting = progressing();
    // The three milestones are still in the record, yet the page lists none of them: a waiting
    // reward takes the place of the whole pay-in view.
    waiting["collectableMilestone"] = milestone(100, 100, true);
    start(waiting, 23);
    EXPECT_TRUE(page->showsCollectView());
    EXPECT_FALSE(page->payInAreaShown());
    EXPECT_TRUE(page->milestones().empty());

    const std::string collect = dbc::pathOf(dbc::Operation::CollectWorldEventReward);
    // The collect answer brings a state whose collectableMilestone is empty again, and that is
    // what turns the page back to the pay-in area.
    server().setReply(collect, dbctest::answer(stateWith(progressing(), 23)));
    page->tapCollect();
    page->tapCollect();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return page->payInAreaShown(); }, 8000));
    EXPECT_FALSE(page->showsCollectView());
    EXPECT_EQ(page->milestones().size(), 3u);
    EXPECT_EQ(server().requests(collect).size(), 1u) << "the second tap while the first runs";
}

}  // namespace
