// The first-generation calendar in halloween19: its door view's rules, the
// pumpkins, its standing pieces and the hub's option table, on the virtual
// clock against the test server.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "engine/input/TouchEvent.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "engine/display/FillEffect.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicCalendarInfo.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/help/theme/ClassicHelp.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/prizes/theme/ClassicPrizes.h"
#include "engine/core/TimeFormat.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/FAQScrollListClass.h"
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinContent.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/halloween19/ElixirBoosterClass.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlay/ClassicOverlayEdition.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/dbc/ClassicTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::DoorsMode;

// Base names of the sound files that SetUp lays out on disk. A sound whose name is missing here
// has no file in the test's resource directory, so a test on a new sound needs its name added
// first.
constexpr const char* kSounds[] = {"intro07", "intro03", "main_music", "laugh_monster_long", "chainsaw",
                                   "pumpkin_ghoul", "pumpkin_rooar", "pumpkin_underworld", "pumpkin_zombie",
                                   "vampire_hiss", "laughing", "raven01"};

// 16 doors: 0 to 4 bought, 5 open (today), 6 to 15 locked; milestones of
// each multiplier on 3, 7 and 11.
json halloweenState(int today = 5) {
    // The doors are pushed in day order, so a door's index in "rewards" equals its day. Tests rely
    // on this when they patch ["rewards"][9] and then look up the door of day 9.
    json rewards = json::array();
    const int multipliers[] = {2, 3, 5};
    for (int day = 0; day < 16; ++day) {
        // The two flags are open and bought. With today = 5, door 4 gets true and true, door 5
        // true and false, door 6 false and false. Calling with today = 6 therefore means that door
        // 5 was bought and door 6 has opened.
        json entry = door(day, day <= today, day < today);
        entry["prize"] = 10 + day;
        if (day == 3 || day == 7 || day == 11) {
            entry["milestone"] = true;
            // (day - 3) / 4 maps days 3, 7 and 11 to indexes 0, 1 and 2, so the multipliers are 2,
            // 3 and 5.
            entry["milestoneMultiplier"] = multipliers[(day - 3) / 4];
        }
        rewards.push_back(entry);
    }
    // The empty broadcast list matters as well: the live draw test depends on there being nothing
    // to show.
    return {{"calendar", {{"currentDay", today}, {"rewards", rewards}}},
            {"collectables", {{"amount", 50}}},
            {"broadcasts", json::array()}};
}

// Stands in for the hub when a door view is tested alone. Overlay requests are not carried out but
// appended to shown with their parameters, so a tap is judged by the last entry.
struct Host : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    // Grows over the whole test. A test that wants to prove that nothing was requested has to
    // clear it first.
    std::vector<std::pair<std::string, json>> shown;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json& params) override { shown.emplace_back(option, params); }
    void closeOverlay() override {}
};

// A sub-view that remembers the module it stands for.
class ClassicStandInView : public dbc::CalendarSubView {
public:
    // The module name is kept so that a test can tell which entry of the registry the hub asked
    // for.
    ClassicStandInView(std::weak_ptr<dbc::CalendarHost> main, const json& params, std::string module)
        : CalendarSubView(std::move(main), params), module(std::move(module)) {}
    void tweenIn() override {}
    std::string module;
};

// Fixture for the door view and for the hub. A test either builds doors against the recording host
// or opens a real overlay from the classic edition. Both read the calendar set up by start(), and
// both take their parts from the shared module registry, which is why TearDown has to undo what a
// test registered.
class ClassicCalendarTest : public ClassicServiceTest {
protected:
    void SetUp() override {
        ClassicServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        // Keeps a plain pointer to the recorder, which the engine hands out by reference. It is
        // the source of played().
        recorder = &engine::useAudioRecorder();
        const auto res = dataDir() / "resources";
        std::filesystem::create_directories(res / "assets/res/dbchalloween19/sounds");
        for (const char* name : kSounds) {
            // Each file holds just its own name as text, not audio. The recorder notes which sound
            // was asked for, so the tests need the files to exist and not to be playable.
            std::ofstream(res / "assets/res/dbchalloween19/sounds" / (std::string(name) + ".mp3")) << name;
        }
        engine::files().setResourceDir(res);
        soundManager->stopAll();  // the app makes its sound manager at start-up
        dbc::registerClassic();
        // The default is halloween19 with day 5 as today. A test for another theme calls start()
        // again, and has to do so before it builds doors or opens the hub.
        start("halloween19", halloweenState());
    }
    void TearDown() override {
        // The overlay is closed with destroy() and not merely released, because destroy() is the
        // step that lifts the offer block and ends the music. Tests that have already closed it
        // reset the pointer, so it is not closed twice.
        if (overlay) overlay->destroy();
        doors.reset();
        for (const auto& module : standIns) dbc::calendarModules().remove(path(), module);
        engine::useAudioRecorder();
        ClassicServiceTest::TearDown();
    }
    // The prefix under which the classic modules are registered, read from the edition at each
    // call.
    static std::string path() { return dbc::classicEdition().theme.requirePath; }
    void start(const char* theme, const json& state) { startClassic(theme, state); }
    // Replaces the calendar's data as a full answer would, without a request to the server. Door
    // views that exist at that moment rebuild their doors, unlike after the partial updateData()
    // push.
    void newAnswer(const json& state) { calendar->setData(answer(state)["daily-bonus-calendar"]); }
    std::unique_ptr<dbc::Calendar> makeDoors() { return std::make_unique<dbc::Calendar>(host); }
    // Finds a door by the day in its record and not by its index. A missing day throws, which
    // fails the test instead of handing out a null. The reference belongs to the view, so look the
    // door up again after a new answer or a collected reward has rebuilt the doors.
    const dbc::ContentField& field(const dbc::Calendar& view, std::int64_t day) const {
        for (const auto& f : view.scrollContent().fields()) {
            if (f->record().day == day) return *f;
        }
        throw std::runtime_error("no door of that day");
    }
    // The base names of the sounds recorded since the last clearRecords(), in order.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) {
            // A path such as "a/b/chainsaw.mp3" becomes "chainsaw.mp3" here and "chainsaw" on the
            // next line. With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole
            // name is kept. With no dot the name stays uncut too.
            const std::string file = play.name.substr(play.name.rfind('/') + 1);
            names.push_back(file.substr(0, file.rfind('.')));
        }
        return names;
    }
    void standInSubViews() {
        auto add = [this](const std::string& module) {
            // Options without a module have an empty name and need nothing. The has() check also
            // catches a module named by two rows: the second time it is already there, so it
            // enters standIns once.
            if (module.empty() || dbc::calendarModules().has(path(), module)) return;
            standIns.push_back(module);
            dbc::calendarModules().add<dbc::modules::SubViewMake>(
                path(), module, [module](std::weak_ptr<dbc::CalendarHost> main, const json& p) {
                    // The lambda owns a copy of the name, because it stays in the registry long
                    // after the loop that named it has ended.
                    return dbc::CalendarSubView::make<ClassicStandInView>(std::move(main), p, module);
                });
        };
        for (const auto& option : dbc::classicOverlayEdition().options) add(option.module);
        // First-start rows can name other modules than the plain options do, so both tables are
        // walked.
        for (const auto& [name, row] : dbc::classicOverlayEdition().firstStartRows) add(row.module);
    }
    // Builds a hub and starts it on the given option. An overlay held from before is released
    // without destroy(), so a test that needs the effects of closing calls destroy() first.
    void open(const std::string& option) {
        overlay = std::make_shared<dbc::CalendarOverlay>(dbc::classicOverlayEdition());
        // The key is spelled "initalMenu" wherever these tests start the hub. A corrected spelling
        // here would no longer match it.
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", json::object()}});
    }
    // Null in two cases: the hub shows no sub-view, or it shows a real one. To test whether there
    // is a sub-view at all, ask the overlay itself. The overlay must exist.
    const ClassicStandInView* subView() const { return dynamic_cast<const ClassicStandInView*>(overlay->subView().get()); }
    // Counts over the whole test, so callers take the number before an action and compare it
    // afterwards.
    std::size_t heartbeats() const { return static_cast<std::size_t>(std::count(events.begin(), events.end(), "heartbeat")); }

    engine::AudioRecorder* recorder = nullptr;
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::unique_ptr<dbc::Calendar> doors;
    std::shared_ptr<dbc::CalendarOverlay> overlay;
    // Names of the modules this test registered, and thus the list of what TearDown removes.
    std::vector<std::string> standIns;
};

TEST_F(ClassicCalendarTest, PumpkinsStandOnTheRunsJitteredPlacesTheKingFurther) {
    doors = makeDoors();
    const double offset = doors->fieldOffset();
    // Copies of the coordinates, since the views they come from are gone once doors is assigned
    // again.
    std::vector<std::pair<double, double>> first;
    for (std::int64_t day = 0; day < 16; ++day) {
        const auto& view = *field(*doors, day).view();
        first.emplace_back(view.x(), view.y());
        // Doors stand 160 apart, starting one step in, and the last one gets 70 more. Without the
        // offset, day 0 is based at 160 and day 15 at 160 * 16 + 70 = 2630. The bounds below allow
        // 10 to either side.
        const double base = 160.0 * static_cast<double>(day + 1) + offset + (day == 15 ? 70 : 0);
        EXPECT_GE(view.x(), base - 10) << day;
        EXPECT_LE(view.x(), base + 10) << day;
        EXPECT_GE(view.y(), -33) << day;
        EXPECT_LE(view.y(), -21) << day;
    }
    // A second view in the same run must reuse the jitter drawn for the first, so the comparison
    // is exact and has no tolerance.
    doors = makeDoors();
    for (std::int64_t day = 0; day < 16; ++day) {
        EXPECT_EQ(field(*doors, day).view()->x(), first[static_cast<std::size_t>(day)].first) << "the same run";
        EXPECT_EQ(field(*doors, day).view()->y(), first[static_cast<std::size_t>(day)].second);
    }
}

TEST_F(ClassicCalendarTest, FocusIsTheLastOpenDoorElseTheLastDoor) {
    json state = halloweenState();
    // Doors 5 and 9 are now both open and not bought, so the test tells the last open door from
    // the first.
    state["calendar"]["rewards"][9]["active"] = true;  // a second open door, later in the list
    newAnswer(state);
    doors = makeDoors();
    EXPECT_EQ(doors->scrollTargetX(), field(*doors, 9).view()->x());
    // The old view goes before the next answer, so that it does not rebuild its doors for data
    // meant for the new one.
    doors.reset();
    json none = halloweenState();
    none["calendar"]["rewards"][5]["bought"] = true;  // bought doors are no focus in this generation
    newAnswer(none);
    doors = makeDoors();
    // Doors 0 to 5 are bought and the rest locked, which leaves no open door, so the focus falls
    // back to day 15.
    EXPECT_EQ(doors->scrollTargetX(), field(*doors, 15).view()->x());
    EXPECT_EQ(doors->scrollLimit(), -2437);
}

TEST_F(ClassicCalendarTest, DonationTeasersPushTheDoorsAfterThem) {
    // Two cases on either side of the threshold: with day 4 as today there is one teaser, with day
    // 5 there are two.
    for (const int today : {4, 5}) {
        start("xmas18", halloweenState(today));
        doors = makeDoors();
        std::vector<const dbc::StripField*> strip;
        for (const auto& f : doors->scrollContent().stripFields()) {
            // The gift field also lives in the strip, so it is left out before the teasers are
            // counted.
            if (f->kind() != "GiftField") strip.push_back(f.get());
        }
        ASSERT_EQ(strip.size(), today > 4 ? 2u : 1u) << today;
        EXPECT_EQ(strip[0]->kind(), "DonateField");
        EXPECT_EQ(strip[0]->view()->x(), doors->fieldOffset());
        // The first teaser takes the place at the field offset and moves the doors 25 to the
        // right.
        const double offset = doors->fieldOffset() + 25;
        // Positions count from 1 and days from 0, so day 15 asks for position 16 of 16.
        const auto place = [](std::int64_t day) { return dbc::fieldPosition(day + 1, 16)->x; };
        // The door before today stands ahead of the second teaser and therefore carries just the
        // shift of 25.
        EXPECT_EQ(field(*doors, today - 1).view()->x(), place(today - 1) + offset) << today;
        if (today > 4) {
            EXPECT_EQ(strip[1]->kind(), "SmallDonateField");
            // The second teaser stands 20 beyond where today's door would have been, and that door
            // moves on by 128 to make room.
            EXPECT_EQ(strip[1]->view()->x(), place(today) + offset + 20);
            EXPECT_EQ(field(*doors, today).view()->x(), place(today) + offset + 128);
            EXPECT_EQ(field(*doors, 15).view()->x(), place(15) + offset + 128) << "every later door moves too";
        } else {
            // With a single teaser nothing stands in front of today's door, so the extra 128 must
            // not appear.
            EXPECT_EQ(field(*doors, today).view()->x(), place(today) + offset);
        }
        doors.reset();
    }
}

TEST_F(ClassicCalendarTest, WithNoOpenDoorTheGiftFieldIsTheFocus) {
    // Has to happen before makeDoors(), because the view creates its strip fields while it is
    // built.
    dbc::calendarModules().add<dbc::GiftFieldMake>(path(), "calendar.theme.GiftFieldClass", [](dbc::Calendar& owner) {
        return std::make_unique<dbc::StripField>(owner, "GiftField", "calendar.giftfield");
    });
    standIns.push_back("calendar.theme.GiftFieldClass");
    json state = halloweenState();
    // Buying door 5 leaves no open door. Without a gift field the focus would now be the last
    // door.
    state["calendar"]["rewards"][5]["bought"] = true;
    start("summer19", state);
    doors = makeDoors();
    const auto& strip = doors->scrollContent().stripFields();
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_EQ(strip[0]->view()->x(), field(*doors, 15).view()->x() + 170);
    EXPECT_EQ(strip[0]->view()->y(), kit::_screenCenterY() - 80);
    EXPECT_EQ(doors->scrollTargetX(), strip[0]->view()->x());
    // The summer doors are joined, each line turned towards the next door.
    const auto& first = *field(*doors, 0).view();
    const auto& second = *field(*doors, 1).view();
    const auto& line = first.child(0);
    // The line is the door's first child and is turned by the angle to its neighbour in degrees.
    // If the next door were 130 further right and 130 higher, so at a smaller y, the angle would
    // be -45.
    EXPECT_DOUBLE_EQ(line->rotation(),
                     std::atan2(second.y() - first.y(), second.x() - first.x()) * 180 / M_PI);
    EXPECT_EQ(field(*doors, 15).view()->numChildren(), 1u) << "the last door has no line";
    // A gift field has no day, hence the empty optional.
    doors->onTouchField("GiftField", std::nullopt);
    EXPECT_EQ(host->shown.back().first, "incompletegiftfield");
}

// Plus rewards on door 4 (bought, reward open, beside today's door in view)
// and door 9 (locked).
json withPlusRewards(bool owned, const json& reward, bool taken = false) {
    json state = halloweenState();
    // Day 4 is the door just before today. Its reward is active, so whether it can be collected
    // depends on "plus" alone, while taken marks it as already collected.
    state["calendar"]["rewards"][4]["plusReward"] = {{"active", true}, {"bought", taken}, {"reward", reward}};
    // Inactive whatever the arguments say, so this reward stays locked even for an owner of Plus.
    state["calendar"]["rewards"][9]["plusReward"] = {{"active", false}, {"bought", false}, {"reward", reward}};
    state["plus"] = {{"bought", owned}};
    return state;
}

TEST_F(ClassicCalendarTest, WithoutPlusTheRewardsSellPlusFlashOrTurnGrey) {
    newAnswer(withPlusRewards(false, {{"type", "chips"}, {"amount", 5}}));
    doors = makeDoors();
    auto& reward = *field(*doors, 4).plusReward();
    EXPECT_EQ(reward.view()->y(), 118);
    // The reward itself is open. The lock is there because Plus is not owned, as the test with
    // Plus shows by finding none on the same door.
    EXPECT_TRUE(reward.lock());
    reward.activate();
    // Whether a tease flashes or turns the picture grey is a random draw. The fixed seed makes the
    // sequence repeatable.
    engine::runtime().random().seed(3);
    const auto grey = [&reward] {
        // A picture without an effect yields null, so the pointer is tested before the name is
        // read.
        const auto* effect = engine::fillEffect(*reward.picture());
        return effect && effect->name == "grayscale";
    };
    // Advances at most 8 * 1200 = 9600 ms of virtual time and stops at the first grey picture.
    for (int i = 0; i < 8 && !grey(); ++i) engine::runtime().advance(1200);
    EXPECT_TRUE(grey()) << "three times in four it turns grey";
    // Without Plus a tap leads to the offer to buy it and not to a collection.
    reward.onTap();
    EXPECT_EQ(host->shown.back().first, "buyplusfeature");
}

TEST_F(ClassicCalendarTest, ATeasedRewardNeverStandsFadedOutBetweenItsFlashes) {
    newAnswer(withPlusRewards(false, {{"type", "chips"}, {"amount", 5}}));
    doors = makeDoors();
    auto& reward = *field(*doors, 4).plusReward();
    reward.activate();
    engine::runtime().random().seed(3);
    // A faded-out picture takes no tap: the player's tap would fall through to the scroll view.
    engine::runtime().advance(100);
    // Forty rounds, so that both outcomes of the random draw get a chance to leave the picture
    // faded out.
    for (int i = 0; i < 40; ++i) {
        engine::runtime().advance(dbc::PlusRewardView::kAttentionMs);
        EXPECT_GT(reward.picture()->alpha(), 0) << "at tease " << i;
    }
}

TEST_F(ClassicCalendarTest, WithPlusALockedRewardExplainsAFailedCollectionOpensNothing) {
    constexpr const char* kCollect = "daily-bonus-calendar/openPlusReward";
    newAnswer(withPlusRewards(true, {{"type", "chips"}, {"amount", 5}}));
    doors = makeDoors();
    auto& open = *field(*doors, 4).plusReward();
    auto& locked = *field(*doors, 9).plusReward();
    // Same reward as in the test without Plus, now with no lock, since ownership was the sole
    // thing missing.
    EXPECT_FALSE(open.lock());
    ASSERT_TRUE(locked.lock());
    EXPECT_EQ(locked.lock()->x(), -30);
    EXPECT_EQ(locked.lock()->y(), 14);
    // The reward of a locked door explains the door itself, so the request carries the door's day.
    locked.onTap();
    EXPECT_EQ(host->shown.back(), (std::pair<std::string, json>{"lockedfield", {{"day", 9}}}));
    // Emptied so that the check after the refused collection sees just what that collection
    // requested.
    host->shown.clear();
    // A refused answer: no data, success false, and a message.
    server().setReply(kCollect, answer(json::object(), false, "no"));
    open.onTap();
    // Waits for the reward to stop being busy and not for an overlay, because in the refused case
    // none may come. The 8000 ms are a limit on virtual time.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !open.isBusy(); }, 8000));
    EXPECT_TRUE(host->shown.empty()) << "nothing granted, nothing shown";
    // This time the answer carries the state in which door 4's reward is taken, as a successful
    // collection would return it.
    server().setReply(kCollect, answer(withPlusRewards(true, {{"type", "chips"}, {"amount", 5}}, true)));
    field(*doors, 4).plusReward()->onTap();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !host->shown.empty(); }, 8000));
    EXPECT_EQ(host->shown[0].first, "collectgift");
    // Looked up again, because the answer has rebuilt the doors and the earlier references no
    // longer point at the current ones.
    const auto& taken = *field(*doors, 4).plusReward();
    ASSERT_TRUE(taken.checkmark()) << "the rebuilt reward shows it was taken";
    EXPECT_EQ(taken.checkmark()->x(), 36);
    EXPECT_EQ(taken.checkmark()->y(), -3);
}

TEST_F(ClassicCalendarTest, EveryThemeScrollsToTheSameBound) {
    for (const char* theme : {"xmas18", "summer19"}) {
        start(theme, halloweenState());
        doors = makeDoors();
        EXPECT_EQ(doors->scrollLimit(), -2437) << theme;
        // Dragged further, the last door still comes into view.
        auto& content = doors->scrollContent();
        const auto& last = *content.fields().back();
        // A door appears at content position + layer offset + its own x. Solving for the screen
        // centre gives the target. With a centre of 160, a layer offset of 0 and a door at 2630,
        // that is 160 - 2630 = -2470, further than the bound. Time 0 asks for a jump without
        // animation.
        content.scrollView()->scrollToPosition({.x = kit::_screenCenterX() - last.view()->x() - content.mainLayerX(), .timeMs = 0});
        engine::runtime().advance(100);
        // Forces the doors to work out their visibility anew for the new position.
        content.update(true);
        EXPECT_TRUE(last.isShown()) << theme;
        doors.reset();
    }
}

TEST_F(ClassicCalendarTest, APushKeepsTheDoorsANewAnswerRebuildsWithoutScrolling) {
    doors = makeDoors();
    // Lets any opening movement run out first, so that it cannot be taken for a scroll caused by
    // the new answer.
    engine::runtime().advance(1500);
    // Kept as an identity to compare with. After the rebuild the door it points to is gone, so it
    // must not be read through.
    const auto* before = &field(*doors, 5);
    const double scrolled = doors->scrollContent().scrollView()->contentPosition().x;
    const auto focus = doors->scrollTargetX();
    // Carries the currency alone and no door records, which is the kind of update that must leave
    // the doors as they are.
    calendar->updateData({{"collectables", {{"amount", 70}}}});
    EXPECT_EQ(&field(*doors, 5), before) << "a currency push rebuilds nothing";
    // Today's door bought: the focus moves on to the next day's door.
    newAnswer(halloweenState(6));
    EXPECT_NE(&field(*doors, 5), before) << "new records rebuild the doors";
    // Guards the last check: had the focus stayed where it was, an unchanged scroll position would
    // prove nothing.
    ASSERT_NE(doors->scrollTargetX(), focus) << "the focus moved";
    engine::runtime().advance(1500);
    EXPECT_EQ(doors->scrollContent().scrollView()->contentPosition().x, scrolled) << "without scrolling";
}

TEST_F(ClassicCalendarTest, DoorsShowStrictlyWithinOnePointTwoHalfWidths) {
    doors = makeDoors();
    auto& content = doors->scrollContent();
    const double x = std::ceil(content.scrollView()->contentPosition().x);
    const double half = kit::_screenCenterX();
    const auto& near = content.fields()[0];
    const auto& far = content.fields()[1];
    // Solves for the door's own x so that its distance from the screen centre is exactly 1.19 half
    // widths. With a half width of 160 that is 190.4, inside the limit of 192. The next door is
    // put on 192 itself and must already be hidden.
    near->view()->setX(1.19 * half + half - x - content.mainLayerX());
    far->view()->setX(1.2 * half + half - x - content.mainLayerX());
    // Moving a view by hand does not refresh its shown state, so the update is forced.
    content.update(true);
    EXPECT_TRUE(near->isShown());
    EXPECT_FALSE(far->isShown());
}

TEST_F(ClassicCalendarTest, DoorTapsPlayTheirHalloweenSounds) {
    doors = makeDoors();
    // Drops whatever building the view has played, so each tap is judged by its own sounds.
    recorder->clearRecords();
    // Day 15 is the last door and has a laugh of its own, although it is locked like door 6 below.
    doors->onTouchField(dbc::ContentField::kKind, 15);
    ASSERT_FALSE(host->shown.empty());
    EXPECT_EQ(played(), std::vector<std::string>{"laugh_monster_long"});
    recorder->clearRecords();
    // A bought door answers at once with one sound, and with a second one after 2000 ms. The steps
    // of 1999 and 1 pin that delay to the millisecond.
    doors->onTouchField(dbc::ContentField::kKind, 2);
    EXPECT_EQ(played(), std::vector<std::string>{"chainsaw"});
    engine::runtime().advance(1999);
    EXPECT_EQ(played().size(), 1u);
    engine::runtime().advance(1);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played().back(), "pumpkin_ghoul");
    recorder->clearRecords();
    // A locked door picks one of five sounds at random. The seed makes the pick repeatable, while
    // the check accepts any of the five.
    engine::runtime().random().seed(7);
    doors->onTouchField(dbc::ContentField::kKind, 6);
    const std::vector<std::string> any = {"pumpkin_rooar", "pumpkin_underworld", "pumpkin_zombie", "vampire_hiss",
                                          "laughing"};
    ASSERT_EQ(played().size(), 1u);
    EXPECT_NE(std::find(any.begin(), any.end(), played()[0]), any.end());
    EXPECT_EQ(host->shown.back().first, "lockedfield");
}

TEST_F(ClassicCalendarTest, PumpkinsByStateMilestoneAndLastDoor) {
    doors = makeDoors();
    // What one door should look like. skinPrefix is the start of the skin's name, since the number
    // after it is chosen per door.
    struct Row {
        std::int64_t day;
        std::string skinPrefix, loop, numberType;
        double scale, lift;
        bool priceTag, checkmark;
    };
    // Days 0 and 3 are bought, 5 is today's, 7, 10 and 11 are locked, and 15 is the last door.
    // Days 3, 7 and 11 are milestones of 2, 3 and 5, with scales 0.24, 0.26 and 0.23 where the
    // other doors have 0.2. The price tag belongs to the open door, the checkmark to bought ones.
    const std::vector<Row> rows = {
        {0, "inactive_", "open", "off", 0.2, 0, false, true},
        {3, "inactive_", "open", "off", 0.24, 20, false, true},
        {5, "active_", "idle_active", "on", 0.2, 0, true, false},
        {7, "inactive_", "inactive", "on", 0.26, 20, false, false},
        {11, "inactive_", "inactive", "on", 0.23, 5, false, false},
        {10, "inactive_", "inactive", "on", 0.2, 0, false, false},
        {15, "inactive_", "inactive_king", "", 0.2, 0, false, false},
    };
    for (const auto& row : rows) {
        const auto* pumpkin = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, row.day).content());
        ASSERT_TRUE(pumpkin) << row.day;
        // rfind with start 0 looks at position 0 alone, so it works as a starts-with test.
        // "inactive_7" does not pass for "active_", which a plain find would accept.
        EXPECT_EQ(pumpkin->skinName().rfind(row.skinPrefix, 0), 0u) << row.day;
        EXPECT_EQ(pumpkin->loopName(), row.loop) << row.day;
        EXPECT_EQ(pumpkin->numberType(), row.numberType) << row.day;
        EXPECT_DOUBLE_EQ(pumpkin->pumpkinScale(), row.scale) << row.day;
        EXPECT_DOUBLE_EQ(pumpkin->lift(), row.lift) << row.day;
        EXPECT_EQ(pumpkin->priceTag() != nullptr, row.priceTag) << row.day;
        EXPECT_EQ(pumpkin->checkmark() != nullptr, row.checkmark) << row.day;
    }
    const auto* king = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, 15).content());
    EXPECT_EQ(king->skinNumber(), 16);
    // The last door shows no number, which matches its empty number type in the table.
    EXPECT_FALSE(king->numberView());
    const auto* fiveFold = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, 11).content());
    // The milestone with multiplier 5 wears the same skin number as the last door.
    EXPECT_EQ(fiveFold->skinNumber(), 16);
}

TEST_F(ClassicCalendarTest, APumpkinKeepsItsSkinAcrossBuilds) {
    doors = makeDoors();
    // Kept by value, because the new answer replaces the door it was read from.
    const int skin = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, 6).content())->skinNumber();
    // Door 6 turns from locked to open, so its prefix changes while its number has to stay the
    // same.
    newAnswer(halloweenState(6));
    const auto* again = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, 6).content());
    EXPECT_EQ(again->skinNumber(), skin);
    EXPECT_EQ(again->skinName(), "active_" + std::to_string(skin)) << "now open";
}

TEST_F(ClassicCalendarTest, DoorNumbersAreOneOrTwoOverlappingDigits) {
    struct Row {
        std::int64_t number;
        std::size_t pictures;
    };
    for (const auto& row : std::vector<Row>{{9, 1}, {10, 2}, {15, 2}}) {
        const auto number = dbc::makePumpkinNumber(row.number, "on");
        ASSERT_EQ(number->numChildren(), row.pictures) << row.number;
        // The tilt is random within 4 degrees to either side, so a range is checked.
        EXPECT_GE(number->rotation(), -4);
        EXPECT_LE(number->rotation(), 4);
        if (row.pictures == 2) {
            // The two digits stand 26 apart around the middle, with the first child on the right.
            EXPECT_EQ(number->child(0)->x(), 13);
            EXPECT_EQ(number->child(1)->x(), -13);
        }
    }
    json state = halloweenState();
    // Four more locked doors make twenty. The last door is now day 19, so day 17 is an ordinary
    // pumpkin.
    for (int day = 16; day < 20; ++day) state["calendar"]["rewards"].push_back(door(day, false, false));
    newAnswer(state);
    doors = makeDoors();
    EXPECT_EQ(field(*doors, 17).content()->isFinalDoor(), false);
    const auto* late = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, 17).content());
    const auto* fourteen = dynamic_cast<const dbc::PumpkinContent*>(field(*doors, 14).content());
    // Day 17 carries number 18 and is treated as 15, which is the number of day 14. Both doors
    // must therefore share a skin.
    EXPECT_EQ(late->skinNumber(), fourteen->skinNumber()) << "numbers above 15 count as 15";
}

TEST_F(ClassicCalendarTest, OpeningAPumpkinSoundsAtTwoAndFinishesAtTwoAndAHalfSeconds) {
    doors = makeDoors();
    auto* open = field(*doors, 5).content();
    recorder->clearRecords();
    bool finished = false;
    // The callback reports the end of the opening. It writes to a local variable, so it has to
    // fire before the test returns.
    open->open([&finished] { finished = true; });
    auto* pumpkin = dynamic_cast<dbc::PumpkinContent*>(open);
    // The price tag goes as soon as opening starts and does not wait for the animation.
    EXPECT_FALSE(pumpkin->priceTag());
    engine::runtime().advance(2499);
    EXPECT_FALSE(finished);
    engine::runtime().advance(1);
    EXPECT_TRUE(finished);
}

TEST_F(ClassicCalendarTest, TheHalloweenPieces) {
    // Found by its theme-neutral name, for which the registry picks the variant of the theme in
    // use.
    auto menu = dbc::calendarModules().find<dbc::modules::MenuMake>("components.theme.MenuClass")(host->group, {});
    ASSERT_EQ(menu->entries().size(), 3u) << "halloween19 has no help page";
    EXPECT_EQ(menu->entries()[1].name, "raffle");
    EXPECT_EQ(menu->entries()[2].view->y(), 10);

    dataManager->setServerTime(1000);
    inventoryManager->refreshInventoryData(
        {{"active", {{"dbc-booster", {{"category", "daily-bonus-calendar-booster"}, {"end", "1125"}}}}}});
    dbc::ElixirBoosterClass booster(host);
    EXPECT_EQ(booster.label()->text(), calendar->getLocaText("booster_time", {{"minutes", 2}, {"seconds", 5}}));
    // Taking the booster away does not change the label by itself. The label is refreshed by a
    // tick, so a second has to pass first.
    inventoryManager->refreshInventoryData({{"active", json::object()}});
    engine::runtime().advance(1000);
    EXPECT_EQ(booster.label()->text(), calendar->getLocaText("get_booster")) << "the next tick, once it ended";

    auto row = dbc::calendarModules().find<dbc::modules::SymbolNumberArrayMake>("components.theme.SymbolNumberArray")(
        json("907"), host->group, 0, true, "ignored");
    // Each digit becomes an entry of its own, and the zero in the middle of "907" counts too.
    EXPECT_EQ(row->size(), 3u);
}

TEST_F(ClassicCalendarTest, InfoLayersWithAndWithoutTitleAndAlternative) {
    // Asked for by full path, this is the general layer. The themed one further down is found by
    // its theme name and follows other rules for title and buttons.
    auto make = dbc::calendarModules().find<dbc::modules::LayerMake>(path(), "components.InfoLayerClass");
    auto generic = make(host->group, {.title = "été", .subTitle = "text", .confirmText = "ok", .darkener = true});
    // Upper case has to work beyond ASCII: "é" becomes "É".
    EXPECT_EQ(generic->titleText()->text(), "ÉTÉ");
    EXPECT_EQ(generic->text()->group()->y(), 0);
    EXPECT_FALSE(generic->alternativeButton());
    // A lone confirm button stands in the middle. With an alternative the two move to 60 and -60,
    // as checked for the themed layer.
    EXPECT_EQ(generic->confirmButton()->view()->x(), 0);
    auto untitled = make(host->group, {.subTitle = "text", .confirmText = "ok"});
    // Without a title the text moves up by 20.
    EXPECT_EQ(untitled->text()->group()->y(), -20);

    auto themed = dbc::calendarModules().find<dbc::modules::LayerMake>("components.theme.InfoLayerClass");
    int confirmed = 0;
    auto layer = themed(host->group, {.title = "été", .subTitle = "text", .confirmText = "ok",
                                      .onConfirm = [&confirmed] { ++confirmed; }, .alternativeText = "no"});
    EXPECT_EQ(layer->titleText()->text(), "été") << "the halloween title stays as written";
    EXPECT_EQ(layer->titleText()->group()->y(), -77);
    EXPECT_EQ(layer->confirmButton()->view()->x(), 60);
    EXPECT_EQ(layer->alternativeButton()->view()->x(), -60);
}

TEST_F(ClassicCalendarTest, HubOptionsByFirstStart) {
    standInSubViews();
    // What the hub should look like for one option. An empty module means that no sub-view is
    // expected, menu is the highlighted entry, and full tells a full-screen page at x 0 from one
    // set in by 40.
    struct Row {
        std::string option;
        bool firstStart;
        std::string module, menu;
        DoorsMode doors;
        bool buttons, wallets, full;
    };
    const auto A = DoorsMode::Active, I = DoorsMode::Inactive, D = DoorsMode::Dimmed;
    const std::string calendarInfo = "overlays.calendar.theme.CalendarInfoOverlayClass";
    // "calendar" and "raffle" appear twice, because their first start shows an introduction in
    // place of the usual page. Options without a menu entry of their own mostly fall back to
    // "calendar", and an unknown option behaves like the bare calendar.
    const std::vector<Row> rows = {
        {"calendar", true, calendarInfo, "calendar", D, false, true, true},
        {"calendar", false, "", "calendar", A, true, true, false},
        {"raffle", true, "overlays.raffle.theme.info.RaffleInfoOverlayClass", "raffle", D, false, true, true},
        {"raffle", false, "overlays.raffle.RaffleOverlayClass", "raffle", I, true, false, false},
        {"prizes", false, "overlays.prizes.theme.PrizesOverlayClass", "prizes", I, true, false, false},
        {"help", false, "overlays.help.theme.HelpOverlayClass", "calendar", I, false, false, false},
        {"buyplusfeature", false, "overlays.plus-feature.PlusFeatureOverlayClass", "calendar", D, false, false, false},
        {"lockedfield", false, "overlays.calendar.LockedFieldHintOverlayClass", "calendar", D, false, true, false},
        {"videostream", false, "overlays.raffle.theme.video.VideoStreamOverlayClass", "raffle", I, false, true, false},
        {"newrafflesheet", false, "overlays.raffle.theme.xmas18.newticket.NewRaffleTicketOverlayClass", "calendar", D,
         false, false, false},
        {"nonsense", false, "", "calendar", A, true, true, false},
    };
    for (const auto& row : rows) {
        // A null value clears the stored flag, so the option counts as a first start. The key
        // begins with "xmas18" in this theme too. The other branch stores true, which means the
        // introduction has been seen.
        if (row.firstStart) dataManager->setLocalConfigValue("xmas18_first_start_" + row.option, json());
        else calendar->setFirstStart(row.option, true);
        open(row.option);
        const std::string label = row.option + (row.firstStart ? " first" : "");
        EXPECT_EQ(overlay->subView() != nullptr, !row.module.empty()) << label;
        if (subView()) { EXPECT_EQ(subView()->module, row.module) << label; }
        EXPECT_EQ(overlay->menu()->getOption(), row.menu) << label;
        EXPECT_EQ(overlay->doorsMode(), row.doors) << label;
        EXPECT_EQ(overlay->buttonsShown(), row.buttons) << label;
        EXPECT_EQ(overlay->starWalletView()->isVisible(), row.wallets) << label;
        EXPECT_EQ(overlay->boosterView()->isVisible(), row.wallets) << label;
        if (overlay->subView()) { EXPECT_EQ(overlay->subView()->view()->x(), row.full ? 0 : 40) << label; }
        // Each row gets a fresh hub, so no mode, menu entry or timer carries over from the row
        // before.
        overlay->destroy();
        overlay.reset();
    }
}

TEST_F(ClassicCalendarTest, TheTicketSheetKeepsTheRaffleEntryOnlyFromTheRaffle) {
    standInSubViews();
    // Marks the raffle as seen, so the hub opens the raffle itself and not its introduction.
    calendar->setFirstStart("raffle", true);
    open("raffle");
    // The sheet has no menu entry of its own. Opened from the raffle, it leaves that entry
    // highlighted.
    overlay->showOverlay("newrafflesheet", json::object());
    EXPECT_EQ(overlay->menu()->getOption(), "raffle");
    overlay->showOverlay("prizes", json::object());
    // Coming from the prizes, the same option falls back to the calendar entry.
    overlay->showOverlay("newrafflesheet", json::object());
    EXPECT_EQ(overlay->menu()->getOption(), "calendar");
}

TEST_F(ClassicCalendarTest, CornerButtonsComeBackAfter200MsUnlessHiddenAgain) {
    standInSubViews();
    calendar->setFirstStart("calendar", true);
    open("lockedfield");
    EXPECT_FALSE(overlay->buttonsShown());
    // Closing the hint starts the delay. The buttons are still hidden at 199 ms and back at 200
    // ms.
    overlay->closeOverlay();
    engine::runtime().advance(199);
    EXPECT_FALSE(overlay->buttonsShown());
    engine::runtime().advance(1);
    EXPECT_TRUE(overlay->buttonsShown());
    overlay->showOverlay("lockedfield", json::object());
    overlay->closeOverlay();
    engine::runtime().advance(100);
    // 100 ms into the delay another option hides the buttons. The pending return would fall due
    // 100 ms later, so advancing by 300 ms goes well past it.
    overlay->showOverlay("buyplusfeature", json::object());
    engine::runtime().advance(300);
    EXPECT_FALSE(overlay->buttonsShown()) << "a hiding option inside the 200 ms keeps them hidden";
}

TEST_F(ClassicCalendarTest, ClosingFromASubViewSendsOneHeartbeatLiftsTheBlockStopsTheSounds) {
    standInSubViews();
    calendar->setFirstStart("calendar", true);
    // Starts inside a sub-view, so the close has both the sub-view and the hub to take down and
    // must still send a single heartbeat.
    open("prizes");
    // While the hub is open it holds a hard block on offers under its own key.
    EXPECT_EQ(offerManager->hardBlocks.count(dbc::CalendarOverlay::kOfferBlock), 1u);
    engine::runtime().advance(100);
    EXPECT_TRUE(soundManager->isSoundPlaying("dbchalloween19/sounds/main_music"));
    // Opening may have sent heartbeats already, so the count is taken right before the close.
    const auto before = heartbeats();
    overlay->destroy();
    EXPECT_EQ(heartbeats(), before + 1);
    EXPECT_EQ(offerManager->hardBlocks.count(dbc::CalendarOverlay::kOfferBlock), 0u);
    EXPECT_FALSE(soundManager->isSoundPlaying("dbchalloween19/sounds/main_music"));
    overlay.reset();
}

TEST_F(ClassicCalendarTest, AThemeWithoutItsMenuLeavesTheHubUnopened) {
    // Registered under the theme's own folder name, while the hub asks for the neutral
    // "components.theme.MenuClass".
    dbc::calendarModules().remove(path(), "components.theme.halloween19.MenuClass");
    // Stored in the fixture before init() throws, so the half-built hub can still be destroyed
    // below.
    overlay = std::make_shared<dbc::CalendarOverlay>(dbc::classicOverlayEdition());
    EXPECT_THROW(overlay->init(json{{"initalMenu", "calendar"}}), std::runtime_error);
    overlay->destroy();
    // A hub that failed to open must not keep offers blocked.
    EXPECT_EQ(offerManager->hardBlocks.count(dbc::CalendarOverlay::kOfferBlock), 0u);
    overlay.reset();
    // Puts the removed menu back into the shared registry for the tests that follow.
    dbc::registerClassicModules();
}

TEST_F(ClassicCalendarTest, EveryThemeResolvesWhatTheHubBuilds) {
    // Each round starts the theme first, because the neutral names below are resolved for the
    // theme in use.
    for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
        start(theme, halloweenState());
        auto& registry = dbc::calendarModules();
        EXPECT_TRUE(registry.find<dbc::modules::MenuMake>("components.theme.MenuClass")) << theme;
        EXPECT_TRUE(registry.find<dbc::modules::StarWalletMake>("components.theme.StarWalletClass")) << theme;
        EXPECT_TRUE(registry.find<dbc::modules::BoosterButtonMake>("components.theme.ElixirBoosterBtnClass")) << theme;
        EXPECT_TRUE(registry.find<dbc::modules::ThemedButtonMake>("components.theme.ConfirmButtonClass")) << theme;
        EXPECT_TRUE(registry.find<dbc::modules::ThemedButtonMake>("components.theme.AlternativeButtonClass")) << theme;
        EXPECT_TRUE(registry.find<dbc::modules::LayerMake>("components.theme.InfoLayerClass")) << theme;
        EXPECT_TRUE(registry.find<dbc::modules::HeadlineMake>("calendar.theme.Headline")) << theme;
        // Finding the modules is not enough, so the hub is also built from them once.
        open("calendar");
        EXPECT_TRUE(overlay->menu()) << theme;
        EXPECT_TRUE(overlay->boosterView()) << theme;
        overlay->destroy();
        overlay.reset();
    }
}

TEST_F(ClassicCalendarTest, SummerDoorsZigzagOnTheRunsJitter) {
    start("summer19", halloweenState());
    for (std::int64_t i = 1; i <= 56; ++i) {
        const auto place = dbc::fieldPosition(i, 16);
        ASSERT_TRUE(place) << i;
        // Doors are 130 apart with up to 10 of jitter. Position 2 lies between 250 and 270 with y
        // from -60 to -20, position 1 between 120 and 140 with y from 20 to 70.
        EXPECT_GE(place->x, 130.0 * static_cast<double>(i) - 10) << i;
        EXPECT_LE(place->x, 130.0 * static_cast<double>(i) + 10) << i;
        EXPECT_GE(place->y, i % 2 == 0 ? -60 : 20) << i;
        EXPECT_LE(place->y, i % 2 == 0 ? -20 : 70) << i;
        EXPECT_EQ(dbc::fieldPosition(i, 16)->x, place->x) << "the same all run";
    }
    // Past the end of the table the result is empty, so callers have to test it before use.
    EXPECT_FALSE(dbc::fieldPosition(57, 16));
    start("xmas18", halloweenState());
    EXPECT_TRUE(dbc::fieldPosition(33, 16));
    EXPECT_FALSE(dbc::fieldPosition(34, 16)) << "the Christmas table ends at 33";
}

TEST_F(ClassicCalendarTest, LockedDoorHintsTellMissedFromWaitingDoors) {
    // Sets the server clock to the very moment of day 5. This makes day 5 the boundary case: it
    // counts as still waiting, while day 4 is already missed.
    const auto today = calendar->getCalendarDay(5).moment;
    dataManager->setServerTime(today);
    struct Row {
        std::int64_t day;
        std::string text;
    };
    for (const auto& row : std::vector<Row>{{4, "previous_open"}, {5, "this_door_closed_wait"}, {9, "this_door_closed_wait"}}) {
        open("calendar");
        overlay->showOverlay("lockedfield", {{"day", row.day}});
        const auto* hint = dynamic_cast<const dbc::FieldHint*>(overlay->subView().get());
        ASSERT_TRUE(hint) << row.day;
        EXPECT_EQ(hint->texts().title, "door_closed");
        EXPECT_EQ(hint->texts().text, row.text) << row.day;
        EXPECT_FALSE(hint->texts().picture);
        ASSERT_TRUE(hint->layer());
        EXPECT_EQ(hint->layer()->titleText()->group()->y(), -77) << "the halloween info layer";
        overlay->destroy();
        overlay.reset();
    }
}

TEST_F(ClassicCalendarTest, ATapBesideAHintClosesItAndStopsTheMusic) {
    open("calendar");
    engine::runtime().advance(100);
    overlay->showOverlay("collectedfield", json::object());
    ASSERT_TRUE(overlay->subView());
    EXPECT_TRUE(soundManager->isSoundPlaying("dbchalloween19/sounds/main_music"));
    // Holds a share of the hint, because close() makes the hub drop it while the hint's own code
    // is still running.
    auto hint = overlay->subView();
    hint->close();
    EXPECT_FALSE(overlay->subView());
    // The raven of the returning Plus sign may take the music's channel for a moment.
    engine::runtime().advance(2000);
    EXPECT_FALSE(soundManager->isSoundPlaying("dbchalloween19/sounds/main_music")) << "the looping music is gone";
}

TEST_F(ClassicCalendarTest, TheIntroductionShowsOnceAndItsButtonStoresTheFirstStart) {
    // Clears the stored flag, so the hub takes this for the first visit.
    dataManager->setLocalConfigValue("xmas18_first_start_calendar", json());
    open("calendar");
    const auto intro = std::dynamic_pointer_cast<dbc::ClassicCalendarInfo>(overlay->subView());
    ASSERT_TRUE(intro) << "the first calendar is the introduction";
    EXPECT_FALSE(intro->button()->isVisible());
    // The button appears 400 ms after the page opens. The steps of 399 and 1 pin that moment.
    engine::runtime().advance(399);
    EXPECT_FALSE(intro->button()->isVisible());
    engine::runtime().advance(1);
    EXPECT_TRUE(intro->button()->isVisible());
    // Confirming stores the flag and closes the page in one go, which leaves the hub on the
    // calendar without a sub-view.
    intro->understood();
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas18_first_start_calendar"), json(true));
    EXPECT_FALSE(overlay->subView()) << "the calendar itself";
    EXPECT_FALSE(calendar->isFirstStart("calendar"));
}

TEST_F(ClassicCalendarTest, TheSummerIntroductionPopsItsBoxesInTurn) {
    start("summer19", halloweenState());
    // The help option opens the introduction directly, whatever the first-start flag says.
    open("helpcalendar");
    const auto* intro = dynamic_cast<const dbc::ClassicCalendarInfo*>(overlay->subView().get());
    ASSERT_TRUE(intro);
    // Times since the page opened, in milliseconds, and not gaps between the boxes.
    const std::int64_t at[] = {50, 200, 350};
    std::int64_t now = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Goes to 1 ms before the box is due, starting from the last checked time. The steps are
        // 49, then 200 - 1 - 50 = 149, then 149 again, each followed by 1 ms.
        engine::runtime().advance(at[i] - 1 - now);
        EXPECT_FALSE(intro->pageBox(i)->isVisible()) << i;
        engine::runtime().advance(1);
        EXPECT_TRUE(intro->pageBox(i)->isVisible()) << i;
        now = at[i];
    }
}

// The two introductions are full-screen pages: their picture, drawn for a
// 16:9 screen, still hides the hub on a wider one.
TEST_F(ClassicCalendarTest, TheIntroductionsCoverAWideScreen) {
    auto metrics = engine::displayMetrics();
    // The metrics are shared by the whole engine, so they are put back at the end for the tests
    // that follow.
    const auto saved = metrics;
    // The height stays as it is and the width becomes 320 * 2340 / 1080, about 693, as on a screen
    // far wider than 16:9.
    metrics.contentWidth = metrics.actualContentWidth = 320 * 2340.0 / 1080;
    engine::setDisplayMetrics(metrics);
    for (const char* option : {"helpcalendar", "helpraffle"}) {
        open(option);
        ASSERT_TRUE(overlay->subView()) << option;
        const auto& page = *overlay->subView()->view();
        ASSERT_FALSE(page.children().empty()) << option;
        // The picture is the page's first child. Its bounds have to reach from the left edge or
        // beyond it to the full screen width.
        const auto box = page.children().front()->contentBounds();
        EXPECT_LE(box.xMin, 0) << option;
        EXPECT_GE(box.xMax, kit::_screenWidth()) << option;
        overlay.reset();
    }
    engine::setDisplayMetrics(saved);
}

TEST_F(ClassicCalendarTest, HelpListsTheThemesEntriesWithTheFirstOpen) {
    struct Row {
        const char* theme;
        std::size_t entries;  // 0: the empty page without close button
    };
    // The number of questions differs by theme, and the empty halloween19 page is the case without
    // a list.
    for (const auto& row : std::vector<Row>{{"halloween19", 0}, {"summer19", 5}, {"xmas18", 9}}) {
        start(row.theme, halloweenState());
        open("calendar");
        overlay->showOverlay("help", json::object());
        const auto* help = dynamic_cast<const dbc::ClassicHelp*>(overlay->subView().get());
        ASSERT_TRUE(help) << row.theme;
        if (row.entries == 0) {
            EXPECT_FALSE(help->list()) << row.theme;
            EXPECT_FALSE(help->closeButton()) << row.theme;
        } else {
            auto* list = help->list();
            ASSERT_TRUE(list) << row.theme;
            ASSERT_EQ(list->size(), row.entries) << row.theme;
            EXPECT_TRUE(list->answerShown(0)) << row.theme;
            for (std::size_t i = 1; i < row.entries; ++i) EXPECT_FALSE(list->answerShown(i)) << row.theme << i;
            ASSERT_TRUE(help->closeButton()) << row.theme;
            EXPECT_TRUE(help->closeButton()->isVisible()) << "shown at once in " << row.theme;
            // The second box's position while the first answer is still open. Folding that answer
            // must bring the box to a smaller y, which is higher on the screen.
            const double closedBelow = list->box(1)->y();
            list->toggle(0);
            EXPECT_FALSE(list->answerShown(0));
            EXPECT_LT(list->box(1)->y(), closedBelow) << "the next box moves up in " << row.theme;
        }
        overlay->destroy();
        overlay.reset();
    }
}

TEST_F(ClassicCalendarTest, TheHelpsCloseButtonClosesTheWholeCalendarWithOneHeartbeat) {
    // The hub is opened through uiManager here and not through open(), because the close button
    // has to bring down the manager's current overlay.
    dbc::registerClassicOverlay(uiManager->overlays());
    start("xmas18", halloweenState());
    calendar->setFirstStart("calendar", true);
    uiManager->showOverlay(dbc::kClassicOverlayPath, json{{"initalMenu", "help"}});
    auto* shown = dynamic_cast<dbc::CalendarOverlay*>(uiManager->getCurrentOverlay().get());
    ASSERT_TRUE(shown);
    const auto* help = dynamic_cast<const dbc::ClassicHelp*>(shown->subView().get());
    ASSERT_TRUE(help);
    ASSERT_TRUE(help->closeButton());
    const auto before = heartbeats();
    // Sends the tap straight to the button. Once it returns the hub is closed, so neither shown
    // nor help may be used again.
    help->closeButton()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(uiManager->getCurrentOverlay()) << "not only the help page";
    EXPECT_EQ(heartbeats(), before + 1);
    // Clears up in case the check above failed, so that an open overlay does not reach the next
    // test.
    if (uiManager->getCurrentOverlay()) uiManager->hideOverlay();
}

TEST(ClassicHelpEntries, NumberedNamesAndOnlyTheFirstOpen) {
    // Names count from 1 although the entries are indexed from 0: entry 0 is "1. faq_part1_title"
    // and entry 2 uses part 3.
    const auto entries = dbc::ClassicHelp::entries(3);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["name"], "1. faq_part1_title");
    EXPECT_EQ(entries[2]["conText"], "faq_part3_text");
    EXPECT_EQ(entries[0]["convis"], true);
    EXPECT_EQ(entries[1]["convis"], false);
}

TEST(ClassicPrizesLook, TheWinterYearEndFolderFollowsTheDeviceZonesDate) {
    // The look depends on the local date, so the zone is fixed here and set to UTC again at the
    // end.
    engine::setTimeZone("Europe/Berlin");
    struct Row {
        const char* theme;
        std::int64_t at;
        const char* suffix;
        const char* sound;
    };
    // The two times are 3600 seconds apart and fall on either side of midnight in Berlin. In UTC
    // both lie on the 23rd, so a folder chosen by the UTC date would fail the second row.
    constexpr std::int64_t kBerlinLate23rd = 1545604200;  // 23:30 on the 23rd in Berlin
    constexpr std::int64_t kBerlinEarly24th = 1545607800;  // 00:30 on the 24th in Berlin, still the 23rd in UTC
    for (const auto& row : std::vector<Row>{{"xmas18", kBerlinLate23rd, "", "multi_bling"},
                                            {"xmas18", kBerlinEarly24th, "_endyear", "multi_bling"},
                                            {"summer19", kBerlinEarly24th, "", ""},
                                            {"halloween19", kBerlinEarly24th, "", ""}}) {
        const auto look = dbc::ClassicPrizes::lookOf(row.theme, row.at);
        EXPECT_EQ(look.folderSuffix, row.suffix) << row.theme << " " << row.at;
        EXPECT_EQ(look.arrivalSound, row.sound) << row.theme;
        EXPECT_EQ(look.pictureY, 15) << row.theme;
    }
    engine::setTimeZone("UTC");
}

TEST_F(ClassicCalendarTest, PrizesAskForTheThemesFolderAndIgnoreALatePicture) {
    start("xmas18", halloweenState());
    open("calendar");
    overlay->showOverlay("prizes", json::object());
    const auto* prizes = dynamic_cast<const dbc::ClassicPrizes*>(overlay->subView().get());
    ASSERT_TRUE(prizes);
    // The flag picks the subfolder, "chips" for false and "prizes" for true. The language ends the
    // file name, and the suffix extends the outer folder when one is given.
    EXPECT_EQ(dbc::PrizesOverlay::picturePath(false, "en", "_endyear"), "events/dbc-xmas18/prizes_endyear/chips/prizes_en.png");
    EXPECT_EQ(dbc::PrizesOverlay::picturePath(true, "de"), "events/dbc-xmas18/prizes/prizes/prizes_de.png");
    // Closes the page before its picture has had time to arrive.
    overlay->closeOverlay();
    EXPECT_FALSE(overlay->subView());
    engine::runtime().advance(3000);  // whatever the content server answers lands on nothing
}

TEST_F(ClassicCalendarTest, LiveDrawWithoutABroadcastLeavesTheBareCalendar) {
    standInSubViews();
    // The default state has an empty broadcast list, so the hub finds no draw to show and behaves
    // as it does for the plain calendar.
    open("liveraffle");
    EXPECT_FALSE(overlay->subView());
    EXPECT_EQ(overlay->doorsMode(), DoorsMode::Active);
    EXPECT_TRUE(overlay->buttonsShown());
}

}  // namespace
