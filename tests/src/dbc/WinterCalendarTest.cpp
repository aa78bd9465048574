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
#include "engine/files/FileSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/info/InfoPages.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterBackground.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlay/WinterOverlayEdition.h"
#include "tests/src/dbc/CalendarTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;

const std::vector<std::string> kIntros = {"xmas_intro01", "xmas_intro02", "xmas_intro03", "xmas_intro04_hohoho",
                                          "xmas_intro04"};

struct DoorHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string&, const json&) override {}
    void closeOverlay() override {}
};

// 32 winter doors: 0 to 4 bought, 5 open, 6 to 30 locked, 31 sent inactive.
json winterState() {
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
        std::vector<std::string> sounds = kIntros;
        sounds.insert(sounds.end(), {"xmas_loop", "main_music", "xmas_ding01", "xmas_ding02", "xmas_ding03",
                                     "xmas_ding04"});
        for (const auto& name : sounds) std::ofstream(res / "assets/res/dbcxmas19/sounds" / (name + ".mp3")) << name;
        engine::files().setResourceDir(res);
        dbc::registerXmas19();
        calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kXmas19Key));
        ASSERT_TRUE(calendar);
        calendar->setData(answer(winterState())["daily-bonus-calendar"]);
    }
    void TearDown() override {
        if (overlay) overlay->destroy();
        engine::useAudioRecorder();
        ServiceTest::TearDown();
    }
    void open(const std::string& option) {
        overlay = std::make_shared<dbc::CalendarOverlay>(dbc::xmas19OverlayEdition());
        overlay->init(json{{"initalMenu", option}, {"initalMenuParams", json::object()}});
    }
    // The names of the sounds played so far, without their folder.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) {
            const std::string file = play.name.substr(play.name.rfind('/') + 1);
            names.push_back(file.substr(0, file.rfind('.')));
        }
        return names;
    }
    // The jingles among them.
    std::vector<std::string> jingles() const {
        std::vector<std::string> found;
        for (const auto& name : played()) {
            if (name.rfind("xmas_intro", 0) == 0) found.push_back(name);
        }
        return found;
    }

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
        if (notch) metrics.safeArea.left = 1;
        engine::setDisplayMetrics(metrics);
        auto host = std::make_shared<DoorHost>();
        auto view = std::make_unique<dbc::Calendar>(host);
        const auto& fields = view->scrollContent().fields();
        ASSERT_EQ(fields.size(), 32u);
        const double shift = notch ? 28 : 0;
        const std::pair<int, double> rows[] = {{0, 275}, {5, 2275}, {30, 12275}, {31, 12745}};
        for (const auto& [day, x] : rows) {
            EXPECT_DOUBLE_EQ(fields[day]->view()->x(), x + shift) << day;
            EXPECT_DOUBLE_EQ(fields[day]->view()->y(), 50) << day;
        }
        view.reset();
        engine::setDisplayMetrics(saved);
    }
}

TEST_F(WinterCalendarTest, ARecordAfterDay31GetsNoDoorAndRewardsStandBesideTheirDoor) {
    json state = winterState();
    state["calendar"]["rewards"][31]["active"] = true;
    state["calendar"]["rewards"][31]["bought"] = true;
    state["calendar"]["rewards"].push_back(door(32, true, true));
    calendar->setData(answer(state)["daily-bonus-calendar"]);
    auto host = std::make_shared<DoorHost>();
    auto view = std::make_unique<dbc::Calendar>(host);
    const auto& fields = view->scrollContent().fields();
    ASSERT_EQ(fields.size(), 32u) << "day 32 has no place";
    // The reward strip: under the entry after the door, the last door under its own.
    const std::pair<int, double> rows[] = {{4, 5 * 400.0 - 120}, {31, 31 * 400.0 + 70 - 120}};
    for (const auto& [day, x] : rows) {
        ASSERT_TRUE(fields[day]->content() && fields[day]->content()->rewardImage()) << day;
        EXPECT_DOUBLE_EQ(fields[day]->content()->rewardImage()->x(), x) << day;
    }
}

TEST_F(WinterCalendarTest, TheWinterElfFactoryCountsElvesAndSlidesItsTilesTheSpringsDoesNot) {
    auto host = std::make_shared<DoorHost>();
    const auto make = dbc::calendarModules().find<dbc::modules::ElfFactoryMake>("components.theme.ElfFactoryClass");
    ASSERT_TRUE(make);
    auto winter = make(host);
    ASSERT_TRUE(winter->levelText() && winter->countdownText());
    EXPECT_EQ(winter->levelText()->text(), "6") << "one more than the five bought doors";
    EXPECT_EQ(winter->countdownText()->text(), "00:00") << "no factory record";
    const auto& tiles = winter->fillTiles();
    ASSERT_EQ(tiles.size(), 5u);
    const double home = tiles[0]->x();
    const double step = tiles[0]->width() * 0.25;
    engine::runtime().advance(800);
    EXPECT_GT(tiles[0]->x(), home);
    engine::runtime().advance(799);
    EXPECT_NEAR(tiles[0]->x(), home + step, step * 0.05) << "half its shown width in 1600 ms";
    engine::runtime().advance(2);
    EXPECT_NEAR(tiles[0]->x(), home, step * 0.05) << "and again from its place";

    dbc::ElfFactory spring(host);
    EXPECT_FALSE(spring.levelText());
    EXPECT_FALSE(spring.countdownText());
    EXPECT_TRUE(spring.fillTiles().empty()) << "the spring keeps its one stretched fill";
}

TEST_F(WinterCalendarTest, TheBuyDoorSceneIsTheDoorsHouseWithSantaBetweenHillsAndGrass) {
    const auto make = dbc::calendarModules().find<dbc::DoorSceneMake>("overlays.buyField.DoorScene");
    ASSERT_TRUE(make);
    const auto res = dataDir() / "resources" / "assets/res/dbcxmas19";
    auto png = engine::encodePng(*engine::Picture::create(40, 40));
    ASSERT_TRUE(png);
    for (const std::string name : {"background/main_bg", "background/main_hills_1", "house/active/house_day6",
                                   "house/active/house_day32", "background/main_grass"}) {
        std::filesystem::create_directories((res / name).parent_path());
        std::ofstream(res / (name + ".png"), std::ios::binary) << *png;
    }
    for (const auto& [day, n] : {std::pair{5, 6}, {31, 32}, {40, 32}}) {
        auto scene = kit::_newGrp();
        const auto made = make(scene, day);
        EXPECT_EQ(made.skeletonFile, "day" + std::to_string(n) + ".json") << day;
        std::vector<std::string> files;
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
    for (int step = 0; step < 600; ++step) {
        engine::runtime().advance(100);
        most = std::max(most, winter->snowFlakes().flakes());
        for (std::size_t i = 0; i < winter->stars().size(); ++i) {
            const auto& star = winter->stars()[i];
            if (!star) continue;
            if (wasDone[i] && !star->available()) ++restarts;
            wasDone[i] = star->available();
        }
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, dbc::LayeredSnow::kMaxSnowFlakes);
    std::size_t slots = 0;
    for (const auto& star : winter->stars()) slots += star != nullptr;
    EXPECT_EQ(slots, dbc::WinterBackground::kStarSlots) << "a minute fills the five slots";
    EXPECT_GT(restarts, 0) << "a finished star flies again";
}

TEST_F(WinterCalendarTest, EachOpeningDrawsOneOfTheFiveJinglesThenTheLoopUnlessClosedFirst) {
    std::set<std::string> drawn;
    for (int opening = 0; opening < 12; ++opening) {
        recorder->clearRecords();
        open("calendar");
        const auto intros = jingles();
        ASSERT_EQ(intros.size(), 1u) << "one jingle an opening";
        EXPECT_NE(std::find(kIntros.begin(), kIntros.end(), intros.front()), kIntros.end()) << intros.front();
        drawn.insert(intros.front());
        overlay->destroy();
        engine::runtime().advance(3000);
        const auto names = played();
        EXPECT_EQ(std::count(names.begin(), names.end(), "xmas_loop"), 0) << "closed before the jingle ended";
        overlay.reset();
    }
    EXPECT_GT(drawn.size(), 1u) << "drawn at random";

    recorder->clearRecords();
    open("calendar");
    engine::runtime().advance(3000);
    const auto names = played();
    EXPECT_EQ(std::count(names.begin(), names.end(), "xmas_loop"), 1) << "the loop follows the jingle";
    EXPECT_EQ(recorder->plays().back().channel, 10);
}

TEST_F(WinterCalendarTest, TheFirstCalendarShowsTheHelpPagesOnceAndEachHelpHasItsPage) {
    ASSERT_TRUE(calendar->isFirstStart("calendar"));
    open("calendar");
    auto* pages = dynamic_cast<const dbc::InfoPages*>(overlay->subView().get());
    ASSERT_TRUE(pages) << "the first calendar shows the help pages";
    EXPECT_EQ(pages->page(), 1);
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas19_first_start_calendar"), json(true));
    overlay->showOverlay("calendar", json::object());
    EXPECT_FALSE(overlay->subView()) << "later the plain doors";
    for (const auto& [option, page] : {std::pair{"helpcalendar", 1}, {"helpraffle", 2}, {"helpcookiefactory", 3}}) {
        overlay->showOverlay(option, json::object());
        pages = dynamic_cast<const dbc::InfoPages*>(overlay->subView().get());
        ASSERT_TRUE(pages) << option;
        EXPECT_EQ(pages->page(), page) << option;
    }
    for (const char* option : {"newrafflesheet", "raffle"}) {
        overlay->showOverlay(option, json::object());
        EXPECT_FALSE(overlay->subView()) << option << ": no winter view";
    }
}

}  // namespace
