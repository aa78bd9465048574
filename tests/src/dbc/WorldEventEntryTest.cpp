// The world event's lobby entry: only a milestone record waiting to be
// collected makes it the won teaser, which shows that record's reward; and
// the test server's state lists the contributor teaser with https avatars.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

class WorldEventEntryTest : public CalendarTest {
protected:
    // The slug of the world-event entry; empty without one.
    std::string worldEventEntry() {
        for (const auto& entry : calendar->getEventConfig()) {
            const std::string slug = entry.value("slug", "");
            if (slug.rfind("_dbc-worldevent", 0) == 0) return slug;
        }
        return {};
    }
};

TEST_F(WorldEventEntryTest, OnlyAWaitingMilestoneRecordMakesTheWonTeaser) {
    struct Case {
        const char* name;
        json collectable;
        const char* entry;
    };
    const json reward = {{"reward", {{"type", "chips"}, {"amount", 500}}}};
    const std::vector<Case> cases = {
        {"an empty object", json::object(), "_dbc-worldevent"},
        {"an empty list", json::array(), "_dbc-worldevent"},
        {"a list, which holds no milestone record", json::array({reward}), "_dbc-worldevent"},
        {"none", nullptr, "_dbc-worldevent"},
        {"a milestone record", reward, "_dbc-worldevent-won"},
    };
    server().setReply(kInit, answer(json::object(), false));  // the start's own userInit changes nothing here
    calendar->init({{"worldevent", true}});
    for (const auto& c : cases) {
        json state = smallState();
        state["worldEvent"] = {{"milestones", json::object()}, {"collectableMilestone", c.collectable}};
        calendar->setData(answer(state)["daily-bonus-calendar"]);
        EXPECT_EQ(worldEventEntry(), c.entry) << c.name;
    }
}

TEST_F(WorldEventEntryTest, TheTestServersStateListsTheContributorTeaserWithHttpsAvatars) {
    const auto before = answersOf(kInit);
    calendar->init({{"worldevent", true}});
    ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    EXPECT_EQ(worldEventEntry(), "_dbc-worldevent");
    const json world = calendar->getWorldEventData();
    ASSERT_TRUE(world.is_object());
    EXPECT_TRUE(world["collectableMilestone"].is_object());
    const std::string lastHour = world["ranking"]["lastHour"].value("avatarUrl", "");
    const std::string yesterday = world["ranking"]["yesterday"].value("avatarUrl", "");
    EXPECT_EQ(lastHour.rfind("https://", 0), 0u) << lastHour;
    EXPECT_EQ(yesterday.rfind("//", 0), 0u) << yesterday << ": the teaser puts \"https:\" first";
}

}  // namespace
