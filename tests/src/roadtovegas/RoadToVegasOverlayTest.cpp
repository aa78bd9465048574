/*
 * These tests drive the journey overlay through the real overlay manager: a fixture puts a journey
 * state and canned server replies in place, opens the overlay and asks it what it shows. State
 * goes straight into roadToVegasManager, while rankings, collecting and starting a journey go
 * through the fake server, so a reply has to be set before the step that sends its request. Delays
 * and animations run on the engine's runtime clock, which the tests advance by hand past each
 * limit. Because the managers are shared between tests, the fixture resets them before and after
 * each one and closes an overlay left open.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/roadtovegasv2/component/list.h"
#include "src/view/roadtovegasv2/component/maptop.h"
#include "src/view/roadtovegasv2/component/navigation.h"
#include "src/view/roadtovegasv2/component/map.h"
#include "src/view/roadtovegasv2/component/mapspot.h"
#include "src/view/roadtovegasv2/component/faq.h"
#include "src/view/roadtovegasv2/overlay.h"
#include "src/view/roadtovegasv2/overlays/challenge/challenge.h"
#include "src/view/roadtovegasv2/overlays/restart.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegasv2/screens.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;
using V2 = RoadToVegasV2Overlay;
using engine::widgets::ScrollDirection;
using engine::widgets::ScrollPhase;

namespace {

// A held state: stage 1 startable, stage 2 not, the ranking filters, the
// given star goals and month results; `running` starts a journey.
json heldState(bool running, json starGoals = json::array(), json previous = false) {
    // Both tasks have status 0 and no task is active. Slots without content hold false, not null
    // or an empty object, and a journey that is not running is given as false in the same way.
    json state = {{"config",
                   {{"clusters", {{"1", "1-3"}}},
                    {"cluster", "1"},
                    {"seasons", {{"1", 202612}}},
                    {"season", 202612},
                    {"starGoals", json::array({{{"goal", 30}}, {{"goal", 60}}})}}},
                  {"challenges",
                   {{"1", {{"taskIds", {{"1", 101}}}, {"startable", true}}},
                    {"2", {{"taskIds", {{"1", 201}}}, {"startable", false}}}}},
                  {"tasks", {{"101", {{"status", 0}, {"text", "Spin"}}}, {"201", {{"status", 0}, {"text", "Bet"}}}}},
                  {"activeTask", false},
                  {"progress", false},
                  {"journey", running ? json{{"startDate", 1000}, {"achievedStars", 4}, {"achievableStars", 90}} : json(false)},
                  {"starGoals", std::move(starGoals)},
                  {"previous", std::move(previous)}};
    return state;
}

// The reward grows with the id, so goal(2, 60, 1) pays 2000 chips. The tests use status 1 for a
// goal that can be offered and status 2 for one already collected.
json goal(int id, int stars, int status) {
    return {{"starGoalId", id}, {"goal", stars}, {"status", status}, {"reward", {{"chips", 1000 * id}}}};
}

// Shared setup and shortcuts for opening the overlay, feeding it scroll events and counting
// requests.
class RoadToVegasOverlayTest : public ServiceTest {
protected:
    // The reset comes first so that nothing from an earlier test survives under the new config.
    // Level 10 is above the minimum of 8, so the level does not lock the feature. The overlays
    // must be registered before open() can show one by name. A running journey is the default; a
    // test that needs another state calls use() before open().
    void SetUp() override {
        ServiceTest::SetUp();
        roadToVegasManager->reset();
        dataManager->setConfig({{"config",
                                 {{"revision", 7},
                                  {"featureEnabled", {{"journeyV2Event", true}}},
                                  {"roadtovegas", {{"minLevel", 8}}}}}});
        dataManager->setUser({{"level", 10}});
        registerRoadToVegasV2Overlays(uiManager->overlays());
        use(heldState(true));
    }
    // A failed ASSERT leaves a test early with its overlay still up, so it is closed here, before
    // the manager it works with is reset.
    void TearDown() override {
        if (uiManager->isOverlayOnTop()) uiManager->hideOverlay();
        roadToVegasManager->reset();
        ServiceTest::TearDown();
    }
    static void use(const json& state) { roadToVegasManager->journeyState = state; }
    // Adds the leading slash, so callers pass the same path form as they give to reply(). The
    // count covers the whole test, not the time since the last check.
    static std::size_t sent(const std::string& path) { return server().requests("/" + path).size(); }
    // The envelope of a successful answer: the status sits beside the data inside the body.
    static json ok(const json& data) { return {{"status", 200}, {"journeyData", data}}; }

    // A null start view is left out of the parameters altogether, which is how the case of opening
    // without one is made. The result is null if the overlay on top is of another type, so callers
    // assert it before use.
    std::shared_ptr<V2> open(const json& startView = json()) {
        json params = json::object();
        if (!startView.is_null()) params["startView"] = startView;
        uiManager->showOverlay(V2::kName, params);
        return std::dynamic_pointer_cast<V2>(uiManager->getCurrentOverlay());
    }
    // Hands the event directly to the overlay's handler. It does not move the scroll view, so a
    // test that depends on the real position has to set that as well. Offsets are negative once
    // the content has moved up.
    static void scroll(V2& overlay, ScrollPhase phase, double y, ScrollDirection direction = ScrollDirection::None) {
        engine::widgets::ScrollEvent e;
        e.phase = phase;
        e.direction = direction;
        e.content = {0, y};
        overlay.onScroll(e);
    }
    // The scroll view's actual position, which can differ from the y of the last event passed to
    // scroll().
    static double offset(V2& overlay) { return overlay.scrollView()->contentPosition().y; }
};

// Only a number, or a text holding one, picks a tab; other values fall back to tab 1. A number
// without a page of its own is still kept as the current tab: 7 stays 7.
TEST_F(RoadToVegasOverlayTest, TheStartViewChoosesTheTab) {
    struct Case {
        const char* what;
        json startView;
        int tab;
        std::string focus;
    };
    const std::vector<Case> cases{{"nothing", json(), 1, "1"},
                                  {"a table", json{{"type", "banner"}}, 1, "1"},
                                  {"a text that is no number", "x", 1, "1"},
                                  {"a text holding 2", "2", 2, "2"},
                                  {"the help", 4, 4, "4"},
                                  {"an unknown tab", 7, 7, "7"}};
    for (const auto& c : cases) {
        auto overlay = open(c.startView);
        ASSERT_TRUE(overlay) << c.what;
        EXPECT_EQ(overlay->currentTab(), c.tab) << c.what;
        EXPECT_DOUBLE_EQ(overlay->topBar()->tabAlpha(c.focus), 1) << c.what;
        // Worked out by exclusion: 1 and 7 both pass the three comparisons and expect a map, while
        // 2 and 4 do not.
        const bool map = c.tab != 2 && c.tab != 3 && c.tab != 4;
        EXPECT_EQ(overlay->map() != nullptr, map) << c.what << ": an unknown tab builds the map";
        EXPECT_EQ(overlay->rankingList() != nullptr, c.tab == 2) << c.what;
        EXPECT_EQ(overlay->helpPage() != nullptr, c.tab == 4) << c.what;
        // Closing here makes the next case build a new overlay with its own start view.
        uiManager->hideOverlay();
    }
}

// Compares two positions in the same coordinates: the top of the bar's drawn bounds and its
// parent's origin. Half a unit of difference is allowed.
TEST_F(RoadToVegasOverlayTest, TheTopBarStartsAtTheScreensTopEdge) {
    auto overlay = open();
    ASSERT_TRUE(overlay);
    const auto bar = overlay->topBar()->getView();
    ASSERT_TRUE(bar && bar->parent());
    const auto box = bar->contentBounds();
    // An empty box has no meaningful top edge, so the comparison below would prove nothing.
    ASSERT_FALSE(box.isEmpty());
    // The bar's parent has its origin at the screen's top left corner.
    EXPECT_NEAR(box.yMin, bar->parent()->localToContent({0, 0}).y, 0.5);
}

TEST_F(RoadToVegasOverlayTest, TheRankingTabAsksOnceAndItsFilterWaitsBehindTheButton) {
    const json list = json::array({{{"rank", 1}, {"name", "a"}, {"score", 50}}});
    // Set before open(), because opening on tab 2 already sends the ranking request.
    reply("journey2/getRanking", ok({{"ranking", {{"list", list}}}}));
    auto overlay = open(2);
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(waitForAnswersOf("journey2/getRanking", 1));
    EXPECT_EQ(sent("journey2/getRanking"), 1u);
    EXPECT_EQ(bodyOf("/journey2/getRanking")["limit"], 100);
    EXPECT_TRUE(overlay->rankingList()->isShowing());
    EXPECT_EQ(overlay->rankingList()->list()->rowCount(), 1u);
    // The filter exists as the sub overlay as soon as the tab opens; the button only changes its
    // visibility. Kind and view are therefore checked apart from isVisible().
    ASSERT_EQ(overlay->subOverlayKind(), V2::OVERLAY_FILTER);
    ASSERT_TRUE(overlay->subOverlayView());
    EXPECT_FALSE(overlay->subOverlayView()->isVisible()) << "the filter starts hidden";
    EXPECT_TRUE(overlay->filterButton()->getView()->isVisible());
    EXPECT_FALSE(overlay->starBadge()->getView()->isVisible()) << "the star count belongs to the map";
    overlay->pressFilterButton();
    EXPECT_TRUE(overlay->subOverlayView()->isVisible());

    // To the top players: the ranking's views go, one new request.
    reply("journey2/getTopPlayer", ok({{"ranking", {{"list", list}}}}));
    overlay->selectTab("3");
    EXPECT_FALSE(overlay->rankingList());
    ASSERT_TRUE(overlay->topPlayerList());
    ASSERT_TRUE(waitForAnswersOf("journey2/getTopPlayer", 1));
    // Still one: leaving the tab sent no second ranking request.
    EXPECT_EQ(sent("journey2/getRanking"), 1u);
    overlay->selectTab("1");
    EXPECT_FALSE(overlay->topPlayerList());
    EXPECT_TRUE(overlay->subOverlayKind().empty()) << "the filter went with its tab";
    EXPECT_TRUE(overlay->map());
    EXPECT_TRUE(overlay->starBadge()->getView()->isVisible());
}

// Covers two rules: where the top bar disappears during a drag, and where the content comes to
// rest when the drag ends near the top.
TEST_F(RoadToVegasOverlayTest, ScrollingShowsTheTopBarAndSnapsByTheDragsDirection) {
    auto overlay = open(4);  // the help page is tall enough to scroll
    ASSERT_TRUE(overlay);
    auto& o = *overlay;
    scroll(o, ScrollPhase::Moved, -10, ScrollDirection::Up);
    EXPECT_TRUE(o.isTopShown()) << "at -10 the top bar still shows";
    scroll(o, ScrollPhase::Moved, -11, ScrollDirection::Up);
    EXPECT_FALSE(o.isTopShown());
    // Had this event been treated as a move to 0, the top bar would have come back.
    scroll(o, ScrollPhase::Stopped, 0);
    EXPECT_FALSE(o.isTopShown()) << "an event without a drag phase is ignored";

    struct Case {
        const char* what;
        ScrollDirection direction;
        double endsAt;
        bool jumps;
        double target;
    };
    // At -100 the direction alone decides: up goes on to JUMP_DOWN, down returns to 0. At -191 the
    // content stays where it was released, and the target in that row is not read.
    const std::vector<Case> cases{{"up, in the zone", ScrollDirection::Up, -100, true, V2::JUMP_DOWN},
                                  {"down, in the zone", ScrollDirection::Down, -100, true, 0},
                                  {"below the zone", ScrollDirection::Up, -191, false, 0}};
    for (const auto& c : cases) {
        // Moves the content at once, since the events alone would leave it at the place where the
        // previous case ended.
        o.scrollView()->scrollToPosition({.y = c.endsAt, .timeMs = 0});
        // A drag has to be seen moving before it ends: for -100 this sends -99 and then -100, both
        // with the case's direction.
        scroll(o, ScrollPhase::Moved, c.endsAt + 1, c.direction);
        scroll(o, ScrollPhase::Ended, c.endsAt, c.direction);
        EXPECT_EQ(o.isJumping(), c.jumps) << c.what;
        // The extra 50 ms take the clock safely past the end of the jump.
        engine::runtime().advance(V2::kJumpMs + 50);
        EXPECT_FALSE(o.isJumping()) << c.what << ": the lock is released on arrival";
        if (c.jumps) {
            EXPECT_DOUBLE_EQ(offset(o), c.target) << c.what;
            // A jump to 0 brings the top bar back, a jump to JUMP_DOWN leaves it hidden.
            EXPECT_EQ(o.isTopShown(), c.target == 0) << c.what;
        } else {
            EXPECT_DOUBLE_EQ(offset(o), c.endsAt) << c.what;
        }
    }
}

// Selecting the tab that is already open means a jump to the collapsed position, not a rebuild.
// The second half makes sure that the jump lock does not outlive an overlay closed while it was
// held.
TEST_F(RoadToVegasOverlayTest, ReTappingTheOpenTabCollapsesAndClosingMidJumpLeavesJumpsWorking) {
    auto overlay = open(4);
    ASSERT_TRUE(overlay);
    overlay->selectTab("4");
    EXPECT_TRUE(overlay->isJumping()) << "the open tab is not rebuilt but collapses";
    engine::runtime().advance(V2::kJumpMs + 50);
    EXPECT_DOUBLE_EQ(offset(*overlay), V2::JUMP_DOWN);
    EXPECT_FALSE(overlay->isTopShown());
    overlay->selectTab("4");
    EXPECT_FALSE(overlay->isJumping()) << "at -180 already, nothing happens";
    EXPECT_EQ(overlay->currentTab(), 4);

    // Closing during a jump, then opening again.
    overlay->jumpTo(0, true);
    ASSERT_TRUE(overlay->isJumping());
    uiManager->hideOverlay();
    overlay = open(4);
    ASSERT_TRUE(overlay);
    // A lock carried over from the closed overlay would show here, before any new jump is asked
    // for.
    EXPECT_FALSE(overlay->isJumping());
    overlay->selectTab("4");
    EXPECT_TRUE(overlay->isJumping()) << "jumps work after the reopening";
}

// Two goals with status 1 and an uncollected month result compete for the single sub overlay slot.
// The month result takes it on opening, and the goals follow later, one at a time.
TEST_F(RoadToVegasOverlayTest, TheMonthResultReplacesTheStarGoalAndGoalsComeOneAfterAnother) {
    use(heldState(true, json::array({goal(1, 30, 1), goal(2, 60, 1)}),
                  json::array({{{"goal", 30}, {"rank", 2}, {"time", 3600}, {"cluster", "1-3"}, {"chips", 700},
                                {"collected", false}}})));
    auto overlay = open();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->subOverlayKind(), V2::OVERLAY_MONTHWIN) << "the month result is the one on screen";
    ASSERT_TRUE(overlay->subOverlayView());
    EXPECT_TRUE(overlay->subOverlayView()->parent()) << "on screen";

    // A challenge's close offers the first goal; its collect reply the second.
    overlay->showChallenge(1);
    // showChallenge() only starts a delay; the challenge exists once that has run out.
    engine::runtime().advance(V2::kChallengeDelayMs + 10);
    ASSERT_TRUE(overlay->challenge());
    overlay->challenge()->close();
    EXPECT_EQ(overlay->subOverlayKind(), V2::OVERLAY_STARGOALWIN);
    // The reply moves goal 1 to status 2, which leaves goal 2 as the only one with status 1 and so
    // the next to be offered.
    reply("journey2/collectStarGoal", ok({{"starGoals", json::array({goal(1, 30, 2), goal(2, 60, 1)})}}));
    auto window = overlay->rewardWindow();
    ASSERT_TRUE(window);
    window->press();
    ASSERT_TRUE(waitForAnswersOf("journey2/collectStarGoal", 1));
    EXPECT_EQ(bodyOf("/journey2/collectStarGoal")["starGoalId"], 1);
    ASSERT_EQ(overlay->subOverlayKind(), V2::OVERLAY_STARGOALWIN) << "the second goal right after the first reply";
    ASSERT_TRUE(overlay->rewardWindow());
    // The kind is the same for both goals, so only a different window object shows that a new one
    // was built for the second goal.
    EXPECT_NE(overlay->rewardWindow(), window);
    EXPECT_EQ(overlay->rewardWindow()->goalWinCounterText().empty(), false);
}

// The button is disabled while its request is under way and enabled again by either outcome. Only
// an answer that brings a running journey starts the count-in.
TEST_F(RoadToVegasOverlayTest, AFailedStartHasNoCountInAndEnablesTheButton) {
    use(heldState(false));
    auto overlay = open();
    ASSERT_TRUE(overlay);
    auto button = overlay->topBar()->startButton();
    reply("journey2/startJourney", {{"status", 500}});
    button->press();
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(waitForAnswersOf("journey2/startJourney", 1));
    EXPECT_FALSE(overlay->countdown()) << "a failure is not announced";
    EXPECT_TRUE(button->isEnabled());

    reply("journey2/startJourney", ok(heldState(true)));
    button->press();
    // The number of answers adds up over the test: the failed start was the first, this is the
    // second.
    ASSERT_TRUE(waitForAnswersOf("journey2/startJourney", 2));
    ASSERT_TRUE(overlay->countdown()) << "a journey runs: the count-in plays";
    EXPECT_TRUE(button->isEnabled());
    engine::runtime().advance(RoadToVegasCountdown::kCompleteMs + 100);
    EXPECT_FALSE(overlay->countdown()) << "it removes itself";
}

// Stage 2 is not startable in the held state and stage 1 is, so the two spots take the two
// different paths.
TEST_F(RoadToVegasOverlayTest, SpotsOpenTheirChallengeOrTheLockAndNothingRunsAfterClosing) {
    auto overlay = open();
    ASSERT_TRUE(overlay);
    overlay->onSpot(2);
    EXPECT_FALSE(overlay->isChallengePending()) << "a stage that cannot start shows the lock";
    ASSERT_TRUE(roadtovegasv2::currentLockBubble());
    EXPECT_TRUE(roadtovegasv2::currentLockBubble()->parent()) << "over the overlay";
    overlay->onSpot(1);
    EXPECT_TRUE(overlay->isChallengePending());
    engine::runtime().advance(V2::kChallengeDelayMs + 10);
    ASSERT_TRUE(overlay->challenge());

    // Closed with a timer and a start under way: nothing comes back.
    overlay->showChallenge(1);
    overlay->onMainButton(false);
    uiManager->hideOverlay();
    // The test's own shared pointer keeps the closed overlay alive, so it can still be asked what
    // it holds.
    EXPECT_FALSE(overlay->challenge());
    waitForAnswersOf("journey2/startJourney", 1);
    engine::runtime().advance(500);
    EXPECT_FALSE(overlay->challenge());
    EXPECT_FALSE(overlay->countdown());
}

// A listener left behind by one closing would raise the count for the following openings, so both
// sides are checked in each round.
TEST_F(RoadToVegasOverlayTest, TwentyOpeningsLeaveOneRedrawWhileOpenAndNoneAfter) {
    const std::size_t before = roadToVegasManager->listenerCount();
    for (int i = 0; i < 20; ++i) {
        // Goes through tabs 1 to 4 five times, so each kind of page is opened and closed: i = 5
        // gives 5 % 4 + 1 = 2.
        auto overlay = open(i % 4 + 1);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(roadToVegasManager->listenerCount(), before + 1) << "opening " << i;
        uiManager->hideOverlay();
        EXPECT_EQ(roadToVegasManager->listenerCount(), before) << "closing " << i;
    }
}

}  // namespace
