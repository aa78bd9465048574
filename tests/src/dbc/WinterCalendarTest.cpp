// The winter calendar on the calendar frame: its door table, its overlay's
// jingles, first start and help pages, with the winter edition running.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "engine/input/TouchEvent.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/dataManager.h"
#include "src/manager/spineManager.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/hints/FieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterBackground.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/WinterViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlay/WinterOverlayEdition.h"
#include "tests/src/dbc/CalendarTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// SetUp creates a sound file for each of these names, and the opening test accepts nothing else as
// a jingle. They share the prefix by which jingles() picks them out, so a new one must keep it.
const std::vector<std::string> kIntros = {"xmas_intro01", "xmas_intro02", "xmas_intro03", "xmas_intro04_hohoho",
                                          "xmas_intro04"};

// The least a calendar strip needs to stand without an overlay: a tween group that lives as long
// as the host, and a list of the pages asked for. Closing does nothing, as there is no overlay
// behind it.
struct DoorHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::vector<std::string> options;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json&) override { options.push_back(option); }
    void closeOverlay() override {}
};

// The file an image shows, "" for anything else.
std::string fileOf(const std::shared_ptr<engine::DisplayObject>& object) {
    // The cast of a null pointer gives null, so a missing object also yields the empty string and
    // the caller's comparison fails without a crash.
    const auto* image = dynamic_cast<const engine::Image*>(object.get());
    return image ? image->file() : "";
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// 32 winter doors: 0 to 4 bought, 5 open, 6 to 30 locked, 31 sent inactive.
json winterState() {
    // The list index is the day, counted from 0, while pictures and sounds count from 1: day 5
    // wears house_day6. Tests rely on this order when they change a record through its index.
    json rewards = json::array();
    for (int day = 0; day < 32; ++day) rewards.push_back(door(day, day <= 5, day < 5));
    return {{"calendar", {{"currentDay", 5}, {"rewards", rewards}}}, {"collectables", {{"amount", 50}}}};
}

class WinterCalendarTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        recorder = &engine::useAudioRecorder();
        const auto res = dataDir() / "resources";
        std::filesystem::create_directories(res / "assets/res/dbcxmas19/sounds");
        // The sounds are small text files holding their own name. They are there to be found by
        // name; the tests look at which sounds the recorder lists, not at their content.
        std::vector<std::string> sounds = kIntros;
        sounds.insert(sounds.end(), {"xmas_loop", "main_music", "xmas_ding01", "xmas_ding02", "xmas_ding03",
                                     "xmas_ding04"});
        for (const auto& name : sounds) std::ofstream(res / "assets/res/dbcxmas19/sounds" / (name + ".mp3")) << name;
        // The resource folder is set before the edition is registered and selected, so that
        // whatever looks up a file from here on finds the ones just written.
        engine::files().setResourceDir(res);
        dbc::registerXmas19();
        // The selected edition becomes the one whose modules, data and first start flags the tests
        // see. A wrong type gives null, and the assertion stops before the data is set through it.
        calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kXmas19Key));
        ASSERT_TRUE(calendar);
        // The data goes in directly, without a request; the calendar takes just the part of the
        // answer that stands under its own key.
        calendar->setData(answer(winterState())["daily-bonus-calendar"]);
    }
    void TearDown() override {
        // The overlay is destroyed while the services it uses are still up, before the base class
        // takes them down. Tests that built no overlay, or have reset it, leave the pointer null.
        if (overlay) overlay->destroy();
        engine::useAudioRecorder();
        ServiceTest::TearDown();
    }
    // The winter pack as the build draws it, installed: Santa's skeletons.
    static void installDrawnPack() {
        // The copy must be complete before the pack's name is added. Existing files are not
        // overwritten and make the copy fail, so a test calls this once.
        const auto target = engine::files().folder(engine::BaseDir::Temporary) / "dbcxmas19";
        std::filesystem::copy((testpaths::buildDir() / "drawn-packs") / "dbcxmas19", target,
                              std::filesystem::copy_options::recursive);
        featurePackAssets->addPackName("dbcxmas19");
    }
    void open(const std::string& option) {
        // The overlay is built directly with the winter edition and does not pass through
        // uiManager, so tests must destroy it themselves or leave that to TearDown.
        overlay = std::make_shared<dbc::CalendarOverlay>(dbc::xmas19OverlayEdition());
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", json::object()}});
    }
    // The names of the sounds played so far, without their folder.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) {
            // A path such as dbcxmas19/sounds/xmas_loop.mp3 becomes xmas_loop. Without a slash
            // rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept; without a
            // dot the second cut keeps everything too.
            const std::string file = play.name.substr(play.name.rfind('/') + 1);
            names.push_back(file.substr(0, file.rfind('.')));
        }
        return names;
    }
    // The jingles among them.
    std::vector<std::string> jingles() const {
        std::vector<std::string> found;
        for (const auto& name : played()) {
            // Searching backwards from position 0 can match just at the start, which makes this a
            // prefix test.
            if (name.rfind("xmas_intro", 0) == 0) found.push_back(name);
        }
        return found;
    }

    // Held for the length of the test, so the fake plugin is not released by the fixture while
    // services may still call it.
    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;
    engine::AudioRecorder* recorder = nullptr;
    dbc::CalendarCore* calendar = nullptr;
    std::shared_ptr<dbc::CalendarOverlay> overlay;
};

TEST_F(WinterCalendarTest, TheDoorsStandOnTheWinterTableWithAndWithoutANotch) {
    for (const bool notch : {false, true}) {
        SCOPED_TRACE(notch ? "notch" : "no notch");
        auto metrics = engine::displayMetrics();
        const auto saved = metrics;
        // An inset of 1 already counts as a notch: the doors then move by a fixed 28, not by the
        // size of the inset.
        if (notch) metrics.safeArea.left = 1;
        engine::setDisplayMetrics(metrics);
        auto host = std::make_shared<DoorHost>();
        auto view = std::make_unique<dbc::Calendar>(host);
        const auto& fields = view->scrollContent().fields();
        ASSERT_EQ(fields.size(), 32u);
        const double shift = notch ? 28 : 0;
        // Doors stand 400 apart from 275, so day 5 is at 275 + 2000 = 2275 and day 30 at 12275.
        // The last door breaks the pattern: 12675 would be regular, and it stands 70 further right
        // at 12745.
        const std::pair<int, double> rows[] = {{0, 275}, {5, 2275}, {30, 12275}, {31, 12745}};
        for (const auto& [day, x] : rows) {
            EXPECT_DOUBLE_EQ(fields[day]->view()->x(), x + shift) << day;
            EXPECT_DOUBLE_EQ(fields[day]->view()->y(), 50) << day;
        }
        // The Plus menu at the left edge, just clear of the side menu's tabs
        // (58 wide, a notch's margin further in), at any screen width.
        ASSERT_TRUE(view->plusMenu());
        const auto& menu = *view->plusMenu()->view();
        // The menu's own x is not its left edge, so the left bound of its children is added. The
        // 68 are the 58 of the tabs plus a gap of 10, measured from the screen's left edge at
        // minus half its width.
        EXPECT_DOUBLE_EQ(menu.x() + menu.childrenBounds().xMin, -kit::_screenCenterX() + 68 + shift);
        // The view goes before the old metrics return, so it is never alive under metrics it was
        // not laid out for.
        view.reset();
        engine::setDisplayMetrics(saved);
    }
}

TEST_F(WinterCalendarTest, ARecordAfterDay31GetsNoDoorAndRewardsStandBesideTheirDoor) {
    json state = winterState();
    // winterState() sends day 31 as locked, and a locked door has no reward image; it must be
    // active and bought for its strip to be measured.
    state["calendar"]["rewards"][31]["active"] = true;
    state["calendar"]["rewards"][31]["bought"] = true;
    // A 33rd record, active and bought like a real one, so that nothing but its day keeps it from
    // getting a door.
    state["calendar"]["rewards"].push_back(door(32, true, true));
    calendar->setData(answer(state)["daily-bonus-calendar"]);
    auto host = std::make_shared<DoorHost>();
    auto view = std::make_unique<dbc::Calendar>(host);
    const auto& fields = view->scrollContent().fields();
    ASSERT_EQ(fields.size(), 32u) << "day 32 has no place";
    // The reward strip: under the entry after the door, the last door under its own.
    const std::pair<int, double> rows[] = {{4, 5 * 400.0 - 120}, {31, 31 * 400.0 + 70 - 120}};
    // For day 4 the expected x is 5 * 400 - 120 = 1880, the place of entry 5. Day 31 has no entry
    // after it, so its own is used, with the extra 70 of the last door: 12400 + 70 - 120 = 12350.
    for (const auto& [day, x] : rows) {
        ASSERT_TRUE(fields[day]->content() && fields[day]->content()->rewardImage()) << day;
        EXPECT_DOUBLE_EQ(fields[day]->content()->rewardImage()->x(), x) << day;
    }
}

TEST_F(WinterCalendarTest, EachDoorIsAHouseOfItsStateWithSantaOnlyOnLitOnes) {
    json state = winterState();
    // Days 4 and 5 both hold a raffle ticket, so the rows below can tell that the badge depends on
    // the door still being open and not on the reward alone.
    state["calendar"]["rewards"][5]["reward"] = {{"type", "Raffle"}, {"amount", 1}};
    state["calendar"]["rewards"][4]["reward"] = {{"type", "Raffle"}, {"amount", 1}};
    calendar->setData(answer(state)["daily-bonus-calendar"]);
    installDrawnPack();
    // Contents are made through the registry under the name the strip's doors use, so the running
    // edition decides which class answers.
    const auto make = dbc::calendarModules().find<dbc::DoorContent::Make>("calendar.fields.ContentClass");
    ASSERT_TRUE(make);
    using Kind = dbc::DoorContent::Kind;
    // One expected look for each door: the house picture and which of the optional parts are
    // there. The flags are compared with the presence of each part, so an unexpected part fails as
    // well as a missing one.
    struct Row {
        int day;
        Kind kind;
        std::string house;
        bool skeleton, number, price, raffleBadge, reward;
    };
    const Row rows[] = {
        {0, Kind::Purchased, "house/active/house_day1", true, true, false, false, true},
        {4, Kind::Purchased, "house/active/house_day5", true, true, false, false, true},  // a bought ticket: no badge
        {5, Kind::Open, "house/active/house_day6", true, true, true, true, false},
        {6, Kind::Locked, "house/inactive/house_day7", false, true, false, false, false},
        {31, Kind::Locked, "house/inactive/house_day32", false, false, false, false, false},  // the last door
        {31, Kind::Open, "house/active/house_day32", true, false, true, false, false},
        {31, Kind::Purchased, "house/active/house_day32", true, false, false, false, true},
    };
    auto strip = kit::_newGrp();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.day);
        const auto* record = calendar->getFieldByDay(row.day);
        ASSERT_TRUE(record);
        dbc::DoorContent::Setup setup;
        // The kind is set by hand and not worked out from the record, which lets day 31 appear
        // locked, open and bought although its record is inactive.
        setup.kind = row.kind;
        setup.record = *record;
        // The count tells the content which door is the last: with 32 doors that is day 31, which
        // shows no number in any of its three rows.
        setup.doorCount = 32;
        setup.foreground = strip;
        const auto made = make(setup);
        const auto* content = made.get();
        ASSERT_TRUE(content);
        EXPECT_TRUE(holds(fileOf(content->house()), "dbcxmas19/" + row.house)) << fileOf(content->house());
        EXPECT_EQ(content->number() != nullptr, row.number);
        EXPECT_EQ(content->milestoneSign(), nullptr);
        EXPECT_EQ(content->priceButton() != nullptr, row.price);
        if (content->priceButton()) {
            EXPECT_TRUE(holds(fileOf(content->priceButton()->children().front()), "calendar/btn_pumpkin"));
        }
        EXPECT_EQ(content->raffleBadge() != nullptr, row.raffleBadge);
        EXPECT_EQ(content->rewardImage() != nullptr, row.reward);
        if (const auto& reward = content->rewardImage()) {
            // The mask belongs to the reward image and reveals part of it; its scale and offset
            // are fixed values for the winter picture.
            const auto* mask = engine::mask(*reward);
            ASSERT_TRUE(mask) << "the reward strip's mask";
            EXPECT_TRUE(holds(mask->file, "calendar/mask_rewards")) << mask->file;
            EXPECT_DOUBLE_EQ(mask->scaleX, 0.55);
            EXPECT_DOUBLE_EQ(mask->scaleY, 0.25);
            EXPECT_DOUBLE_EQ(mask->y, 10);
        }
        EXPECT_EQ(content->daySound(), "dbcxmas19/sounds/day" + std::to_string(row.day + 1));
        ASSERT_EQ(content->spine() != nullptr, row.skeleton) << "Santa over the lit houses only";
        // Unlit houses have no skeleton to look at, so their rows end here.
        if (!content->spine()) continue;
        const auto& skeleton = content->spine()->skeleton();
        // Among lit doors, the ones with a reward image are the bought ones, so the flag serves
        // here as the opposite of open.
        EXPECT_EQ(skeleton.isPlaying(), !row.reward) << "an open door's runs, a bought door's waits";
        EXPECT_DOUBLE_EQ(skeleton.alpha(), 0) << "unseen until it nears the middle";
    }
}

TEST_F(WinterCalendarTest, OnlyAFullyShownBoughtDoorSingsItsDaySound) {
    installDrawnPack();
    // Sounds count from 1, so door 3 sings day4. SetUp writes no day sounds, and the name here
    // must match the one that daySounds() counts.
    std::ofstream(dataDir() / "resources/assets/res/dbcxmas19/sounds/day4.mp3") << "day4";
    auto host = std::make_shared<DoorHost>();
    auto view = std::make_unique<dbc::Calendar>(host);
    auto* bought = view->scrollContent().fields()[3]->content();
    ASSERT_TRUE(bought && bought->spine());

    const auto daySounds = [this] {
        const auto names = played();
        return std::count(names.begin(), names.end(), "day4");
    };
    // Door 3 in the middle: the strip starts its animation from the top.
    auto& strip = view->scrollContent();
    engine::runtime().advance(1100);
    // Solves for the scroll position at which the door's x, plus the layer's own offset, lands on
    // the centre of the screen.
    const double middle = layoutManager->getCenterX() - strip.fields()[3]->view()->x() - strip.mainLayerX();
    // A time of 0 jumps there at once, and the short advance after it lets the strip react to the
    // new position.
    strip.scrollView()->scrollToPosition({.x = middle, .timeMs = 0});
    engine::runtime().advance(20);
    // Cleared after the scroll, so that sounds from building and moving the strip do not count.
    recorder->clearRecords();
    ASSERT_TRUE(bought->spine()->skeleton().isPlaying());
    EXPECT_EQ(bought->spine()->animationState().current(0)->animationName(), "idle");
    // A value just under 1 leaves the animation running but mute. Both waits are of the same 4000
    // ms, so the difference between them comes from the fade value and not from the time.
    bought->fadeAnimation(0.9);
    engine::runtime().advance(4000);
    EXPECT_EQ(daySounds(), 0) << "not quite in the middle";
    bought->fadeAnimation(1);
    engine::runtime().advance(4000);
    EXPECT_GT(daySounds(), 0) << "heard at the end of a cycle";
    // Pausing both stops the skeleton and hides it, the same state in which a bought door starts.
    bought->pauseAnimation();
    EXPECT_FALSE(bought->spine()->skeleton().isPlaying());
    EXPECT_DOUBLE_EQ(bought->spine()->skeleton().alpha(), 0);
}

TEST_F(WinterCalendarTest, PlusBadgesWearTwoStarsAndATakenOneIsNoButton) {
    json state = winterState();
    // The Plus pass is bought, so the two badges differ just in whether their own reward has been
    // taken: day 2 has been, day 3 has not.
    state["plus"] = {{"bought", true}};
    const json reward = {{"type", "chips"}, {"amount", 5}};
    state["calendar"]["rewards"][2]["plusReward"] = {{"active", true}, {"bought", true}, {"reward", reward}};
    state["calendar"]["rewards"][3]["plusReward"] = {{"active", true}, {"bought", false}, {"reward", reward}};
    calendar->setData(answer(state)["daily-bonus-calendar"]);
    installDrawnPack();
    auto host = std::make_shared<DoorHost>();
    auto view = std::make_unique<dbc::Calendar>(host);
    const auto& fields = view->scrollContent().fields();
    const auto& taken = *fields[2]->plusReward();
    const auto& waiting = *fields[3]->plusReward();
    for (const auto* badge : {&taken, &waiting}) {
        ASSERT_EQ(badge->sideStars().size(), 2u);
        // The stars stand mirrored about the badge's middle. Their height is checked as a range,
        // as they need not stand exactly level with it.
        EXPECT_DOUBLE_EQ(badge->sideStars()[0]->x(), -140);
        EXPECT_DOUBLE_EQ(badge->sideStars()[1]->x(), 140);
        for (const auto& star : badge->sideStars()) {
            EXPECT_TRUE(holds(fileOf(star), "dbcxmas19/star_small"));
            EXPECT_LE(std::abs(star->y()), 10);
            EXPECT_DOUBLE_EQ(star->xScale(), 0.6);
        }
    }
    EXPECT_TRUE(taken.checkmark());
    EXPECT_FALSE(taken.takesTaps()) << "a taken reward no longer reacts";
    EXPECT_TRUE(waiting.takesTaps());
    EXPECT_FALSE(waiting.checkmark());
}

TEST_F(WinterCalendarTest, ACollectedPlusRewardOpensTheGiftViewAndAFailedOneNothing) {
    constexpr const char* kCollect = "daily-bonus-calendar/openPlusReward";
    json state = winterState();
    state["plus"] = {{"bought", true}};
    const json reward = {{"type", "chips"}, {"amount", 5}};
    state["calendar"]["rewards"][2]["plusReward"] = {{"active", true}, {"bought", false}, {"reward", reward}};
    calendar->setData(answer(state)["daily-bonus-calendar"]);
    // A first start would put the help pages into the sub view, and the check that a failed
    // collect opens nothing could not hold.
    calendar->setFirstStart("calendar", false);
    open("calendar");
    // The strip is built with the overlay as its host, so a page that the badge asks for appears
    // as the overlay's sub view.
    auto view = std::make_unique<dbc::Calendar>(overlay);
    const auto badge = view->scrollContent().fields()[2]->plusReward();
    ASSERT_TRUE(badge && badge->takesTaps());

    // The failure comes first and on the same badge: once it is no longer busy it must take the
    // second tap, which then succeeds.
    server().setReply(kCollect, {{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    badge->onTap();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !badge->isBusy(); }, 8000));
    EXPECT_FALSE(overlay->subView()) << "a failed collect opens nothing";

    json taken = state;
    // What counts as success is the answer's data, in which the reward is now marked as bought.
    taken["calendar"]["rewards"][2]["plusReward"]["bought"] = true;
    server().setReply(kCollect, answer(taken));
    badge->onTap();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return overlay->subView() != nullptr; }, 8000));
    const auto* gift = dynamic_cast<const dbc::CompleteGiftFieldOverlay*>(overlay->subView().get());
    ASSERT_TRUE(gift) << "the gift view";
    ASSERT_TRUE(gift->collectButton());
    EXPECT_EQ(gift->collectButton()->view()->name(), "collectgift.collect");
    // The gift view gets its rewards as a list, even for a single one.
    EXPECT_EQ(gift->params()["rewards"], json::array({reward}));
}

TEST_F(WinterCalendarTest, AMatchThreePrizeClosesTheWinterCalendarWithOneHeartbeat) {
    // The calendar is opened through uiManager here, as the test is about closing the whole
    // overlay and not just a page in it.
    dbc::registerXmas19Overlay(uiManager->overlays());
    calendar->setFirstStart("calendar", false);
    // The answer describes door 5 after the purchase, with the match three game as its prize,
    // while the calendar still holds the open door from SetUp.
    json bought = winterState();
    bought["calendar"]["rewards"][5]["bought"] = true;
    bought["calendar"]["rewards"][5]["reward"] = {{"type", "MatchThree"}, {"amount", 1}};
    server().setReply(kOpen, answer(bought));
    uiManager->showOverlay(dbc::kXmas19OverlayPath, json{{"initalMenu", "calendar"}});
    auto* shown = dynamic_cast<dbc::CalendarOverlay*>(uiManager->getCurrentOverlay().get());
    ASSERT_TRUE(shown);
    const auto* today = calendar->getFieldByDay(5);
    ASSERT_TRUE(today);
    // The page gets the door's fields as they stand before the purchase; the prize in the answer
    // replaces them once the server has replied.
    shown->showOverlay("buyfield", {{"day", 5}, {"state", today->state}, {"prize", today->prize},
                                    {"reward", *today->reward}, {"title", today->title},
                                    {"hasTicketInside", today->hasTicketInside}});
    auto view = std::dynamic_pointer_cast<dbc::BuyFieldOverlay>(shown->subView());
    ASSERT_TRUE(view);
    view->yesButton()->view()->deliverTap(engine::TapEvent{});
    const auto rewarded = [&] { return view->stage() == dbc::BuyFieldOverlay::Stage::Reward; };
    // The collect button is tapped in the reward stage, which is reached after the answer has
    // arrived, so the test waits for that stage first.
    ASSERT_TRUE(engine::runtime().runUntil(rewarded, 8000));
    const auto heartbeats = [this] { return std::count(events.begin(), events.end(), "heartbeat"); };
    // Counted just before the tap, since opening the calendar and buying may have sent heartbeats
    // of their own. Two ways of closing that both report would show up as a difference of 2.
    const auto before = heartbeats();
    view->collectButton()->view()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(uiManager->getCurrentOverlay()) << "the game closes the whole calendar";
    EXPECT_EQ(heartbeats(), before + 1);
    // An expectation does not end the test, so an overlay that wrongly stayed open is hidden here
    // and does not reach the next test.
    if (uiManager->getCurrentOverlay()) uiManager->hideOverlay();
}

TEST_F(WinterCalendarTest, TheWinterMenuHasFourPicturedEntriesAndNoHelp) {
    const auto make = dbc::calendarModules().find<dbc::modules::MenuMake>("components.theme.MenuClass");
    ASSERT_TRUE(make);
    std::vector<std::string> chosen;
    auto menu = make(TweenGroup::create(), [&chosen](const std::string& name) { chosen.push_back(name); });
    std::vector<std::string> names;
    for (const auto& entry : menu->entries()) {
        names.push_back(entry.name);
        EXPECT_FALSE(entry.label) << entry.name << ": the label is part of the localised picture";
    }
    // The order matters as well as the names, as the tap below picks its entry by index: 1 is
    // cookiefactory.
    EXPECT_EQ(names, (std::vector<std::string>{"calendar", "cookiefactory", "prizes", "raffle"}));
    menu->entries()[1].view->deliverTap(engine::TapEvent{});
    EXPECT_EQ(chosen, std::vector<std::string>{"cookiefactory"});
}

TEST_F(WinterCalendarTest, WinterButtonsAndInfoLayersWearTheWinterInk) {
    auto group = TweenGroup::create();
    const auto labelColour = [](const dbc::CalendarButton& button) {
        // std::get throws if the label's fill is not a plain colour, so a gradient would fail the
        // test and not pass for some colour.
        return std::get<engine::Color>(button.label()->field()->fill());
    };
    const engine::Color winterInk{0x17 / 255.0, 0x00 / 255.0, 0x5B / 255.0, 1};
    // The edition's button takes the winter colour, while the frame's general one keeps its own
    // under the same running edition. Winter pages therefore have to use the edition's maker.
    auto yes = dbc::editionConfirmButton(group, nullptr, "ok", {});
    EXPECT_EQ(labelColour(*yes), winterInk);
    EXPECT_NE(labelColour(*dbc::makeConfirmButton(group, nullptr, "ok", {})), winterInk) << "the frame's own";

    const auto make = dbc::calendarModules().find<dbc::modules::LayerMake>("components.theme.InfoLayerClass");
    ASSERT_TRUE(make);
    int confirmed = 0;
    dbc::LayerContent content;
    content.title = "Title";
    content.subTitle = "Text";
    content.confirmText = "Yes";
    content.onConfirm = [&confirmed] { ++confirmed; };
    content.alternativeText = "No";
    content.darkener = true;
    // The extra picture is set in both layers built here, next to the parts that are later
    // removed.
    content.extraImage = dbc::LayerImage{"not_enough_stars", 0, -40};
    auto layer = make(group, content);
    ASSERT_TRUE(layer->titleText() && layer->darkener());
    EXPECT_DOUBLE_EQ(layer->darkener()->alpha(), 0.7);
    EXPECT_EQ(labelColour(*layer->confirmButton()), winterInk);
    EXPECT_GT(layer->confirmButton()->view()->x(), layer->alternativeButton()->view()->x()) << "confirm right";
    layer->confirmButton()->view()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(layer->destroyed()) << "a button ends the layer";

    // The same content is used again without title, second button and handler, which shows that
    // each of them is optional.
    content.title.reset();
    content.alternativeText.reset();
    // With an empty handler the tap must still end the layer and must not call through it.
    content.onConfirm = nullptr;
    auto plain = make(group, content);
    EXPECT_FALSE(plain->titleText());
    EXPECT_FALSE(plain->alternativeButton());
    EXPECT_DOUBLE_EQ(plain->confirmButton()->view()->x(), 0) << "one centred button";
    plain->confirmButton()->view()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(plain->destroyed());
}

TEST_F(WinterCalendarTest, TheWinterElfFactoryCountsElvesAndSlidesItsTilesTheSpringsDoesNot) {
    auto host = std::make_shared<DoorHost>();
    const auto make = dbc::calendarModules().find<dbc::modules::ElfFactoryMake>("components.theme.ElfFactoryClass");
    ASSERT_TRUE(make);
    auto winter = make(host);
    // Both texts belong to the winter version; the spring factory at the end has neither.
    ASSERT_TRUE(winter->levelText() && winter->countdownText());
    EXPECT_EQ(winter->levelText()->text(), "6") << "one more than the five bought doors";
    EXPECT_EQ(winter->countdownText()->text(), "00:00") << "no factory record";
    const auto& tiles = winter->fillTiles();
    ASSERT_EQ(tiles.size(), 5u);
    const double home = tiles[0]->x();
    // A tile is shown at half its full width, so half of what is shown is a quarter of width().
    const double step = tiles[0]->width() * 0.25;
    // Halfway through the 1600 ms the tile must already have moved, which tells a slide from a
    // jump at the end.
    engine::runtime().advance(800);
    EXPECT_GT(tiles[0]->x(), home);
    // The total is now 1599 ms, the last moment before the turn: the tile has made nearly its
    // whole step. The next 2 ms cross the end of the cycle and put it back at its start, and the
    // tolerance of 5 percent covers the little it moves around that point.
    engine::runtime().advance(799);
    EXPECT_NEAR(tiles[0]->x(), home + step, step * 0.05) << "half its shown width in 1600 ms";
    engine::runtime().advance(2);
    EXPECT_NEAR(tiles[0]->x(), home, step * 0.05) << "and again from its place";

    // Built directly and not through the registry, which would give the winter version while that
    // edition runs.
    dbc::ElfFactory spring(host);
    EXPECT_FALSE(spring.levelText());
    EXPECT_FALSE(spring.countdownText());
    EXPECT_TRUE(spring.fillTiles().empty()) << "the spring keeps its one stretched fill";
}

TEST_F(WinterCalendarTest, TheBuyDoorSceneIsTheDoorsHouseWithSantaBetweenHillsAndGrass) {
    const auto make = dbc::calendarModules().find<dbc::DoorSceneMake>("overlays.buyField.DoorScene");
    ASSERT_TRUE(make);
    const auto res = dataDir() / "resources" / "assets/res/dbcxmas19";
    // One small blank picture serves for all five files, since the scene is judged by the file
    // names and the order of its images.
    auto png = engine::encodePng(*engine::Picture::create(40, 40));
    ASSERT_TRUE(png);
    for (const std::string name : {"background/main_bg", "background/main_hills_1", "house/active/house_day6",
                                   "house/active/house_day32", "background/main_grass"}) {
        std::filesystem::create_directories((res / name).parent_path());
        std::ofstream(res / (name + ".png"), std::ios::binary) << *png;
    }
    // The picture's number is the day plus 1, held at 32: day 5 gives 6, day 31 gives 32, and day
    // 40, for which there is no house, gives 32 again.
    for (const auto& [day, n] : {std::pair{5, 6}, {31, 32}, {40, 32}}) {
        auto scene = kit::_newGrp();
        const auto made = make(scene, day);
        EXPECT_EQ(made.skeletonFile, "day" + std::to_string(n) + ".json") << day;
        std::vector<std::string> files;
        // Children are drawn in the order they stand in the group, so this list is also the order
        // from back to front. Children that are not images are passed over.
        for (const auto& child : scene->children()) {
            if (const auto* image = dynamic_cast<const engine::Image*>(child.get())) files.push_back(image->file());
        }
        const std::vector<std::string> expected = {
            "dbcxmas19/background/main_bg", "dbcxmas19/background/main_hills_1",
            "dbcxmas19/house/active/house_day" + std::to_string(n), "dbcxmas19/background/main_grass"};
        ASSERT_EQ(files.size(), expected.size()) << day;
        for (std::size_t i = 0; i < files.size(); ++i) {
            EXPECT_NE(files[i].find(expected[i]), std::string::npos) << files[i];
        }
    }
}

TEST_F(WinterCalendarTest, TheWinterSkySnowsUpToItsCapAndReusesItsFiveShootingStars) {
    // Flakes and stars come at random; a fixed seed makes each run see the same sky.
    engine::runtime().random().seed(7);
    auto group = TweenGroup::create();
    const auto make = dbc::calendarModules().find<dbc::modules::BackgroundMake>("calendar.theme.Background");
    ASSERT_TRUE(make);
    auto made = make(group, 12750);
    auto* winter = dynamic_cast<dbc::WinterBackground*>(made.get());
    ASSERT_TRUE(winter);
    EXPECT_DOUBLE_EQ(winter->sky()->y(), -kit::_screenCenterY()) << "the sky's top at the screen's top";
    EXPECT_EQ(winter->layer(2)->numChildren(), 6u) << "six hills";
    int most = 0, restarts = 0;
    std::array<bool, dbc::WinterBackground::kStarSlots> wasDone{};
    bool inOrder = true;
    // 600 steps of 100 ms watch a minute of sky. The cap, the order of the slots and the restarts
    // have to be checked along the way, as the final state alone would not show them.
    for (int step = 0; step < 600; ++step) {
        engine::runtime().advance(100);
        most = std::max(most, winter->snowFlakes().flakes());
        // The slots are walked in order: a star stands in a slot only when
        // every slot before it has one.
        for (std::size_t i = 1; i < winter->stars().size(); ++i) {
            if (winter->stars()[i] && !winter->stars()[i - 1]) inOrder = false;
        }
        for (std::size_t i = 0; i < winter->stars().size(); ++i) {
            const auto& star = winter->stars()[i];
            if (!star) continue;
            // A star that was finished at the last look and is flying now has been started again
            // in its slot. The earlier state must be compared before it is overwritten on the next
            // line.
            if (wasDone[i] && !star->available()) ++restarts;
            wasDone[i] = star->available();
        }
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, dbc::LayeredSnow::kMaxSnowFlakes);
    std::size_t slots = 0;
    // Each filled slot adds 1, as the comparison turns into 0 or 1 in the sum.
    for (const auto& star : winter->stars()) slots += star != nullptr;
    EXPECT_GT(slots, 1u) << "a second slot takes a star while the first still flies";
    EXPECT_GT(restarts, 0) << "a finished star flies again";
    EXPECT_TRUE(inOrder) << "the five slots fill from the first";
}

TEST_F(WinterCalendarTest, EachOpeningDrawsOneOfTheFiveJinglesThenTheLoopUnlessClosedFirst) {
    std::set<std::string> drawn;
    // Twelve openings make a false alarm very unlikely: with an even draw from five, all twelve
    // would be the same about once in 49 million runs.
    for (int opening = 0; opening < 12; ++opening) {
        recorder->clearRecords();
        open("calendar");
        const auto intros = jingles();
        ASSERT_EQ(intros.size(), 1u) << "one jingle an opening";
        EXPECT_NE(std::find(kIntros.begin(), kIntros.end(), intros.front()), kIntros.end()) << intros.front();
        drawn.insert(intros.front());
        // Destroyed before time moves on, so the jingle has not ended. The 3000 ms that follow
        // would be long enough for the loop to start, as the last part of the test shows.
        overlay->destroy();
        engine::runtime().advance(3000);
        const auto names = played();
        EXPECT_EQ(std::count(names.begin(), names.end(), "xmas_loop"), 0) << "closed before the jingle ended";
        // The destroyed overlay is let go, so that TearDown does not destroy it a second time if
        // the test ends in a later pass.
        overlay.reset();
    }
    EXPECT_GT(drawn.size(), 1u) << "drawn at random";

    // The counterpart to the closed openings: the same wait with the overlay left open must give
    // exactly one loop.
    recorder->clearRecords();
    open("calendar");
    engine::runtime().advance(3000);
    const auto names = played();
    EXPECT_EQ(std::count(names.begin(), names.end(), "xmas_loop"), 1) << "the loop follows the jingle";
    EXPECT_EQ(recorder->plays().back().channel, 10);
}

TEST_F(WinterCalendarTest, MutingSilencesTheCalendarAndUnmutingRestartsOnlyTheLoop) {
    open("calendar");
    // Waits until the jingle is over and the loop is running, so that muting has a playing sound
    // to stop.
    engine::runtime().advance(3000);
    ASSERT_TRUE(overlay->soundOn());
    overlay->toggleSound();
    EXPECT_FALSE(soundManager->isSoundAllowedForEvent("xmas19"));
    EXPECT_FALSE(soundManager->isSoundPlaying("dbcxmas19/sounds/xmas_loop"));
    // Cleared while muted, so the list compared below holds just what unmuting plays. A jingle or
    // the main music in it would make the comparison fail.
    recorder->clearRecords();
    overlay->toggleSound();
    EXPECT_TRUE(soundManager->isSoundAllowedForEvent("xmas19"));
    EXPECT_EQ(played(), std::vector<std::string>{"xmas_loop"}) << "no jingle, no music again";
    EXPECT_EQ(recorder->plays().back().channel, 10);
}

TEST_F(WinterCalendarTest, ALockedDoorTellsWhetherItsDayHasPassedOrWhenItOpens) {
    open("calendar");
    // The expected dates are worked out from the server's time, the same clock by which the
    // calendar lives, and not from the machine's.
    const auto now = dataManager->getServerTime();
    // Door 5 is today's.
    struct Row {
        int day;
        std::string text, date;
    };
    // A day has 86400 seconds, and the offset counts from today's door: door 8 less the current 5
    // gives 3 days ahead.
    const auto dateIn = [now](int days) { return kit::Utils::timeToDateReadable(now + days * 86400).readable; };
    // Day 4 lies before today and gets the text for a missed door without a date. Day 5 is the
    // edge: today does not count as passed, so it gets the waiting text with today's date.
    for (const auto& row : {Row{4, "previous_open", ""}, Row{5, "this_door_closed_wait", dateIn(0)},
                            Row{8, "this_door_closed_wait", dateIn(3)}}) {
        SCOPED_TRACE(row.day);
        overlay->showOverlay("lockedfield", json{{"day", row.day}});
        const auto* hint = dynamic_cast<const dbc::FieldHint*>(overlay->subView().get());
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->texts().title, "door_closed");
        EXPECT_EQ(hint->texts().text, row.text);
        EXPECT_EQ(hint->texts().date, row.date);
    }
}

TEST_F(WinterCalendarTest, TheFirstCalendarShowsTheHelpPagesOnceAndEachHelpHasItsPage) {
    ASSERT_TRUE(calendar->isFirstStart("calendar"));
    open("calendar");
    auto* pages = dynamic_cast<const dbc::InfoPages*>(overlay->subView().get());
    ASSERT_TRUE(pages) << "the first calendar shows the help pages";
    EXPECT_EQ(pages->page(), 1);
    // The stored value is true once the first start has been used up, the reverse of what
    // isFirstStart() returned before the opening. It is kept in the local configuration under the
    // edition's name.
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas19_first_start_calendar"), json(true));
    // The same page is asked for again in the same overlay, and this time the flag keeps the help
    // pages away.
    overlay->showOverlay("calendar", json::object());
    EXPECT_FALSE(overlay->subView()) << "later the plain doors";
    // The three help options lead to one view and differ in the page it opens at; the first start
    // uses page 1, the same as helpcalendar.
    for (const auto& [option, page] : {std::pair{"helpcalendar", 1}, {"helpraffle", 2}, {"helpcookiefactory", 3}}) {
        overlay->showOverlay(option, json::object());
        pages = dynamic_cast<const dbc::InfoPages*>(overlay->subView().get());
        ASSERT_TRUE(pages) << option;
        EXPECT_EQ(pages->page(), page) << option;
    }
    // The last help page is still showing when the first of these is asked for, so an empty sub
    // view means that it was removed and nothing took its place.
    for (const char* option : {"newrafflesheet", "nosuchpage"}) {
        overlay->showOverlay(option, json::object());
        EXPECT_FALSE(overlay->subView()) << option << ": no winter view";
    }
}

}  // namespace
