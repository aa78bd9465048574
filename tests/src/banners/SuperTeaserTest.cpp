/*
 * Runs the Road to Vegas super teaser against the test content server and checks which content it
 * picks (start, run, active task or locked) from the manager's journey state and the player's
 * level. Tests that need a state or level set it before build(), which calls init, places the view
 * in the host and pumps until some content is chosen. Taps go through the engine's input, and
 * their effect is read from the show, hide and lock counters or from the manager's call list.
 * Teaser and manager are globals, so TearDown clears both for the next test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/zado2vizov-v2/superteaser.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/row.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;
using customBannerTest::CustomBannerTest;

namespace {

// SetUp serves these under the teaser's folder. One missing picture is enough to keep the teaser
// hidden, so a picture it newly needs has to be listed here as well.
constexpr const char* kFiles[] = {
    "super_bg.png", "superteaseritems/bar_top.png", "superteaseritems/barbg_info.png",
    "superteaseritems/barbg_middle.png", "superteaseritems/barbg_top.png",
    "superteaseritems/button_leaderboard.png", "superteaseritems/button_map.png",
    "superteaseritems/display_star.png", "superteaseritems/display_timer.png", "superteaseritems/ico_timer.png",
    "superteaseritems/logo_en.png", "superteaseritems/logo_ru.png", "superteaseritems/ribbon.png",
    "superteaseritems/lock.png", "superteaseritems/text_bg.png", "superteaseritems/star_bullet.png"};

// A journey on stage 3 with three tasks: collected, running, held.
json journey(bool active, bool startDate = true) {
    // Nested pairs that begin with a string become JSON objects, so taskIds is the map {"1": 31,
    // "2": 32, "3": 33} from a position to a key in tasks. Task 33 has no goal on purpose, for the
    // empty goal text of its row.
    json state = {{"challenges", {{"3", {{"taskIds", {{"1", 31}, {"2", 32}, {"3", 33}}}}}}},
                  {"tasks",
                   {{"31", {{"status", 3}, {"text", "Spin"}, {"reward", {{"chips", 12000}}}, {"goal", {{"value", 50}}}}},
                    {"32", {{"status", 1}, {"text", "Win big"}, {"reward", {{"premium", 2}}}, {"goal", {{"value", 5}}}}},
                    {"33", {{"status", 0}, {"text", "Bet"}, {"reward", {{"loyaltyPoints", 7}}}}}}},
                  {"journey", {{"achievedStars", 7}, {"achievableStars", 60}}}};
    // Without a start the key is absent, not null.
    if (startDate) state["journey"]["startDate"] = 1000;
    if (active) {
        // The assignment copies task 32, so the id and challenge merged in next do not show up in
        // the tasks map.
        state["activeTask"] = state["tasks"]["32"];
        state["activeTask"].update({{"taskId", 32}, {"challenge", 3}});
        state["progress"] = {{"completion", 0.2}};
    }
    return state;
}

// Puts the teaser in a host group on the stage's top layer and counts what it reports.
class SuperTeaserTest : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        // One real thumbnail stands for all the listed pictures. It is read in binary mode so that
        // its bytes arrive unchanged.
        std::ifstream in(testpaths::servedArtworkDir() / "app_production/ingamenotification/journey/thumbnail.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        for (const char* file : kFiles) {
            ContentServer::write(std::string("app_production/") + RoadToVegasSuperTeaser::kFolder + file, bytes.str());
        }
        // Level 20 lets the start content appear; the tests below the minimum set level 1
        // themselves before they build.
        dataManager->setUser({{"level", 20}});
        engine::stage().topLayer()->insert(host);
        host->setPosition(200, 300);
        // The factory counts and hands back an overlay that does nothing, so locks tells how often
        // the lock screen was opened.
        uiManager->overlays().add(RoadToVegasManager::kLockScreen, [this] {
            ++locks;
            return std::make_shared<Stub>();
        });
    }
    // The teaser goes first, while its host is still on the stage and the base fixture still
    // stands.
    void TearDown() override {
        roadToVegasSuperTeaser->destroy();
        roadToVegasManager->reset();
        host->removeSelf();
        CustomBannerTest::TearDown();
    }
    struct Stub : Overlay {
        void init(const OverlayParams&) override {}
        void destroy() override {}
    };
    // Builds a teaser in a host group and waits for its content.
    std::shared_ptr<engine::Group> build() {
        auto view = roadToVegasSuperTeaser->init({.show = [this] { ++shows; }, .hide = [this] { ++hides; }}, "rtv");
        host->insert(view);
        // The content stays None until the pictures have arrived. The wait's result is dropped, so
        // a timeout shows up in the callers' check of content().
        pumpIoUntil([] { return roadToVegasSuperTeaser->content() != RoadToVegasSuperTeaser::Content::None; });
        return view;
    }
    // Sends Began and Ended at the button's local origin in stage coordinates, so the button must
    // really be reachable there. A failed ASSERT leaves only this helper; the calling test runs
    // on.
    static void touch(const std::shared_ptr<engine::DisplayObject>& button) {
        ASSERT_TRUE(button);
        const auto centre = button->localToContent({0, 0});
        engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Began);
        engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Ended);
    }

    std::shared_ptr<engine::Group> host = engine::Group::create();
    int shows = 0, hides = 0, locks = 0;
};

// With no journey state there is no achievable count to read, and the text falls back to 90.
TEST_F(SuperTeaserTest, WithoutAStateTheStartContentShowsNoStarsOfNinety) {
    auto view = build();
    ASSERT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::Start);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(roadToVegasSuperTeaser->starText(), "0/90");
    EXPECT_EQ(roadToVegasSuperTeaser->getTeaserWidth(), 212);
    // One tap does two things: it asks the host to hide the teaser and calls the manager.
    touch(roadToVegasSuperTeaser->mapButton());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(roadToVegasManager->calls.back(), "showRoadToVegas");
    const auto button = roadToVegasSuperTeaser->mapButton();
    // The teaser is still built here, so init ignores the empty callbacks and returns the same
    // view with the same button.
    EXPECT_EQ(roadToVegasSuperTeaser->init({}, "rtv"), view) << "a second init builds nothing";
    EXPECT_EQ(roadToVegasSuperTeaser->mapButton(), button);
}

TEST_F(SuperTeaserTest, PicturesKeepTheirListedSizeWhileTheButtonsPulse) {
    // The served pictures are not drawn at the listed sizes, so only the
    // teaser's own scaling brings them there.
    roadToVegasManager->journeyState = journey(false);
    build();
    ASSERT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::Run);
    // The limits follow from the size: the map button may measure 68.5 to 86.25 and the ranking
    // button 47.5 to 60.
    const struct { std::shared_ptr<engine::DisplayObject> button; double size; } buttons[] = {
        {roadToVegasSuperTeaser->mapButton(), 69}, {roadToVegasSuperTeaser->rankingButton(), 48}};
    // Twelve samples 130 ms apart cover the pulse from 0 to 1430 ms, the first one before the
    // clock moves.
    for (int step = 0; step < 12; ++step) {
        for (const auto& [button, size] : buttons) {
            ASSERT_TRUE(button);
            EXPECT_GE(button->height(), size - 0.5) << "at step " << step;
            EXPECT_LE(button->height(), size * 1.25) << "a swell with its overshoot, at step " << step;
        }
        engine::runtime().advance(130);
    }
}

// The journey has stars but no startDate, so no running time can be worked out.
TEST_F(SuperTeaserTest, ARunWithoutAStartShowsADashThatNeverTicks) {
    roadToVegasManager->journeyState = journey(false, false);
    build();
    ASSERT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::Run);
    EXPECT_EQ(roadToVegasSuperTeaser->starText(), "7/60");
    EXPECT_EQ(roadToVegasSuperTeaser->runTimeText(), "-");
    // Three seconds are enough for a once-a-second update to replace the dash if one were running.
    engine::runtime().advance(3000);
    EXPECT_EQ(roadToVegasSuperTeaser->runTimeText(), "-");
    touch(roadToVegasSuperTeaser->rankingButton());
    EXPECT_EQ(roadToVegasManager->calls.back(), "showRoadToVegas [2]") << "the ranking tab";
}

TEST_F(SuperTeaserTest, TheActiveTaskListsTheStagesRowsAndBelowTheLevelTheButtonLocks) {
    roadToVegasManager->journeyState = journey(true);
    // Level 1 alone would give the locked content, so this also shows which of the two conditions
    // is asked first.
    dataManager->setUser({{"level", 1}});
    build();
    ASSERT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::ActiveTask)
        << "the running task wins over the level";
    EXPECT_EQ(roadToVegasSuperTeaser->superTeaserTaskText(), "Win big");
    // This is a reference to the teaser's own list, not a copy; that is why the check after
    // destroy() can see it emptied.
    const auto& rows = roadToVegasSuperTeaser->rows();
    ASSERT_EQ(rows.size(), 3u);
    // Rows follow each other at a fixed pitch of 22, whatever their status.
    EXPECT_DOUBLE_EQ(rows[1]->getView()->y() - rows[0]->getView()->y(), 22);
    EXPECT_DOUBLE_EQ(rows[2]->getView()->y() - rows[1]->getView()->y(), 22);
    // Task 31 has status 3, which reads as collected and dims its row to half.
    EXPECT_EQ(rows[0]->taskStatusText(), kit::S_("journeyv2.challenge_task_collected"));
    EXPECT_DOUBLE_EQ(rows[0]->getView()->alpha(), 0.5);
    EXPECT_EQ(rows[1]->taskRewardText(), "2 " + kit::S_("journeyv2.challenge_days_premium"));
    EXPECT_EQ(rows[2]->taskGoalText(), "");
    touch(roadToVegasSuperTeaser->mapButton());
    EXPECT_EQ(locks, 1) << "below the minimum level the lock screen opens";
    // Taken after the tap, so the comparison below proves that destroy() itself makes no call to
    // the manager.
    const auto before = roadToVegasManager->calls.size();
    roadToVegasSuperTeaser->destroy();
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(roadToVegasManager->calls.size(), before);
}

// Same level as in the test before but without an active task, so the level decides.
TEST_F(SuperTeaserTest, BelowTheLevelWithoutARunTheLockedContentHasNoButton) {
    dataManager->setUser({{"level", 1}});
    build();
    ASSERT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::Locked);
    EXPECT_FALSE(roadToVegasSuperTeaser->mapButton());
    EXPECT_FALSE(roadToVegasSuperTeaser->rankingButton());
}

TEST_F(SuperTeaserTest, AgainWithItsPicturesAtHandTheTeaserShowsBeforeItsHostPlacesIt) {
    build();
    // The first build left the pictures loaded, so this init may finish at once, even before the
    // view has a parent.
    roadToVegasSuperTeaser->destroy();
    auto view = roadToVegasSuperTeaser->init({.show = [this] { ++shows; }, .hide = {}}, "rtv");
    ASSERT_TRUE(view) << "the second showing answers a view";
    host->insert(view);
    pumpIoUntil([] { return roadToVegasSuperTeaser->content() != RoadToVegasSuperTeaser::Content::None; });
    EXPECT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::Start);
    EXPECT_TRUE(view->isVisible());
    // One show came from build() and one from the second init.
    EXPECT_EQ(shows, 2);
}

TEST_F(SuperTeaserTest, OneMissingPictureKeepsTheTeaserHidden) {
    // Removed before init, because the pictures are requested from there on.
    ContentServer::remove(std::string("app_production/") + RoadToVegasSuperTeaser::kFolder + "superteaseritems/lock.png");
    auto view = roadToVegasSuperTeaser->init({.show = [this] { ++shows; }, .hide = {}}, "rtv");
    host->insert(view);
    pumpIoUntil([this] { return logged("super teaser picture did not load"); });
    // Gives a late show the chance to happen before its absence is checked.
    engine::runtime().advance(100);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(roadToVegasSuperTeaser->content(), RoadToVegasSuperTeaser::Content::None);
}

}  // namespace
