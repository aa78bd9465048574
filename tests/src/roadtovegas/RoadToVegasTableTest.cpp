#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/roadToVegasManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/table.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;
using Table = RoadToVegasTaskTable;

namespace {

// Stage 1 with three tasks of the given statuses (task 2 names a game);
// `running` makes that task number the active one. Stage 2 is startable
// when asked.
json stageState(std::vector<int> statuses, int running, bool nextStartable) {
    json tasks = json::object();
    json ids = json::object();
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        const int id = 101 + static_cast<int>(i);
        ids[std::to_string(i + 1)] = id;
        tasks[std::to_string(id)] = {{"status", statuses[i]}, {"text", "Task " + std::to_string(i + 1)},
                                     {"reward", {{"chips", 100}}}, {"goal", {{"value", 10}}}};
        if (i == 1) tasks[std::to_string(id)]["preConditions"] = {{"game", "book"}};
    }
    json state = {{"challenges",
                   {{"1", {{"taskIds", ids}, {"startable", true}}},
                    {"2", {{"taskIds", {{"1", 201}}}, {"startable", nextStartable}}}}},
                  {"tasks", tasks},
                  {"activeTask", false},
                  {"progress", false},
                  {"journey", {{"startDate", 1000}}}};
    state["tasks"]["201"] = {{"status", 0}, {"text", "Later"}};
    if (running > 0) {
        json active = tasks[std::to_string(100 + running)];
        active["taskId"] = 100 + running;
        active["challenge"] = 1;
        state["activeTask"] = active;
        state["progress"] = {{"completion", 0.0725}};
    }
    return state;
}

class RoadToVegasTableTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        roadToVegasManager->reset();
    }
    void TearDown() override {
        roadToVegasManager->reset();
        ServiceTest::TearDown();
    }
    void use(const json& state) {
        roadToVegasManager->reset();
        roadToVegasManager->merge(state);
    }
};

TEST_F(RoadToVegasTableTest, TheButtonsFollowTheStageState) {
    struct Case {
        const char* what;
        std::vector<int> statuses;
        int running;
        bool nextStartable;
        std::vector<std::string> buttons;
    };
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
        const bool finished = c.statuses == std::vector<int>{3, 3, 3};
        EXPECT_EQ(table->isCompletedBadgeShown(), finished) << c.what;
    }
}

TEST_F(RoadToVegasTableTest, StartReportsTheHeldTaskAndAnUnchangedUpdatePopsNothing) {
    use(stageState({2, 0, 0}, 0, false));
    std::vector<std::string> pressed;
    auto table = Table::init(1, [&pressed](const std::string& id, std::optional<std::int64_t> value) {
        pressed.push_back(id + " " + (value ? std::to_string(*value) : "-"));
    });
    table->press(Table::BUTTON_START);
    table->press(Table::BUTTON_COLLECT);
    EXPECT_EQ(pressed, (std::vector<std::string>{"start 102", "collect -"}));
    engine::runtime().advance(2000);
    auto start = table->getView()->findByName("roadtovegasv2.challenge.button.start");
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->xScale(), 1);
    table->updateData();
    EXPECT_DOUBLE_EQ(start->xScale(), 1) << "a button already on show does not pop again";
    // The running task's progress as a percent.
    use(stageState({3, 1, 0}, 2, false));
    table->updateData();
    EXPECT_EQ(table->buttons(), (std::vector<std::string>{"cancel", "toslot"}));
    EXPECT_EQ(table->percentText(), "7.25%");
    EXPECT_FALSE(start->isVisible()) << "a new list hides the old buttons";
    auto toSlot = table->getView()->findByName("roadtovegasv2.challenge.button.toslot");
    ASSERT_TRUE(toSlot);
    EXPECT_DOUBLE_EQ(toSlot->xScale(), 0.05) << "and pops the new ones";
    EXPECT_EQ(table->descriptionText(), "Task 2");
    table->destroy();
    table->destroy();
}

TEST_F(RoadToVegasTableTest, PercentsHaveAtMostTwoDecimals) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0%"}, {0.0725, "7.25%"}, {0.5, "50%"}, {1, "100%"}, {1.7, "100%"}, {0.12345, "12.35%"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(Table::percentOf(fraction), text) << fraction;
    EXPECT_EQ(roadToVegasV2Asset("/challenge/ico_star"), "roadtovegasv2" + roadToVegasManager->featurePrefix() +
                                                             "/challenge/ico_star");
}

}  // namespace
