// The first generation's raffle page in its three themes on the virtual
// clock: the date strip and its hand-over to the live view, the ticket and
// winner lists each theme draws, and the raffle introduction.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TimeFormat.h"
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/winnerlist/WinnerListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/info/RaffleInfoOverlayClass.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/dbc/ClassicTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::classic::RaffleListBox;
using dbc::classic::WinnerListBox;

// The broadcast times in start() are offsets from this server time. It exceeds kDay so that
// yesterday's stay positive: 500000 - 86400 gives a prestart of 413600.
constexpr std::int64_t kRaffleNow = 500000;
constexpr std::int64_t kDay = 86400;

// Stands in for the calendar around a page or list box. It records each overlay request instead of
// opening anything, and ignores close requests, so a test can read which overlay was asked for and
// with which parameters.
struct RaffleHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    // Requests pile up in call order for the whole test, also across several start() calls. Tests
    // that count them must clear this first, the others read back().
    std::vector<std::pair<std::string, json>> shown;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json& params) override { shown.emplace_back(option, params); }
    void closeOverlay() override {}
};

// The start lies 300 seconds after the prestart. A prestart of kRaffleNow - 300 therefore gives a
// draw that begins exactly at the current server time, which is how today's draw comes to be
// running.
json raffleBroadcast(const std::string& slug, std::int64_t prestart, std::int64_t end, bool showVideo, json drawn) {
    return {{"slug", slug},          {"prestart", prestart}, {"start", prestart + 300},
            {"end", end},            {"showVideo", showVideo}, {"output", {{"drawn", std::move(drawn)}}}};
}

// A ticket belongs to a broadcast by its slug. The config holds the player's picks and matches the
// drawn ones among them. Without matches the ticket carries an empty array, not null.
json raffleTicket(const std::string& slug, const std::string& status, json config, json matches = json::array()) {
    return {{"broadcast", slug}, {"status", status}, {"config", std::move(config)}, {"matches", std::move(matches)}};
}

// The config holds the winner's numbers. The avatar address is the same for every winner unless a
// test overwrites it, as the avatar test does to tell requests apart.
json winner(json config, const std::string& name = "Mia") {
    return {{"config", std::move(config)}, {"avatarData", {{"avatarUrl", "https://127.0.0.1/a.png"}, {"name", name}}}};
}

class ClassicRaffleTest : public ClassicServiceTest {
protected:
    // The classic modules are registered before any test looks one up by name, and the server time
    // is set before start() builds broadcasts around it.
    void SetUp() override {
        ClassicServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        dbc::registerClassic();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        dataManager->setServerTime(kRaffleNow);
        // Rows need their height to stack.
        const auto res = dataDir() / "resources";
        // Writes a blank 340 by 72 picture for each ticket background of each theme, since the row
        // height comes from the picture. Without a height the rows would not move down the list,
        // and the tests that compare their y positions could not hold.
        for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
            for (const char* name : {"ticket_active", "ticket_active_win", "ticket_old", "ticket_slot_main"}) {
                auto png = engine::encodePng(*engine::Picture::create(340, 72));
                ASSERT_TRUE(png);
                // The theme name is joined to the prefix without a separator, so halloween19 gives
                // assets/res/dbchalloween19/lotterie/lottery_main/ticket_active.png.
                const auto file = res / "assets/res" / (std::string("dbc") + theme) / "lotterie/lottery_main" /
                                  (std::string(name) + ".png");
                std::filesystem::create_directories(file.parent_path());
                // The stream is a temporary, so the file is flushed and closed at the end of this
                // statement, before anything can read it.
                std::ofstream(file, std::ios::binary) << *png;
            }
        }
        // The engine is pointed at the directory once all the pictures are in it.
        engine::files().setResourceDir(res);
    }
    // The page is destroyed and released before the base class tears down. The check covers tests
    // that build list boxes directly and open no page.
    void TearDown() override {
        if (view) view->destroy();
        view.reset();
        ClassicServiceTest::TearDown();
    }
    // Yesterday's draw ended, today's runs, tomorrow's is to come.
    void start(const char* theme, bool liveVideo = true, json tickets = json::array(), json winners = json::array(),
               json drawn = json::array({17, 30, 41, 5, 9, 12}), bool pastVideo = false) {
        // Yesterday's draw ran from 413900 to 417200, today's starts at 500000 and ends at 503600,
        // tomorrow's prestart is 586400. The winners belong to yesterday alone, while tickets name
        // their own broadcast. The two raffleConfig prizes differ, 6 and 5, so that a buy row
        // showing the wrong draw's cost is noticed.
        json state = {{"calendar", {{"currentDay", 2}, {"rewards", json::array({door(1, true, true)})}}},
                      {"collectables", {{"amount", 50}}},
                      {"broadcasts", json::array({raffleBroadcast("yesterday", kRaffleNow - kDay, kRaffleNow - kDay + 3600, pastVideo,
                                                            drawn),
                                                  raffleBroadcast("today", kRaffleNow - 300, kRaffleNow + 3600, liveVideo,
                                                            json::array({17})),
                                                  raffleBroadcast("tomorrow", kRaffleNow + kDay, kRaffleNow + kDay + 3600, true,
                                                            json::array())})},
                      {"winners", {{"yesterday", std::move(winners)}}},
                      {"raffles", std::move(tickets)},
                      {"raffleConfig", {{"tomorrow", {{"prize", 6}}}, {"today", {{"prize", 5}}}}}};
        // A fatal failure inside startClassic ends only that helper. The macro makes start()
        // return too, before the calendar is used.
        ASSERT_NO_FATAL_FAILURE(startClassic(theme, state));
        ASSERT_EQ(calendar->getTheme(), theme);
    }
    // Replaces the open page, destroying the earlier one first. The page is found by its module
    // name, the way the calendar's registry offers it, rather than constructed directly. Call
    // start() before this, since the page reads the running calendar.
    void openPage(json params = json::object()) {
        if (view) view->destroy();
        const auto make = dbc::calendarModules().find<dbc::modules::SubViewMake>("overlays.raffle.RaffleOverlayClass");
        ASSERT_TRUE(make);
        view = make(host, params);
    }
    // Gives null when no page is open or the view is of another type, so a test that may meet
    // either has to check before using it.
    std::shared_ptr<dbc::RaffleOverlay> page() const { return std::dynamic_pointer_cast<dbc::RaffleOverlay>(view); }
    // The cast is unchecked: the page must be open and its left box must hold a ticket list. The
    // shared pointer returned keeps that list alive after the page has replaced it.
    std::shared_ptr<RaffleListBox> tickets() const {
        return std::static_pointer_cast<RaffleListBox>(page()->leftBox().owner);
    }
    std::shared_ptr<WinnerListBox> winners() const {
        return std::static_pointer_cast<WinnerListBox>(page()->rightBox().owner);
    }
    // A list box of the running theme, made as the page makes it.
    template <class Box>
    std::unique_ptr<Box> make(const std::string& slug) {
        // The box stands alone, without a page, a strip or an opening animation. Its taps still
        // reach the recording host.
        return std::make_unique<Box>(host, slug);
    }

    FakePictures pictures;
    // One host serves the whole test, so pages and boxes made in different cases all report to the
    // same record.
    std::shared_ptr<RaffleHost> host = std::make_shared<RaffleHost>();
    std::shared_ptr<dbc::CalendarSubView> view;
};

// --- The page and its strip ---------------------------------------------------------

TEST_F(ClassicRaffleTest, BadgesStand55ApartAndFadeByTheirDistanceFromTheMiddle) {
    struct Case {
        double d, scale, alpha;
    };
    // The values fit straight lines held between 0 and 1: scale is 1.8 - d / 120 and alpha 1.5 - d
    // / 120. At 150 that gives 0.55 and 0.25. At 200 the scale is still 0.1333 while the alpha has
    // already reached 0.
    for (const auto& c : std::vector<Case>{{55, 1, 1}, {120, 0.8, 0.5}, {150, 0.55, 0.25}, {200, 0.1333, 0}}) {
        EXPECT_NEAR(dbc::RaffleOverlay::badgeScale(c.d), c.scale, 1e-3) << c.d;
        EXPECT_NEAR(dbc::RaffleOverlay::badgeAlpha(c.d), c.alpha, 1e-3) << c.d;
    }
    start("halloween19");
    // Today's draw is running with video, so without skipAutoVideoStart the page would hand over
    // to the live view and there would be no strip to measure.
    openPage({{"broadcast", "today"}, {"skipAutoVideoStart", true}});
    auto raffle = page();
    ASSERT_TRUE(raffle && raffle->scrollView());
    ASSERT_EQ(raffle->badges().size(), 3u);
    // Today is the selected, middle badge at x = 55. Its neighbours at 0 and 110 are 55 away,
    // still inside the range where badges are drawn whole.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(raffle->badges()[k]->view()->x(), 55.0 * static_cast<double>(k));
        EXPECT_EQ(raffle->badges()[k]->view()->alpha(), 1) << "d = 55 or 0: whole";
        EXPECT_EQ(raffle->badges()[k]->view()->xScale(), 1);
    }
    // Badge k is centred when the content stands at 148 - 55k. For today, k = 1 gives 93. The
    // clock has not moved since the page opened, so this position was set without animation.
    EXPECT_EQ(raffle->scrollView()->contentPosition().x, -55 + 148) << "centred at once with a broadcast";
    EXPECT_EQ(raffle->badges()[0]->view()->name(), "raffle.date.yesterday");
    // A host without buttons in its top corner leaves the strip where it stands.
    const double stripX = raffle->scrollView()->x();
    raffle->placed();
    EXPECT_EQ(raffle->scrollView()->x(), stripX);
}

TEST_F(ClassicRaffleTest, OpeningsSelectHandOverOrCentreLater) {
    struct Case {
        const char* name;
        bool liveVideo;
        json params;
        bool handsOver;
        std::size_t selected;
    };
    // The selection counts from 1, so 2 is today and 1 is yesterday. An unknown slug falls back to
    // the first badge and does not hand over, although today's draw is live with video in that
    // case too.
    for (const auto& c : std::vector<Case>{
             {"next running with video", true, json::object(), true, 2},
             {"sent back from the live view", true, {{"broadcast", "today"}, {"skipAutoVideoStart", true}}, false, 2},
             {"running without video", false, json::object(), false, 2},
             {"unknown slug", true, {{"broadcast", "nope"}}, false, 1},
         }) {
        SCOPED_TRACE(c.name);
        start("xmas18", c.liveVideo);
        // The host outlives each case, and the hand-over of the first case would otherwise still
        // be in the record when the next one expects it empty.
        host->shown.clear();
        openPage(c.params);
        auto raffle = page();
        EXPECT_EQ(raffle->handsOver(), c.handsOver);
        EXPECT_EQ(raffle->currentBroadcastId(), c.selected);
        EXPECT_EQ(static_cast<bool>(raffle->scrollView()), !c.handsOver) << "no strip behind a hand-over";
        // 99 ms and then 2 more bracket the 100 ms delay: nothing may be requested before it, and
        // the hand-over must have happened just after it.
        engine::runtime().advance(99);
        EXPECT_TRUE(host->shown.empty());
        engine::runtime().advance(2);
        if (c.handsOver) {
            ASSERT_EQ(host->shown.size(), 1u);
            EXPECT_EQ(host->shown[0].first, "videostream");
            EXPECT_EQ(host->shown[0].second, (json{{"broadcast", "today"}}));
            // A page that hands over has no strip, so the scroll checks below do not apply to it.
            continue;
        }
        EXPECT_TRUE(host->shown.empty());
        // Without a broadcast the strip scrolls to the selection after 100 ms, animated.
        engine::runtime().advance(1000);
        // The expected position turns the 1-based selection into a badge index: selection 2 gives
        // -55 + 148 = 93, selection 1 gives 148.
        EXPECT_EQ(raffle->scrollView()->contentPosition().x, -55.0 * static_cast<double>(c.selected - 1) + 148);
        EXPECT_TRUE(tickets() && winners()) << "both lists for every broadcast";
    }
}

TEST_F(ClassicRaffleTest, ATapOnTheSelectedBadgeRebuildsBothListsAndCentresAgain) {
    start("summer19", false);
    openPage({{"broadcast", "yesterday"}});
    auto raffle = page();
    // Read before the clock moves, while the opening animation still stands at its first frame. It
    // is compared further down with the rebuilt list.
    const double squeezed = tickets()->view()->xScale();
    engine::runtime().advance(500);
    // Holding the old boxes keeps them alive, so the new ones cannot reuse their addresses and
    // pass for the same objects, and the old view can still be asked for its parent.
    const auto oldTickets = tickets();
    const auto oldWinners = winners();
    // Moves the strip off its centre first. Yesterday's centred position is 148, so without this
    // step the later check could not tell whether the tap had scrolled at all.
    raffle->scrollView()->scrollToPosition({.x = 0, .timeMs = 0});
    raffle->tapBadge(1);
    EXPECT_NE(tickets(), oldTickets);
    EXPECT_NE(winners(), oldWinners);
    EXPECT_FALSE(oldTickets->view()->parent()) << "the old lists are gone";
    EXPECT_EQ(tickets()->view()->xScale(), 1) << "no squeeze after the opening";
    EXPECT_EQ(squeezed, 2) << "the opening squeezed by half";
    // The tap waits 100 ms like the opening does: at 99 ms the strip is still at 0, and the long
    // advance covers both the rest of the delay and the animation.
    engine::runtime().advance(99);
    EXPECT_EQ(raffle->scrollView()->contentPosition().x, 0);
    engine::runtime().advance(1000);
    EXPECT_EQ(raffle->scrollView()->contentPosition().x, 148);
}

TEST_F(ClassicRaffleTest, APageGoneWithin100MsLeavesNoFrameListener) {
    start("halloween19", false);
    openPage();
    auto raffle = page();
    engine::runtime().advance(50);
    // Destroyed at 50 ms, while the 100 ms delay is still pending. The local pointer keeps the
    // object alive, so it can be asked about its listener after the delay would have run out.
    raffle->destroy();
    engine::runtime().advance(200);
    EXPECT_FALSE(raffle->hasFrameListener());
    // The fixture still holds the destroyed page, so openPage destroys it a second time. The
    // page's destroy() has to bear being called twice.
    openPage();
    engine::runtime().advance(150);
    // The counterpart: a page left open does have its listener by 150 ms. Without this check the
    // one above would also pass if the listener were never added.
    EXPECT_TRUE(page()->hasFrameListener());
}

// --- The ticket list ------------------------------------------------------------------

TEST_F(ClassicRaffleTest, TheBuyRowShowsWhileTicketsAreOnSale) {
    struct Case {
        const char* theme;
        const char* slug;
        bool buyRow;
    };
    // The themes differ on the running draw. In xmas18 tickets for today are still on sale, in
    // halloween19 and summer19 they are not. An ended draw shows no buy row.
    for (const auto& c : std::vector<Case>{{"halloween19", "tomorrow", true},
                                           {"halloween19", "yesterday", false},
                                           {"halloween19", "today", false},
                                           {"summer19", "today", false},
                                           {"xmas18", "today", true},
                                           {"xmas18", "yesterday", false}}) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.slug);
        start(c.theme);
        auto list = make<RaffleListBox>(c.slug);
        EXPECT_EQ(static_cast<bool>(list->buyRow()), c.buyRow);
        EXPECT_TRUE(list->rows().empty());
        // The empty slots are there with or without a buy row, even when the player has no
        // tickets.
        ASSERT_EQ(list->slots().size(), RaffleListBox::kEmptySlots);
        if (!c.buyRow) continue;
        // The cost is the prize of the row's own broadcast in raffleConfig, 5 for today and 6 for
        // tomorrow.
        EXPECT_EQ(list->buyRow()->costText(), std::string(c.slug) == "today" ? "5" : "6");
        list->buyRow()->view()->deliverTap(engine::TapEvent{});
        ASSERT_EQ(host->shown.size(), 1u);
        EXPECT_EQ(host->shown.back(), (std::pair<std::string, json>{"buyraffleticket", {{"broadcast", c.slug}}}));
        // Emptied so that the count of exactly one request holds for the next case with a buy row.
        host->shown.clear();
    }
}

// Thousands of tickets make only the rows near the frame; the last one and
// the empty slots after it are reached at the end.
TEST_F(ClassicRaffleTest, ALongTicketListMakesOnlyTheRowsNearTheFrame) {
    constexpr std::size_t kTickets = 5000;
    json tickets = json::array();
    for (std::size_t i = 0; i < kTickets; ++i) tickets.push_back(raffleTicket("yesterday", "pending", {0, 1, 2, 3}));
    start("halloween19", true, tickets);
    auto list = make<RaffleListBox>("yesterday");
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), kTickets);
    // The rows vector has an entry for every ticket from the start, and an entry is null while its
    // row is not made. Counting the others gives the number of rows that really exist.
    const auto made = [&rows] { return std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r != nullptr; }); };
    // The first row exists before the clock has moved, so the rows at the top are made while the
    // list is built.
    ASSERT_TRUE(rows.front());
    EXPECT_LT(made(), 60);
    auto view = list->scrollView();
    // The content moves up as y falls, so the end of the list is at the frame height minus the
    // content height, a negative number.
    view->scrollToPosition({.y = view->height() - view->scrollHeight(), .timeMs = 0});
    // The list makes and drops rows as the clock runs, so it needs a little time after the jump
    // before the rows are checked.
    engine::runtime().advance(20);
    ASSERT_TRUE(rows.back()) << "the last ticket is made";
    // Rows that leave the frame are dropped again. Code that reads rows() by index must therefore
    // expect null, also for a row that was there earlier.
    EXPECT_FALSE(rows.front());
    EXPECT_LT(made(), 60);
    EXPECT_GT(list->slots().front()->y(), rows.back()->view()->y()) << "the empty slots follow the last ticket";
    EXPECT_GT(rows.back()->view()->y(), rows[kTickets - 2]->view()->y());
}

TEST_F(ClassicRaffleTest, TicketRowsKeepTheServersOrderAndTheirThemesLook) {
    struct Case {
        const char* theme;
        json config;
        std::vector<std::string> backgrounds;  // WON, active, expired in that order
        std::vector<bool> decided;
    };
    // None of these numbers occur in the halloween19 or summer19 tickets below, so those rows get
    // no winning look. The xmas18 ticket holds all three.
    const json matches = json::array({17, 30, 41});
    // A WON ticket counts as decided in halloween19 and summer19 and takes the old background. In
    // xmas18 it stays active and undecided, and only the expired one is decided.
    for (const auto& c :
         std::vector<Case>{{"halloween19", {0, 1, 2, 3}, {"ticket_old", "ticket_active", "ticket_old"}, {true, false, true}},
                           {"summer19", {1, 2, 3, 4, 5}, {"ticket_old", "ticket_active", "ticket_old"}, {true, false, true}},
                           {"xmas18", {3, 17, 22, 30, 41, 48}, {"ticket_active", "ticket_active", "ticket_old"},
                            {false, false, true}}}) {
        SCOPED_TRACE(c.theme);
        // The three tickets differ only in status and matches, and they are sent in the order in
        // which the expected backgrounds are listed.
        start(c.theme, true,
              json::array({raffleTicket("yesterday", "WON", c.config, matches), raffleTicket("yesterday", "pending", c.config),
                           raffleTicket("yesterday", "expired", c.config, matches)}));
        auto list = make<RaffleListBox>("yesterday");
        ASSERT_EQ(list->rows().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(list->rows()[i]->background(), c.backgrounds[i]) << i;
            EXPECT_EQ(list->rows()[i]->decided(), c.decided[i]) << i;
            if (i > 0) {
                EXPECT_GT(list->rows()[i]->view()->y(), list->rows()[i - 1]->view()->y()) << "server order";
            }
        }
    }
    // xmas18: a decided ticket marks each number; three of six drawn.
    start("xmas18", true, json::array({raffleTicket("yesterday", "expired", {3, 17, 22, 30, 41, 48}, matches)}));
    auto list = make<RaffleListBox>("yesterday");
    // This refers to a row owned by the list and must not be used once the list is replaced below.
    const auto& row = *list->rows()[0];
    // The marks follow the ticket's own order: 3 is not drawn, 17 is, 22 is not, 30 and 41 are, 48
    // is not.
    EXPECT_EQ(row.pictures(), (std::vector<std::string>{"lottery_main/ico_x", "lottery_main/ico_check",
                                                        "lottery_main/ico_x", "lottery_main/ico_check",
                                                        "lottery_main/ico_check", "lottery_main/ico_x"}));
    EXPECT_EQ(row.numberColour(), "775072");
    // halloween19: one matching symbol gives the whole row the winning look.
    start("halloween19", true, json::array({raffleTicket("yesterday", "expired", {4, 0, 8, 8}, {8})}));
    list = make<RaffleListBox>("yesterday");
    EXPECT_EQ(list->rows()[0]->background(), "ticket_active_win");
    // Picture names count from 1, so symbol 4 is symbol_5. It did not match itself, only the 8
    // did, yet it is drawn active because the look applies to the whole row.
    EXPECT_EQ(list->rows()[0]->pictures()[0], "raffle_ticket_symbols/symbol_5_active");
}

// --- The winner list ------------------------------------------------------------------

TEST_F(ClassicRaffleTest, XmasWinnersByHitsWithTheirDrawnNumbersGreen) {
    // The weaker winner is sent first, so the list has to reorder them. "Two" hits 17 and 5,
    // "Three" hits 17, 30 and 41. The first one's numbers are also unsorted, which the check for a
    // leading 1 relies on.
    start("xmas18", true, json::array(),
          json::array({winner({48, 3, 1, 17, 5, 6}, "Two"), winner({3, 17, 22, 30, 41, 48}, "Three")}),
          json::array({17, 30, 41, 5, 9, 12}));
    auto list = make<WinnerListBox>("yesterday");
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->rows()[0]->name(), "Three") << "three hits before two";
    const auto& values = list->rows()[0]->values();
    std::vector<std::string> texts, colours;
    for (const auto& v : values) {
        texts.push_back(v.text);
        colours.push_back(v.colour);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "17", "22", "30", "41", "48"}));
    EXPECT_EQ(colours, (std::vector<std::string>{"a7a6a6", "00b160", "a7a6a6", "00b160", "00b160", "a7a6a6"}));
    EXPECT_EQ(list->rows()[1]->values()[0].text, "1") << "ascending";
    // The drawn numbers stay in the order they were drawn, unlike a winner's own numbers, which
    // are sorted.
    EXPECT_EQ(list->slotTexts(), (std::vector<std::string>{"17", "30", "41", "5", "9", "12"}));
    const auto& record = calendar->getBroadcast("yesterday")->winner;
    // Sorting writes a hit count into each record, so the list must work on its own copy of the
    // manager's data.
    EXPECT_FALSE((*record)[0].contains("winNumberCount")) << "the manager's records stay as sent";

    json sorted = json::array({winner({1, 2, 3, 4, 5, 6}), winner({17, 30, 41, 5, 1, 2})});
    // Sorts in place, most hits first, and leaves the count in each record. The first winner hits
    // only 5, the second 17, 30, 41 and 5, so they change places with counts 4 and 1.
    WinnerListBox::sortWinners(sorted, json::array({17, 30, 41, 5, 9, 12}));
    EXPECT_EQ(sorted[0]["winNumberCount"], 4);
    EXPECT_EQ(sorted[1]["winNumberCount"], 1);
}

TEST_F(ClassicRaffleTest, AWinnersNumberWrittenAsTextShowsOnlyWhenAPlayerCanReadIt) {
    struct Row {
        const char* sent;
        const char* shown;
    } rows[] = {{"17", "17"}, {"1e+300", ""}, {"1234567890123456", ""}, {"123456789", ""}};
    // Numbers may arrive as text. A short one is shown as it is. An exponent form, 16 digits or 9
    // digits leave the text empty, but the value keeps its place in the row, so the row still has
    // one entry.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sent);
        start("xmas18", true, json::array(), json::array({winner({row.sent})}), json::array({17}));
        auto list = make<WinnerListBox>("yesterday");
        ASSERT_EQ(list->rows().size(), 1u);
        ASSERT_EQ(list->rows()[0]->values().size(), 1u);
        EXPECT_EQ(list->rows()[0]->values()[0].text, row.shown);
    }
}

// Of a long winner list a player sees a few rows: only their avatars are
// fetched, each address once, and scrolling back fetches nothing again.
TEST_F(ClassicRaffleTest, OnlyTheWinnersInSightFetchTheirAvatarsEachOnce) {
    json many = json::array();
    for (int i = 0; i < 600; ++i) {
        // Every winner has the same numbers, so hits do not tell them apart. The name and the
        // avatar address come from the index: rows 0, 10, 20 and so on share one address, the
        // others have their own.
        json w = winner({3, 17, 22, 30, 41, 48}, "W" + std::to_string(i));
        // Every tenth winner shares the first one's picture.
        w["avatarData"]["avatarUrl"] = "https://127.0.0.1/" + std::to_string(i % 10 == 0 ? 0 : i) + ".png";
        many.push_back(std::move(w));
    }
    start("halloween19", true, json::array(), many);
    auto list = make<WinnerListBox>("yesterday");
    ASSERT_EQ(list->rows().size(), 600u);
    engine::runtime().advance(300);
    // Collects the distinct addresses of all requests so far, not just those of the rows now in
    // the frame. When its size equals the number of requests, no address was asked for twice.
    const auto inSight = [&] {
        std::set<std::string> urls;
        for (const auto& r : pictures.requests) urls.insert(r.url);
        return urls;
    };
    const auto first = pictures.requests.size();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, 20u) << "the rows in the list's frame, not all 600";
    EXPECT_EQ(inSight().size(), first) << "each address asked once";

    const auto& view = *list->list();
    // A jump with no duration goes straight to the end, so the rows between are never in the frame
    // and must not be fetched.
    list->list()->scrollToPosition({.y = view.height() - view.scrollHeight(), .timeMs = 0});
    engine::runtime().advance(300);
    const auto atEnd = pictures.requests.size();
    EXPECT_GT(atEnd, first);
    // Two stops, at the top and at the end, each of fewer than 20 requests, stay below 40.
    EXPECT_LT(atEnd, 40u);
    list->list()->scrollToPosition({.y = 0, .timeMs = 0});
    engine::runtime().advance(300);
    EXPECT_EQ(pictures.requests.size(), atEnd) << "rows seen before keep their pictures";
    EXPECT_TRUE(list->rows()[0]->avatarSlot()->numChildren() > 0);
    EXPECT_FALSE(list->rows()[300]) << "a row never in sight is not made";
    EXPECT_EQ(list->avatars()->requested(), inSight().size()) << "an address once, however often its row came back";
}

TEST_F(ClassicRaffleTest, TheDrawnSectionAndTheListAreaByThemeAndVideo) {
    struct Case {
        const char* theme;
        bool video;
        double top, height;  // below the background's top edge
    };
    // Top and height add up to 242 in each case, so the list's lower edge stays put: 134 + 108,
    // 154 + 88, 115 + 127. In halloween19 the video link pushes the top down by 20 and the list
    // gives up that height.
    for (const auto& c : std::vector<Case>{{"halloween19", false, 134, 108},
                                           {"halloween19", true, 154, 88},
                                           {"summer19", true, 154, 88},
                                           {"xmas18", true, 115, 127}}) {
        SCOPED_TRACE(std::string(c.theme) + (c.video ? " video" : ""));
        start(c.theme, true, json::array(), json::array(), json::array({"0123", "45"}), c.video);
        auto list = make<WinnerListBox>("yesterday");
        EXPECT_TRUE(list->rows().empty()) << "an ended draw without winners";
        EXPECT_FALSE(list->hasPreDraw());
        EXPECT_EQ(static_cast<bool>(list->videoLink()), c.video);
        // The first child is the background, centred on the box's origin, so its top edge is minus
        // half its height. The list's y is its centre as well, hence the half height taken off in
        // the next check.
        const double bgTop = -list->view()->child(0)->height() / 2;
        EXPECT_DOUBLE_EQ(list->list()->y() - list->list()->height() / 2, bgTop + c.top);
        EXPECT_DOUBLE_EQ(list->list()->height(), c.height);
        if (c.video) {
            list->videoLink()->deliverTap(engine::TapEvent{});
            EXPECT_EQ(host->shown.back(), (std::pair<std::string, json>{"videostream", {{"broadcast", "yesterday"}}}));
        }
    }
    start("halloween19", true, json::array(), json::array(), json::array({"0123", "45"}));
    auto list = make<WinnerListBox>("yesterday");
    // There are five boards whatever the server sends. The two entries fill the first two, with
    // one symbol per character: four for "0123" and two for "45".
    ASSERT_EQ(list->symbolBoards().size(), 5u);
    EXPECT_EQ(list->symbolBoards()[0]->size(), 4u);
    EXPECT_EQ(list->symbolBoards()[1]->size(), 2u);
    EXPECT_EQ(list->symbolBoards()[2]->size(), 0u) << "a missing entry gives an empty board";
    start("summer19", true, json::array(), json::array(), json::array({"12345"}));
    list = make<WinnerListBox>("yesterday");
    ASSERT_EQ(list->flipBoards().size(), 5u);
    // Tiles count from 1, so tile 5 shows the fifth character of "12345". It is still blank when
    // the list is built, and a board without an entry stays blank after the flipping is over.
    EXPECT_FALSE(list->flipBoards()[0]->tileAt(5)->digit());
    engine::runtime().advance(1000);
    EXPECT_EQ(list->flipBoards()[0]->tileAt(5)->digit(), 5) << "flipped digit by digit";
    EXPECT_FALSE(list->flipBoards()[1]->tileAt(1)->digit());
}

TEST_F(ClassicRaffleTest, ADrawToComeShowsItsPrizeAndALatePictureChangesNothing) {
    struct Case {
        const char* theme;
        const char* slug;
        bool prizes;
        std::string path;
    };
    // The general prize picture appears only where prizes are allowed, otherwise the chips. In
    // xmas18 a draw already running today still shows its prize, matching the ticket sale that
    // stays open there.
    for (const auto& c : std::vector<Case>{{"halloween19", "tomorrow", true, "events/dbc-halloween19/prizes/prize_default.png"},
                                           {"summer19", "tomorrow", false, "events/dbc-summer19/prizes/prize_chips.png"},
                                           {"xmas18", "today", false, "events/dbc-xmas18/prizes/prize_chips.png"}}) {
        SCOPED_TRACE(c.path);
        // Set before the list is made, because the list picks its picture as it is built.
        dataManager->setAdditionalConfig({{"prizesAllowed", c.prizes}});
        start(c.theme);
        auto list = make<WinnerListBox>(c.slug);
        ASSERT_TRUE(list->hasPreDraw());
        EXPECT_EQ(list->prize()->url(), c.path);
        EXPECT_TRUE(list->spinner()->parent());
        engine::runtime().advance(300);
        EXPECT_FALSE(list->spinner()) << "the spinner goes on arrival";
    }
    start("halloween19", true);
    EXPECT_FALSE(make<WinnerListBox>("today")->hasPreDraw()) << "a running draw shows its results";
    // The page picks another date while the picture loads.
    openPage({{"broadcast", "tomorrow"}});
    // Keeps the replaced box alive, so its picture and spinner can be examined after the page has
    // let go of it.
    auto first = winners();
    const auto picture = first->prize();
    // The clock has not moved since the page opened, so the picture is still loading when its box
    // is replaced. The later advance is long enough for it to arrive, as in the cases above.
    page()->tapBadge(1);
    engine::runtime().advance(300);
    EXPECT_FALSE(picture->isLoaded()) << "dropped with its box";
    EXPECT_TRUE(first->spinner()) << "nothing happens to the old box";
}

TEST_F(ClassicRaffleTest, ADrawToComeTellsTheTimeOfDayItBeginsNotACountdown) {
    // Fixes the zone so that the expected clock times do not depend on the machine running the
    // test.
    engine::setTimeZone("UTC");
    constexpr std::int64_t kMidnight = 1797379200;  // 16 December 2026, 00:00 UTC
    // Midnight is the edge case: it must read 00:00 of the new day and not 24:00. The second start
    // adds 20 hours and 30 minutes to it.
    for (const auto& [start, clock] : std::vector<std::pair<std::int64_t, std::string>>{
             {kMidnight, " 00:00"}, {kMidnight + 20 * 3600 + 30 * 60, " 20:30"}}) {
        const std::string text = dbc::classic::startText(start);
        EXPECT_TRUE(text.ends_with(clock)) << text;
        EXPECT_NE(text.find("2026"), std::string::npos) << text;
        EXPECT_EQ(text.find("24:"), std::string::npos) << text;
    }
}

// --- The introduction -------------------------------------------------------------------

TEST_F(ClassicRaffleTest, TheIntroductionStoresOneFlagForEveryThemeOnlyWhenUnderstood) {
    // Builds the introduction through the registry but does not store it in the fixture, so
    // TearDown does not destroy it. The result is null if the module makes another type.
    const auto intro = [this] {
        const auto make =
            dbc::calendarModules().find<dbc::modules::SubViewMake>("overlays.raffle.theme.info.RaffleInfoOverlayClass");
        return std::dynamic_pointer_cast<dbc::classic::RaffleInfoOverlay>(make(host, json::object()));
    };
    start("summer19");
    // Null clears the stored flag so that this counts as a first start. The key carries the xmas18
    // name although summer19 is running, because the themes share it.
    dataManager->setLocalConfigValue("xmas18_first_start_raffle", json());
    auto shown = intro();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->box(0)->isVisible());
    // The parts appear one after another: the first box by 50 ms, the third by 350 ms, the button
    // by 400 ms. Each check also confirms that the next part is still hidden, so the advances must
    // keep their sizes and order.
    engine::runtime().advance(50);
    EXPECT_TRUE(shown->box(0)->isVisible());
    EXPECT_FALSE(shown->box(2)->isVisible());
    engine::runtime().advance(300);
    EXPECT_TRUE(shown->box(2)->isVisible());
    EXPECT_FALSE(shown->button()->isVisible());
    engine::runtime().advance(50);
    EXPECT_TRUE(shown->button()->isVisible());
    shown->destroy();
    // Closing the introduction without confirming it leaves the flag unset, so the player will see
    // it again.
    EXPECT_TRUE(calendar->isFirstStart("raffle")) << "leaving stores nothing";

    start("halloween19");
    for (const bool prizes : {false, true}) {
        dataManager->setAdditionalConfig({{"prizesAllowed", prizes}});
        shown = intro();
        EXPECT_EQ(shown->prizePicture(), prizes ? "fg_raffle_prize" : "fg_raffle_chips");
    }
    // Confirming does two things: it stores the shared flag, here from halloween19 under the
    // xmas18 key, and it asks the host for the raffle page with empty parameters.
    shown->understood();
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas18_first_start_raffle"), json(true));
    EXPECT_EQ(host->shown.back(), (std::pair<std::string, json>{"raffle", json::object()}));
    start("xmas18");
    EXPECT_FALSE(calendar->isFirstStart("raffle")) << "one flag for the three themes";
}

}  // namespace
