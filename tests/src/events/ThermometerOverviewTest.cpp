// The temperature lottery's overview against the test server's record: its
// tabs and its terms page.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "utils/kit/EvenRowList.h"
#include "engine/display/Stage.h"
#include "engine/platform/native/TextField.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/NativeField.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabchange.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabhelp.h"
#include "src/view/eventsystem/thermometer/views/tabs/tablocation.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabterm.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabwin.h"
#include "tests/src/events/EventsTest.h"
#include "tests/support/ShownText.h"
#include "src/manager/localizationManager.h"

namespace {

using nlohmann::json;

// Builds a reply for thermometer/get. Ticket n has temperature 8 + n and count n + 1, so two
// tickets are 8 with 1 and 9 with 2. The active entry holds four items, of which one is a lottery
// and one has no value, leaving two that count as rewards. A next draw date of 0 lies in the past.
json record(bool zipChanged, int tickets) {
    json all = json::array();
    for (int n = 0; n < tickets; ++n) all.push_back({{"temperature", 8 + n}, {"count", n + 1}, {"value", 5000}});
    return {{"status", 200},
            {"thermometer",
             {{"current", {{"temperature", 21}, {"city", "Berlin"}, {"zip", "10115"}}},
              {"user", {{"hasZipChanged", zipChanged}}},
              {"nextLotteryDate", 0},
              {"temperatures",
               json::array({{{"temperature", 8}, {"type", "lottery"}, {"value", 5000}, {"lotteryAll", all}},
                            {{"temperature", 20},
                             {"type", "payment"},
                             {"value", 5},
                             {"active", true},
                             {"activeItems",
                              {{"lotteryActive", {{"type", "lottery"}, {"value", 5000}}},
                               {"payment", {{"type", "payment"}, {"value", 5}}},
                               {"xpbooster", {{"type", "xpbooster"}, {"value", 2}}},
                               {"broken", {{"type", "jackpot"}}}}}}})}}}};
}

class ThermometerOverviewTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        registerThermometerScreens(uiManager->overlays());
    }
    // Puts a record into the manager, which the overview needs before it can open. The assertion
    // ends only this helper when the wait times out, not the calling test, so tests still check
    // the overlay that they open.
    void load(const json& body) {
        reply("thermometer/get", {{"@replies", {{{"body", body}}}}, {"@after", "last"}});
        // Shared ownership, because the callbacks may still run after a timed-out wait has left
        // this function. Both of them set the flag: the helper waits for an answer and does not
        // tell success from failure.
        auto done = std::make_shared<bool>(false);
        thermometerEventManager->loadEventData([done] { *done = true; }, [done] { *done = true; }, false);
        ASSERT_TRUE(pumpIoUntil([done] { return *done; }));
    }
    static std::shared_ptr<ThermometerOverview> open() {
        uiManager->showOverlay(ThermometerOverview::kPath);
        return std::dynamic_pointer_cast<ThermometerOverview>(uiManager->getCurrentOverlay());
    }
    // The page belongs to the overview, so the pointer holds only while that page is the current
    // one. It is null when another page is showing.
    static ThermometerTermsPage* terms(const ThermometerOverview& overview) {
        return dynamic_cast<ThermometerTermsPage*>(overview.page());
    }
};

// Nothing was loaded first, so the overview has no record and must not remain as an empty overlay.
TEST_F(ThermometerOverviewTest, WithoutARecordNothingIsBuilt) {
    uiManager->showOverlay(ThermometerOverview::kPath);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ThermometerOverviewTest, ItOpensOnTheTermsPageAndTheSelectedTabDoesNothing) {
    load(record(false, 2));
    auto overview = open();
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->currentPage(), "tabterm");
    EXPECT_EQ(overview->selectedTab(), "tabterm");
    auto* page = terms(*overview);
    ASSERT_TRUE(page);
    // Keeping the view itself allows the checks below to compare identity: a rebuilt page would
    // look the same but have a different view.
    auto view = page->getView();
    overview->switchTab("tabterm", json());
    EXPECT_EQ(page->getView(), view) << "the current page is not built again";
    // An empty tab name is ignored too and does not leave the overview without a page.
    overview->switchTab("", json());
    EXPECT_EQ(overview->currentPage(), "tabterm");
    // The tab switches at touch-down: a touch on the selected one keeps the page.
    auto tab = overview->view()->findByName("thermometer.tab.term");
    ASSERT_TRUE(tab);
    engine::input::tap(*tab);
    EXPECT_EQ(page->getView(), view);
    ASSERT_TRUE(engine::input::tap(*overview->view()->findByName("thermometer.close")));
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ThermometerOverviewTest, TheTermsPageShowsTheRewardsTheTicketsAndTheNextDraw) {
    // The ticket items take their width from the pack's pictures.
    servePack(ThermometerEventManager::kPack);
    // The callback writes to this local by reference, so the wait below has to finish before the
    // test moves on.
    bool loaded = false;
    assetFeatureLoadManager->initFeature(ThermometerEventManager::kPack, "",
                                         [&loaded](bool ok, const json&, int) { loaded = ok; });
    ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 20000));
    // Rows follow from five tickets to a row: 2 tickets stay in 1 row, while 11 fill rows of 5, 5
    // and 1, which makes 3.
    const struct {
        bool zipChanged;
        int tickets;
        std::size_t rows;
    } cases[] = {{false, 2, 1}, {true, 11, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tickets);
        load(record(c.zipChanged, c.tickets));
        auto overview = open();
        ASSERT_TRUE(overview);
        auto* page = terms(*overview);
        ASSERT_TRUE(page);
        // The lottery and an item without a value are no active reward.
        EXPECT_EQ(page->rewardIcons(), 2u);
        EXPECT_EQ(page->ticketItems(), static_cast<std::size_t>(c.tickets));
        // Items 32 wide and 5 apart: a new row after the fifth, which passes x 160.
        EXPECT_EQ(page->ticketRows(), c.rows);
        // Once grown in, each ticket's icon and count stand inside the ticket, clear of its rim.
        engine::runtime().advance(1000);
        auto block = std::dynamic_pointer_cast<engine::Group>(page->getView()->findByName("thermometer.tickets"));
        ASSERT_TRUE(block);
        // The first part of a ticket is its picture and the last is its count. Bounds are compared
        // in content coordinates, so scaling and nesting are included. Above and below, the count
        // has to keep 2 units from the edge; at the sides it only has to stay inside.
        for (const auto& item : block->children()) {
            const auto& parts = std::dynamic_pointer_cast<engine::Group>(item)->children();
            ASSERT_GE(parts.size(), 3u);
            const auto ticket = parts.front()->contentBounds(), count = parts.back()->contentBounds();
            EXPECT_GT(count.yMin, ticket.yMin + 2);
            EXPECT_LT(count.yMax, ticket.yMax - 2);
            EXPECT_GT(count.xMin, ticket.xMin);
            EXPECT_LT(count.xMax, ticket.xMax);
        }
        // The button is offered only while the postcode has not been changed yet, so it is the
        // opposite of the record's flag.
        EXPECT_EQ(static_cast<bool>(page->getView()->findByName("thermometer.changePosition")), !c.zipChanged);
        // The record's draw date of 0 is over, which gives the expired text in place of a
        // countdown.
        EXPECT_EQ(shownText(page->getView(), "thermometer.nextDraw"), kit::S_("fortunewheel.expired_uc"));
        uiManager->hideOverlay();
        // Lets the closing run out before the next case loads another record and opens the
        // overview again.
        engine::runtime().advance(2500);
    }
}

// --- The winners page ---------------------------------------------------------------------

class ThermometerWinnersTest : public ThermometerOverviewTest {
protected:
    // The server's request log is searched with a leading slash, while reply() takes the same
    // route without one.
    static constexpr const char* kPath = "/thermometer/getLotteryWinnersByDate";
    // The three timestamps are 86400 seconds, one day, apart and run from oldest to newest. Days
    // are counted from 1, so day 3 is 1172800 and day 1 is 1000000.
    static json day(json winners) {
        return {{"status", 200}, {"thermometer", {{"timestamps", {1000000, 1086400, 1172800}}, {"winner", winners}}}};
    }
    static json winners(int n) {
        json rows = json::array();
        for (int k = 0; k < n; ++k) rows.push_back({{"userName", "P" + std::to_string(k)}, {"ticketcount", 2}, {"reward", 5000}});
        return rows;
    }
    // Queues one answer per request, in order, and the last one goes on serving later requests. A
    // number stands for a failed call: 500 becomes an answer with HTTP status 500 and the same
    // status in its body. Anything else is sent as the body itself.
    void replies(std::vector<json> bodies) {
        json steps = json::array();
        for (auto& b : bodies) steps.push_back(b.is_number() ? json{{"http", b}, {"body", {{"status", b}}}} : json{{"body", b}});
        reply("thermometer/getLotteryWinnersByDate", {{"@replies", steps}, {"@after", "last"}});
    }
    ThermometerWinnersPage* openWinners() {
        // Kept in the fixture, because the returned page is a bare pointer into the overview.
        // Opening again replaces the overview, so an earlier page pointer must not be used after
        // that.
        overview = open();
        if (!overview) return nullptr;
        overview->switchTab("tabwin", json());
        return dynamic_cast<ThermometerWinnersPage*>(overview->page());
    }
    // False means that the wait timed out with the page still loading, which is also what a failed
    // call leads to.
    bool answered(ThermometerWinnersPage& page) {
        return pumpIoUntil([&page] { return !page.isLoading(); });
    }
    // A request that was not sent gives an empty string, so the search in a test finds nothing and
    // fails there instead of reading past the end of the log.
    static std::string sentDate(std::size_t n) {
        const auto sent = server().requests(kPath);
        return n < sent.size() ? sent[n].body : std::string();
    }
    std::shared_ptr<ThermometerOverview> overview;
};

TEST_F(ThermometerWinnersTest, TheFirstShowingAsksForNowThenTheNewestDayAndTheArrowsStayInBounds) {
    load(record(false, 1));
    replies({day(winners(2))});
    auto* page = openWinners();
    ASSERT_TRUE(page && page->isLoading());
    ASSERT_TRUE(answered(*page));
    // Before the first answer the page knows no days, so it asks with the current server time.
    // Only the first six digits are compared, since the clock may move on between the request and
    // this check.
    EXPECT_NE(sentDate(0).find(std::to_string(dataManager->getServerTime()).substr(0, 6)), std::string::npos);
    EXPECT_EQ(page->selectedDay(), 3u);
    EXPECT_EQ(page->rows(), 2u);
    // The winners tab again loads nothing.
    overview->switchTab("tabwin", json());
    // Still the one request from the first showing, so choosing the selected tab again did not
    // reload it.
    EXPECT_EQ(server().requests(kPath).size(), 1u);
    // Next on the newest day reloads it; back twice reaches the oldest, then stays.
    const struct {
        bool forward;
        std::size_t day;
    } steps[] = {{true, 3}, {false, 2}, {false, 1}, {false, 1}};
    // Each step sends a request, including the two that cannot move: next on day 3 and back on day
    // 1 ask for the same day again.
    for (const auto& step : steps) {
        step.forward ? page->next() : page->back();
        ASSERT_TRUE(answered(*page));
        EXPECT_EQ(page->selectedDay(), step.day);
    }
    EXPECT_NE(sentDate(4).find("1000000"), std::string::npos);
    // One request for the first showing and one for each of the four steps.
    EXPECT_EQ(server().requests(kPath).size(), 5u);
    // Closed and opened again: it starts at the newest day.
    uiManager->hideOverlay();
    engine::runtime().advance(2500);
    page = openWinners();
    ASSERT_TRUE(page);
    ASSERT_TRUE(answered(*page));
    // The days are known from the earlier showing, so the sixth request names the newest one and
    // not the current time.
    EXPECT_NE(sentDate(5).find("1172800"), std::string::npos);
}

TEST_F(ThermometerWinnersTest, AnEmptyDayShowsNoDataUntilADayWithRowsAndAFailedCallKeepsTheSpinner) {
    load(record(false, 1));
    // In order: an empty day, a day with one winner, a failed call and a day with three winners.
    // The requests below use them up one by one.
    replies({day(json::array()), day(winners(1)), 500, day(winners(3))});
    auto* page = openWinners();
    ASSERT_TRUE(page && answered(*page));
    EXPECT_TRUE(page->showsNoData());
    page->back();
    ASSERT_TRUE(answered(*page));
    EXPECT_FALSE(page->showsNoData());
    EXPECT_EQ(page->rows(), 1u);
    // A failing call answers nothing: the page stays loading, without the
    // no-data notice, and the arrows post nothing more.
    const auto before = answersOf("thermometer/getLotteryWinnersByDate");
    // A failed call never ends the loading, so waiting for isLoading() to turn false would time
    // out. The number of answers shows that the failure has arrived.
    page->back();
    ASSERT_TRUE(pumpIoUntil([&] { return answersOf("thermometer/getLotteryWinnersByDate") > before; }));
    // Extra time, so that a late reaction to the failure would show up in the checks that follow.
    engine::runtime().advance(2000);
    EXPECT_TRUE(page->isLoading());
    EXPECT_FALSE(page->showsNoData());
    EXPECT_EQ(page->rows(), 0u);
    page->next();
    page->back();
    // The first showing, the step back and the failed step back; the two presses made while
    // loading added none.
    EXPECT_EQ(server().requests(kPath).size(), 3u) << "the arrows stay ignored";
    // Built again, the page loads the day afresh.
    overview->switchTab("tabhelp", json());
    overview->switchTab("tabwin", json());
    // Switching tabs built a new page, so the pointer has to be fetched again before it is used.
    page = dynamic_cast<ThermometerWinnersPage*>(overview->page());
    ASSERT_TRUE(page && answered(*page));
    EXPECT_EQ(page->rows(), 3u);
    EXPECT_FALSE(page->showsNoData());
}

// A day of 10,000 winners makes the rows near the list's frame; its end
// shows the last one.
TEST_F(ThermometerWinnersTest, TenThousandWinnersMakeOnlyTheRowsNearTheFrame) {
    load(record(false, 1));
    replies({day(winners(10000))});
    auto* page = openWinners();
    ASSERT_TRUE(page && answered(*page));
    EXPECT_EQ(page->rows(), 10000u);
    const auto* rows = page->rowList();
    ASSERT_TRUE(rows);
    // Only rows near the frame exist, so row() gives null for the others although rows() counts
    // all 10,000.
    EXPECT_TRUE(rows->row(0));
    EXPECT_LT(rows->madeCount(), 40u);
    auto list = std::dynamic_pointer_cast<engine::widgets::ScrollView>(page->getView()->findByName("thermometer.win.list"));
    ASSERT_TRUE(list);
    // The offset that brings the end of the content to the bottom of the frame is negative: with a
    // frame of 200 and a content of 1000 it would be -800. A time of 0 jumps there without an
    // animation.
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    ASSERT_TRUE(rows->row(9999)) << "the last winner is made";
    // Row 0 has been let go after the jump, so the number of made rows stays low instead of
    // growing with the distance scrolled.
    EXPECT_FALSE(rows->row(0));
    EXPECT_LT(rows->madeCount(), 40u);
}

TEST_F(ThermometerOverviewTest, TheHelpKeepsItsOpenEntriesForTheNextShowing) {
    load(record(false, 1));
    auto overview = open();
    ASSERT_TRUE(overview);
    overview->switchTab("tabhelp", json());
    auto* help = dynamic_cast<ThermometerHelpPage*>(overview->page());
    ASSERT_TRUE(help);
    // The first entry starts open. A closed one is 24 high and an open one more than 30, so
    // heights tell the two states apart.
    EXPECT_TRUE(help->isOpen(0));
    EXPECT_GT(help->rowHeight(0), 30);
    EXPECT_DOUBLE_EQ(help->rowHeight(2), 24);
    help->flip(2);
    EXPECT_TRUE(help->isOpen(2));
    // The table keeps its own row heights. Flipping an entry has to reach the table too, or the
    // text would open inside a row of the old height.
    EXPECT_GT(help->table()->row(2)->height, 30) << "the rows were inserted again with the new height";
    uiManager->hideOverlay();
    engine::runtime().advance(2500);
    // A new overview and a new help page: entry 2 can be open only because the state is kept
    // outside the page.
    overview = open();
    overview->switchTab("tabhelp", json());
    help = dynamic_cast<ThermometerHelpPage*>(overview->page());
    ASSERT_TRUE(help && help->isOpen(2) && help->isOpen(0));
    EXPECT_EQ(help->table()->numRows(), ThermometerHelpPage::kEntries);
    // The new table must be built with the kept state; heights for closed entries would not match
    // here.
    EXPECT_DOUBLE_EQ(help->table()->row(2)->height, help->rowHeight(2));
}

// --- Location and city ---------------------------------------------------------------------

TEST_F(ThermometerOverviewTest, ThePostcodeLeadsToItsCitiesOrToTheInvalidLineAndTheKeyboardLiftsTheStage) {
    load(record(false, 1));
    auto overview = open();
    ASSERT_TRUE(overview);
    // The button exists because this record says that the postcode has not been changed.
    ASSERT_TRUE(engine::input::tap(*overview->view()->findByName("thermometer.changePosition")));
    auto* location = dynamic_cast<ThermometerLocationPage*>(overview->page());
    ASSERT_TRUE(location);
    EXPECT_EQ(overview->selectedTab(), "") << "an inner page marks no tab";
    EXPECT_EQ(shownText(location->getView(), "thermometer.status"), "Berlin");
    // Empty: nothing is posted.
    location->selectCity();
    EXPECT_TRUE(server().requests("/thermometer/federalStateList").empty());
    // A keyboard lifts the stage; leaving the page with it up puts it back.
    engine::runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", 250}});
    // A keyboard 250 high moves the stage up by 80, and a height of 0 brings it back to 0.
    EXPECT_DOUBLE_EQ(engine::stage().root()->y(), -80);
    engine::runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", 0}});
    EXPECT_DOUBLE_EQ(engine::stage().root()->y(), 0);
    // An unknown postcode: the red line, the field already cleared.
    reply("thermometer/federalStateList", {{"@replies", {{{"body", {{"status", 200}, {"federals", json::array()}}}}}}});
    // Sets the native field directly, as if the postcode had been typed.
    location->field()->field()->setText("00000");
    location->selectCity();
    // Checked before the answer is awaited: the field is emptied when the postcode is sent, not
    // when the reply comes.
    EXPECT_EQ(location->field()->text(), "");
    ASSERT_TRUE(pumpIoUntil([&] { return shownText(location->getView(), "thermometer.status") == kit::S_("thermometerevent.invalid_plz"); }));
    // Typing the next postcode takes the refusal back: it was the old code's.
    location->field()->field()->typeCharacters("1");
    // A single typed character is enough to bring back the known city in place of the refusal.
    EXPECT_EQ(shownText(location->getView(), "thermometer.status"), "Berlin");
    // A postcode with cities: the city page.
    reply("thermometer/federalStateList",
          {{"@replies", {{{"body", {{"status", 200}, {"federals", {{{"city", "Berlin"}, {"zip", "10115"}}}}}}}}}});
    location->field()->field()->setText("10115");
    location->selectCity();
    // The name "tablocation" belongs to the page with the cities, while the postcode page has the
    // type ThermometerLocationPage. Once the switch is made, the earlier location pointer must not
    // be used any more.
    ASSERT_TRUE(pumpIoUntil([&] { return overview->currentPage() == "tablocation"; }));
    auto* cities = dynamic_cast<ThermometerCityPage*>(overview->page());
    ASSERT_TRUE(cities);
    // Rows are named from 1, whereas choose() in the next test counts from 0.
    EXPECT_TRUE(cities->getView()->findByName("thermometer.city.1"));
    EXPECT_FALSE(cities->getView()->findByName("thermometer.city.2")) << "one row for the one city";
    engine::runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", 250}});
    EXPECT_DOUBLE_EQ(engine::stage().root()->y(), 0) << "the location page is gone and no longer listens";
}

TEST_F(ThermometerOverviewTest, AChosenCityIsSavedAndTheTermsReturnAlsoWhenTheSaveFails) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        load(record(false, 1));
        // The failed save answers with HTTP status 500 and the same status in its body; what
        // follows is the same for both runs.
        reply("thermometer/saveAddress", saved ? json{{"@replies", {{{"body", {{"status", 200}}}}}}}
                                               : json{{"@replies", {{{"http", 500}, {"body", {{"status", 500}}}}}}});
        auto overview = open();
        ASSERT_TRUE(overview);
        // The cities are handed over directly, as the postcode page would do after its answer, so
        // this test needs no postcode request.
        overview->switchTab("tablocation", json::array({{{"city", "Potsdam"}, {"zip", "14467"}}}));
        auto* city = dynamic_cast<ThermometerCityPage*>(overview->page());
        ASSERT_TRUE(city);
        city->choose(0);
        // The blocker stays up while the save is on its way and has to come down on failure too,
        // or the player would be stuck behind it.
        EXPECT_TRUE(uiManager->isWaitBlockerShown());
        // The return to the terms page is the only sign of the end that both outcomes share, so
        // the wait is for that.
        ASSERT_TRUE(pumpIoUntil([&] { return overview->currentPage() == "tabterm"; }));
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
        uiManager->hideOverlay();
        engine::runtime().advance(2500);
    }
}

}  // namespace
