// The raffle pages through the calendar overlay on the virtual clock: the
// overview with its date strip and boxes, buying a ticket at the test
// server, the prizes page, the video box and the live view.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/WebView.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/help/theme/HelpOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/prizes/theme/PrizesOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleListBox.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/VideoStreamOverlayClass.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Every picture under group, at any depth.
void picturesOf(const engine::Group& group, std::vector<std::string>& files) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        const auto* child = group.child(i).get();
        // Two separate checks rather than an else: a child that is a picture and a group at once
        // would be listed and searched as well.
        if (const auto* image = dynamic_cast<const engine::Image*>(child)) files.push_back(image->file());
        if (const auto* inner = dynamic_cast<const engine::Group*>(child)) picturesOf(*inner, files);
    }
}

// Matches a part of the file path and looks at hidden pictures too, so a hit means that the
// picture is in the tree, not that it can be seen.
bool showsPicture(const engine::Group& group, const std::string& part) {
    std::vector<std::string> files;
    picturesOf(group, files);
    for (const auto& file : files) {
        if (file.find(part) != std::string::npos) return true;
    }
    return false;
}

using namespace dbctest;

// The present for these tests, in server time. The default broadcasts are placed around it: one
// ended at 1200, one runs from 49500 to 52000, one starts at 61000.
constexpr std::int64_t kViewNow = 50000;
constexpr const char* kStream = "https://127.0.0.1/dbc/live.html";

// In the full state the drawn symbols lie under output, while a push through updateBroadcast
// carries drawn at the top level. A test must use the form that fits the way it sends them.
json viewBroadcast(const std::string& slug, std::int64_t prestart, std::int64_t start, std::int64_t end,
               bool showVideo = true, json drawn = json::array()) {
    return {{"slug", slug}, {"prestart", prestart}, {"start", start}, {"end", end}, {"showVideo", showVideo},
            {"stream_url", kStream}, {"output", {{"drawn", std::move(drawn)}}}};
}

json ticket(const std::string& slug, json numbers) {
    return {{"broadcast", slug}, {"config", std::move(numbers)}, {"status", "active"}};
}

class CalendarRaffleViewTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        const auto res = dataDir() / "resources";
        const auto lotterie = res / "assets/res/dbcspring/lotterie";
        // These pictures get real sizes because the tests measure or tap what is built from them:
        // badges, boxes, ticket slots and the video screen.
        for (const auto& [name, w, h] : std::vector<std::tuple<std::string, int, int>>{
                 {"lottery_main/navi_new_default", 160, 66}, {"lottery_main/navi_new_active", 160, 66},
                 {"lottery_main/bg_lottery", 200, 260}, {"lottery_main/bg_winner", 180, 260},
                 {"lottery_main/ticket_slot_main", 80, 30}, {"lottery_main/ticket_old", 80, 30},
                 {"lottery_main/ticket_active", 80, 30}, {"lottery_video_raffle/video-screen-de", 224, 126},
                 {"prizes_small/bike", 40, 40}}) {
            auto png = engine::encodePng(*engine::Picture::create(w, h));
            ASSERT_TRUE(png);
            const auto file = lotterie / (name + ".png");
            // The names contain a subfolder, so each file's own parent folder has to be made
            // before it is written.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << *png;
        }
        engine::files().setResourceDir(res);
        calendar->setFirstStart("calendar", false);
    }
    void TearDown() override {
        if (overlay) overlay->destroy();
        CalendarTest::TearDown();
    }
    // past ended long ago, live runs now, future lies ahead.
    void state(bool liveVideo = true, double stars = 10, json broadcasts = json()) {
        // The time is set before the data, so that the broadcasts are judged against 50000 as soon
        // as they arrive.
        dataManager->setServerTime(kViewNow);
        json s = smallState("spring", stars);
        // Only null picks the three default broadcasts. An empty array is not null and gives a
        // calendar without any, which the test of the empty strip relies on.
        s["broadcasts"] = broadcasts.is_null()
                              ? json::array({viewBroadcast("past", 1000, 1100, 1200, true, json::array({"1200"})),
                                             viewBroadcast("live", 49000, 49500, 52000, liveVideo),
                                             viewBroadcast("future", 60000, 61000, 62000)})
                              : broadcasts;
        // The first ticket of the past broadcast misses its drawing 1200 and the second meets it
        // fully, so a sorted result list must turn the two around.
        s["raffles"] = json::array({ticket("past", {3, 3, 3, 3}), ticket("past", {1, 2, 0, 0}),
                                    ticket("future", {4, 4, 4, 4}), ticket("live", {4, 4, 0, 1})});
        // A ticket costs 5 stars for future and live. The past broadcast has no entry, and the
        // buying tests count on a price of 0 for it.
        s["raffleConfig"] = {{"future", {{"prize", 5}, {"prizes", json::array({{{"slug", "bike"}, {"title", "Bike"}}})}}},
                             {"live", {{"prize", 5}}}};
        calendar->setData(answer(s)["daily-bonus-calendar"]);
    }
    void open(const std::string& option, json params = json::object()) {
        if (overlay) overlay->destroy();
        overlay = std::make_shared<dbc::CalendarOverlay>();
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", std::move(params)}});
    }
    template <class View>
    std::shared_ptr<View> page() const {
        // Null when another page is shown, which is how tests notice that a page has been
        // replaced.
        return std::dynamic_pointer_cast<View>(overlay->subView());
    }
    std::shared_ptr<dbc::RaffleOverlay> raffle() const { return page<dbc::RaffleOverlay>(); }
    template <class Box>
    static std::shared_ptr<Box> box(const dbc::RaffleBox& b) {
        // The owner's type is not checked: a wrong Box compiles and leads to undefined behaviour.
        // Compare the box's module name first when it isn't certain which one stands there.
        return std::static_pointer_cast<Box>(b.owner);
    }
    static double contentX(const dbc::RaffleOverlay& view) { return view.scrollView()->contentPosition().x; }
    // k counts from 1 like currentBroadcastId(), hence the k - 1. The result is the content
    // position that puts badge k in the middle of the strip. The badge must have been made, as
    // this reads its view.
    static double centredX(const dbc::RaffleOverlay& view, std::size_t k) {
        return -view.badges()[k - 1]->view()->x() + dbc::RaffleOverlay::kStripWidth / 2;
    }

    std::shared_ptr<dbc::CalendarOverlay> overlay;
};

TEST_F(CalendarRaffleViewTest, OpensOnTheNextBroadcastOrHandsARunningOneWithVideoToTheLiveView) {
    state(true);
    open("raffle");
    auto view = raffle();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->handsOver());
    EXPECT_TRUE(view->badges().empty()) << "nothing is built before the hand-over";
    EXPECT_FALSE(view->leftBox().view);
    // The hand-over comes after 100 ms: at 99 the raffle page is still there, at 101 the live view
    // has taken its place.
    engine::runtime().advance(99);
    EXPECT_TRUE(raffle());
    engine::runtime().advance(2);
    auto live = page<dbc::VideoStreamOverlay>();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->slug(), "live");

    struct Case {
        bool video;
        json params;
        std::size_t selected;
        std::string left, right;
    };
    // The selected number counts from 1. A running broadcast without video, or one opened with
    // skipAutoVideoStart, stays on the raffle page; an unknown slug falls back to the first
    // broadcast. The last two rows show that naming another broadcast also prevents the hand-over
    // to the live one.
    for (const auto& c : std::vector<Case>{
             {false, json::object(), 2, "overlays.raffle.VideoClass", "overlays.raffle.SmallRaffleListClass"},
             {true, {{"broadcast", "live"}, {"skipAutoVideoStart", true}}, 2, "overlays.raffle.VideoClass",
              "overlays.raffle.SmallRaffleListClass"},
             {true, {{"broadcast", "nope"}}, 1, "overlays.raffle.RaffleListBox", "overlays.raffle.WinnerListBox"},
             {true, {{"broadcast", "future"}}, 3, "overlays.raffle.VideoClass",
              "overlays.raffle.SmallRaffleListClass"}}) {
        SCOPED_TRACE(c.params.dump());
        state(c.video);
        open("raffle", c.params);
        // Longer than the 100 ms of the hand-over, so a page that wrongly planned one would be
        // gone by now.
        engine::runtime().advance(200);
        view = raffle();
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->handsOver());
        EXPECT_EQ(view->badges().size(), 3u);
        EXPECT_EQ(view->currentBroadcastId(), c.selected);
        EXPECT_EQ(view->leftBox().module, c.left);
        EXPECT_EQ(view->rightBox().module, c.right);
        EXPECT_DOUBLE_EQ(view->leftBox().view->x(), -75);
        EXPECT_DOUBLE_EQ(view->rightBox().view->x(), 140);
    }
    // The running broadcast's video box embeds the stream, its list has no buy button.
    state(false);
    open("raffle");
    // The web view is made half a second after the box, so the clock must pass that before it is
    // looked for.
    engine::runtime().advance(600);
    view = raffle();
    auto video = box<dbc::VideoClass>(view->leftBox());
    ASSERT_TRUE(video->frame());
    ASSERT_TRUE(video->frame()->webView());
    EXPECT_EQ(video->frame()->webView()->url(), kStream);
    EXPECT_FALSE(box<dbc::SmallRaffleList>(view->rightBox())->buyButton());
}

// A strip of thousands of broadcasts makes only the badges near it; the
// chosen one is centred, active and taps through the hit test.
TEST_F(CalendarRaffleViewTest, ALongDateStripMakesOnlyTheBadgesNearIt) {
    constexpr std::size_t kBroadcasts = 3000;
    json broadcasts = json::array();
    for (std::size_t i = 0; i < kBroadcasts; ++i) {
        // The broadcasts lie 10 s apart, and the last one ends at 1002 + 29990 = 30992, well
        // before 50000. None runs, so no hand-over gets in the way.
        const auto at = static_cast<std::int64_t>(i) * 10;
        broadcasts.push_back(viewBroadcast("b" + std::to_string(i), 1000 + at, 1001 + at, 1002 + at));
    }
    state(true, 10, broadcasts);
    open("raffle", {{"broadcast", "b2500"}});
    auto view = raffle();
    ASSERT_TRUE(view);
    const auto& badges = view->badges();
    ASSERT_EQ(badges.size(), kBroadcasts);
    // Entries of badges that are not made are null, so the vector keeps its full length while only
    // a few objects exist.
    const auto made = [&badges] { return std::count_if(badges.begin(), badges.end(), [](const auto& b) { return b != nullptr; }); };
    EXPECT_LT(made(), 60);
    ASSERT_TRUE(badges[2500]);
    // Index 2500 is broadcast number 2501, as the ids count from 1.
    EXPECT_EQ(view->currentBroadcastId(), 2501u);
    EXPECT_DOUBLE_EQ(contentX(*view), centredX(*view, 2501)) << "centred at once with a slug";
    EXPECT_EQ(badges[2500]->bgActive()->alpha(), 1);
    EXPECT_FALSE(badges.front());
    ASSERT_TRUE(badges[2501]);
    // The neighbour must be made already and lie within reach on the strip, otherwise this tap has
    // nothing to meet.
    engine::input::tap(*badges[2501]->view());
    EXPECT_EQ(view->currentBroadcastId(), 2502u);
    engine::runtime().advance(1000);
    // After the strip has moved on by one badge, the number made must still be within the bound.
    EXPECT_LT(made(), 60);
    EXPECT_EQ(badges[2501]->bgActive()->alpha(), 1);
}

TEST_F(CalendarRaffleViewTest, TappingADateRebuildsTheBoxesAndCentresItsBadge) {
    state();
    open("raffle", {{"broadcast", "future"}});
    auto view = raffle();
    ASSERT_TRUE(view);
    EXPECT_DOUBLE_EQ(contentX(*view), centredX(*view, 3)) << "centred at once with a slug";
    // A weak pointer, so that the test itself doesn't keep the old box alive.
    std::weak_ptr<engine::Group> firstLeft = view->leftBox().view;

    view->tapBadge(1);
    EXPECT_EQ(view->leftBox().module, "overlays.raffle.RaffleListBox");
    EXPECT_EQ(view->rightBox().module, "overlays.raffle.WinnerListBox");
    // Either is fine: the box may be freed at once, or still be held somewhere but be out of the
    // scene.
    EXPECT_TRUE(firstLeft.expired() || firstLeft.lock()->isRemoved()) << "the old box is gone";
    EXPECT_EQ(view->badges()[0]->bgActive()->alpha(), 1);
    EXPECT_EQ(view->badges()[2]->bgActive()->alpha(), 0);
    auto results = box<dbc::RaffleListBox>(view->leftBox());
    // The large list adds six empty slots after the tickets, where the small list adds five.
    ASSERT_EQ(results->boxTickets().size(), 2u + 6u);
    EXPECT_EQ(results->boxTickets()[0]->backgroundName(), "ticket_active") << "the full match comes first";
    EXPECT_EQ(results->boxTickets()[0]->markName(), "ico_check");
    EXPECT_EQ(results->boxTickets()[1]->markName(), "ico_x");
    // Slots fill row by row: 0 on the left, 1 on the right, and 2 begins the next row. Rows lie 5
    // closer together than a slot is high, so they overlap slightly.
    EXPECT_LT(results->boxTickets()[0]->view()->x(), results->boxTickets()[1]->view()->x()) << "two columns";
    const double ticketHeight = results->boxTickets()[0]->background()->height();
    EXPECT_DOUBLE_EQ(results->boxTickets()[2]->view()->y(), results->boxTickets()[0]->view()->y() + ticketHeight - 5);

    engine::runtime().advance(99);
    EXPECT_DOUBLE_EQ(contentX(*view), centredX(*view, 3)) << "the strip waits 100 ms";
    // Covers what is left of the 100 ms wait and the strip's glide to the badge.
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(contentX(*view), centredX(*view, 1));
    EXPECT_TRUE(view->hasFrameListener());
    EXPECT_DOUBLE_EQ(view->badges()[0]->view()->alpha(), 1);
    EXPECT_DOUBLE_EQ(view->badges()[0]->view()->xScale(), 1);
    // With badge 1 in the middle, the x of badge 3 is taken as its distance from there. The two
    // formulas hold only where neither value reaches its limit of 0 or 1.
    const double far = view->badges()[2]->view()->x();
    EXPECT_NEAR(view->badges()[2]->view()->xScale(), 1.8 - far / 120, 1e-9) << "badges away from the middle shrink";
    EXPECT_NEAR(view->badges()[2]->view()->alpha(), 1.5 - far / 120, 1e-9);

    view->tapBadge(3);
    EXPECT_EQ(view->leftBox().module, "overlays.raffle.VideoClass");
    auto video = box<dbc::VideoClass>(view->leftBox());
    EXPECT_TRUE(video->announcement()) << "a broadcast ahead is announced";
    EXPECT_FALSE(video->frame());
    EXPECT_TRUE(box<dbc::SmallRaffleList>(view->rightBox())->buyButton());

    // The broadcast starts while selected: its boxes stay as they were.
    dataManager->setServerTime(61500);
    // The server time is now past the start at 61000. The same box object and the buy button must
    // remain, because boxes are rebuilt by choosing a date and not by the passing of time.
    engine::runtime().advance(1000);
    EXPECT_EQ(box<dbc::VideoClass>(view->leftBox()), video);
    EXPECT_TRUE(box<dbc::SmallRaffleList>(view->rightBox())->buyButton());
}

TEST_F(CalendarRaffleViewTest, AnEndedBroadcastsTicketsShowTheirResultsAndAnIncompleteDrawingAsLost) {
    struct Case {
        json drawn, tickets;
        std::vector<std::string> backgrounds;
    };
    // In the second row 1,2 matches two symbols, which would win in a complete drawing, but the
    // broadcast ended with only two drawn and the ticket counts as lost. In the third, 1,3,0,1
    // shares three symbols with 1300 and moves ahead of 1,2,0,0, which shares one.
    for (const auto& c : std::vector<Case>{
             {json::array({"1200"}), json::array(), {"ticket_slot_main"}},
             {json::array({"12"}), json::array({ticket("past", {1, 2, 0, 0})}), {"ticket_old", "ticket_slot_main"}},
             {json::array({"1300"}), json::array({ticket("past", {1, 2, 0, 0}), ticket("past", {1, 3, 0, 1})}),
              {"ticket_active", "ticket_old", "ticket_slot_main"}}}) {
        SCOPED_TRACE(c.drawn.dump() + c.tickets.dump());
        // Sets the time as well. Its broadcasts and tickets are then replaced by the setData
        // below.
        state();
        json s = smallState("spring", 10);
        s["broadcasts"] = json::array({viewBroadcast("past", 1000, 1100, 1200, true, c.drawn)});
        s["raffles"] = c.tickets;
        calendar->setData(answer(s)["daily-bonus-calendar"]);
        open("raffle", {{"broadcast", "past"}});
        auto list = box<dbc::RaffleListBox>(raffle()->leftBox());
        ASSERT_TRUE(list);
        ASSERT_EQ(list->boxTickets().size(), c.tickets.size() + 6);
        for (std::size_t i = 0; i < list->boxTickets().size(); ++i) {
            // The last name in the list stands for the remaining slots too: with two names, slots
            // 1 to 6 are compared with the second.
            const auto& expected = c.backgrounds[std::min(i, c.backgrounds.size() - 1)];
            EXPECT_EQ(list->boxTickets()[i]->backgroundName(), expected) << i;
        }
        if (!c.tickets.empty()) {
            EXPECT_FALSE(list->boxTickets()[0]->markName().empty()) << "results carry a mark";
        }
    }
}

TEST_F(CalendarRaffleViewTest, OneBroadcastIsCentredAndNoneLeavesAnEmptyStrip) {
    state(true, 10, json::array({viewBroadcast("future", 60000, 61000, 62000)}));
    open("raffle");
    auto view = raffle();
    ASSERT_EQ(view->badges().size(), 1u);
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(contentX(*view), centredX(*view, 1));
    EXPECT_DOUBLE_EQ(view->badges()[0]->view()->alpha(), 1);

    state(true, 10, json::array());
    // Alerts from earlier pages stay in this list, so only the difference counts.
    const auto alerts = engine::platform::alerts().shown().size();
    open("raffle");
    view = raffle();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->scrollView());
    EXPECT_TRUE(view->badges().empty());
    ASSERT_EQ(engine::platform::alerts().shown().size(), alerts + 1) << "the empty page is explained";
    EXPECT_EQ(engine::platform::alerts().shown().back().title, "|connection.server_error|");
    EXPECT_FALSE(view->leftBox().view);
    // The wait for the frame listener is long over, and with no badges there is nothing for it to
    // fade or shrink.
    engine::runtime().advance(200);
    EXPECT_FALSE(view->hasFrameListener());
}

TEST_F(CalendarRaffleViewTest, AViewGoneWithinTheDelayRegistersNoFrameListener) {
    state();
    open("raffle", {{"broadcast", "past"}});
    // Keeps the view alive after the overlay has let it go, so that it can still be asked about
    // its listener.
    auto early = raffle();
    // Closes the page halfway through the 100 ms wait. The delayed step must then not run on a
    // destroyed view.
    engine::runtime().advance(50);
    overlay->closeOverlay();
    engine::runtime().advance(200);
    EXPECT_FALSE(early->hasFrameListener());

    open("raffle", {{"broadcast", "past"}});
    auto late = raffle();
    engine::runtime().advance(150);
    EXPECT_TRUE(late->hasFrameListener());
    overlay->closeOverlay();
    // Checked without moving the clock: closing has to remove the listener at once, not on the
    // next frame.
    EXPECT_FALSE(late->hasFrameListener());
}

TEST_F(CalendarRaffleViewTest, BadgesFadeAndShrinkWithTheirDistanceFromTheMiddle) {
    struct Case {
        double d, alpha, scale;
    };
    // Alpha is 1.5 - d / 120 and scale 1.8 - d / 120, both kept between 0 and 1. At 120 that gives
    // 0.5 and 0.8; at 60 both are cut to 1; at 300 both would be negative and become 0.
    for (const auto& c : std::vector<Case>{{0, 1, 1}, {60, 1, 1}, {120, 0.5, 0.8}, {180, 0, 0.3}, {300, 0, 0}}) {
        EXPECT_NEAR(dbc::RaffleOverlay::badgeAlpha(c.d), c.alpha, 1e-9) << c.d;
        EXPECT_NEAR(dbc::RaffleOverlay::badgeScale(c.d), c.scale, 1e-9) << c.d;
    }
}

// --- Buying a ticket --------------------------------------------------------------

class CalendarBuyTicketTest : public CalendarRaffleViewTest {
protected:
    std::shared_ptr<dbc::BuyTicketOverlay> buy(const std::string& slug = "future") {
        open("buyraffleticket", {{"broadcast", slug}});
        return page<dbc::BuyTicketOverlay>();
    }
    // Goes straight to the button without a hit test, so it works whatever lies on top and
    // wherever the popup stands.
    static void tapYes(const dbc::BuyTicketOverlay& view) { view.yesButton()->view()->deliverTap(engine::TapEvent{}); }
    // The answer's state: the player's new ticket and the price paid.
    json booked(double stars) {
        // Only the future broadcast is in this state, so once the answer is taken over, that one
        // is number 1 and no longer number 3.
        json s = smallState("spring", stars);
        s["broadcasts"] = json::array({viewBroadcast("future", 60000, 61000, 62000)});
        s["raffles"] = json::array({ticket("future", {4, 4, 4, 4}), ticket("future", {5, 6, 7, 8})});
        return answer(s);
    }
};

TEST_F(CalendarBuyTicketTest, ABalanceNotAboveThePriceIsNotEnoughAndOneAboveBooks) {
    struct Case {
        std::string slug;
        double stars;
        bool books;
    };
    // The balance has to be greater than the price, not equal to it: 5 stars don't buy a ticket
    // for 5, 6 do. The same holds for the free ticket of past, which needs at least 1 star.
    for (const auto& c : std::vector<Case>{{"future", 5, false}, {"future", 6, true}, {"past", 0, false},
                                           {"past", 1, true}}) {
        SCOPED_TRACE(c.slug + " " + std::to_string(c.stars));
        state(true, c.stars);
        // Set even for the rows that must not book, so that a request sent by mistake would be
        // answered and counted.
        server().setReply(kBook, booked(c.stars - 1));
        const auto before = server().requests(kBook).size();
        auto view = buy(c.slug);
        ASSERT_TRUE(view);
        EXPECT_FALSE(overlay->buttonsShown()) << "the host hides its buttons";
        tapYes(*view);
        if (!c.books) {
            ASSERT_TRUE(view->layer());
            EXPECT_NE(view->layer()->titleText()->text().find("not_enough_stars_raffle"), std::string::npos);
            // Gives a request time to show up before the count is compared.
            engine::runtime().advance(500);
            EXPECT_EQ(server().requests(kBook).size(), before) << "nothing is sent";
            view->layer()->confirmButton()->view()->deliverTap(engine::TapEvent{});
            auto back = raffle();
            ASSERT_TRUE(back);
            EXPECT_EQ(back->params()["broadcast"], c.slug);
            continue;
        }
        // The answer comes from a real server outside the virtual clock, so it is awaited first;
        // then the clock runs until the page has changed.
        ASSERT_TRUE(waitForAnswersOf(kBook, before + 1));
        ASSERT_TRUE(engine::runtime().runUntil([&] { return raffle() != nullptr; }, 5000));
        const auto body = bodyOf(kBook, before);
        EXPECT_EQ(body["source"], "broadcast");
        EXPECT_EQ(body["broadcast"], c.slug);
        // A ticket bought here belongs to no calendar day and has no chosen numbers, which is sent
        // as -1 and an empty list.
        EXPECT_EQ(body["day"], -1);
        EXPECT_EQ(body["numbers"], json::array());
        EXPECT_EQ(body["fromPlusReward"], false);
    }
    // Back on the date with the new ticket in the small list.
    auto back = raffle();
    // The page keeps the slug it was opened with, even though the booked state no longer contains
    // this broadcast.
    EXPECT_EQ(back->params()["broadcast"], "past");
}

// The popup lies over the factory panel beside it: its date badge stays
// inside the popup, in its left half beside the ticket, whatever its size.
TEST_F(CalendarBuyTicketTest, TheDateBadgeStandsInsideThePopupBesideTheTicket) {
    const auto folder = dataDir() / "resources/assets/res/dbcspring/popup";
    // Two popup sizes, so that a badge placed at a fixed distance that happens to fit one of them
    // is caught by the other.
    for (const auto& [w, h] : {std::pair{680, 440}, std::pair{560, 400}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        for (const auto& [name, pw, ph] : {std::tuple{"bg_medium", w, h}, {"raffle_ticket", 240, 120}}) {
            std::filesystem::create_directories(folder);
            std::ofstream(folder / (std::string(name) + ".png"), std::ios::binary)
                << *engine::encodePng(*engine::Picture::create(pw, ph));
        }
        state(true, 10);
        auto view = buy();
        ASSERT_TRUE(view && view->dateBadge());
        engine::runtime().advance(1000);
        const auto popup = view->bg()->contentBounds();
        // Bounds in the scene's coordinates, so popup and badge can be compared although they may
        // lie in different groups.
        const auto badge = view->dateBadge()->bg()->contentBounds();
        ASSERT_GT(badge.width(), 0);
        EXPECT_GE(badge.xMin, popup.xMin);
        EXPECT_LE(badge.xMax, popup.xMax);
        EXPECT_GE(badge.yMin, popup.yMin);
        EXPECT_LE(badge.yMax, popup.yMax);
        EXPECT_LT(badge.xMax, (popup.xMin + popup.xMax) / 2) << "in the left half, beside the ticket in the middle";
    }
}

TEST_F(CalendarBuyTicketTest, AfterABookingTheRaffleViewShowsTheNewTicketOnThatDate) {
    state(true, 10);
    server().setReply(kBook, booked(5));
    auto view = buy();
    tapYes(*view);
    // The second tap comes while the first booking is still under way and must be ignored.
    tapYes(*view);
    ASSERT_TRUE(waitForAnswersOf(kBook, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return raffle() != nullptr; }, 5000));
    engine::runtime().advance(600);
    EXPECT_EQ(server().requests(kBook).size(), 1u) << "two quick taps book once";
    auto back = raffle();
    // Number 1, because the booked state contains this broadcast alone.
    EXPECT_EQ(back->currentBroadcastId(), 1u);
    EXPECT_DOUBLE_EQ(contentX(*back), centredX(*back, 1));
    auto list = box<dbc::SmallRaffleList>(back->rightBox());
    // The old ticket, the new one and five empty slots. The new ticket follows the old one, at
    // index 1.
    ASSERT_EQ(list->smallListTickets().size(), 2u + 5u);
    EXPECT_EQ(list->smallListTickets()[1]->backgroundName(), "ticket_active");
    EXPECT_EQ(calendar->getStarCount(), 5);
}

TEST_F(CalendarBuyTicketTest, ARefusalShowsItsMessageOverThePageAndAFailureShowsNothing) {
    state(true, 10);
    server().setReply(kBook, answer(json::object(), false, "<b>sold out</b>"));
    auto view = buy();
    tapYes(*view);
    EXPECT_TRUE(view->booking());
    ASSERT_TRUE(waitForAnswersOf(kBook, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return view->layer() != nullptr; }, 5000));
    // A refusal shows only the server's message, without the title that the message about missing
    // stars has.
    EXPECT_FALSE(view->layer()->titleText());
    EXPECT_EQ(view->layer()->text()->text(), "<b>sold out</b>") << "plain text, unchanged";
    // The answered page hides behind its answer and comes back as it was.
    const auto pieces = [&view](bool visible) {
        std::size_t n = 0;
        for (const auto& piece : view->view()->children()) {
            // The comparison adds 1 or 0. The message layer itself is left out, as it is a child
            // of the same view.
            n += piece != view->layer()->view() && piece->isVisible() == visible;
        }
        return n;
    };
    EXPECT_EQ(pieces(true), 0u) << "nothing of the page shows around the message";
    // Remembered while the message is open, to check below that exactly as many pieces come back.
    const std::size_t hidden = pieces(false);
    EXPECT_GT(hidden, 0u);
    // Holds on to the layer, because the tap on its button makes the view drop it.
    const auto layer = view->layer();
    layer->confirmButton()->view()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(page<dbc::BuyTicketOverlay>(), view) << "the page stays";
    std::size_t back = 0;
    // Counts the visible children, the layer included if it were still there. That would make one
    // too many, so this also checks that the message has gone.
    for (const auto& piece : view->view()->children()) back += piece->isVisible();
    EXPECT_EQ(back, hidden) << "every piece the message hid shows again";
    EXPECT_FALSE(view->booking());

    state(true, 10);
    // An empty answer with status 500 is a failure of the connection and not a refusal, so there
    // is no message to show.
    server().setReply(kBook, {{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    view = buy();
    tapYes(*view);
    // The page must leave its booking state after a failure too, otherwise the yes button would
    // stay without effect.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->booking(); }, 8000));
    EXPECT_EQ(page<dbc::BuyTicketOverlay>(), view);
    EXPECT_FALSE(view->layer());
}

// --- Prizes and help ----------------------------------------------------------------

class CalendarPrizesTest : public CalendarRaffleViewTest {
protected:
    void SetUp() override {
        CalendarRaffleViewTest::SetUp();
        // Installed before any page opens, so that the prize pictures are served by the fake and
        // their arrival follows the virtual clock.
        ASSERT_TRUE(pictures.install(fixturesDir()));
        state();
    }
    FakePictures pictures;
};

TEST_F(CalendarPrizesTest, ThePictureFollowsTheRealPrizeSwitchAndTheLocale) {
    struct Case {
        bool prizes;
        std::string locale, path;
        double y;
    };
    // The switch selects the folder, prizes or chips, and with it the position: the prizes picture
    // stands 16 higher. The locale changes only the end of the file name.
    for (const auto& c : std::vector<Case>{{true, "en", "events/dbc-spring/prizes/prizes/prizes_en.png", -16},
                                           {false, "en", "events/dbc-spring/prizes/chips/prizes_en.png", 0},
                                           {true, "de", "events/dbc-spring/prizes/prizes/prizes_de.png", -16}}) {
        SCOPED_TRACE(c.path);
        dataManager->setAdditionalConfig({{"prizesAllowed", c.prizes}});
        dataManager->setLocale(c.locale);
        open("prizes");
        auto view = page<dbc::PrizesOverlay>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->picture()->url(), c.path);
        EXPECT_DOUBLE_EQ(view->picture()->getDisplayGroup()->y(), c.y);
        // Directly after opening the picture is still on its way, so the spinner must be in the
        // scene.
        EXPECT_TRUE(view->spinner()->parent());
        engine::runtime().advance(300);
        EXPECT_TRUE(view->picture()->isLoaded());
        EXPECT_FALSE(view->spinner()->parent()) << "the spinner goes on arrival";
    }
}

// Opened again, the picture is cached and arrives before the view has kept it.
TEST_F(CalendarPrizesTest, ACachedPictureOpenedTwiceTakesTheSpinnerAway) {
    dataManager->setAdditionalConfig({{"prizesAllowed", true}});
    dataManager->setLocale("en");
    pictures.cached.insert("events/dbc-spring/prizes/prizes/prizes_en.png");
    for (int opening = 0; opening < 2; ++opening) {
        open("prizes");
        auto view = page<dbc::PrizesOverlay>();
        ASSERT_TRUE(view);
        // Checked without moving the clock: a cached picture is there as soon as the page has
        // opened, and the spinner must already be gone.
        EXPECT_TRUE(view->picture()->isLoaded());
        EXPECT_FALSE(view->spinner()->parent());
        overlay->closeOverlay();
        engine::runtime().advance(300);
    }
}

TEST_F(CalendarPrizesTest, AFailingPictureKeepsTheSpinnerAndALateOneIsNotShown) {
    dataManager->setAdditionalConfig({{"prizesAllowed", true}});
    dataManager->setLocale("en");
    pictures.failing.insert("events/dbc-spring/prizes/prizes/prizes_en.png");
    open("prizes");
    auto view = page<dbc::PrizesOverlay>();
    // Long enough for a second attempt to be seen in the list of requests.
    engine::runtime().advance(2000);
    EXPECT_TRUE(view->picture()->hasFailed());
    EXPECT_TRUE(view->spinner()->parent());
    std::size_t asked = 0;
    for (const auto& request : pictures.requests) asked += request.url.find("/prizes/") != std::string::npos;
    EXPECT_EQ(asked, 1u) << "no retry";

    pictures.failing.clear();
    open("prizes");
    view = page<dbc::PrizesOverlay>();
    // Closed before the picture arrives. The view is still held here, so a late arrival could
    // reach it and must not be taken.
    overlay->closeOverlay();
    engine::runtime().advance(300);
    EXPECT_FALSE(view->picture()->isLoaded());

    open("help");
    auto help = page<dbc::HelpContent>();
    ASSERT_TRUE(help);
    // The help page has nothing to draw, yet still takes part in the hit test.
    EXPECT_EQ(help->view()->numChildren(), 0u);
    EXPECT_TRUE(help->view()->isHitTestable()) << "it swallows touches";
}

// --- The video box and the live view ------------------------------------------------------

TEST_F(CalendarRaffleViewTest, TheWebViewComesAfterHalfASecondSwitchesFullScreenAndGoesWithItsView) {
    state();
    open("videostream", {{"broadcast", "live"}});
    auto live = page<dbc::VideoStreamOverlay>();
    ASSERT_TRUE(live);
    // The web view is made only after 500 ms, and until then there is nothing to enlarge, so the
    // state must stay as it was.
    live->frame()->toggleFullScreen();
    EXPECT_FALSE(live->frame()->fullScreen()) << "a switch before the web view does nothing";
    engine::runtime().advance(501);
    auto web = live->frame()->webView();
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url(), kStream);
    EXPECT_DOUBLE_EQ(web->width(), 224);
    live->frame()->toggleFullScreen();
    EXPECT_TRUE(live->frame()->layer()->isVisible());
    // Full screen leaves 80 of the screen's width free. Going back must restore the size of 224 x
    // 126.
    EXPECT_DOUBLE_EQ(web->width(), kit::_screenWidth() - 80);
    live->frame()->layerButton()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(live->frame()->fullScreen());
    EXPECT_DOUBLE_EQ(web->height(), 126);
    overlay->closeOverlay();
    // The view taken above is still held, so it can be asked whether closing the page removed it.
    EXPECT_TRUE(web->isRemoved());

    // Gone before the half second: no web view at all.
    const auto views = engine::platform::webViews().all().size();
    open("videostream", {{"broadcast", "live"}});
    // Stops well before the 500 ms. The full second after closing would show a web view made too
    // late.
    engine::runtime().advance(100);
    overlay->closeOverlay();
    engine::runtime().advance(1000);
    EXPECT_EQ(engine::platform::webViews().all().size(), views);
}

TEST_F(CalendarRaffleViewTest, TheVideoBoxAnnouncesABroadcastAheadAndShowsAPrizeOnlyUnderASafeName) {
    dataManager->setLocale("de");
    // The slug becomes part of a file path, so one with path signs such as ../bike must not lead
    // to a picture, while the rest of the box still appears.
    for (const auto& [slug, shown] : std::vector<std::pair<std::string, bool>>{{"bike", true}, {"../bike", false}}) {
        SCOPED_TRACE(slug);
        state();
        json s = smallState("spring", 10);
        s["broadcasts"] = json::array({viewBroadcast("future", 60000, 61000, 62000)});
        s["raffleConfig"] = {{"future", {{"prize", 5}, {"prizes", json::array({{{"slug", slug}, {"title", "Bike"}}})}}}};
        calendar->setData(answer(s)["daily-bonus-calendar"]);
        open("raffle", {{"broadcast", "future"}});
        auto video = box<dbc::VideoClass>(raffle()->leftBox());
        ASSERT_TRUE(video);
        EXPECT_TRUE(showsPicture(*video->view(), "lotterie/lottery_video_raffle/video-screen-de"));
        EXPECT_EQ(showsPicture(*video->view(), "lotterie/prizes_small/"), shown);
        engine::runtime().advance(600);
        // The 600 ms would be enough for a running broadcast to get its web view.
        EXPECT_FALSE(video->frame()) << "no web view before the broadcast runs";
    }
}

TEST_F(CalendarRaffleViewTest, ALinkThatIsNoHttpsPageLeavesTheWebViewEmpty) {
    json live = viewBroadcast("live", 49000, 49500, 52000);
    live["stream_url"] = "http://127.0.0.1/live.html";
    state(true, 10, json::array({live}));
    open("videostream", {{"broadcast", "live"}});
    engine::runtime().advance(600);
    auto web = page<dbc::VideoStreamOverlay>()->frame()->webView();
    ASSERT_TRUE(web);
    // The web view itself is still made, but it is given no address and loads no page.
    EXPECT_TRUE(web->url().empty());
    EXPECT_EQ(web->pageLoads(), 0u);
}

TEST_F(CalendarRaffleViewTest, TheLiveViewTurnsTicketsIntoResultsAndClosesBackWithoutHandingOver) {
    state();
    // Pushed before the page opens, so the view has to read the drawing from the stored broadcast
    // and not only from pushes it hears itself.
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", json::array({"44"})}});
    // No slug is given: the view finds the running broadcast by itself.
    open("liveraffle");
    auto live = page<dbc::VideoStreamOverlay>();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->slug(), "live");
    EXPECT_EQ(live->symbols()->row()->numChildren(), 2u);
    ASSERT_EQ(live->streamTickets().size(), 1u + 5u);
    EXPECT_EQ(live->streamTickets()[0]->backgroundName(), "ticket_active") << "all highlighted while incomplete";
    EXPECT_EQ(live->streamTickets()[0]->markName(), "");

    // The ticket 4,4,0,1 shares three leading symbols with 4400, which is enough for the active
    // background and the check mark.
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", json::array({"4400"})}});
    EXPECT_EQ(live->symbols()->row()->numChildren(), 4u);
    EXPECT_EQ(live->streamTickets()[0]->backgroundName(), "ticket_active") << "4,4,0 match";
    EXPECT_EQ(live->streamTickets()[0]->markName(), "ico_check");

    engine::runtime().advance(600);
    ASSERT_TRUE(live->closeButton());
    live->closeButton()->deliverTap(engine::TapEvent{});
    auto back = raffle();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->handsOver());
    // Without this parameter the raffle page would see a running broadcast with video and hand
    // straight back to the live view, so closing would never get the player out.
    EXPECT_EQ(back->params()["skipAutoVideoStart"], true);
    EXPECT_EQ(back->currentBroadcastId(), 2u);
    calendar->updateBroadcast({{"slug", "live"}, {"drawn", json::array({"4401"})}});
    EXPECT_EQ(live->symbols()->row()->numChildren(), 4u) << "a destroyed view hears no push";
}

}  // namespace
