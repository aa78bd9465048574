/*
 * Drives the journey views (task table, challenge overlay, map, ranking lists, filter, top bar and
 * reward windows) and checks what they show and what they send. A test puts a journey state
 * straight into the shared manager or scripts replies of the test server, then builds a view,
 * presses its buttons and reads it back. Views built before a state change are told of it through
 * updateData, and many checks are that an unchanged update leaves them alone. Animations run on
 * the engine's runtime clock, which the tests move by hand, so the order of advance calls and
 * checks is part of each test. The manager is shared by all tests here, so the fixture resets it
 * on both sides of each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "utils/kit/TextKit.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/component/faq.h"
#include "src/view/roadtovegasv2/component/filter.h"
#include "src/view/roadtovegasv2/component/list.h"
#include "src/view/roadtovegasv2/component/map.h"
#include "src/view/roadtovegasv2/component/maptop.h"
#include "src/manager/dataManager.h"
#include "src/view/roadtovegasv2/component/mapspot.h"
#include "src/view/roadtovegasv2/component/navigation.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"
#include "src/view/roadtovegasv2/overlays/challenge/challenge.h"
#include "src/view/roadtovegasv2/overlays/restart.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/barStar.h"
#include "src/view/ui/effects/circleFlowEffect.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/table.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/topStars.h"
#include "engine/display/FillEffect.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;
using Table = RoadToVegasTaskTable;

namespace {

// Stage 1 with three tasks of the given statuses (task 2 names a game);
// `running` makes that task number the active one. Stage 2 is startable
// when asked.
json stageState(std::vector<int> statuses, int running, bool nextStartable) {
    // The same tasks are held twice: `ids` maps the position in the stage to the task id, and
    // `tasks` maps the id to the task's data. Statuses {3, 1, 0} give ids {"1": 101, "2": 102,
    // "3": 103} and three entries in `tasks` under those ids.
    json tasks = json::object();
    json ids = json::object();
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // Ids count up from 101, so task number n has id 100 + n. The block for the running task
        // below computes its key the same way, and the tests name 101 and 102 directly, so this
        // base can't be moved alone.
        const int id = 101 + static_cast<int>(i);
        ids[std::to_string(i + 1)] = id;
        tasks[std::to_string(id)] = {{"status", statuses[i]}, {"text", "Task " + std::to_string(i + 1)},
                                     {"reward", {{"chips", 100}}}, {"goal", {{"value", 10}}}};
        // Only the second task gets a game. The button tests lean on this: with task 2 running the
        // table offers "toslot", with task 3 running it offers "togames".
        if (i == 1) tasks[std::to_string(id)]["preConditions"] = {{"game", "book"}};
    }
    // The state starts out with no task running: activeTask and progress are false, not empty
    // objects. They turn into objects only in the block for a running task.
    json state = {{"challenges",
                   {{"1", {{"taskIds", ids}, {"startable", true}}},
                    {"2", {{"taskIds", {{"1", 201}}}, {"startable", nextStartable}}}}},
                  {"tasks", tasks},
                  {"activeTask", false},
                  {"progress", false},
                  {"journey", {{"startDate", 1000}}}};
    // Task 201 is the single task of stage 2 and stays held whatever the caller asks for. It is
    // added after the literal because `tasks` was copied into the state there.
    state["tasks"]["201"] = {{"status", 0}, {"text", "Later"}};
    // `running` counts from 1, and 0 means that no task runs. The active task is a copy of the
    // task's entry, status included, so callers also pass status 1 at that position; {3, 1, 0}
    // with 2 makes task 102 the active one.
    if (running > 0) {
        json active = tasks[std::to_string(100 + running)];
        active["taskId"] = 100 + running;
        active["challenge"] = 1;
        state["activeTask"] = active;
        // Completion is a fraction, not a percent: 0.0725 is what the table shows as "7.25%".
        state["progress"] = {{"completion", 0.0725}};
    }
    return state;
}

// The fixture adds the journey state to the server fixture it derives from. Its helpers are static
// because they work on the shared manager and server and hold nothing of their own.
class RoadToVegasTableTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The reset follows the base set-up and, in TearDown, comes before the base's own
        // tear-down. The manager is thus reset while whatever the base set up is still in place.
        roadToVegasManager->reset();
    }
    void TearDown() override {
        roadToVegasManager->reset();
        ServiceTest::TearDown();
    }
    // Replaces the whole state without going through a request and tells no view. A test with a
    // view already built calls that view's updateData afterwards.
    static void use(const json& state) { roadToVegasManager->journeyState = state; }
    // Takes the path without its leading slash and adds it, as `reply` and `waitForAnswersOf` are
    // also called here without one. `waitForRequests`, `bodyOf` and `server().requests` get the
    // path with the slash.
    static std::size_t sent(const std::string& path) { return server().requests("/" + path).size(); }
    // Wraps data in the form of a successful answer: a status of 200 with the journey under
    // "journeyData". The failure replies further down carry a status of 500 and no data.
    static json ok(const json& data) { return {{"status", 200}, {"journeyData", data}}; }
};

// Each case is checked twice, once through the static choice from the state read and once through
// a built table, so the rule and what the table really shows can't drift apart.
TEST_F(RoadToVegasTableTest, TheButtonsFollowTheStageState) {
    struct Case {
        const char* what;
        std::vector<int> statuses;
        int running;
        bool nextStartable;
        std::vector<std::string> buttons;
    };
    // By the labels, status 0 is held, 1 running, 2 to collect and 3 collected. The first button
    // is cancel while a task runs, or start while one is held. One more follows by rank: collect
    // beats nextChall, and nextChall beats the way to a game. So {3, 3, 2} with the next stage
    // open gives collect alone, and {3, 3, 1} with it open gives nextChall, not togames.
    const std::vector<Case> cases{
        {"task 2 runs in a game", {3, 1, 0}, 2, false, {"cancel", "toslot"}},
        {"task 2 runs, task 1 to collect", {2, 1, 0}, 2, false, {"cancel", "collect"}},
        {"task 3 runs without a game, next open", {3, 3, 1}, 3, true, {"cancel", "nextChall"}},
        {"task 3 runs without a game", {3, 3, 1}, 3, false, {"cancel", "togames"}},
        {"task 2 held, task 1 to collect", {2, 0, 0}, 0, false, {"start", "collect"}},
        {"task 2 held, next open", {3, 0, 0}, 0, true, {"start", "nextChall"}},
        {"nothing to start, one to collect", {3, 3, 2}, 0, true, {"collect"}},
        {"all collected, next open", {3, 3, 3}, 0, true, {"nextChall"}},
        {"all collected", {3, 3, 3}, 0, false, {}},
    };
    for (const auto& c : cases) {
        use(stageState(c.statuses, c.running, c.nextStartable));
        EXPECT_EQ(Table::chooseButtons(Table::readState(1, c.nextStartable)), c.buttons) << c.what;
        auto table = Table::init(1, {});
        EXPECT_EQ(table->buttons(), c.buttons) << c.what;
        EXPECT_EQ(table->rowCount(), 3u) << c.what;
        // The badge depends on the three statuses alone: both {3, 3, 3} cases expect it, whether
        // or not the next stage is open.
        const bool finished = c.statuses == std::vector<int>{3, 3, 3};
        EXPECT_EQ(table->isCompletedBadgeShown(), finished) << c.what;
    }
}

TEST_F(RoadToVegasTableTest, StartReportsTheHeldTaskAndAnUnchangedUpdatePopsNothing) {
    use(stageState({2, 0, 0}, 0, false));
    std::vector<std::string> pressed;
    // A press without a value is recorded as "-", which keeps it apart from a press that carries a
    // task id.
    auto table = Table::init(1, [&pressed](const std::string& id, std::optional<std::int64_t> value) {
        pressed.push_back(id + " " + (value ? std::to_string(*value) : "-"));
    });
    // With {2, 0, 0} the first held task is number 2, so start hands over 102. Collect names no
    // task, as several may be waiting at once.
    table->press(Table::BUTTON_START);
    table->press(Table::BUTTON_COLLECT);
    EXPECT_EQ(pressed, (std::vector<std::string>{"start 102", "collect -"}));
    // Lets the pop-in of the buttons end, so the scale stands at 1. Without this the next check
    // could not tell a button at rest from one that has just begun to pop.
    engine::runtime().advance(2000);
    auto start = table->getView()->findByName("roadtovegasv2.challenge.button.start");
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->xScale(), 1);
    table->updateData();
    EXPECT_DOUBLE_EQ(start->xScale(), 1) << "a button already on show does not pop again";
    // The running task's progress as a percent.
    use(stageState({3, 1, 0}, 2, false));
    // The state change turns the list from start and collect into cancel and toslot. `start` still
    // points to the old button, which is how the test can see it hidden, and no time passes before
    // the scale of the new one is read at its starting value 0.05.
    table->updateData();
    EXPECT_EQ(table->buttons(), (std::vector<std::string>{"cancel", "toslot"}));
    EXPECT_EQ(table->tablePercentText(), "7.25%");
    EXPECT_FALSE(start->isVisible()) << "a new list hides the old buttons";
    auto toSlot = table->getView()->findByName("roadtovegasv2.challenge.button.toslot");
    ASSERT_TRUE(toSlot);
    EXPECT_DOUBLE_EQ(toSlot->xScale(), 0.05) << "and pops the new ones";
    EXPECT_EQ(table->descriptionText(), "Task 2");
    // The second destroy has to be harmless, because a view can be ended both by itself and by its
    // owner. The other views are put to the same test below.
    table->destroy();
    table->destroy();
}

TEST_F(RoadToVegasTableTest, PercentsHaveAtMostTwoDecimals) {
    // The cases cover the format's edges: trailing zeros are dropped (0.5 gives "50%", not
    // "50.00%"), a third decimal is rounded (12.345 gives "12.35%"), and a fraction above 1 is
    // capped at "100%".
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0%"}, {0.0725, "7.25%"}, {0.5, "50%"}, {1, "100%"}, {1.7, "100%"}, {0.12345, "12.35%"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(Table::percentOf(fraction), text) << fraction;
    // The expected path uses the manager's present prefix, so the check holds whichever prefix is
    // set.
    EXPECT_EQ(roadToVegasV2Asset("/challenge/ico_star"), "roadtovegasv2" + roadToVegasManager->featurePrefix() +
                                                             "/challenge/ico_star");
}

TEST_F(RoadToVegasTableTest, BarStarsLightByStatusAndCollectedOnesGlimmer) {
    // One state covers all three looks: task 1 collected (lit and glimmering), task 2 running and
    // task 3 held (both blank).
    use(stageState({3, 1, 0}, 2, false));
    auto table = Table::init(1, {});
    ASSERT_EQ(table->barStars().size(), 3u) << "one star per task above the running task's bar";
    const auto& collected = table->barStars()[0];
    EXPECT_TRUE(collected->isStarShown());
    EXPECT_TRUE(collected->isGlimmering());
    EXPECT_FALSE(table->barStars()[1]->isStarShown()) << "running: only the blank star";
    EXPECT_FALSE(table->barStars()[2]->isStarShown()) << "held: only the blank star";
    // The exposure: 1, then 0, 0.4, 0 ... in steps of 2500 ms.
    auto exposure = [&collected] { return engine::effectParam(*collected->star(), "intensity").value_or(-1); };
    EXPECT_DOUBLE_EQ(exposure(), 1);
    // The spans add up, as the clock is not set back between them: the readings are taken at 2500,
    // 5000 and 7500 ms.
    const std::vector<std::pair<std::int64_t, double>> steps{{2500, 0}, {2500, 0.4}, {2500, 0}};
    for (const auto& [ms, value] : steps) {
        engine::runtime().advance(ms);
        EXPECT_NEAR(exposure(), value, 0.02);
    }
    // The clock stops halfway through a step, and the value there is read, not assumed. The 10 ms
    // after the update are a small part of a 2500 ms step and stay within the tolerance, while a
    // restarted glimmer would jump back to about 1.
    engine::runtime().advance(1250);
    const double midway = exposure();
    table->updateData();
    engine::runtime().advance(10);
    EXPECT_NEAR(exposure(), midway, 0.02) << "an unchanged status restarts nothing";
    // Task 2 completed while task 3 runs: its star shows without glimmer.
    use(stageState({3, 2, 1}, 3, false));
    table->updateData();
    EXPECT_TRUE(table->barStars()[1]->isStarShown());
    EXPECT_FALSE(table->barStars()[1]->isGlimmering());
    // The effect has no intensity at all on this star, which is more than an intensity of 0: the
    // glimmer was not put on it.
    EXPECT_FALSE(engine::effectParam(*table->barStars()[1]->star(), "intensity"));
    // No task runs: the bar and its stars go.
    use(stageState({3, 2, 0}, 0, false));
    table->updateData();
    EXPECT_TRUE(table->barStars().empty());
    table->destroy();
}

// Stars are numbered from 1, like the tasks. A star is lit by status 3 alone; status 2, completed
// but not yet collected, leaves it hidden.
TEST_F(RoadToVegasTableTest, TopStarsStandForCollectedTasksAndNewOnesFlyIn500MsApart) {
    use(stageState({3, 2, 0}, 0, false));
    auto stars = RoadToVegasTopStars::init(1);
    EXPECT_TRUE(stars->isLit(1));
    EXPECT_FALSE(stars->isLit(2));
    EXPECT_FALSE(stars->star(2)->isVisible()) << "hidden until collected";
    EXPECT_DOUBLE_EQ(stars->star(1)->rotation(), 0) << "collected before the build: it stands at once";
    EXPECT_DOUBLE_EQ(stars->star(1)->alpha(), 1);

    use(stageState({3, 3, 3}, 0, false));
    // Stars 2 and 3 become collected in the same update. Both are checked before the clock moves,
    // so they must already stand in their starting pose: half a turn round, five times the size
    // and transparent.
    stars->updateData(true);
    for (std::size_t n : {2u, 3u}) {
        EXPECT_TRUE(stars->isLit(n));
        EXPECT_DOUBLE_EQ(stars->star(n)->rotation(), 180) << n;
        EXPECT_DOUBLE_EQ(stars->star(n)->xScale(), 5) << n;
        EXPECT_DOUBLE_EQ(stars->star(n)->alpha(), 0) << n;
    }
    // Star 2 flies from 100 ms to 1100 ms, star 3 from 600 ms to 1600 ms.
    engine::runtime().advance(1100);
    EXPECT_NEAR(stars->star(2)->rotation(), 0, 0.01);
    EXPECT_NEAR(stars->star(2)->xScale(), 1, 0.01);
    EXPECT_GT(stars->star(3)->rotation(), 1) << "the next star is still on its way";
    // 1100 + 500 reaches 1600 ms, the end of star 3's flight. At the reading before it, star 3 had
    // been under way for 500 of its 1000 ms.
    engine::runtime().advance(500);
    EXPECT_NEAR(stars->star(3)->alpha(), 1, 0.01);
    EXPECT_NEAR(stars->star(3)->rotation(), 0, 0.01);
    stars->updateData(true);
    EXPECT_NEAR(stars->star(3)->rotation(), 0, 0.01) << "a lit star does not fly again";
    EXPECT_TRUE(engine::effectParam(*stars->star(3), "intensity")) << "and glimmers";

    // A collect while the challenge is open flies the star in there too.
    use(stageState({3, 2, 0}, 0, false));
    auto overlay = RoadToVegasChallengeOverlay::init({.callengeId = 1});
    ASSERT_TRUE(overlay->topStars());
    EXPECT_FALSE(overlay->topStars()->isLit(2));
    use(stageState({3, 3, 0}, 0, false));
    // The overlay passes the update on to its own top stars. No time runs afterwards, so a
    // rotation of 180 shows that star 2 has just taken off and was not simply put in place.
    overlay->updateData();
    EXPECT_TRUE(overlay->topStars()->isLit(2));
    EXPECT_DOUBLE_EQ(overlay->topStars()->star(2)->rotation(), 180);
    overlay->destroy();
    stars->destroy();
    stars->destroy();
}

// --- The challenge overlay over the test server ---------------------------------------------

using ChallengeOverlay = RoadToVegasChallengeOverlay;

TEST_F(RoadToVegasTableTest, TwoQuickStartsSendOneRequestAndTheStartIsCelebrated) {
    use(stageState({3, 0, 0}, 0, false));
    // The reply is scripted before the first press so that it is ready when the request arrives.
    // It brings the state in which task 102 runs, and it is this state that lets the count-in
    // play.
    reply("journey2/startTask", ok(stageState({3, 1, 0}, 2, false)));
    auto overlay = ChallengeOverlay::init({.callengeId = 1});
    overlay->onButton(RoadToVegasTaskTable::BUTTON_START, 102);
    // The second press comes while the first request is still open. The guard set by the first
    // press has to swallow it, which the request count of 1 proves further down.
    overlay->onButton(RoadToVegasTaskTable::BUTTON_START, 102);
    EXPECT_TRUE(overlay->isGuardSet());
    ASSERT_TRUE(waitForRequests("/journey2/startTask", 1));
    // The guard is lifted when the answer has been dealt with. The count of requests is read after
    // that, so it covers the whole exchange and not just its start.
    ASSERT_TRUE(engine::runtime().runUntil([&overlay] { return !overlay->isGuardSet(); }, 10000));
    EXPECT_EQ(sent("journey2/startTask"), 1u);
    EXPECT_EQ(bodyOf("/journey2/startTask")["taskId"], 102);
    ASSERT_TRUE(overlay->countdown()) << "the controller runs the task: the count-in plays";
    // The title counts the stage, not the task: task 102 is the second of its stage, yet the
    // number is "1".
    EXPECT_EQ(overlay->countdown()->titleText(),
              kit::Utils::toUpper(kit::S_("journeyv2.start_challenge_no", {{"number", "1"}})));
    engine::runtime().advance(RoadToVegasCountdown::kCompleteMs + 50);
    EXPECT_FALSE(overlay->countdown());
    overlay->destroy();
    overlay->destroy();
    // An update after destroy has to pass without effect, since the state may still change once
    // the overlay is gone.
    overlay->updateData();
    EXPECT_TRUE(overlay->isDestroyed());
}

TEST_F(RoadToVegasTableTest, AnotherStagesTaskAsksBeforeAForceStart) {
    json state = stageState({3, 0, 0}, 0, false);
    // The helper can make only a task of stage 1 the active one, so the running task 201 of stage
    // 2 is written in by hand.
    state["activeTask"] = {{"taskId", 201}, {"challenge", 2}, {"status", 1}};
    state["progress"] = {{"completion", 0.1}};
    use(state);
    reply("journey2/forceStartTask", ok(stageState({3, 1, 0}, 2, false)));
    auto overlay = ChallengeOverlay::init({.callengeId = 1});
    // Starting 102 would end the task of the other stage, so the press opens the prompt and hides
    // the table behind it. The first answer declines, and the same press is then made again, which
    // works only if declining has lifted the guard.
    overlay->onButton(RoadToVegasTaskTable::BUTTON_START, 102);
    EXPECT_TRUE(overlay->isPromptShown());
    EXPECT_FALSE(overlay->table()->getView()->isVisible());
    overlay->answerPrompt(false);
    EXPECT_FALSE(overlay->isPromptShown());
    EXPECT_FALSE(overlay->isGuardSet()) << "declining lets the buttons answer at once";
    overlay->onButton(RoadToVegasTaskTable::BUTTON_START, 102);
    overlay->answerPrompt(true);
    ASSERT_TRUE(waitForRequests("/journey2/forceStartTask", 1));
    // Waits for the countdown itself: it shows that the answer to the forced start leads to the
    // same celebration as a plain start.
    ASSERT_TRUE(engine::runtime().runUntil([&overlay] { return overlay->countdown() != nullptr; }, 10000));
    // The plain start must not go out on this way, neither at the press nor after the prompt is
    // confirmed.
    EXPECT_EQ(sent("journey2/startTask"), 0u);
    EXPECT_EQ(bodyOf("/journey2/forceStartTask")["taskId"], 102);
}

TEST_F(RoadToVegasTableTest, CollectTakesBothTasksAndFailuresLeaveNoDeadButtons) {
    use(stageState({2, 2, 0}, 0, false));
    // The answer holds just the two tasks that changed, each with its new status alone.
    reply("journey2/collectTasks", ok({{"tasks", {{"101", {{"status", 3}}}, {"102", {{"status", 3}}}}}}));
    auto overlay = ChallengeOverlay::init({.callengeId = 1});
    EXPECT_EQ(overlay->challengeShineCount(), 2u);
    // The press names no task, and the ids come from the state: the request has to carry 101 and
    // 102, the two tasks with status 2. One collect sets off one firework, however many tasks it
    // takes.
    overlay->onButton(RoadToVegasTaskTable::BUTTON_COLLECT, std::nullopt);
    ASSERT_TRUE(waitForRequests("/journey2/collectTasks", 1));
    ASSERT_TRUE(engine::runtime().runUntil([&overlay] { return !overlay->isGuardSet(); }, 10000));
    EXPECT_EQ(bodyOf("/journey2/collectTasks")["taskIds"], json::array({101, 102}));
    EXPECT_EQ(overlay->fireworks(), 1);

    // A failing start or collect clears the guard and celebrates nothing.
    use(stageState({2, 0, 0}, 0, false));
    for (const char* path : {"journey2/startTask", "journey2/collectTasks", "journey2/index"}) {
        reply(path, {{"status", 500}});
    }
    for (const char* button : {RoadToVegasTaskTable::BUTTON_START, RoadToVegasTaskTable::BUTTON_COLLECT}) {
        const std::string path = std::string("/journey2/") + (button == std::string("start") ? "startTask" : "collectTasks");
        // Requests of the earlier collect are still in the server's record, so the wait is for one
        // more than the present count. Waiting for a fixed 1 would be met at once for
        // collectTasks.
        const auto before = server().requests(path).size();
        overlay->onButton(button, 102);
        ASSERT_TRUE(waitForRequests(path, before + 1)) << button;
        ASSERT_TRUE(engine::runtime().runUntil([&overlay] { return !overlay->isGuardSet(); }, 10000)) << button;
        EXPECT_FALSE(overlay->countdown()) << button;
    }
    EXPECT_EQ(overlay->fireworks(), 1);

    // An answer after destroy finds nothing to change.
    reply("journey2/startTask", ok(stageState({2, 1, 0}, 2, false)));
    overlay->onButton(RoadToVegasTaskTable::BUTTON_START, 102);
    overlay->destroy();
    ASSERT_TRUE(waitForRequests("/journey2/startTask", 2));
    ASSERT_TRUE(waitForAnswersOf("journey2/startTask", 2));
    EXPECT_FALSE(overlay->countdown());
    EXPECT_FALSE(overlay->getView());
}

TEST_F(RoadToVegasTableTest, NextFliesOutAndAsksForTheFollowingStage) {
    use(stageState({3, 3, 3}, 0, true));
    std::vector<std::string> asked;
    int closes = 0;
    auto overlay = ChallengeOverlay::init(
        {.callengeId = 1,
         .closeCallback = [&closes] { ++closes; },
         .interactionCallback = [&asked](const std::string& what, std::int64_t stage) {
             asked.push_back(what + " " + std::to_string(stage));
         },
         .fadeIn = true});
    EXPECT_EQ(overlay->table()->buttons(), std::vector<std::string>{"nextChall"});
    // The wish for stage 2 is reported at the press, before any time runs, and the overlay then
    // flies out and destroys itself. The close callback stays silent, so the owner can tell moving
    // on from closing.
    overlay->onButton(RoadToVegasTaskTable::BUTTON_NEXT_CHALLENGE, 2);
    EXPECT_EQ(asked, std::vector<std::string>{"openTask 2"});
    engine::runtime().advance(ChallengeOverlay::kExitMs + 50);
    EXPECT_TRUE(overlay->isDestroyed());
    EXPECT_EQ(closes, 0) << "next does not close";
}

// --- Map spots ---------------------------------------------------------------------------------

TEST_F(RoadToVegasTableTest, ASpotRedrawsOnlyTheLayersThatChanged) {
    use(stageState({0, 0, 0}, 0, false));
    std::vector<std::int64_t> pressed;
    auto spot = RoadToVegasMapSpot::init(1, [&pressed](std::int64_t stage) { pressed.push_back(stage); });
    EXPECT_EQ(spot->startable(), true);
    EXPECT_TRUE(spot->pulses()) << "no star collected yet";
    // The tests keep the layers' pointers and compare them later: the same pointer means that the
    // layer was not built again.
    auto button = spot->buttonLayer();
    auto stars = spot->starLayer();
    spot->updateData();
    EXPECT_EQ(spot->buttonLayer(), button) << "an unchanged update rebuilds nothing";
    EXPECT_EQ(spot->starLayer(), stars);

    use(stageState({2, 2, 2}, 0, false));
    spot->updateData();
    EXPECT_EQ(spot->stars(), 3);
    EXPECT_EQ(spot->collectable(), true);
    EXPECT_EQ(spot->buttonLayer(), button) << "the pulse keeps running";
    // The layer is fetched again because the count of stars went from 0 to 3, which allows a
    // redraw. The next step goes from completed to collected: both statuses count as stars, so the
    // count stays 3 and the layer must stay the same.
    stars = spot->starLayer();
    use(stageState({3, 3, 3}, 0, false));
    spot->updateData();
    EXPECT_EQ(spot->stars(), 3);
    EXPECT_EQ(spot->collectable(), false);
    EXPECT_EQ(spot->starLayer(), stars) << "three stars stay three stars";

    // A spot whose stage has a collected star does not pulse.
    auto collected = RoadToVegasMapSpot::init(1, {});
    EXPECT_FALSE(collected->pulses());
    // Task 102 of stage 1 runs while stage 2 is open. Running belongs to the stage of the active
    // task, so spot 2 is startable but not running, and spot 1 is running after its update.
    use(stageState({3, 1, 0}, 2, true));
    auto next = RoadToVegasMapSpot::init(2, {});
    EXPECT_EQ(next->startable(), true);
    EXPECT_EQ(next->running(), false);
    spot->updateData();
    EXPECT_EQ(spot->running(), true);
    spot->press();
    EXPECT_EQ(pressed, std::vector<std::int64_t>{1});
    spot->destroy();
    spot->destroy();
    // A press after destroy must not reach the callback; the record still holds the single press
    // from before.
    spot->press();
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(RoadToVegasTableTest, OneLockBubbleAtATimeAndTheStarCount) {
    auto first = roadtovegasv2::showLockBubble();
    // The second bubble appears at 1500 ms and so lives until 4000 ms. The check at 3700 ms lies
    // beyond the 2500 ms of the first one, whose end must not take the new bubble away, and at
    // 4200 ms the second is gone too.
    engine::runtime().advance(1500);
    auto second = roadtovegasv2::showLockBubble();
    EXPECT_NE(first, second);
    EXPECT_EQ(roadtovegasv2::currentLockBubble(), second);
    engine::runtime().advance(2200);
    EXPECT_EQ(roadtovegasv2::currentLockBubble(), second) << "the new one lives its own 2500 ms";
    engine::runtime().advance(500);
    EXPECT_FALSE(roadtovegasv2::currentLockBubble());

    auto count = RoadToVegasStarCountInfo::init();
    EXPECT_EQ(count->starCountText(), "0/0");
    count->updateStars(12, 90);
    EXPECT_EQ(count->starCountText(), "12/90");
    // Without a star count the total is dropped as well: the text is "0/0", not "0/90".
    count->updateStars(std::nullopt, 90);
    EXPECT_EQ(count->starCountText(), "0/0");
}

TEST_F(RoadToVegasTableTest, TheMapGetsItsSpotsWithTheStateAndTheArrowByItsRule) {
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    // The expected height is computed from the present screen size, so the check does not depend
    // on one display.
    EXPECT_DOUBLE_EQ(RoadToVegasMapComponent::bandHeight(310, 640, 3000),
                     310 + 75 - 50 * ((w + 1) / 640 + (h + 1) / 3000));
    std::vector<std::int64_t> pressed;
    auto map = RoadToVegasMapComponent::init(
        {.yPos = 310, .onPressSpotCallback = [&pressed](std::int64_t stage) { pressed.push_back(stage); }});
    map->show(true);
    EXPECT_TRUE(map->isShowing());
    EXPECT_EQ(map->spotCount(), 0u) << "no state yet";
    use(stageState({0, 0, 0}, 0, true));
    // The map was shown before there was a state, so the update has to add the spots later: one
    // each for stages 1 and 2.
    map->updateData();
    EXPECT_EQ(map->spotCount(), 2u) << "one spot per stage held";
    EXPECT_TRUE(map->isStartArrowShown()) << "a journey without stars or a running task";
    // There are still no stars in this state, so the running task is the one reason for the arrow
    // to go.
    use(stageState({0, 1, 0}, 2, true));
    map->updateData();
    EXPECT_FALSE(map->isStartArrowShown()) << "a task runs";
    // The same state that showed the arrow above, apart from the journey being false. This ties
    // the missing arrow to the journey alone.
    json none = stageState({0, 0, 0}, 0, true);
    none["journey"] = false;
    use(none);
    map->updateData();
    EXPECT_FALSE(map->isStartArrowShown()) << "no journey runs";
    map->show(false);
    EXPECT_EQ(map->spotCount(), 0u);
    map->destroy();
    map->destroy();
}

// --- Ranking lists -------------------------------------------------------------------------------

TEST_F(RoadToVegasTableTest, CellsShowByTheirColumnsTypeAndAvatarsKeepToHttps) {
    // The type of a cell picks its format, and a cell without a type shows plain text or a whole
    // number. Values that don't fit give an empty text, not a clipped or converted one.
    // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 if read as
    // signed, and 2 * 86400 + 3 * 3600 is two days and three hours in seconds.
    const std::vector<std::pair<json, std::string>> cells{
        {{{"type", "place"}, {"value", 3}}, "3."},
        {{{"type", "currency"}, {"value", 1500000}}, kit::Utils::formatNumber2(1500000)},
        {{{"type", "time"}, {"value", 2 * 86400 + 3 * 3600}}, kit::Utils::timeToClockAndDay(2 * 86400 + 3 * 3600)},
        {{{"type", "profil"}, {"value", "Anna"}}, "Anna"},
        {{{"value", "plain"}}, "plain"},
        // A server text no player should see stays empty.
        {{{"type", "profil"}, {"value", std::string(1000, '2')}}, ""},
        {{{"type", "place"}, {"value", std::string(1000, '2')}}, ""},
        // A number no place or cell holds shows nothing: no exponent, minus or 16 digits.
        {{{"type", "place"}, {"value", 1e300}}, ""},
        {{{"type", "place"}, {"value", -1}}, ""},
        {{{"type", "place"}, {"value", 0}}, ""},
        {{{"type", "place"}, {"value", 18446744073709551615ULL}}, ""},
        {{{"value", 1e300}}, ""},
        {{{"value", 1234567890123456789LL}}, ""},
        {{{"value", 2.5}}, ""},
        {{{"value", 42}}, "42"},
    };
    for (const auto& [cell, text] : cells) EXPECT_EQ(RoadToVegasList::cellText(cell), text) << cell.dump();
    // Only https addresses are loaded. One that starts with "//" gets https put before it, while
    // plain http and an empty text give no address at all.
    const std::vector<std::pair<std::string, std::optional<std::string>>> avatars{
        {"https://127.0.0.1/a.png", "https://127.0.0.1/a.png"},
        {"http://127.0.0.1/a.png", std::nullopt},
        {"//127.0.0.1/a.png", "https://127.0.0.1/a.png"},
        {"", std::nullopt},
    };
    for (const auto& [pic, address] : avatars) EXPECT_EQ(RoadToVegasList::avatarAddress(pic), address) << pic;

    // Rows without bonus or score leave those cells empty, wherever the cells stand.
    auto list = RoadToVegasList::init(300, RoadToVegasList::rankingColumns());
    list->initHeader();
    list->initData(json::array(
        {{{"cells", json::array({{{"type", "profil"}, {"value", "b"}}, {{"type", "place"}, {"value", 1}}})}},
         {{"cells", json::array({{{"type", "place"}, {"value", 2}},
                                 {{"type", "profil"}, {"value", "c"}, {"pic", "https://127.0.0.1/c.png"}},
                                 {{"type", "currency"}, {"value", 10}},
                                 {{"type", "time"}, {"value", 60}}})}}}));
    ASSERT_EQ(list->rowCount(), 2u);
    EXPECT_EQ(list->shownCellText(0, 0), "1.");
    EXPECT_EQ(list->shownCellText(0, 1), "");
    EXPECT_EQ(list->shownCellText(0, 2), "b");
    EXPECT_EQ(list->shownCellText(0, 3), "");
    EXPECT_EQ(list->shownCellText(1, 3), kit::Utils::timeToClockAndDay(60));
    EXPECT_EQ(list->avatarCount(), 1u);
    list->destroy();
    list->destroy();
}

TEST_F(RoadToVegasTableTest, AReplyLongerThanThePageAskedForShowsOnlyThatPage) {
    json rows = json::array();
    // The reply is three pages long and each row has a picture, so a list that cut its rows but
    // still loaded the other pictures would be caught by the avatar count. The last row shown must
    // carry the place kPageRows, which means that the first page is kept.
    for (int i = 1; i <= 3 * RoadToVegasList::kPageRows; ++i) {
        // The JSON library reads a braced list of pairs that each begin with a string as an
        // object, as wanted here. Lists that have to stay arrays are written with json::array.
        const json place = {{"type", "place"}, {"value", i}};
        const json player = {{"type", "profil"}, {"value", "p"}, {"pic", "https://127.0.0.1/p.png"}};
        rows.push_back({{"cells", json::array({place, player})}});
    }
    auto list = RoadToVegasList::init(300, RoadToVegasList::rankingColumns());
    list->initData(rows);
    EXPECT_EQ(list->rowCount(), static_cast<std::size_t>(RoadToVegasList::kPageRows));
    EXPECT_EQ(list->avatarCount(), static_cast<std::size_t>(RoadToVegasList::kPageRows)) << "no download past the page";
    EXPECT_EQ(list->shownCellText(RoadToVegasList::kPageRows - 1, 0), std::to_string(RoadToVegasList::kPageRows) + ".");
    list->destroy();
}

TEST_F(RoadToVegasTableTest, AListReplyIsTakenOnlyForTheListStillShown) {
    json state = stageState({0, 0, 0}, 0, false);
    // The cluster "x" is not a number, and the lower star goal comes first. The default query
    // therefore sends an empty cluster and picks 60, not 30.
    state["config"] = {{"clusters", {{"1", "1-3"}, {"2", "4-10"}}},
                       {"cluster", "x"},
                       {"seasons", {{"1", 202612}}},
                       {"season", 202612},
                       {"starGoals", json::array({{{"goal", 30}}, {{"goal", 60}}})}};
    use(state);
    const auto query = RoadToVegasListRequests::queryOfDefaults(roadToVegasManager->getFilterData("leaderboard"));
    EXPECT_EQ(*query.cluster, "") << "a cluster that is no number goes as none";
    EXPECT_EQ(*query.goal, 60);
    // The chosen values come as the filter hands them over: the text "2" goes out as the number 2,
    // and the season, which the search leaves out, goes as an empty text.
    const auto search = RoadToVegasListRequests::queryOfSearch(
        json::array({{{"id", "clusters"}, {"value", "2"}}, {{"id", "starData"}, {"value", 30}}}));
    EXPECT_EQ(*search.cluster, 2);
    EXPECT_EQ(*search.season, "");

    const json list = json::array({{{"rank", 1}, {"name", "a"}, {"score", 50}}});
    reply("journey2/getRanking", ok({{"ranking", {{"list", list}}}}));
    reply("journey2/getTopPlayer", ok({{"ranking", {{"list", list}}}}));
    RoadToVegasListRequests requests;
    auto ranking = RoadToVegasLeaderboard::init(RoadToVegasList::rankingColumns(), 310);
    auto top = RoadToVegasLeaderboard::init(RoadToVegasList::topPlayerColumns(), 310);
    requests.setView("leaderboard", ranking);
    requests.setView("topplayer", top);
    requests.setKind("leaderboard");
    // The request goes out for the ranking, and the kind is switched before its answer can arrive.
    // The late answer must then fill neither view: the ranking is no longer shown, and the data is
    // not that of the top players.
    requests.requestDefault();
    requests.setKind("topplayer");
    ASSERT_TRUE(waitForAnswersOf("journey2/getRanking", 1));
    EXPECT_FALSE(ranking->isShowing()) << "the player left the ranking";
    EXPECT_FALSE(top->isShowing()) << "a ranking reply never fills the top players";
    EXPECT_EQ(bodyOf("/journey2/getRanking")["limit"], 100);
    EXPECT_EQ(bodyOf("/journey2/getRanking")["page"], 0);
    // The same call now asks for the top players, because the kind set last decides what is
    // requested.
    requests.requestDefault();
    ASSERT_TRUE(waitForAnswersOf("journey2/getTopPlayer", 1));
    ASSERT_TRUE(top->isShowing());
    EXPECT_EQ(top->list()->rowCount(), 1u);
    EXPECT_EQ(top->list()->shownCellText(0, 0), "1.");
}

TEST_F(RoadToVegasTableTest, TheDefaultScenarioFeedsTheRankingAndTheRewardWindows) {
    // No reply is scripted in this test, so the data comes from the test server's own scenario.
    // The feature switch and the player's level are set before the journey is loaded.
    dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"journeyV2Event", true}}}}}});
    dataManager->setUser({{"level", 10}});
    bool loaded = false;
    roadToVegasManager->loadJourney([&loaded] { loaded = true; });
    ASSERT_TRUE(waitForAnswersOf("journey2/index", 1));
    ASSERT_TRUE(loaded);
    const json* goal = roadToVegasManager->getCollectAbleStarGoal();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->value("starGoalId", 0), 1);
    const json* month = roadToVegasManager->getMonthWinnerData();
    ASSERT_TRUE(month);
    const auto options = RoadToVegasStarGoalWin::monthOptionsOf(*month);
    EXPECT_EQ(options.chips, 250000);
    EXPECT_EQ(options.cluster, "1-3");
    EXPECT_EQ(roadToVegasManager->getFilterData("leaderboard").size(), 3u) << "clusters, seasons, star goals";
    roadToVegasManager->collectStarGoal(1);
    ASSERT_TRUE(waitForAnswersOf("journey2/collectStarGoal", 1));
    // The collected goal has to disappear from the manager's state, otherwise its window would be
    // offered again.
    EXPECT_FALSE(roadToVegasManager->isStarGoalCollectAble()) << "collected, the window does not come again";

    RoadToVegasListRequests requests;
    auto ranking = RoadToVegasLeaderboard::init(RoadToVegasList::rankingColumns(), 310);
    requests.setView("leaderboard", ranking);
    requests.setKind("leaderboard");
    requests.requestDefault();
    ASSERT_TRUE(waitForAnswersOf("journey2/getRanking", 1));
    ASSERT_TRUE(ranking->isShowing());
    EXPECT_EQ(ranking->list()->rowCount(), 3u);
    EXPECT_EQ(ranking->list()->avatarCount(), 3u) << "the address without a scheme is taken as https";
}

// --- Restart and reward windows ------------------------------------------------------------------

TEST_F(RoadToVegasTableTest, TheRestartOffersWhatTheConfigurationSwitchesOn) {
    using Restart = RoadToVegasRestart;
    struct Case {
        bool real;
        double chips;
        std::vector<std::string> ids;
        std::vector<double> xs;
    };
    // Chips of 0 mean that there is no chips button. Two buttons stand at -90 and 90, a single one
    // moves to the middle at 0, and with neither the list is empty.
    const std::vector<Case> cases{{true, 500, {"Real", "Chips"}, {-90, 90}},
                                  {true, 0, {"Real"}, {0}},
                                  {false, 500, {"Chips"}, {0}},
                                  {false, 0, {}, {}}};
    for (const auto& c : cases) {
        std::vector<std::string> ids;
        std::vector<double> xs;
        for (const auto& placed : Restart::buttonsFor(c.real, c.chips)) {
            ids.push_back(placed.id);
            xs.push_back(placed.x);
        }
        EXPECT_EQ(ids, c.ids) << c.real << " " << c.chips;
        EXPECT_EQ(xs, c.xs) << c.real << " " << c.chips;
    }
    // The price is a ready text and goes into the caption as it is, with or without a space before
    // the currency sign.
    for (const std::string price : {"0.00 €", "0.00€"}) {
        EXPECT_EQ(Restart::realCaption(price),
                  kit::Utils::toUpper(kit::S_("journeyv2.new_start_btn_start_real", {{"price", price}})));
    }
    EXPECT_EQ(Restart::chipsCaption(5000),
              kit::Utils::toUpper(kit::S_("journeyv2.new_start_btn_start_chips", {{"amout", kit::Utils::formatNumber(5000)}})));

    std::vector<std::string> calls;
    auto window = Restart::init({.price = "0.00€",
                                 .showRealPrice = true,
                                 .chips = 500,
                                 .onBuyCallback = [&calls](const std::string& id) { calls.push_back("buy " + id); },
                                 .closeLayerCallback = [&calls] { calls.push_back("close"); }});
    // The first press decides: the second button is ignored even though it is another offer. Press
    // and destroy together report one close, and it comes after the purchase.
    window->press(Restart::PRESS_CHIPS);
    window->press(Restart::PRESS_REAL);
    window->destroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"buy Chips", "close"})) << "one press, one close";
}

TEST_F(RoadToVegasTableTest, TheRewardWindowsCountUpAndCollectOnce) {
    using Win = RoadToVegasStarGoalWin;
    std::vector<std::int64_t> collected;
    auto win = Win::init({.chips = 12000, .stars = 30, .starGoalId = 4,
                          .onBuyCallback = [&collected](std::int64_t id) { collected.push_back(id); }});
    EXPECT_EQ(win->goalWinCounterText(), "0");
    // The counter starts at "0" and has reached the full amount after kCountMs; the extra 100 ms
    // keep the check clear of the last step.
    engine::runtime().advance(Win::kCountMs + 100);
    EXPECT_EQ(win->goalWinCounterText(), kit::Utils::formatNumber(12000));
    win->press();
    win->press();
    EXPECT_EQ(collected, std::vector<std::int64_t>{4});
    engine::runtime().advance(700);
    EXPECT_FALSE(win->getView()) << "it fades out and goes";

    // A goal id of -1 stands for no star goal. The press then calls nothing back, so the record
    // keeps the one entry from the first window.
    auto none = Win::init({.chips = 0, .stars = 30, .starGoalId = -1,
                           .onBuyCallback = [&collected](std::int64_t id) { collected.push_back(id); }});
    none->press();
    EXPECT_EQ(collected.size(), 1u) << "no star goal, nothing collected";
    none->destroy();
    none->destroy();

    // Chips at the top of the record win over those in the reward, so 700 is taken and not 900;
    // without them the reward's amount is used, as the 900 below shows. A record that names no
    // cluster gets "1-3".
    const auto both = Win::monthOptionsOf({{"chips", 700}, {"reward", {{"chips", 900}}}, {"goal", 60}, {"rank", 2}});
    EXPECT_EQ(both.chips, 700);
    EXPECT_EQ(both.cluster, "1-3");
    EXPECT_EQ(Win::monthOptionsOf({{"reward", {{"chips", 900}}}, {"cluster", "4-10"}}).chips, 900);
    std::vector<std::string> months;
    auto options = both;
    options.onBuyCallback = [&months](double goal, const std::string& cluster) {
        // The goal is a double, and the cast makes it read "60" and not "60.000000".
        months.push_back(std::to_string(static_cast<int>(goal)) + " " + cluster);
    };
    auto month = Win::initMonth(options);
    engine::runtime().advance(Win::kMonthCountMs + 100);
    EXPECT_EQ(month->goalWinCounterText(), kit::Utils::formatNumber(700));
    month->press();
    EXPECT_EQ(months, std::vector<std::string>{"60 1-3"});
}

TEST_F(RoadToVegasTableTest, TheWindowsComeInPartByPartAndTheirLoopsEndWithThem) {
    using Win = RoadToVegasStarGoalWin;
    auto win = Win::init({.chips = 100, .stars = 30, .starGoalId = 1});
    const auto& view = *win->getView();
    // The parts are held by pointers of their own, so they can still be read after the window has
    // let go of its view.
    auto stars = view.findByName("roadtovegasv2.stargoalwin.stars");
    auto brand = view.findByName("roadtovegasv2.stargoalwin.logo");
    auto button = view.findByName("roadtovegasv2.stargoalwin.button");
    ASSERT_TRUE(stars && brand && button);
    EXPECT_EQ(stars->alpha(), 0);
    EXPECT_EQ(stars->y(), -110 + 60) << "from 60 below its place";
    EXPECT_DOUBLE_EQ(stars->xScale(), 0.01);
    // At 900 ms the button has not yet begun to appear. The second 900 ms bring the clock to 1800
    // ms, when the entrance is over but the glint is still to come.
    engine::runtime().advance(900);
    EXPECT_EQ(button->alpha(), 0) << "the button comes last, after 1000 ms";
    engine::runtime().advance(900);
    EXPECT_DOUBLE_EQ(stars->y(), -110);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    EXPECT_DOUBLE_EQ(button->yScale(), 1);
    // The logo arrived at 1050 ms: the glint peaks 1200 ms later, the stars
    // are smallest 1600 ms later.
    engine::runtime().advance(2250 - 1800);
    EXPECT_NEAR(engine::effectParam(*brand, "intensity").value_or(0), 0.5, 0.02);
    engine::runtime().advance(2650 - 2250);
    EXPECT_NEAR(stars->xScale(), 0.9, 0.02);
    win->destroy();
    // The scale is read after destroy, in the middle of its loop. If the loop went on, another
    // 1000 ms would change it.
    const double shrunk = stars->xScale();
    engine::runtime().advance(1000);
    EXPECT_EQ(stars->xScale(), shrunk) << "the loops stop with the window";

    auto month = Win::initMonth({.chips = 10, .stars = 60, .rank = 1});
    auto sign = month->getView()->findByName("roadtovegasv2.stargoalmonthwin.sign");
    auto right = month->getView()->findByName("roadtovegasv2.stargoalmonthwin.right");
    ASSERT_TRUE(sign && right);
    EXPECT_DOUBLE_EQ(sign->xScale(), 0.01) << "the sign widens";
    EXPECT_DOUBLE_EQ(sign->yScale(), 1);
    // The firework is mirrored by a negative xScale, so it has to grow from -0.01 to -1; growing
    // to 1 would turn it round on the way.
    EXPECT_DOUBLE_EQ(right->xScale(), -0.01) << "the mirrored firework grows";
    engine::runtime().advance(1300);
    EXPECT_DOUBLE_EQ(sign->xScale(), 1);
    EXPECT_DOUBLE_EQ(sign->alpha(), 1);
    EXPECT_DOUBLE_EQ(right->xScale(), -1);
    month->fadeOut();
    engine::runtime().advance(500);
    EXPECT_FALSE(month->getView()) << "gone after its 450 ms";

    auto restart = RoadToVegasRestart::init({.price = "0.00€", .showRealPrice = true});
    auto logo = restart->getView()->findByName("roadtovegasv2.restart.logo");
    auto icon = restart->getView()->findByName("roadtovegasv2.restart.fun");
    ASSERT_TRUE(logo && icon);
    EXPECT_EQ(logo->y(), -140 - 60) << "the logo drops in";
    EXPECT_EQ(icon->alpha(), 0);
    engine::runtime().advance(1200);
    EXPECT_DOUBLE_EQ(logo->y(), -140);
    EXPECT_DOUBLE_EQ(icon->xScale(), 1);
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);
    restart->destroy();

    // The circle behind the stars turns until it is destroyed, twice harmlessly.
    auto circle = CircleFlowEffect::init({.assetPath = roadToVegasV2Asset("/stargoalwin/star")});
    auto ring = circle->getView()->child(0);
    engine::runtime().advance(CircleFlowEffect::kTurnMs / 4);
    EXPECT_NEAR(ring->rotation(), 90, 1);
    circle->destroy();
    circle->destroy();
    EXPECT_TRUE(circle->getView()->isRemoved());
    engine::runtime().advance(1000);
    EXPECT_NEAR(ring->rotation(), 90, 1) << "stopped";
}

// --- The map's top bar ---------------------------------------------------------------------------

TEST_F(RoadToVegasTableTest, TheTopBarOrdersGoalsCountsDownAndStartsOnce) {
    const auto now = dataManager->getServerTime();
    // The goals are given out of order and one of them as the text "30", so sorting has to compare
    // numbers. The achieve date of the first lies two days and three hours after the journey's
    // start, and it is this span, not the date, that its star shows.
    json state = stageState({0, 0, 0}, 0, false);
    state["config"] = {{"dates", {{"start", now - 1000}, {"reset", now + 1000}}},
                       {"starGoals", json::array({{{"goal", 90}}, {{"goal", "30"}, {"reward", {{"chips", 500}}}}, {{"goal", 60}}})}};
    state["journey"] = {{"startDate", now - 1000}};
    state["starGoals"] = json::array({{{"goal", 30}, {"status", 2}, {"achieveDate", now - 1000 + 2 * 86400 + 3 * 3600}},
                                      {{"goal", 60}, {"status", 1}, {"achieveDate", now - 10}}});
    use(state);
    int presses = 0;
    auto bar = RoadToVegasMapTop::init({.naviConf = {{"map", "Map", ""}, {"rank", "Rank", ""}},
                                        .onPressMainButton = [&presses](bool) { ++presses; }});
    std::vector<double> order;
    for (const auto& star : bar->stars()) order.push_back(star->getStarCount());
    EXPECT_EQ(order, (std::vector<double>{30, 60, 90}));
    EXPECT_EQ(bar->stars()[0]->starTimeText(), kit::Utils::timeToClockAndDay(2 * 86400 + 3 * 3600));
    EXPECT_TRUE(bar->stars()[0]->isChecked());
    EXPECT_TRUE(bar->stars()[0]->hasSparkle());
    EXPECT_EQ(bar->stars()[1]->starTimeText(), "--") << "reached but not collected";
    EXPECT_FALSE(bar->stars()[1]->isChecked());

    // The period runs from 1000 s before now to 1000 s after, so 1000 of 2000 s are gone and the
    // bar is half full.
    EXPECT_NEAR(bar->countdown()->fill(), 0.5, 0.01) << "half the period gone";
    EXPECT_TRUE(bar->countdown()->isTicking());
    // The clock counts milliseconds and the dates count seconds: 1001 * 1000 goes one second past
    // the reset. The countdown then stops with a dash and a full bar.
    engine::runtime().advance(1001 * 1000);
    EXPECT_EQ(bar->countdown()->mapCountdownText(), "-");
    EXPECT_DOUBLE_EQ(bar->countdown()->fill(), 1);
    EXPECT_FALSE(bar->countdown()->isTicking());
    // The time is read again so that the new period begins at the present and ends 5000 s later;
    // with the old reading it would already be over.
    const auto later = dataManager->getServerTime();
    state["config"]["dates"] = {{"start", later}, {"reset", later + 5000}};
    use(state);
    bar->updateData();
    EXPECT_TRUE(bar->countdown()->isTicking()) << "new dates tick again";

    EXPECT_EQ(bar->tabAlpha("map"), 1);
    bar->setNaviBarFocus("rank");
    EXPECT_EQ(bar->tabAlpha("map"), 0.5);
    // The first press locks the button by itself. It answers again only after
    // startButtonEnable(true), which is why three presses count as two.
    bar->startButton()->press();
    bar->startButton()->press();
    EXPECT_EQ(presses, 1) << "the button waits for the overlay to enable it";
    bar->startButtonEnable(true);
    bar->startButton()->press();
    EXPECT_EQ(presses, 2);
    bar->destroy();
    bar->destroy();
}

// --- Help page, info bar and navigation buttons --------------------------------------------------

TEST_F(RoadToVegasTableTest, HelpInfoBarAndNavigationButtons) {
    auto faq = RoadToVegasFaq::init(455);
    EXPECT_EQ(faq->boxCount(), 10u);
    EXPECT_EQ(RoadToVegasFaq::answerRows(99), std::vector<std::string>{""}) << "no answer: one empty row";
    faq->destroy();
    EXPECT_FALSE(faq->isShowing());

    use(stageState({3, 1, 0}, 2, false));
    auto bar = RoadToVegasInfoBarV2::init({});
    bar->updateData(nullptr);
    // There is no task to show yet, but the wish to be shown is remembered: the bar appears at the
    // next update that brings a task, without a second call of show.
    bar->show(true);
    EXPECT_FALSE(bar->isShown()) << "no task yet";
    json task = *roadToVegasManager->getActiveTask();
    bar->updateData(&task);
    EXPECT_TRUE(bar->isShown()) << "the task slides in as asked before";
    EXPECT_EQ(bar->stageText(), kit::S_("journeyv2.bar_current_challange", {{"number", "1"}}));
    bar->show(false);
    EXPECT_FALSE(bar->isShown());

    std::vector<bool> pressed;
    auto back = RoadToVegasNaviButton::backToTop([&pressed](bool up) { pressed.push_back(up); });
    // The caption depends on the direction and on the page named last. While the button leads up
    // it reads "back to top", and a page named meanwhile appears once it leads down again. The
    // filter button below keeps its caption in both directions.
    back->switchText("map");
    EXPECT_EQ(back->naviText(), kit::S_("journeyv2.backtomap"));
    back->switchTo(true);
    EXPECT_EQ(back->naviText(), kit::S_("journeyv2.backtotop"));
    back->switchText("leaderboard");
    EXPECT_EQ(back->naviText(), kit::S_("journeyv2.backtotop")) << "leading up, the page does not show";
    back->switchTo(false);
    EXPECT_EQ(back->naviText(), kit::S_("journeyv2.backtoleaderboard"));
    auto filter = RoadToVegasNaviButton::filter({});
    EXPECT_EQ(filter->naviText(), kit::S_("journeyv2.toplist_filter"));
    filter->switchTo(true);
    EXPECT_EQ(filter->naviText(), kit::S_("journeyv2.toplist_filter"));
}

// --- The ranking filter --------------------------------------------------------------------------

TEST_F(RoadToVegasTableTest, TheFilterStartsOnTheStoredDefaultAndSearchesWithEveryChooser) {
    // One and two choosers share the height of 160; the third adds 30.
    EXPECT_EQ(RoadToVegasFilter::contentHeight(1), 160);
    EXPECT_EQ(RoadToVegasFilter::contentHeight(2), 160);
    EXPECT_EQ(RoadToVegasFilter::contentHeight(3), 190);
    // Makes the entries of one chooser, with ids and texts counted from 1. The values stay JSON,
    // so a text "2" and a number 2 remain different, which the default test below depends on.
    auto entries = [](std::vector<json> values) {
        json data = json::array();
        for (std::size_t i = 0; i < values.size(); ++i) {
            data.push_back({{"id", i + 1}, {"value", values[i]}, {"text", "entry " + std::to_string(i + 1)}});
        }
        return data;
    };
    // A stored default is matched by value and type. "2" finds the second cluster, while the text
    // "202612" does not match the number 202612 and the chooser starts on its first entry.
    const json records = json::array({
        {{"id", "clusters"}, {"data", entries({"1", "2", "3"})}, {"defaultActive", "2"}},
        {{"id", "season"}, {"data", entries({202611, 202612})}, {"defaultActive", "202612"}},
        {{"id", "starData"}, {"data", entries({60})}, {"defaultActive", 60}},
    });
    json searched;
    auto filter = RoadToVegasFilter::init(records, [&searched](const json& values) { searched = values; });
    ASSERT_EQ(filter->setters().size(), 3u);
    const auto& cluster = *filter->setters()[0];
    const auto& season = *filter->setters()[1];
    const auto& star = *filter->setters()[2];
    EXPECT_EQ(cluster.position(), 2u);
    EXPECT_TRUE(cluster.leftEnabled() && cluster.rightEnabled());
    EXPECT_EQ(season.position(), 1u) << "\"202612\" is not 202612: the first entry";
    EXPECT_FALSE(season.leftEnabled());
    EXPECT_TRUE(season.rightEnabled());
    EXPECT_FALSE(star.leftEnabled() || star.rightEnabled()) << "a single entry";
    // The chooser has two entries and stands on the first, so the first step reaches the end and
    // the second one must change nothing.
    filter->setters()[1]->step(1);
    filter->setters()[1]->step(1);
    EXPECT_EQ(season.position(), 2u) << "no step past the last entry";
    EXPECT_EQ(season.chosenEntryText(), "entry 2");

    filter->show();
    EXPECT_TRUE(filter->isShown());
    // The search hands over the values of all choosers, including the two that were not touched,
    // each in the type it came with. It also closes the filter: isShown is false at once, while
    // the view stays visible until its animation has ended.
    filter->search();
    EXPECT_EQ(searched, json::array({{{"id", "clusters"}, {"value", "2"}},
                                     {{"id", "season"}, {"value", 202612}},
                                     {{"id", "starData"}, {"value", 60}}}));
    EXPECT_FALSE(filter->isShown());
    engine::runtime().advance(600);
    EXPECT_FALSE(filter->getView()->isVisible());
    filter->destroy();
    filter->destroy();

    // A chooser without entries has nothing to select and gives 0.
    auto empty = RoadToVegasFilter::init(json::array({{{"id", "clusters"}, {"data", json::array()}}}), {});
    EXPECT_EQ(empty->setters()[0]->getSelectedValue(), 0);
}

// --- Pictures of the views ------------------------------------------------------------------------

TEST_F(RoadToVegasTableTest, PicturesOfTheMapTheChallengeAndThePanels) {
    json state = stageState({3, 1, 0}, 2, true);
    state["config"] = {{"clusters", {{"1", "1-3"}}}, {"cluster", "1"}, {"seasons", {{"1", 202612}}}, {"season", 202612},
                       {"starGoals", json::array({{{"goal", 30}, {"reward", {{"chips", 1000}}}}, {{"goal", 60}}})}};
    use(state);
    auto map = RoadToVegasMapComponent::init({.yPos = 310});
    map->show(true);
    auto challenge = ChallengeOverlay::init({.callengeId = 1});
    auto bar = RoadToVegasMapTop::init({.naviConf = {{"map", "Map", ""}, {"rank", "Rank", ""}}});
    auto list = RoadToVegasList::init(400, RoadToVegasList::rankingColumns());
    list->initHeader();
    list->initData(json::array({{{"cells", json::array({{{"type", "place"}, {"value", 1}},
                                                        {{"type", "profil"}, {"value", "Anna"}},
                                                        {{"type", "time"}, {"value", 3600}}})}}}));
    auto filter = RoadToVegasFilter::init(roadToVegasManager->getFilterData("leaderboard"), {});
    filter->show();
    auto restart = RoadToVegasRestart::init({.price = "0.00€", .showRealPrice = true, .chips = 500});
    auto win = RoadToVegasStarGoalWin::init({.chips = 1000, .stars = 30, .starGoalId = 1});
    auto month = RoadToVegasStarGoalWin::initMonth({.chips = 700, .stars = 60, .rank = 2, .time = 3600});
    // All views are built first and then share one run of the clock, so their entrances are over
    // and the parts that start out transparent can be seen in the pictures.
    engine::runtime().advance(2500);
    const std::vector<std::pair<std::shared_ptr<engine::Group>, const char*>> views{
        {map->getView(), "rtv2_map.png"},       {challenge->getView(), "rtv2_challenge.png"},
        {bar->getView(), "rtv2_topbar.png"},    {list->getView(), "rtv2_list.png"},
        {filter->getView(), "rtv2_filter.png"}, {restart->getView(), "rtv2_restart.png"},
        {win->getView(), "rtv2_stargoal.png"},  {month->getView(), "rtv2_monthwin.png"},
    };
    for (const auto& [view, file] : views) {
        ASSERT_TRUE(view) << file;
        // The views are drawn at a scale of 0.5, and the files have plain names, so they land in
        // the directory the tests run in.
        auto picture = engine::renderToPicture(*view, 0.5);
        ASSERT_TRUE(picture) << file;
        EXPECT_GT(picture->width(), 0) << file;
        EXPECT_TRUE(engine::writePicture(*picture, file)) << file;
    }
    restart->destroy();
}

}  // namespace
