// The level-goal panel beside the slot: goal, progress, star badges and the
// desert scene, over heartbeat-fed events on the virtual clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/dbcManager.h"
#include "tests/support/RecordedDbc.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/level-vezevid/GameViewTeaserClass.h"
#include "src/view/events-v2/registerSlotFeatureTeasers.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Goal = GameViewTeaserLevelVezevid;

namespace {

// Stands in for the event help. The base init runs first so that the test can read the parameters
// back, then present() makes it the overlay that getCurrentOverlay() returns.
class HelpOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        present();
    }
};

class LevelGoalTeaserTest : public RemotePicturesTest {
protected:
    // The panel listens for change events until it is destroyed, so it goes before the base is
    // torn down. A test may already have destroyed it, so destroy() has to bear a second call.
    void TearDown() override {
        if (panel) panel->destroy();
        RemotePicturesTest::TearDown();
    }

    // A level-goal event with this teaser slug, shown at the player's level.
    void show(const std::string& teaserSlug, int level) {
        dataManager->setUserField("level", level);
        json teaser = {{"slug", teaserSlug}, {"theme", "lg"}};
        ASSERT_TRUE(heartbeatWith(json::array(
            {{{"slug", "ev-lg"}, {"mobileTeasers", {{"gameviewteaser", teaser}, {"helpteaser", {{"slug", teaserSlug}}}}}}})));
        panel = std::make_shared<Goal>(teaserSlug, nullptr);
        panel->inView(true);
        advance(700);  // the pictures, then the fill's move
    }

    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    // Keeps the panel's order: the player's own level first, the farthest one last.
    std::vector<int> starLevels() const {
        std::vector<int> out;
        for (const auto& s : panel->stars()) out.push_back(s.level);
        return out;
    }
    std::vector<int> highlighted() const {
        std::vector<int> out;
        for (const auto& s : panel->stars()) {
            if (s.highlighted) out.push_back(s.level);
        }
        return out;
    }

    std::shared_ptr<Goal> panel;
};

}  // namespace

TEST_F(LevelGoalTeaserTest, GoalProgressAndStarsFollowTheStepOfTheSlug) {
    // The goal is the next multiple of the step above the level, and progress runs from the
    // multiple before it. Level 12 with step 10 gives goal 20 and (12 - 10) / 10 = 0.2. Level 15
    // with step 5 sits on a multiple, so it starts at 0 towards 20 with its own badge lit. Level 3
    // with step 2 is halfway from 2 to 4, and of the badges 3 to 7 the 4 and 6 are lit.
    struct Case {
        const char* slug;
        int level, goal;
        double progress;
        std::vector<int> highlighted;
    } cases[] = {
        {"level-vezevid-x10", 12, 20, 0.2, {}},
        {"level-vezevid-x5", 15, 20, 0, {15}},
        {"level-vezevid-even", 3, 4, 0.5, {4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug);
        show(c.slug, c.level);
        ASSERT_TRUE(panel->bg());
        EXPECT_EQ(panel->goal(), c.goal);
        EXPECT_EQ(panel->goalText()->text(), kit::S_("jackpot.minLevel", {{"level", c.goal}}));
        ASSERT_TRUE(panel->fill());
        const double w = panel->fill()->width();
        EXPECT_DOUBLE_EQ(panel->fill()->x(), Goal::fillX(w, c.progress));
        EXPECT_EQ(starLevels(), (std::vector<int>{c.level, c.level + 1, c.level + 2, c.level + 3, c.level + 4}));
        EXPECT_EQ(highlighted(), c.highlighted);
        for (std::size_t i = 0; i < panel->stars().size(); ++i) {
            EXPECT_DOUBLE_EQ(panel->stars()[i].view->xScale(), Goal::kStars[i].scale);
            // The font grows as the badge shrinks: 22 at scale 1, 28 at scale 0.5.
            EXPECT_DOUBLE_EQ(panel->stars()[i].fontSize, 34 - 12 * Goal::kStars[i].scale);
        }
        // Destroyed before the next round builds its own, so that no earlier panel keeps
        // listening.
        panel->destroy();
        panel.reset();
    }
    // 20 points of fill at none, all of it at the goal; the search stops 9999 levels up.
    EXPECT_DOUBLE_EQ(Goal::fillX(100, 0), -80);
    EXPECT_DOUBLE_EQ(Goal::fillX(100, 1), 0);
    // A level that is itself a multiple aims at the next one, so 20 gives 30, not 20.
    EXPECT_EQ(Goal::goalLevel(19, 10), 20);
    EXPECT_EQ(Goal::goalLevel(20, 10), 30);
    EXPECT_EQ(Goal::goalLevel(1, 100000), Goal::kSearchLimit);
}

TEST_F(LevelGoalTeaserTest, TheStarColumnStandsBetweenTheLogoAndTheGoalText) {
    show("level-vezevid-x10", 3);
    ASSERT_TRUE(panel->logo());
    ASSERT_EQ(panel->stars().size(), 5u);
    const auto logo = panel->logo()->contentBounds();
    const auto farthest = panel->stars().back().view->contentBounds();
    const auto current = panel->stars().front().view->contentBounds();
    // Empty bounds would make the comparisons below meaningless.
    ASSERT_FALSE(logo.isEmpty() || farthest.isEmpty() || current.isEmpty());
    // y grows downwards, so the column runs from the farthest star at the top to the current level
    // at the bottom.
    EXPECT_GE(farthest.yMin, logo.yMax) << "the farthest star under the logo";
    EXPECT_LE(current.yMax, panel->goalText()->group()->contentBounds().yMin);
}

TEST_F(LevelGoalTeaserTest, ALevelUpMovesTheGoalWhileASpinOnlySpeedsTheScene) {
    show("level-vezevid-x10", 19);
    ASSERT_TRUE(panel->fill());
    const double w = panel->fill()->width();
    // Level 19 is nine of the ten levels from 10 to 20.
    EXPECT_DOUBLE_EQ(panel->fill()->x(), Goal::fillX(w, 0.9));
    advance(30000);  // the scene spawns at its slow pace
    // A copy, unlike the reference taken further down, so its size still marks where the slow
    // pictures end once more have spawned.
    const auto slow = panel->spawnDurations();
    ASSERT_FALSE(slow.empty());
    EXPECT_TRUE(std::all_of(slow.begin(), slow.end(), [](auto d) { return d >= 8000 && d <= 10000; }));

    // A spin without a level change: same goal and badges, faster pictures for 3 s.
    const auto firstBadge = panel->stars()[0].view;
    const std::size_t before = slow.size();
    // A spin every second renews the three seconds of speed before they run out, so each picture
    // spawned in this stretch must be a fast one: 0.7 times the slow range, 5600 to 7000 ms.
    for (int i = 0; i < 6; ++i) {
        connectionManager->_dispatchChangeEvent(true);
        advance(1000);
    }
    EXPECT_EQ(panel->goal(), 20);
    // The same view object, so the badges were kept, not rebuilt with equal levels.
    EXPECT_EQ(panel->stars()[0].view, firstBadge);
    const auto& all = panel->spawnDurations();
    ASSERT_GT(all.size(), before);
    EXPECT_TRUE(std::all_of(all.begin() + before, all.end(), [](auto d) { return d >= 5600 && d <= 7000; }));

    dataManager->setUserField("level", 20);
    connectionManager->_dispatchChangeEvent(true);
    // Time for the fill to finish its move to the new goal.
    advance(600);
    EXPECT_EQ(panel->goal(), 30);
    EXPECT_EQ(starLevels().front(), 20);
    EXPECT_EQ(highlighted(), std::vector<int>{20});
    EXPECT_DOUBLE_EQ(panel->fill()->x(), Goal::fillX(w, 0));

    // Out of view no picture spawns.
    panel->inView(false);
    // The count is taken after 12 seconds, longer than the slowest picture's 10, and the next 30
    // seconds must add nothing to it.
    advance(12000);
    const std::size_t hidden = panel->spawnDurations().size();
    advance(30000);
    EXPECT_EQ(panel->spawnDurations().size(), hidden);

    // Destroyed, the listener is gone.
    panel->destroy();
    // A panel still listening would move its goal to 40.
    dataManager->setUserField("level", 31);
    connectionManager->_dispatchChangeEvent(true);
    EXPECT_EQ(panel->goal(), 30);
}

TEST_F(LevelGoalTeaserTest, TheLogoOpensTheCalendarHelpAndTheInfoButtonTheEventHelp) {
    uiManager->overlays().add("src.view.events-v2.default.helpteaser-overlay", [] { return std::make_shared<HelpOverlay>(); });
    show("level-vezevid-x10", 12);
    // The panel has to be on the stage and clear of the corner for the taps to reach its objects.
    engine::stage().root()->insert(panel->view());
    panel->view()->setPosition(300, 300);
    ASSERT_TRUE(panel->logo());
    EXPECT_TRUE(engine::input::tap(*panel->logo()));  // no calendar: nothing
    // Called for its effect alone: the tap before it finds no calendar, the one after it is
    // recorded.
    recordedDbc();
    EXPECT_TRUE(engine::input::tap(*panel->logo()));
    EXPECT_EQ(recordedDbc().calls, std::vector<std::string>{"showOverlay helpcalendar"});

    ASSERT_TRUE(panel->infoButton());
    EXPECT_TRUE(engine::input::tap(*panel->infoButton()));
    auto help = std::dynamic_pointer_cast<BaseOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(help);
    // The help is opened with the event's slug, not the teaser's.
    EXPECT_EQ(help->params().data()["eventId"], "ev-lg");
}

TEST_F(LevelGoalTeaserTest, AnUnknownSlugShowsThePanelsWithoutAGoal) {
    // x3 is not among the known steps. The background still loads, but type and goal stay empty,
    // no badges are made and the log gets a single line. The later change event must not bring up
    // a goal either.
    show("level-vezevid-x3", 12);
    ASSERT_TRUE(panel->bg());
    EXPECT_FALSE(panel->type());
    EXPECT_FALSE(panel->goal());
    EXPECT_TRUE(panel->stars().empty());
    EXPECT_EQ(linesWith("level-goal teaser without a known step"), 1u);
    connectionManager->_dispatchChangeEvent(true);
    EXPECT_FALSE(panel->goal());
}

TEST_F(LevelGoalTeaserTest, TheFeatureFoldersRegisterTheirPanelsAndFlags) {
    // A registry of its own keeps the classes apart from any registered elsewhere, while the
    // overlays go into the shared manager.
    TeaserClassRegistry teasers;
    registerSlotFeatureTeasers(uiManager->overlays(), teasers);
    struct Case {
        const char* folder;
        bool flag;
    };
    for (const Case c : {Case{"level-vezevid", true}, Case{"oktoberfest2018", false}, Case{"ramses-bug", true}}) {
        SCOPED_TRACE(c.folder);
        EXPECT_TRUE(teasers.classes().contains({c.folder, TeaserKind::GameView}));
        // The flag says whether the folder also brings a mini panel; oktoberfest2018 has the full
        // one alone.
        EXPECT_EQ(teasers.classes().contains({c.folder, TeaserKind::GameViewMini}), c.flag);
    }
    EXPECT_TRUE(uiManager->overlays().contains("src.view.events-v2.oktoberfest2018.helpteaser-overlay"));
}
