// The calendar's door view on the virtual clock: the strip's positions and
// rebuilds, scrolling to today, showing and animating by offset, snapping,
// tap routing and the Plus rewards against the test server.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/widgets/ScrollEvent.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "tests/src/dbc/CalendarTest.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Stands in for the owner of the door view. Page openings are kept in call order for the tests to
// read, and a request to close a page does nothing.
struct SpringDoorHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::vector<std::pair<std::string, json>> calls;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json& params) override { calls.emplace_back(option, params); }
    void closeOverlay() override {}
};

// 31 doors: days 0 to 9 bought, day 10 open (today), the rest locked.
json doors31(int openDay = 10) {
    json rewards = json::array();
    // The first flag says the door is open, the second that it is bought. With openDay 10, day 9
    // gets true and true, day 10 true and false, day 11 false and false.
    for (int day = 0; day < 31; ++day) rewards.push_back(door(day, day <= openDay, day < openDay));
    return rewards;
}

class CalendarDoorsTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // Fills the module registry, from which one test below looks the view up by name.
        dbc::registerSpring20Modules();
        recorder = &engine::useAudioRecorder();
        const auto res = dataDir() / "resources";
        std::filesystem::create_directories(res / "assets/sounds/sfx");
        // The two sound files hold a word of plain text. The tests look at the recorder's list of
        // plays, so the files need to exist under the right path but carry no audio.
        std::ofstream(res / "assets/sounds/sfx/betlayer_wush3.mp3") << "wush";
        std::filesystem::create_directories(res / "assets/res/dbcspring/sounds");
        std::ofstream(res / "assets/res/dbcspring/sounds/xmas_alert_mid.mp3") << "alert";
        engine::files().setResourceDir(res);
        install(doors31());
    }
    void TearDown() override {
        // The view goes first, while the calendar it listens to and the recorder are still in
        // place.
        view.reset();
        engine::useAudioRecorder();
        CalendarTest::TearDown();
    }
    // The extra keys replace whole top-level entries of the state, they are not merged into them.
    // The current day stays 10 whichever doors are passed.
    void install(const json& rewards, json extra = json::object()) {
        json state = smallState();
        state["calendar"]["rewards"] = rewards;
        state["calendar"]["currentDay"] = 10;
        state.update(extra);
        // A refused operation re-syncs: the same state comes back.
        server().setReply(kInit, answer(state));
        calendar->setData(answer(state)["daily-bonus-calendar"]);
    }
    // Not part of SetUp, so that a test can install other doors or change the screen before the
    // view is built.
    void open() { view = std::make_unique<dbc::Calendar>(host); }
    dbc::ScrollContent& strip() { return view->scrollContent(); }
    double offset() { return strip().scrollView()->contentPosition().x; }
    // Puts the strip at content x and runs a frame.
    void scrollTo(double x) {
        // A time of 0 makes this a jump and not a glide. The 20 ms that follow let the strip react
        // to its new offset.
        strip().scrollView()->scrollToPosition({.x = x, .timeMs = 0});
        engine::runtime().advance(20);
    }
    // Content x that puts door d in the middle of the screen.
    double centreOn(int day) { return layoutManager->getCenterX() - strip().fields()[day]->view()->x() - strip().mainLayerX(); }

    std::shared_ptr<SpringDoorHost> host = std::make_shared<SpringDoorHost>();
    std::unique_ptr<dbc::Calendar> view;
    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(CalendarDoorsTest, DoorsStandInTheirRhythmAndTheViewScrollsToTheLastOpenDoor) {
    open();
    const auto& fields = strip().fields();
    ASSERT_EQ(fields.size(), 31u);
    for (int day : {0, 1, 15, 29, 30}) {
        SCOPED_TRACE(day);
        // Doors stand 400 apart from a first one at 275, and the final door gets another 70. Day
        // 15 is at 6275, day 30 at 12000 + 275 + 70 = 12345.
        const double expected = day * 400.0 + 275 + (day == 30 ? 70 : 0);
        EXPECT_DOUBLE_EQ(fields[day]->view()->x(), expected);
        EXPECT_DOUBLE_EQ(fields[day]->view()->y(), 150);
    }
    ASSERT_TRUE(view->scrollTargetX());
    // Day 10 is the last open door: 4000 + 275 = 4275.
    EXPECT_DOUBLE_EQ(*view->scrollTargetX(), 10 * 400.0 + 275);
    engine::runtime().advance(500);
    // The offset falls towards a negative end value, so a larger value means the glide has not
    // arrived. After 1100 ms in all it rests exactly on the target.
    EXPECT_GT(offset(), kit::_screenCenterX() - 4275) << "still gliding after 500 ms";
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(offset(), kit::_screenCenterX() - 4275);
    EXPECT_TRUE(calendar->hasDataUpdateListener(dbc::Calendar::kListenerTag));
}

TEST_F(CalendarDoorsTest, ANotchMovesEveryDoor28ToTheRight) {
    auto metrics = engine::displayMetrics();
    // The metrics are global to the engine, so the old ones are put back at the end, after the
    // view laid out with the notch is gone.
    const auto saved = metrics;
    // An inset of 1 already gives the full shift of 28, so the shift does not grow with the size
    // of the notch: 275 + 28 = 303.
    metrics.safeArea.left = 1;
    engine::setDisplayMetrics(metrics);
    open();
    EXPECT_DOUBLE_EQ(view->fieldOffset(), 275 + 28);
    EXPECT_DOUBLE_EQ(strip().fields()[0]->view()->x(), 303);
    view.reset();
    engine::setDisplayMetrics(saved);
}

TEST_F(CalendarDoorsTest, KeptRecordsNeitherRebuildNorScrollNewOnesDo) {
    open();
    engine::runtime().advance(1100);
    // Kept as an identity only: the same address later means that the doors were not rebuilt. It
    // must not be dereferenced once new records are installed.
    const auto* first = strip().fields()[0].get();
    // Any place away from the opening target will do. A scroll set off by the update would move
    // the strip off -100.
    scrollTo(-100);
    calendar->callDataUpdateListener();  // as a pushed currency update does
    engine::runtime().advance(1100);
    EXPECT_EQ(strip().fields()[0].get(), first);
    EXPECT_DOUBLE_EQ(offset(), -100);

    // With doors open up to day 20 the records differ, so the strip is rebuilt and glides to 8000
    // + 275 = 8275.
    install(doors31(20));
    ASSERT_NE(strip().fields()[0].get(), first);
    engine::runtime().advance(1100);
    EXPECT_DOUBLE_EQ(offset(), kit::_screenCenterX() - (20 * 400.0 + 275));
    // The foreground has to survive the rebuild and still hang in the strip's foreground group.
    EXPECT_EQ(view->foreground()->parent(), strip().foregroundGroup().get());
}

TEST_F(CalendarDoorsTest, WithoutAnOpenDoorTheLastOneAndWithoutDoorsNoScroll) {
    json locked = json::array();
    for (int day = 0; day < 5; ++day) locked.push_back(door(day, false, false));
    install(locked);
    open();
    // The last of five doors is day 4, which also gets the final door's 70: 1600 + 70 + 275 =
    // 1945.
    EXPECT_DOUBLE_EQ(*view->scrollTargetX(), 4 * 400.0 + 70 + 275);
    view.reset();

    install(json::array());
    // The number of alerts is taken just before opening, so alerts from earlier steps do not
    // count.
    const auto alerts = engine::platform::alerts().shown().size();
    open();
    EXPECT_TRUE(strip().fields().empty());
    EXPECT_FALSE(view->scrollTargetX());
    ASSERT_EQ(engine::platform::alerts().shown().size(), alerts + 1) << "the empty calendar is explained, once";
    EXPECT_EQ(engine::platform::alerts().shown().back().title, "|connection.server_error|");
    // A second build over the still empty calendar must not raise the alert again.
    view->createFields(true);
    EXPECT_EQ(engine::platform::alerts().shown().size(), alerts + 1);
    engine::runtime().advance(1100);
    EXPECT_DOUBLE_EQ(offset(), 0);
}

TEST_F(CalendarDoorsTest, OnlyDoorsNearTheMiddleShowAndOnlyTheMiddleOneAnimates) {
    open();
    // The opening glide takes up to 1100 ms. It has to be over before the test places the strip
    // itself, or the two would compete for the offset.
    engine::runtime().advance(1100);
    const double lx = layoutManager->getCenterX();
    scrollTo(centreOn(5));
    const auto& fields = strip().fields();
    for (int day = 0; day < 31; ++day) {
        SCOPED_TRACE(day);
        // The signed distance of the door from the middle of the screen, which is centreOn's sum
        // less the centre.
        const double p = offset() + strip().mainLayerX() - lx + fields[day]->view()->x();
        // The window is one and a half half-screens to each side, borders excluded. If the centre
        // were at 512, it would reach 768 either way: the neighbours at 400 show, the next doors
        // at 800 do not.
        EXPECT_EQ(fields[day]->isShown(), p > -1.5 * lx && p < 1.5 * lx);
    }
    EXPECT_TRUE(fields[5]->content()->isAnimationRunning());
    EXPECT_FALSE(fields[4]->content()->isAnimationRunning());
    EXPECT_FALSE(fields[6]->content()->isAnimationRunning());
    EXPECT_EQ(strip().snapTarget(), fields[5].get());

    // Moving on by one door has to stop the old animation as well as start the new one, and the
    // snap target moves along.
    scrollTo(centreOn(6));
    EXPECT_FALSE(fields[5]->content()->isAnimationRunning());
    EXPECT_TRUE(fields[6]->content()->isAnimationRunning());
    EXPECT_EQ(strip().snapTarget(), fields[6].get());
}

TEST_F(CalendarDoorsTest, ASwipeEndingBetweenDoorsSnapsToTheLastDoorInTheBand) {
    open();
    engine::runtime().advance(1100);
    scrollTo(centreOn(3));
    ASSERT_EQ(strip().snapTarget(), strip().fields()[3].get());
    scrollTo(centreOn(3) - 200);  // halfway to door 4: no door within 180
    // Doors 3 and 4 are both 200 from the middle here. With neither inside the band, the target
    // keeps its last value and is not cleared.
    EXPECT_EQ(strip().snapTarget(), strip().fields()[3].get());

    using engine::widgets::ScrollPhase;
    // The phases are passed in by hand, as a swipe would send them. The snap is armed between 500
    // and 600 ms after the end.
    strip().onScroll({.phase = ScrollPhase::Moved});
    strip().onScroll({.phase = ScrollPhase::Ended});
    engine::runtime().advance(500);
    EXPECT_FALSE(strip().snapArmed());
    engine::runtime().advance(100);
    EXPECT_TRUE(strip().snapArmed());
    engine::runtime().advance(520);  // the snap fires 500 ms after the first frame at rest
    // Time for the snap's own glide back to door 3.
    engine::runtime().advance(300);
    EXPECT_NEAR(offset(), strip().scrollView()->width() / 2 - strip().fields()[3]->view()->x(), 1);
    // A finished snap disarms itself, so it does not fire again while the strip is at rest.
    EXPECT_FALSE(strip().snapArmed());
}

TEST_F(CalendarDoorsTest, AScrollEndingWhileTheDoorsAreDeactivatedLeavesThemWhereTheyAre) {
    open();
    engine::runtime().advance(1100);
    scrollTo(centreOn(5));
    // Establishes the old target, door 5, that must not pull the strip back later.
    ASSERT_EQ(strip().snapTarget(), strip().fields()[5].get());
    view->deactivate(true);  // a page opens over the doors
    scrollTo(centreOn(9));   // today's door is sought while they are hidden
    using engine::widgets::ScrollPhase;
    strip().onScroll({.phase = ScrollPhase::Ended});  // a tap on the page ends a touch on the strip
    // Longer than the arming, the rest delay and the glide of a snap together, about 1.4 seconds
    // in the swipe test, so a wrong snap would have shown by now.
    engine::runtime().advance(2000);
    EXPECT_NEAR(offset(), centreOn(9), 1) << "no snap back to a door found before the strip moved";
    view->activate();
    engine::runtime().advance(1200);
    // Once active again the strip finds its target afresh at door 9, so a snap from here leads to
    // where it already stands.
    EXPECT_EQ(strip().snapTarget(), strip().fields()[9].get());
    EXPECT_NEAR(offset(), centreOn(9), 1) << "the doors stay on the screen once shown again";
}

TEST_F(CalendarDoorsTest, TapsOpenTheSubViewOfTheDoorStateAndPlayTheTwoSounds) {
    open();
    struct Row {
        int day;
        std::string option;
        json params;
    };
    // Day 3 is bought and opens the collected page without parameters. Day 12 is locked, and its
    // page is told the day.
    for (const auto& row : {Row{3, "collectedfield", json::object()}, Row{12, "lockedfield", {{"day", 12}}}}) {
        host->calls.clear();
        view->onTouchField(dbc::ContentField::kKind, row.day);
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0].first, row.option);
        EXPECT_EQ(host->calls[0].second, row.params);
    }
    host->calls.clear();
    // Sounds from opening the view and from the taps above are dropped, so the list holds those of
    // the buying tap.
    recorder->clearRecords();
    view->onTouchField(dbc::ContentField::kKind, 10);
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].first, "buyfield");
    EXPECT_EQ(host->calls[0].second["day"], 10);
    EXPECT_EQ(host->calls[0].second["prize"], 0);
    std::vector<std::string> played;
    // Name and channel are joined into one text, so a single search can ask for both: the alert
    // has to play on channel 5, while the wush may play on any channel.
    for (const auto& play : recorder->plays()) played.push_back(play.name + "@" + std::to_string(play.channel));
    const auto heard = [&](const std::string& part) {
        return std::any_of(played.begin(), played.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(heard("dbcspring/sounds/xmas_alert_mid.mp3@5")) << testing::PrintToString(played);
    EXPECT_TRUE(heard("betlayer_wush3")) << testing::PrintToString(played);
}

TEST_F(CalendarDoorsTest, DeactivateHidesTheDoorsAndLocksTheStripActivateBringsThemBack) {
    open();
    engine::runtime().advance(1100);
    view->deactivate(true);
    // Long enough for the fade to reach its end value, which is then compared exactly.
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(view->darkener()->alpha(), 0.7);
    EXPECT_TRUE(strip().scrollView()->isHorizontalLocked());
    // Today's door stands in the middle of the screen at this point, and it has to be hidden as
    // well.
    for (const auto& field : strip().fields()) EXPECT_FALSE(field->isShown());
    EXPECT_FALSE(view->foreground()->isVisible());
    view->activate();
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(view->darkener()->alpha(), 0);
    // Door 10 is the one to ask, since the opening glide left the strip there and doors far from
    // the middle stay hidden anyway.
    EXPECT_TRUE(strip().fields()[10]->isShown());
    EXPECT_TRUE(view->foreground()->isVisible());
}

TEST_F(CalendarDoorsTest, DestroyLeavesNoListenerAndTheRegistryMakesTheView) {
    // The lookup goes by name and by function type. An empty result would mean that the module was
    // not registered.
    auto make = dbc::calendarModules().find<dbc::modules::CalendarMake>("calendar.CalendarClass");
    ASSERT_TRUE(make);
    view = make(host);
    ASSERT_TRUE(view);
    // Called while the object still lives, so the listener's removal is destroy's own work and not
    // the destructor's. TearDown then releases the view, which has to cope with having been
    // destroyed.
    view->destroy();
    EXPECT_FALSE(calendar->hasDataUpdateListener(dbc::Calendar::kListenerTag));
}

TEST_F(CalendarDoorsTest, DayNumbersAndSkeletonFilesFollowTheDay) {
    // Pairs of a number and its expected images. 9 takes one image and 10 two, but 123 also takes
    // two, so there is not one image for each digit.
    for (const auto& [number, images] : {std::pair{9, 1u}, std::pair{10, 2u}, std::pair{123, 2u}}) {
        SCOPED_TRACE(number);
        const auto digits = dbc::makeDayNumber(number);
        EXPECT_EQ(digits->numChildren(), images);
        // The tilt is checked as a range, from -10 to 10 degrees, and not as a fixed value.
        EXPECT_GE(digits->rotation(), -10);
        EXPECT_LE(digits->rotation(), 10);
    }
    open();
    EXPECT_TRUE(strip().fields()[29]->content()->number());
    EXPECT_FALSE(strip().fields()[30]->content()->number()) << "the final door shows no number";
}

TEST_F(CalendarDoorsTest, RewardPicturesFollowTheTypeAndRefuseUnsafeNames) {
    EXPECT_EQ(dbc::rewardPicture({{"type", "Chips"}}), "dbcspring/calendar/buy_layer/reward_chips");
    // The type is lowered to small letters and the subtype is appended to it, so subtype 3 ends
    // the name in booster3.
    EXPECT_EQ(dbc::rewardPicture({{"type", "personalJackpotBooster"}, {"subType", 3}}),
              "dbcspring/calendar/buy_layer/reward_personaljackpotbooster3");
    // A type that holds a path gives an empty name and not a picture outside the folder.
    EXPECT_EQ(dbc::rewardPicture({{"type", "../x"}}), "");
    // Without a subtype the box picture is number 1. The next line shows that the type's case does
    // not matter and that a subtype may come as text.
    EXPECT_EQ(dbc::plusRewardPicture({{"type", "DBCMysteryBox"}}), "dbcspring/mistery_box1");
    EXPECT_EQ(dbc::plusRewardPicture({{"type", "dbcmysterybox"}, {"subType", "2"}}), "dbcspring/mistery_box2");
}

// Plus rewards: door 3 bought with an open Plus reward, door 12 locked.
class CalendarPlusRewardTest : public CalendarDoorsTest {
protected:
    // Names the operation both for the reply set on the test server and for counting the requests
    // it received.
    static constexpr const char* kCollect = "daily-bonus-calendar/openPlusReward";
    void installPlus(bool plus, const json& reward) {
        json rewards = doors31();
        // The active flag follows the door: day 3 is bought, so its reward can be collected, while
        // day 12 is still locked. Neither reward has been taken.
        rewards[3]["plusReward"] = {{"active", true}, {"bought", false}, {"reward", reward}};
        rewards[12]["plusReward"] = {{"active", false}, {"bought", false}, {"reward", reward}};
        install(rewards, {{"plus", {{"bought", plus}}}});
    }
    // Valid only for a door with a Plus reward, here 3 and 12. For other doors plusReward is empty
    // and must not be dereferenced.
    dbc::PlusRewardView& plusOf(int day) { return *strip().fields()[day]->plusReward(); }
    std::vector<std::string> options() const {
        std::vector<std::string> out;
        for (const auto& call : host->calls) out.push_back(call.first);
        return out;
    }
};

TEST_F(CalendarPlusRewardTest, WithoutPlusEveryRewardIsLockedAndSellsPlus) {
    installPlus(false, {{"type", "chips"}, {"amount", 5}});
    open();
    ASSERT_EQ(strip().plusFields().size(), 2u);
    for (int day : {3, 12}) {
        EXPECT_TRUE(plusOf(day).lock());
        plusOf(day).onTap();
    }
    // Door 12 is locked as well, yet its tap sells Plus and does not explain the lock: the missing
    // Plus is looked at first.
    EXPECT_EQ(options(), (std::vector<std::string>{"buyplusfeature", "buyplusfeature"}));
    EXPECT_FALSE(strip().fields()[0]->plusReward()) << "a door without one has none";
}

TEST_F(CalendarPlusRewardTest, ALockedDoorExplainsAndABoughtOneCollectsOnceAtATime) {
    installPlus(true, {{"type", "chips"}, {"amount", 5}});
    open();
    // With Plus bought, the lock depends on the door alone.
    EXPECT_TRUE(plusOf(12).lock());
    EXPECT_FALSE(plusOf(3).lock());
    plusOf(12).onTap();
    EXPECT_EQ(host->calls.back().first, "lockedfield");
    EXPECT_EQ(host->calls.back().second, json({{"day", 12}}));

    struct Row {
        json reply;
        bool shown;
    };
    // Two ways to fail: the server refuses the operation, or it answers with HTTP 500 and an empty
    // body. The second row also needs the first failure to have released the reward, or its tap
    // would send nothing.
    for (const auto& row : {Row{answer(json::object(), false, "no"), false},
                            Row{{{"@replies", json::array({{{"http", 500}, {"empty", true}}})}}, false}}) {
        host->calls.clear();
        server().setReply(kCollect, row.reply);
        // Requests add up over the rows, so each row compares with its own starting count.
        const auto before = server().requests(kCollect).size();
        plusOf(3).onTap();
        plusOf(3).onTap();  // a second quick tap sends nothing
        ASSERT_TRUE(waitForRequests(kCollect, before + 1));
        // The reward is looked up again on each poll, so a strip rebuilt in the meantime leaves no
        // stale reference behind.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !plusOf(3).isBusy(); }, 8000));
        // A little more time, in which a second request or a page opened by mistake would show up.
        engine::runtime().advance(50);
        EXPECT_EQ(server().requests(kCollect).size(), before + 1);
        EXPECT_TRUE(host->calls.empty());
    }
}

TEST_F(CalendarPlusRewardTest, ACollectedRewardOrTheBoxContentsShowInCollectGift) {
    const json box = {{"type", "DBCMysteryBox"}, {"amount", 1}};
    installPlus(true, box);
    open();
    json rewards = doors31();
    // The answer marks the reward as bought and now gives the box its contents, 7 chips, which the
    // installed state did not have.
    rewards[3]["plusReward"] = {{"active", true},
                                {"bought", true},
                                {"reward", {{"type", "DBCMysteryBox"}, {"rewards", {{{"type", "chips"}, {"amount", 7}}}}}}};
    json state = smallState();
    state["calendar"]["rewards"] = rewards;
    state["plus"] = {{"bought", true}};
    server().setReply(kCollect, answer(state));
    plusOf(3).onTap();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !host->calls.empty(); }, 8000));
    EXPECT_EQ(host->calls[0].first, "collectgift");
    // The page gets what was in the box and not the box itself.
    EXPECT_EQ(host->calls[0].second["rewards"], json::array({{{"type", "chips"}, {"amount", 7}}}));
    EXPECT_TRUE(plusOf(3).checkmark()) << "the rebuilt reward shows it was taken";
}

TEST_F(CalendarPlusRewardTest, ARaffleTicketIsBookedFromThePlusReward) {
    const json ticket = {{"type", "Raffle"}, {"amount", 1}};
    installPlus(true, ticket);
    open();
    json state = smallState();
    state["calendar"]["rewards"] = doors31();
    // A raffle ticket goes through the booking operation, not through kCollect, so the reply is
    // set there. Door 3 has no Plus reward in this answer, so the ticket on the page cannot come
    // from that door's new record.
    server().setReply(kBook, answer(state));
    plusOf(3).onTap();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !host->calls.empty(); }, 8000));
    EXPECT_EQ(host->calls[0].first, "collectgift");
    EXPECT_EQ(host->calls[0].second["rewards"][0]["type"], "Raffle");
    const auto sent = bodyOf(kBook);
    // The body has to tell the server that the ticket belongs to the Plus reward of day 3 and was
    // taken from the calendar.
    EXPECT_EQ(sent["fromPlusReward"], true);
    EXPECT_EQ(sent["day"], 3);
    EXPECT_EQ(sent["source"], "calendar");
}

}  // namespace
