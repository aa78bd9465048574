// The vault's raffle page (strip, day panel) and its video and win views,
// hosted in a test overlay, against the test server with the vault's pack.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/components/raffleDayComp.h"
#include "src/view/events-v2/bank-vault/components/raffleView.h"
#include "src/view/events-v2/bank-vault/components/videoView.h"
#include "src/view/events-v2/bank-vault/components/winView.h"
#include "engine/widgets/ScrollView.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/EvenRowList.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

// Raffle times in these tests are offsets from this moment, which SetUp also gives the server
// clock, so ended, running and coming days don't depend on when the tests run.
constexpr std::int64_t kNow = 1700000000;
constexpr std::int64_t kDay = 86400;

// Name and time of the sounds played, in the order the trace reported them. It is global because
// the observer is a plain function that is handed nothing but the trace line.
std::vector<std::pair<std::string, double>> gSounds;

// Parsing runs with exceptions off: a line that isn't JSON gives a discarded value, fails the
// object check and is skipped.
void observeSounds(const std::string& line) {
    auto parsed = json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.value("kind", "") == "sound" && parsed.value("op", "") == "play") {
        gSounds.emplace_back(parsed.value("name", ""), parsed.value("t", 0.0));
    }
}

// When the named sound played last, or -1.
double lastPlay(const std::string& part) {
    // Matching is by substring and a later match overwrites an earlier one. No match leaves -1,
    // which lies below any play time, so a test can check for silence with "less than 0".
    double at = -1;
    for (const auto& [name, t] : gSounds) {
        if (name.find(part) != std::string::npos) at = t;
    }
    return at;
}

// Wraps the payload in the status and data envelope that load() sets as the server's reply.
json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

// Builds one raffle entry with empty lists and addresses, so a test names just the fields it is
// about.
json raffle(int id, std::int64_t start, std::int64_t end, json extra = json::object()) {
    json r = {{"id", id}, {"start", start}, {"end", end}, {"prizes", json::array()}, {"winner", json::array()},
              {"userTicketNumbers", json::array()}, {"youtubeUrl", ""}, {"twitchUrl", ""}};
    // The update replaces whole top-level keys: an extra userTicketNumbers list takes the place of
    // the empty one, and an extra "start" would override the argument.
    r.update(extra);
    return r;
}

// Fixture order: load() fills the manager, then open() builds the page from it. A test that opens
// a second page calls destroy() on the first one beforehand.
class VaultRaffleViewTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(installPacks({"bankvaultwiesnzauber"}));
        // The clock is set before any raffle is loaded, since what counts as today's raffle is
        // measured against it.
        dataManager->setServerTime(kNow);
        host = kit::_newGrp(engine::stage().topLayer());
        // With the host at the screen's centre, x 0 in the page is the middle of the screen and
        // -height/2 its top edge; the position checks below rely on this.
        host->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    }
    void TearDown() override {
        // The view is null when a test stopped at a failed assertion before open(). Some tests
        // have already destroyed it themselves, so destroy() has to bear a second call on the same
        // page. The page goes before its host, and the base fixture last.
        if (view) view->destroy();
        view.reset();
        host->removeSelf();
        ShellTest::TearDown();
    }
    // A reply of tens of thousands of entries takes its time to read in an
    // unoptimized build: such a test waits longer.
    bool load(const json& raffles, bool prizes = true, int waitMs = 10000) {
        // The version is set again on each load, so one test can go through both. The reply has to
        // be in place before getInitialData asks for it.
        bankVaultManager->init({{"prizeVersion", prizes}});
        server().setReply("scrapbook2/data", answer({{"raffles", raffles}}));
        bool loaded = false;
        bankVaultManager->getInitialData([&loaded] { loaded = true; });
        // Drives the runtime until the callback has fired and gives false when waitMs runs out
        // first, hence the ASSERT_TRUE around the calls.
        return engine::runtime().runUntil([&loaded] { return loaded; }, waitMs);
    }
    // Seven days: five ended, today's running, tomorrow's to come.
    json week(json today = json::object()) {
        json list = json::array();
        // Raffle i ended 6 - i days ago after running 600 seconds: raffle 5 ended one day ago,
        // raffle 1 five days ago. Ids start at 1 and the list at 0, so list[4] is raffle 5.
        for (int i = 1; i <= 5; ++i) list.push_back(raffle(i, kNow - (6 - i) * kDay - 600, kNow - (6 - i) * kDay));
        list.push_back(raffle(6, kNow - 600, kNow + 3000, std::move(today)));
        list.push_back(raffle(7, kNow + kDay, kNow + kDay + 3600));
        return list;
    }
    // A null id opens on the actual raffle. The new page is built before the assignment frees the
    // old one, so without a destroy() first both would stand in the host together.
    void open(const json& id = nullptr) { view = std::make_unique<RaffleView>(*host, tweens, id); }
    // The reference belongs to the current view; fetch it again after open().
    RaffleDayComp& panel() { return *view->dayPanel(); }
    // Picks out texts of four characters that start with a digit, in display order. Merging the
    // doubles compares neighbours only, so it needs a number and its shadow to follow one another.
    // A longer number would not appear in the result.
    static std::vector<std::string> ticketTexts(const std::shared_ptr<engine::DisplayObject>& layer) {
        std::vector<std::string> out;
        for (const auto& t : texts(layer)) {
            if (t.size() == 4 && std::isdigit(static_cast<unsigned char>(t[0]))) out.push_back(t);
        }
        // Each number shows twice: the text and its shadow.
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    std::shared_ptr<TweenGroup> tweens = TweenGroup::create();
    std::shared_ptr<engine::Group> host;
    std::unique_ptr<RaffleView> view;
};

TEST_F(VaultRaffleViewTest, NoRafflesGiveNoCardsAndThePageSlidesInAllTheSame) {
    ASSERT_TRUE(load(json::array()));
    open();
    EXPECT_EQ(view->cards(), 0u);
    // Cards count from 1, so 0 stands for no selection, as it does for the day shown below.
    EXPECT_EQ(view->selected(), 0);
    engine::runtime().advance(1400);
    EXPECT_EQ(view->raffleView()->y(), 0);
    EXPECT_EQ(view->strip()->y(), -kit::_screenHeight() / 2 - 4);
    EXPECT_EQ(panel().dayShown(), 0);
}

TEST_F(VaultRaffleViewTest, TheStripOpensOnTheActualRaffleOrTheGivenOneAndATapJumps) {
    ASSERT_TRUE(load(week()));
    open();
    EXPECT_EQ(view->todayCard(), 6);
    EXPECT_EQ(view->selected(), 6);
    EXPECT_EQ(panel().dayShown(), 6);
    EXPECT_EQ(view->card(6)->x(), 0);
    // Neighbouring cards stand 50 apart; the drag test's numbers build on this spacing.
    EXPECT_EQ(view->card(5)->x(), -50);
    EXPECT_EQ(view->card(3)->alpha(), 0.5) << "three places away";
    EXPECT_EQ(view->card(2)->alpha(), 0) << "four places away";
    EXPECT_EQ(view->card(4)->alpha(), 1);
    ASSERT_TRUE(find("bankvault.raffle.day.6"));
    // Destroyed before the next open, so that the tap by name further down finds the new page's
    // card.
    view->destroy();
    open(2);
    EXPECT_EQ(view->todayCard(), 2);
    EXPECT_EQ(view->selected(), 2);
    tap("bankvault.raffle.day.5");
    EXPECT_EQ(view->selected(), 5);
    EXPECT_EQ(view->card(5)->x(), 0);
    EXPECT_EQ(panel().dayShown(), 5);
    view->destroy();
    open(99);
    EXPECT_EQ(view->todayCard(), 6) << "an id no longer listed opens on the actual raffle";
}

// A grown list of days makes a month of cards around the opening day, not
// a card per day.
TEST_F(VaultRaffleViewTest, TenThousandDaysMakeTheMonthAroundTheOpeningDay) {
    json list = json::array();
    // Raffle 5000 started 600 seconds ago and ends in 3000, which makes it the running one; the
    // others lie whole days before or after it.
    for (int i = 1; i <= 10000; ++i) list.push_back(raffle(i, kNow + (i - 5000) * kDay - 600, kNow + (i - 5000) * kDay + 3000));
    ASSERT_TRUE(load(list));
    // Taken before any page exists, so the difference in the loop counts what one page adds. It
    // also shows up a destroyed page that leaves its objects behind.
    const std::size_t before = engine::displayObjectsAlive();
    // The window is 31 cards, 15 on either side where there is room: day 5000 gives 4985 to 5015.
    // At the ends it shifts instead of shrinking: day 3 gives 1 to 31, day 10000 gives 9970 to
    // 10000.
    const struct {
        json opening;
        std::string shown, first, left;
    } cases[] = {
        {nullptr, "bankvault.raffle.day.5000", "bankvault.raffle.day.4985", "bankvault.raffle.day.4984"},
        {3, "bankvault.raffle.day.3", "bankvault.raffle.day.1", "bankvault.raffle.day.32"},
        {10000, "bankvault.raffle.day.10000", "bankvault.raffle.day.9970", "bankvault.raffle.day.9969"},
    };
    for (const auto& c : cases) {
        open(c.opening);
        EXPECT_EQ(view->cards(), 31u) << c.shown;
        // Cards are numbered by their place in the window, not by raffle id, so the name tells
        // which day a card stands for.
        EXPECT_EQ(view->card(view->selected())->name(), c.shown);
        EXPECT_EQ(view->card(1)->name(), c.first);
        EXPECT_FALSE(find(c.left)) << "past the month: " << c.left;
        EXPECT_LT(engine::displayObjectsAlive() - before, 1000u);
        view->destroy();
    }
}

TEST_F(VaultRaffleViewTest, DraggingMovesAtMost30ToTheRightAndInFullToTheLeftWithinTheClamps) {
    ASSERT_TRUE(load(week()));
    open(4);
    // Lets the page finish sliding in, so the point worked out next still lies on the strip when
    // the touch begins.
    engine::runtime().advance(1500);
    const auto& card = view->card(4);
    auto at = view->strip()->localToContent({0, 40});
    ASSERT_TRUE(engine::input::touchAt(at.x, at.y, engine::TouchPhase::Began));
    // A move of 80 is cut to 30. The next one goes from +80 to +35, which is -45 and counts in
    // full: 30 - 45 = -15.
    ASSERT_TRUE(engine::input::touchAt(at.x + 80, at.y, engine::TouchPhase::Moved));
    EXPECT_EQ(card->x(), 30) << "at most 30 to the right per move";
    ASSERT_TRUE(engine::input::touchAt(at.x + 80 - 45, at.y, engine::TouchPhase::Moved));
    EXPECT_EQ(card->x(), -15) << "in full to the left";
    gSounds.clear();
    engine::trace::setObserver(&observeSounds);
    // The finger lifts where the last move left it, so lifting adds no movement of its own.
    ASSERT_TRUE(engine::input::touchAt(at.x + 35, at.y, engine::TouchPhase::Ended));
    const double lifted = static_cast<double>(engine::runtime().getTimer());
    EXPECT_EQ(view->selected(), 4);
    EXPECT_EQ(card->x(), -15) << "no snap back";
    // 180 ms is just short of the click and the next 60 ms carry past it. The lower bound of 190
    // leaves 10 ms of slack.
    engine::runtime().advance(180);
    EXPECT_LT(lastPlay("click_quiet"), 0) << "not before the card has grown";
    engine::runtime().advance(60);
    EXPECT_GE(lastPlay("click_quiet"), lifted + 190) << "the click 200 ms after lifting";
    // Removed here so that the jumps below are not recorded and no later test reports into
    // gSounds.
    engine::trace::setObserver(nullptr);
    // The first card never goes right of the centre, the last never left.
    view->jumpTo(1);
    view->layout(20);
    EXPECT_EQ(view->card(1)->x(), 0);
    view->jumpTo(7);
    view->layout(-20);
    EXPECT_EQ(view->card(7)->x(), 0);
    // A shift far beyond the end leaves the last card selected.
    view->layout(-400);
    EXPECT_EQ(view->selected(), 7);
    view->layout(30);
    EXPECT_EQ(view->card(7)->x(), 30);
    // Card 7 is at 30 already, so this puts it at 60 and card 6, one place of 50 to its left, at
    // 10.
    view->layout(30);
    EXPECT_EQ(view->selected(), 6) << "the selection passes to the card nearest the centre";
    EXPECT_EQ(view->card(6)->x(), 10);
}

// The day panel by day type and version: which boards show.
TEST_F(VaultRaffleViewTest, DayPanelBoardsByTypeAndVersion) {
    const json today = {{"twitchUrl", server().url("/mobile/app/bankvault/live.html")}};
    // Type 4 covers both the running and the coming day in the version without prizes. The
    // recording and stream addresses are set in all six cases, so a missing video button or stream
    // comes from the type and not from an empty address.
    struct Case {
        bool prizes;
        int card;
        int type;
        bool winners, nextDraw, live, video;
    } cases[] = {
        {true, 5, 1, true, false, false, true},   {false, 5, 2, true, false, false, false},
        {true, 7, 3, false, true, false, false},  {false, 7, 4, false, true, false, false},
        {false, 6, 4, false, true, false, false}, {true, 6, 5, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.prizes ? " prizes" : " chips"));
        // Built afresh per case, because the lines below write into raffle 5.
        json list = week(today);
        list[4]["youtubeUrl"] = server().url("/mobile/app/bankvault/recording.html");
        list[4]["winner"] = json::array({{{"username", "Mia"}, {"ticketNumber", "0412"}, {"avatar", "http://x/a.png"}}});
        ASSERT_TRUE(load(list, c.prizes));
        if (view) view->destroy();
        open(c.card);
        EXPECT_EQ(bankVaultManager->getDayType(c.card), c.type);
        EXPECT_EQ(panel().winnersLayer()->isVisible(), c.winners);
        EXPECT_EQ(panel().nextDrawLayer()->isVisible(), c.nextDraw);
        EXPECT_EQ(static_cast<bool>(find(view->container(), "bankvault.raffle.video")), c.video);
        EXPECT_EQ(static_cast<bool>(panel().liveWebView()), c.live);
        if (c.live) {
            EXPECT_EQ(panel().liveWebView()->url(), server().url("/mobile/app/bankvault/live.html"));
            EXPECT_EQ(bankVaultManager->registeredWebViews(), 1u);
        }
        // The tickets move 230 to the right when the next-draw board shows and stay at 0 beside
        // the winners.
        EXPECT_EQ(panel().ticketsLayer()->x(), c.nextDraw ? 230 : 0);
    }
}

TEST_F(VaultRaffleViewTest, TicketsColumn) {
    // The column has four places: faint is 4 less the tickets shown, and checks is the number of
    // the user's tickets that won. In the third case 0003 was drawn after 0002, so it leads, and
    // 0001 without a win comes last.
    struct Case {
        const char* name;
        json raffle;
        std::vector<std::string> order;
        std::size_t faint;
        std::size_t checks;
    } cases[] = {
        {"none", raffle(1, kNow - 100, kNow - 10), {}, 4, 0},
        {"two", raffle(1, kNow - 100, kNow + 10, {{"userTicketNumbers", {"0001", "0002"}}}), {"0001", "0002"}, 2, 0},
        {"a winner before the end",
         raffle(1, kNow - 100, kNow + 10,
                {{"userTicketNumbers", {"0001", "0002", "0003"}},
                 {"winner", {{{"ticketNumber", "0002"}}, {{"ticketNumber", "0003"}}}}}),
         {"0003", "0002", "0001"}, 1, 2},
        {"an end without winners", raffle(1, kNow - 100, kNow - 10, {{"userTicketNumbers", {"0009"}}}), {"0009"}, 3, 0},
        // Numbers no ticket holds are left out before the column counts them.
        {"numbers no ticket holds",
         raffle(1, kNow - 100, kNow + 10,
                {{"userTicketNumbers", {"0001", std::string(40, '4'), 1e300, -5, std::nan(""), std::string(2000, '9'),
                                        "1e+300", "0412"}}}),
         {"0001", "0412"}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(json::array({c.raffle})));
        if (view) view->destroy();
        open();
        EXPECT_EQ(ticketTexts(panel().ticketsLayer()), c.order) << "winning tickets first, later ones ahead";
        std::size_t faint = 0, checks = 0;
        // A std::function, because the lambda calls itself by name to walk nested groups.
        std::function<void(const std::shared_ptr<engine::DisplayObject>&)> count = [&](const auto& o) {
            faint += o->name() == "bankvault.raffle.emptyTicket" && o->alpha() == 0.2;
            checks += o->name() == "bankvaultwiesnzauber/raffle/iconValidTicket";
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
                for (const auto& child : g->children()) count(child);
            }
        };
        count(panel().ticketsLayer());
        // This also guards the case with unusable numbers: ticketTexts skips texts that aren't
        // four characters long, so an overlong number wrongly kept would show up here as one faint
        // place too few.
        EXPECT_EQ(faint, c.faint);
        EXPECT_EQ(checks, c.checks);
    }
}

TEST_F(VaultRaffleViewTest, LeavingTheLiveDayHidesAndUnregistersItsStreamAndComingBackLoadsANewOne) {
    ASSERT_TRUE(load(week({{"twitchUrl", server().url("/mobile/app/bankvault/live.html")}})));
    open();
    // Held across the jumps, so the old stream can still be asked for its visibility and compared
    // with the new one.
    auto first = panel().liveWebView();
    ASSERT_TRUE(first);
    view->jumpTo(5);
    EXPECT_FALSE(first->isVisible()) << "invisible at once";
    EXPECT_EQ(bankVaultManager->registeredWebViews(), 0u) << "a stale stream is never shown again";
    view->jumpTo(6);
    ASSERT_TRUE(panel().liveWebView());
    EXPECT_NE(panel().liveWebView(), first);
    // One load tells a freshly made web view from the old one shown again.
    EXPECT_EQ(panel().liveWebView()->pageLoads(), 1u);
    // The win view hides the stream while it is up; closing during sparks stops them all.
    WinView win(*host, tweens);
    // The stream is hidden through its alpha and stays in the panel, so closing the win view just
    // has to set it back to 1.
    EXPECT_EQ(panel().liveWebView()->alpha(), 0);
    engine::runtime().advance(900);
    EXPECT_GT(win.sparks(), 0u);
    // Closed while sparks are in flight; a timer left running would go on making sparks for a view
    // that is gone.
    win.destroyView();
    EXPECT_EQ(win.sparks(), 0u);
    EXPECT_EQ(win.sparkTimers(), 0u);
    EXPECT_EQ(panel().liveWebView()->alpha(), 1);
    EXPECT_TRUE(win.container()->isRemoved());
}

TEST_F(VaultRaffleViewTest, StreamAddressesThatAreNoSafePageAreRefused) {
    for (const char* address : {"http://live.example/stream", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        // The load itself succeeds with such an address; it is the panel that makes no web view
        // for it.
        ASSERT_TRUE(load(week({{"twitchUrl", address}})));
        if (view) view->destroy();
        open();
        EXPECT_FALSE(panel().liveWebView());
        EXPECT_TRUE(find(view->container(), "bankvault.raffle.live")) << "the board without a stream";
    }
}

TEST_F(VaultRaffleViewTest, TheVideoViewPlaysTheRecordingAndGoesWithItsClose) {
    json list = week();
    // Raffle 5 has ended and load() defaults to the prize version, the one combination that shows
    // the video button.
    list[4]["youtubeUrl"] = server().url("/mobile/app/bankvault/recording.html");
    ASSERT_TRUE(load(list));
    open(5);
    tap("bankvault.raffle.video");
    ASSERT_TRUE(panel().videoView());
    // Kept past the close, when the panel may no longer hand it out.
    auto web = panel().videoView()->webView();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), server().url("/mobile/app/bankvault/recording.html"));
    EXPECT_EQ(bankVaultManager->registeredWebViews(), 0u) << "not registered";
    tap("bankvault.video.close");
    EXPECT_TRUE(web->isRemoved());
}

// A drawn day of 20,000 winners makes the rows in sight and asks for their
// avatars only; the list's end shows the last winner. Of as many winning
// numbers, the two rows above the list show.
TEST_F(VaultRaffleViewTest, TwentyThousandWinnersMakeOnlyTheRowsInSight) {
    constexpr std::size_t kWinners = 20000;
    json list = week();
    json winners = json::array();
    // Ticket numbers run from 1000 to 9999 and then repeat, so winners 0 and 9000 share one. The
    // user names are unique, and the checks below go by them.
    for (std::size_t i = 0; i < kWinners; ++i)
        winners.push_back({{"username", "W" + std::to_string(i)}, {"ticketNumber", std::to_string(1000 + i % 9000)},
                           {"avatar", server().url("/avatars/numbered/" + std::to_string(i + 1) + ".png")}});
    list[4]["winner"] = std::move(winners);
    json numbers = json::array();
    for (std::size_t i = 0; i < kWinners; ++i) numbers.push_back({{"ticketNumber", "N" + std::to_string(i)}});
    list[4]["prizes"] = std::move(numbers);
    // This load gets a minute for its 40,000 entries.
    ASSERT_TRUE(load(list, true, 60000));
    open(5);
    EXPECT_TRUE(shows(panel().winnersLayer(), "N5"));
    EXPECT_FALSE(shows(panel().winnersLayer(), "N6")) << "two rows of three winning numbers have room";
    const auto* rows = panel().winnerRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->count(), kWinners);
    EXPECT_TRUE(rows->row(0));
    // Rows are made for the part in sight, so this bound must hold whatever the count, here and
    // again after the scroll.
    EXPECT_LT(rows->madeCount(), 40u);
    auto listView = std::dynamic_pointer_cast<engine::widgets::ScrollView>(find(panel().winnersLayer(), "bankvault.raffle.winners"));
    ASSERT_TRUE(listView);
    // Scroll positions are negative upwards: a list 300 high with 1000 of content ends at 300 -
    // 1000 = -700. Time 0 jumps there without passing the rows between.
    listView->scrollToPosition({.y = listView->height() - listView->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(500);
    ASSERT_TRUE(rows->row(kWinners - 1)) << "the last winner is made";
    EXPECT_TRUE(shows(panel().winnersLayer(), "W19999"));
    // A row that has left the sight is given up and row() returns null for it.
    EXPECT_FALSE(rows->row(0));
    EXPECT_LT(rows->madeCount(), 40u);
    EXPECT_GT(rows->pictures()->requested(), 0u);
    EXPECT_LT(rows->pictures()->requested(), 20u) << "the rows in the frame where the list stood";
}

TEST_F(VaultRaffleViewTest, APictureOfADrawnDay) {
    json list = week();
    // Four winning numbers fill one row of three and start a second; two of them have a winner
    // below.
    list[4]["prizes"] = json::array({{{"ticketNumber", "0412"}}, {{"ticketNumber", "1877"}}, {{"ticketNumber", "2000"}},
                                     {{"ticketNumber", "3001"}}});
    // One winner has a picture and the other an empty address, so the image covers both kinds of
    // row.
    list[4]["winner"] = json::array({{{"username", "Mia"}, {"ticketNumber", "0412"}, {"avatar", server().url("/avatars/1.png")}},
                                     {{"username", "Jonas"}, {"ticketNumber", "1877"}, {"avatar", ""}}});
    // One ticket won and one did not, which puts both looks into the tickets column.
    list[4]["userTicketNumbers"] = json::array({"0233", "1877"});
    ASSERT_TRUE(load(list));
    open(5);
    // The avatar arrives over loopback.
    runUntil([this] { return !find(panel().winnersLayer(), "bankvault.raffle.winners"); });
    engine::runtime().advance(1500);
    EXPECT_TRUE(screenshot("vault-raffle-day"));
    EXPECT_TRUE(shows(panel().winnersLayer(), "Mia"));
    EXPECT_TRUE(shows(panel().ticketsLayer(), "1877"));
}

}  // namespace
