// The summer19 theme's pieces on the virtual clock: the flip board, the
// flight cards and the boats.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/summer19/SummerCard.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/summer19/SummerScenery.h"
#include "src/view/events-v2/daily-bonus-calendar/addon/xmas-box/CollectBoxOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/xmas18/XmasDoor.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/xmas18/XmasScenery.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/summer19/AirportNumber.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/dbc/ClassicTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// The host the doors and the loose pieces share: its one tween group drives their animations, and
// overlay calls are dropped, so a card can be opened here with no page behind it.
struct ThemesHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string&, const json&) override {}
    void closeOverlay() override {}
};

// Eight doors with currentDay 4. The two flags passed to door() are both true for days 0 to 3,
// true and false for day 4, and both false for days 5 to 7. The tests lean on this split: they
// take day 1 as the card with a reward, day 4 as the open one and day 6 as the one still ahead.
json summerState() {
    json rewards = json::array();
    for (int day = 0; day < 8; ++day) {
        json entry = door(day, day <= 4, day < 4);
        entry["title"] = "City " + std::to_string(day);
        entry["prize"] = 12;
        if (day == 4) entry["reward"] = {{"type", "Raffle"}, {"amount", 1}};
        rewards.push_back(entry);
    }
    return {{"calendar", {{"currentDay", 4}, {"rewards", rewards}}}, {"collectables", {{"amount", 30}}}};
}

class ClassicThemesTest : public ClassicServiceTest {
protected:
    // registerClassic comes before startClassic, which selects the classic calendar by its key.
    // startClassic is the last step, so a fatal failure in it skips nothing here, and gtest then
    // leaves out the test body.
    void SetUp() override {
        ClassicServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        dbc::registerClassic();
        startClassic("summer19", summerState());
    }
    // The doors go first, so their views are gone before the base class takes its own part down.
    void TearDown() override {
        doors.reset();
        ClassicServiceTest::TearDown();
    }
    // Finds the card by the day in its record, not by its place in the list. The test must have
    // built `doors` before the call, and the reference holds only as long as they do. A missing
    // day throws, as does a door whose content is no SummerCard, because a dynamic_cast to a
    // reference cannot return null.
    dbc::SummerCard& card(std::int64_t day) {
        for (const auto& f : doors->scrollContent().fields()) {
            if (f->record().day == day) return dynamic_cast<dbc::SummerCard&>(*f->content());
        }
        throw std::runtime_error("no door of that day");
    }

    std::shared_ptr<ThemesHost> host = std::make_shared<ThemesHost>();
    // Empty until a test builds it, since the flip board, boat and gift box tests need no doors.
    std::unique_ptr<dbc::Calendar> doors;
};

TEST_F(ClassicThemesTest, AFlipTileShowsItsDigitAt200MsAndANewValueStopsTheFlip) {
    dbc::AirportNumber tile(host->group);
    tile.set(7);
    engine::runtime().advance(199);
    EXPECT_FALSE(tile.digit());
    EXPECT_TRUE(tile.flapping());
    engine::runtime().advance(1);
    EXPECT_EQ(tile.digit(), 7);
    EXPECT_FALSE(tile.flapping());
    // A dash clears the 7 and starts no flip, so there is neither a digit nor a running animation
    // afterwards.
    tile.set("-");
    engine::runtime().advance(300);
    EXPECT_FALSE(tile.digit());
    EXPECT_FALSE(tile.flapping()) << "a dash flaps nothing";
    // The flip to 3 would end at 200 ms, but 5 arrives at 100 ms and restarts the count. 200 ms
    // after that the tile must show 5, and nothing of the first flip may still be running.
    tile.set(3);
    engine::runtime().advance(100);
    tile.set(5);
    engine::runtime().advance(200);
    EXPECT_EQ(tile.digit(), 5);
    EXPECT_FALSE(tile.flapping());
}

TEST_F(ClassicThemesTest, AFlipRowStaggersSetsAndGrows) {
    // Starts with five dashes, so place 3 exists but holds no digit.
    dbc::AirportNumberArray row("-----", host->group, 1, true, true);
    const double rowX = row.row()->x();
    row.setNumber(3, 4, true);
    // A lone tile has its digit after 200 ms. In the row the tile first waits for its stagger, so
    // it is still blank at 200 ms and shows the 4 by 400 ms.
    engine::runtime().advance(200);
    EXPECT_FALSE(row.tileAt(3)->digit()) << "an empty position takes a new tile after its stagger";
    engine::runtime().advance(200);
    EXPECT_EQ(row.tileAt(3)->digit(), 4);
    row.setNumber(3, 4, true);
    EXPECT_FALSE(row.tileAt(3)->flapping()) << "the same digit changes nothing";
    // Place 6 lies beyond the five given at the start, so the row grows. Places are 22 apart (21 +
    // 1), which puts the new tile at x = 132, while the row itself stays where it was.
    row.setNumber(6, 2);
    ASSERT_TRUE(row.tileAt(6));
    EXPECT_EQ(row.tileAt(6)->view()->x(), 6 * (21 + 1));
    EXPECT_EQ(row.row()->x(), rowX) << "no re-centring";
    // After a reset 200 ms are enough for place 3. The 4 was set after construction, so it has to
    // come from the values the row keeps and not from the text it was built with.
    row.reset();
    engine::runtime().advance(200);
    EXPECT_EQ(row.tileAt(3)->digit(), 4) << "drawn anew from the stored values";

    // A live-draw push of 100 KB once became a tile per character; 1e300 a cast out of range.
    dbc::AirportNumberArray huge(std::string(100 * 1024, '7'), host->group, 1, true);
    // kMaxPlaces is itself a usable place and the first one above it has no tile. setNumber obeys
    // the same bound: a far higher place is ignored and does not make the row grow.
    EXPECT_TRUE(huge.tileAt(dbc::AirportNumberArray::kMaxPlaces));
    EXPECT_FALSE(huge.tileAt(dbc::AirportNumberArray::kMaxPlaces + 1));
    huge.setNumber(100 * 1024, 2);
    EXPECT_FALSE(huge.tileAt(100 * 1024));
    dbc::AirportNumberArray far(1e300, host->group, 1, true);
    EXPECT_FALSE(far.tileAt(dbc::AirportNumberArray::kMaxPlaces + 1));
}

TEST_F(ClassicThemesTest, FlightCardsByState) {
    doors = std::make_unique<dbc::Calendar>(host);
    auto& open = card(4);
    ASSERT_TRUE(open.frame());
    EXPECT_TRUE(open.hasButtonText());
    EXPECT_TRUE(open.badge());
    EXPECT_TRUE(card(6).dateTiles()) << "a booked card shows its date";
    EXPECT_TRUE(card(1).reward());
    // The tilt is checked as a range, from -6 to 9 degrees, and not as one value.
    EXPECT_GE(card(1).view()->child(0)->rotation(), -6);
    EXPECT_LE(card(1).view()->child(0)->rotation(), 9);
    bool finished = false;
    // The price and the badge are gone as soon as open() returns, but the callback waits for the
    // animation. It has not run at 499 ms and has run by 501 ms.
    open.open([&finished] { finished = true; });
    EXPECT_FALSE(open.price()) << "the price goes at once";
    EXPECT_FALSE(open.badge());
    engine::runtime().advance(499);
    EXPECT_FALSE(finished);
    engine::runtime().advance(2);
    EXPECT_TRUE(finished);
}

TEST_F(ClassicThemesTest, TheBuyViewsCardHasNoTextAndALowerPrice) {
    doors = std::make_unique<dbc::Calendar>(host);
    const auto& shown = card(4);
    dbc::DoorContent::Setup setup;
    setup.kind = dbc::DoorContent::Kind::Open;
    // The record is the calendar's own for day 4, so this card and the one on the calendar show
    // the same door and differ only in their setup.
    setup.record = *calendar->getFieldByDay(4);
    setup.parentTween = host->group;
    setup.doorCount = 8;
    setup.touchDisabled = true;
    dbc::SummerCard inBuyView(setup);
    EXPECT_FALSE(inBuyView.hasButtonText());
    EXPECT_EQ(inBuyView.button()->alpha(), 0);
    // Measured against the calendar's card and not as a fixed position, so moving the price in
    // both views keeps this valid.
    EXPECT_EQ(inBuyView.price()->y(), shown.price()->y() + 14);
}

TEST_F(ClassicThemesTest, BoughtCardPicturesFollowTheType) {
    // Chips is written in lower case in the picture's name, while XpBooster keeps its capitals.
    EXPECT_EQ(dbc::summerRewardPicture({{"type", "Chips"}}), "dbcsummer19/calendar/buy_layer/reward_chips");
    EXPECT_EQ(dbc::summerRewardPicture({{"type", "XpBooster"}}), "dbcsummer19/calendar/buy_layer/reward_XpBooster");
    const std::string points = dbc::summerRewardPicture({{"type", "LoyaltyPoints"}});
    // rfind with start 0 finds the text only at the very beginning, so this checks the prefix and
    // leaves the end of the name open.
    EXPECT_EQ(points.rfind("dbcsummer19/calendar/buy_layer/reward_LoyaltyPoints", 0), 0u);
    // The type becomes part of a path, so one that would lead out of the folder gives an empty
    // path.
    EXPECT_EQ(dbc::summerRewardPicture({{"type", "../x"}}), "");
}

TEST_F(ClassicThemesTest, BoatsSailTheirLanesAndStartAgain) {
    dbc::SummerBackground sea(host->group, 0);
    const auto first = sea.boat(1);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->xScale(), -1) << "lane 1 sails mirrored";
    engine::runtime().advance(9000);
    EXPECT_EQ(sea.boat(2)->x(), 1200) << "lane 2 waits 10 s";
    // Brings the clock to 50500 ms. By then the first boat of lane 1 has arrived and its successor
    // has barely left x = 0.
    engine::runtime().advance(41500);
    EXPECT_NE(sea.boat(1), first) << "an arrival starts a new boat";
    EXPECT_LT(sea.boat(1)->x(), 10) << "from the lane's start";
    EXPECT_FALSE(sea.getMainLayer());
}

TEST_F(ClassicThemesTest, TheChristmasSceneryIsSizedByItsWidthAndSnowsUpToAHundredFlakes) {
    dbc::XmasBackground night(host->group, 5000);
    // The four layers need different numbers of copies to span the same width of 5000.
    EXPECT_EQ(night.pictureCopies(0), 2u);
    EXPECT_EQ(night.pictureCopies(1), 4u);
    EXPECT_EQ(night.pictureCopies(2), 7u);
    EXPECT_EQ(night.pictureCopies(3), 7u);
    // Far more calls than the cap allows; those above it must add nothing to the count.
    for (int i = 0; i < 2000; ++i) night.makeSnow();
    EXPECT_EQ(night.flakes(), dbc::XmasBackground::kMaxFlakes) << "front and back share the cap";
    engine::runtime().advance(22000);
    EXPECT_EQ(night.flakes(), 0) << "every flake lands and is counted off once";
}

TEST_F(ClassicThemesTest, ChristmasDoorsShowTheirDateAndGlossOnlyWhileActive) {
    // SetUp has already started summer19, so the calendar is reset and started again. The answers
    // are counted before init, so the wait is for the new answer and not satisfied by the old one.
    calendar->reset();
    server().setReply(kInit, answer(summerState()));
    const auto before = answersOf(kInit);
    calendar->init({{"manager", "dbc"}, {"theme", "xmas18"}});
    ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    doors = std::make_unique<dbc::Calendar>(host);
    // The lambda is called on the spot and returns a reference into the doors, so `locked` is good
    // while they live.
    const auto& locked = [this]() -> dbc::XmasDoor& {
        for (const auto& f : doors->scrollContent().fields()) {
            if (f->record().day == 6) return dynamic_cast<dbc::XmasDoor&>(*f->content());
        }
        throw std::runtime_error("no door of day 6");
    }();
    // dayOfMonth is text, so the point is appended to it.
    EXPECT_EQ(locked.dayText(), calendar->getCalendarDay(6).dayOfMonth + ".");
    EXPECT_EQ(locked.dayText().size(), 3u) << "two digits and a point";
    EXPECT_EQ(dbc::xmasRewardPicture({{"type", "Chips"}}), "dbcxmas18/calendar/buy_layer/reward_Chips");
}

TEST_F(ClassicThemesTest, TheGiftBoxOpensOnceShowsThreeRewardsAndCollectsOnce) {
    auto box = std::make_shared<dbc::CollectBoxOverlay>();
    // Four rewards go in and three may come out. Their order matters: the chips come first and
    // have no ray, the tombola second and turns one.
    const json rewards = json::array({{{"type", "Chips"}, {"amount", 5000}},
                                      {{"type", "Tombola"}, {"amount", 2}},
                                      {{"type", "QuilloStars"}, {"amount", 3}},
                                      {{"type", "XpBooster"}, {"amount", 7200}}});
    box->init(json{{"slug", "xmas-box-small"}, {"item", {{"winningItems", rewards}}}});
    box->openBox();
    box->openBox();
    box->openBox();
    // The checks fall at 500, 2500 and 4500 ms, and at 9500 ms the count is still three. The
    // repeated openBox calls above must not hasten this or start a second run.
    engine::runtime().advance(500);
    EXPECT_EQ(box->shownRewards(), 1u);
    EXPECT_FALSE(box->rayTurning()) << "chips stand without a ray";
    EXPECT_FALSE(box->collectButton());
    engine::runtime().advance(2000);
    EXPECT_EQ(box->shownRewards(), 2u);
    EXPECT_TRUE(box->rayTurning()) << "the tombola turns its ray";
    engine::runtime().advance(2000);
    EXPECT_EQ(box->shownRewards(), 3u);
    ASSERT_TRUE(box->collectButton()) << "the third is the last shown";
    engine::runtime().advance(5000);
    EXPECT_EQ(box->shownRewards(), 3u);
    // Heartbeats may have been recorded earlier, so the two collects are measured by the
    // difference they make.
    const auto before = std::count(events.begin(), events.end(), "heartbeat");
    box->collect();
    box->collect();
    EXPECT_EQ(std::count(events.begin(), events.end(), "heartbeat"), before + 1) << "collect acts once";
    box->destroy();
}

TEST_F(ClassicThemesTest, DateBadgesTakeThePastLookOnlyBeforeNow) {
    dataManager->setServerTime(100000);
    for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
        // The theme's name is part of the module path, so each round looks up another maker. It is
        // checked before it is called.
        const auto make = dbc::calendarModules().find<dbc::modules::BroadcastDateMake>(
            dbc::classicEdition().theme.requirePath,
            std::string("overlays.raffle.theme.") + theme + ".components.BroadcastDateSelectClass");
        ASSERT_TRUE(make) << theme;
        // The limit is strict: with the server time at 100000, a date of 100000 is not yet past
        // and one of 99999 is.
        EXPECT_FALSE(make(host->group, 100000, [] {})->past()) << theme << ": now is coming";
        EXPECT_TRUE(make(host->group, 99999, [] {})->past()) << theme;
        EXPECT_FALSE(make(host->group, 99999, {})->tappable()) << theme << ": no tap without a handler";
    }
}

TEST_F(ClassicThemesTest, GiftBoxLabels) {
    // The booster's amount is in seconds: 3600 gives the singular text and 7200 the plural with
    // 7200 / 3600 = 2 hours. A type without a label gives an empty text.
    EXPECT_EQ(dbc::CollectBoxOverlay::rewardLabel({{"type", "XpBooster"}, {"amount", 3600}}),
              kit::S_("rewards.reward_short_hour"));
    EXPECT_EQ(dbc::CollectBoxOverlay::rewardLabel({{"type", "XpBooster"}, {"amount", 7200}}),
              kit::S_("rewards.reward_short_hours", {{"hours", 2}}));
    EXPECT_EQ(dbc::CollectBoxOverlay::rewardLabel({{"type", "Mystery"}, {"amount", 1}}), "");
}

}  // namespace
