// The jackpot-journey manager against the test server on the virtual clock:
// the state before the first journey, the countdown with its refetch and its
// end with the login, the map file, the pushed task merges, the auto start
// and the joker bail-out.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/TextKit.h"
#include "src/view/jackpot-journey/components/bottombar-component.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

// Drives the shared journey manager with canned server replies and reads back three things: its
// getters, the events its listener hears and the calls it logs. A test sets the reply first, then
// triggers the request, then runs the virtual clock until the answer is counted. The fixture
// resets the manager before and after a test, because its journey, tasks and countdown would
// otherwise carry over. The later tests follow the same state into the joker bail-out overlay and
// the bottom bar entry.
constexpr const char* kJourneyGet = "journey3/journey/get";

// A node as the server sends it: the slug is a text made from the number, and the total is fixed
// at three stars, so sums over nodes are multiples of 3.
json node(int number, const char* status, const char* type, int collected, const char* game = "") {
    return {{"slug", std::to_string(number)}, {"status", status}, {"type", type}, {"starsCollected", collected},
            {"starsTotal", 3}, {"game", game}};
}

class JackpotJourneyTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        jackpotJourneyManager->reset();
        jackpotJourneyManager->calls.clear();
        // Events are stored as the name, a space and the dumped data, so an event without data
        // reads "updateMap null". The tests compare these texts exactly, order included.
        listener_ = jackpotJourneyManager->addListenerCallback(
            [this](const std::string& event, const json& data) { heard.push_back(event + " " + data.dump()); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to go before the fixture does. The handle
        // kept from SetUp names it.
        jackpotJourneyManager->removeListenerCallback(listener_);
        jackpotJourneyManager->reset();
        EventsTest::TearDown();
    }
    // A journey record ending `secondsLeft` from now.
    static json journey(double secondsLeft, const char* status = "running", json nodes = json::array()) {
        // The end is an absolute server time in seconds, taken when the record is built. A
        // negative secondsLeft therefore gives a journey that is over before it arrives.
        return {{"status", status}, {"map", "jackpot-journey"}, {"starsTotal", 30}, {"starsCollected", 4},
                {"expired", static_cast<double>(dataManager->getServerTime()) + secondsLeft},
                {"jokerPrices", {{"expireUnlock", 5}, {"taskFinish", 2}}}, {"nodes", std::move(nodes)}};
    }
    bool fetch(const json& data) {
        reply(kJourneyGet, {{"status", 200}, {"data", data}});
        bool done = false;
        // Counted before the request, so fetch can be used several times in one test and waits for
        // its own answer. The result is true only if the success callback ran as well.
        const auto before = answersOf(kJourneyGet);
        jackpotJourneyManager->serverJourneyGet([&done] { done = true; }, {});
        return waitForAnswersOf(kJourneyGet, before + 1) && done;
    }
    std::vector<std::string> heard;
    int listener_ = 0;
};

TEST_F(JackpotJourneyTest, BeforeTheFirstJourneyTheGettersAnswerTheirDefaultsAndOnlyTheGetIsSent) {
    auto& m = *jackpotJourneyManager;
    EXPECT_EQ(m.getMapStatus(), "");
    EXPECT_EQ(m.getStarsCollected(), 0);
    // The default total is 1 and not 0, so 0 collected stars do not equal the total and an
    // unloaded map does not look complete.
    EXPECT_EQ(m.getStarsTotal(), 1);
    EXPECT_EQ(m.getNodeTotal(), 0u);
    EXPECT_FALSE(m.isFeatureLoaded());
    m.serverJourneyStart();
    m.serverJourneyExpireUnlock();
    m.serverJourneyNodeTasksGet("1");
    m.serverJourneyNodeTaskCollect("1", "t");
    m.serverJourneyNodeTaskFinish("1", "t");
    m.serverJourneyNodeRewardCollect("1");
    // Gives a request that was wrongly queued the time to go out before the answers are counted.
    engine::runtime().advance(100);
    EXPECT_EQ(answers(), 0u) << "nothing sent before the journey";

    // Without a map file the fallback names go out.
    reply(kJourneyGet, {{"status", 200}, {"data", journey(3600, "locked")}});
    bool done = false;
    m.init([&done] { done = true; });
    ASSERT_TRUE(waitForAnswersOf(kJourneyGet, 1));
    EXPECT_TRUE(done);
    EXPECT_EQ(bodyOf(kJourneyGet)["maps"], json::array({"jackpot-journey", "jackpot-journey2"}));
    EXPECT_EQ(m.getMapStatus(), "locked");
    EXPECT_EQ(m.getStarsTotal(), 30);
    EXPECT_EQ(m.getPriceToUnlockMap(), 5);
    // Exactly one event for the whole load, so listeners are not told twice about one reply.
    EXPECT_EQ(heard, std::vector<std::string>{"updateMap null"});
    EXPECT_FALSE(m.isCountingDown()) << "only a running journey counts down";
    EXPECT_NEAR(m.getExpireIn(), 3600, 2);
}

TEST_F(JackpotJourneyTest, AMapTotalOutOfRangeCountsTheNodesStarsSoTheMapIsNotAllCollected) {
    json data = journey(3600);
    // No whole star count can hold this number, so the total is summed from the nodes instead: 3 +
    // 3 = 6. With 0 collected the map stays incomplete.
    data["starsTotal"] = 1e300;
    data["starsCollected"] = 0;
    data["nodes"] = json::array({node(1, "running", "task-game", 0), node(2, "finished", "task-game", 3)});
    ASSERT_TRUE(fetch(data));
    EXPECT_EQ(jackpotJourneyManager->getStarsTotal(), 6);
    EXPECT_LT(jackpotJourneyManager->getStarsCollected(), jackpotJourneyManager->getStarsTotal());
}

TEST_F(JackpotJourneyTest, AJokerPriceIsAWholeCountOrNone) {
    const struct {
        json price;
        // Fractions are cut, so 2.5 reads as 2 and 1e-300 as 0. A negative price, one too large to
        // count and a text all read as 0.
        double read;
    } cases[] = {{2, 2}, {1e-300, 0}, {2.5, 2}, {-1, 0}, {1e300, 0}, {"12", 0}};
    for (const auto& c : cases) {
        json data = journey(3600);
        data["jokerPrices"] = {{"expireUnlock", c.price}, {"taskFinish", c.price}};
        ASSERT_TRUE(fetch(data));
        EXPECT_EQ(jackpotJourneyManager->getPriceToFinishTask(), c.read) << c.price.dump();
        EXPECT_EQ(jackpotJourneyManager->getPriceToUnlockMap(), c.read) << c.price.dump();
    }
}

TEST_F(JackpotJourneyTest, TheCountdownTicksAtOnceAndRefetchesWithinItsSpreadAfterZero) {
    ASSERT_TRUE(fetch(journey(3)));
    auto& m = *jackpotJourneyManager;
    // Three seconds were left and the tick at arrival already took one. The two ticks in the next
    // 2000 ms bring it from 2 to 0.
    EXPECT_NEAR(m.getExpireIn(), 2, 0.01) << "the first tick at once";
    engine::runtime().advance(2000);
    EXPECT_EQ(m.getExpireIn(), 0);
    // Set before the clock moves on, because the refetch goes out at some point within the spread.
    // Advancing by the whole spread reaches it wherever it falls.
    reply(kJourneyGet, {{"status", 200}, {"data", journey(-5, "finished")}});
    engine::runtime().advance(JackpotJourneyManager::kRefetchSpreadMs);
    ASSERT_TRUE(waitForAnswersOf(kJourneyGet, 2));
    EXPECT_EQ(m.getMapStatus(), "finished");
    EXPECT_LT(m.getExpireIn(), 0) << "a journey that does not run keeps its time";
    EXPECT_FALSE(m.isCountingDown());

    // A journey already over when it arrives does not count down.
    ASSERT_TRUE(fetch(journey(-10)));
    EXPECT_FALSE(m.isCountingDown());
    EXPECT_LT(m.getExpireIn(), 0);
}

TEST_F(JackpotJourneyTest, ALogoutEndsTheCountdownAndItsRefetch) {
    ASSERT_TRUE(fetch(journey(2)));
    loginSession->end("test logout");
    // Well past the two seconds left, so both the end of the countdown and a refetch would have
    // shown. The one answer counted is that of the fetch above.
    engine::runtime().advance(10000);
    EXPECT_EQ(answersOf(kJourneyGet), 1u);
}

TEST_F(JackpotJourneyTest, TheMapFileSkipsWhatItCannotPlaceAndTheReplyKeepsThePlaces) {
    // Node 1 is complete, node 2 has a text for x, the key "x" is no number and node 3 lacks its
    // x. A value of the wrong type falls back to a default, while a missing one or a bad key drops
    // the node.
    const json config = {{"mapNames", {"forest", "coast"}},
                         {"maps", {{{"name", "forest"},
                                    {"nodes", {{"1", {{"x", 10}, {"y", 20}, {"adjacentNodes", {2}}}},
                                               {"2", {{"x", "far"}, {"y", 5}}},
                                               {"x", {{"x", 1}, {"y", 1}}},
                                               {"3", {{"y", 7}}}}}}}}};
    // Written before init, which takes the map names for its request from this file.
    ASSERT_TRUE(engine::files().write(JackpotJourneyManager::kMapFile, config.dump(), engine::BaseDir::Temporary));
    json data = journey(600, "running", json::array({node(1, "running", "task-game", 0, "slot-a"), node(4, "locked", "task-game", 0)}));
    data["map"] = "forest";
    reply(kJourneyGet, {{"status", 200}, {"data", data}});
    jackpotJourneyManager->init();
    ASSERT_TRUE(waitForAnswersOf(kJourneyGet, 1));
    EXPECT_EQ(bodyOf(kJourneyGet)["maps"], json::array({"forest", "coast"}));
    auto& m = *jackpotJourneyManager;
    EXPECT_EQ(m.getNodeTotal(), 3u) << "nodes 1 and 2 of the file, 4 of the reply";
    ASSERT_TRUE(m.getNodeBySlug("1"));
    // The slug is accepted as a number too and finds the same node. Its x comes from the file and
    // its game from the reply, so both sources end up in one record.
    EXPECT_EQ(m.getNodeBySlug(1)->x, 10);
    EXPECT_EQ(m.getNodeBySlug("1")->game, "slot-a");
    EXPECT_EQ(m.getNodeBySlug("2")->x, 0) << "a text for x takes the default";
    EXPECT_FALSE(m.getNodeBySlug("3"));
    EXPECT_FALSE(m.getNodeBySlug("x"));
    EXPECT_EQ(m.getNodeBySlug("4")->status, "locked");
    EXPECT_EQ(m.getFirstRunningNode(), m.getNodeBySlug("1"));
    // Removed again, since a test that expects the fallback names needs the file to be absent.
    ASSERT_TRUE(engine::files().remove(JackpotJourneyManager::kMapFile, engine::BaseDir::Temporary));
}

TEST_F(JackpotJourneyTest, PushedTasksMergeIntoFetchedListsOrBecomeTheList) {
    // Both nodes run, but tasks are fetched for node 1 alone. Node 2 later shows what a push does
    // where no list exists yet.
    ASSERT_TRUE(fetch(journey(600, "running", json::array({node(1, "running", "task-game", 0), node(2, "running", "task-game", 0)}))));
    auto& m = *jackpotJourneyManager;
    reply("journey3/node/tasks/get",
          {{"status", 200}, {"data", {{{"id", "a"}, {"status", "running"}, {"progress", 10}, {"goal", 50}, {"i18nTitle", "Spin"}},
                                      {{"id", "b"}, {"status", "running"}, {"progress", 0}}}}});
    std::size_t fetched = 0;
    m.serverJourneyNodeTasksGet("1", [&fetched](const std::vector<journey::TaskVO>& tasks) { fetched = tasks.size(); });
    ASSERT_TRUE(waitForAnswersOf("journey3/node/tasks/get", 1));
    EXPECT_EQ(fetched, 2u);
    heard.clear();

    m.updateTasks("1", json::array({{{"id", "a"}, {"progress", 100}, {"status", "achieved"}}}));
    m.updateStars("1", 1);
    // The ids name the tasks that were changed. The star update fires its own map event after it.
    EXPECT_EQ(heard, (std::vector<std::string>{R"(updateTaskProgress {"taskIds":["a"]})", "updateMap null"}));
    const auto* task = m.getTaskByNodeSlugAndTaskId("1", "a");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->status, "achieved");
    EXPECT_EQ(task->progress, 100);
    EXPECT_EQ(task->goal, 50) << "what the push lacks stays";
    EXPECT_EQ(m.getNodeBySlug("1")->starsAchieved, 1);

    // Several updates of one task apply in their order; what a later one lacks the earlier one set.
    heard.clear();
    m.updateTasks("1", json::array({{{"id", "b"}, {"progress", 20}, {"status", "running"}},
                                    {{"id", "zz"}, {"progress", 99}},
                                    {{"id", "b"}, {"progress", 30}}}));
    EXPECT_EQ(heard, std::vector<std::string>{R"(updateTaskProgress {"taskIds":["b","b"]})"});
    EXPECT_EQ(m.getTaskByNodeSlugAndTaskId("1", "b")->progress, 30);
    EXPECT_EQ(m.getTaskByNodeSlugAndTaskId("1", "b")->status, "running");
    EXPECT_EQ(m.getTaskByNodeSlugAndTaskId("1", "a")->progress, 100) << "an unnamed task keeps its progress";

    heard.clear();
    m.updateTasks("2", json::array({{{"id", "c"}, {"progress", 40}, {"status", "running"}}}));
    // Nothing was there to merge into, so no id is reported although the list now holds task "c".
    EXPECT_EQ(heard, std::vector<std::string>{R"(updateTaskProgress {"taskIds":[]})"});
    ASSERT_TRUE(m.getTasksByNodeSlug("2"));
    // A task known only from a push has no title and reads as an empty text.
    EXPECT_EQ(m.getTasksByNodeSlug("2")->at(0).i18nTitle, "");

    heard.clear();
    // Tasks for an unknown node are dropped without an event, while its stars still ask for a map
    // update. That leaves the single event expected below.
    m.updateTasks("9", json::array({{{"id", "c"}}}));
    m.updateStars("9", 2);
    EXPECT_EQ(heard, std::vector<std::string>{"updateMap null"}) << "an unknown node";
}

TEST_F(JackpotJourneyTest, TheAutoStartTakesTheRunningGameNodeWithTheFewestCollectedStars) {
    // Nodes 2 and 5 also have 0 stars but must lose, the first as a video and the second as
    // finished. Among the running game nodes 1, 3 and 4 the stars are 2, 0 and 1, so node 3 wins.
    const json nodes = json::array({node(1, "running", "task-game", 2, "slot-two"), node(2, "running", "task-video", 0),
                                    node(3, "running", "task-game", 0, "slot-none"), node(4, "running", "task-game", 1, "slot-one"),
                                    node(5, "finished", "task-game", 0, "slot-done")});
    reply(kJourneyGet, {{"status", 200}, {"data", journey(600, "running", nodes)}});
    jackpotJourneyManager->autoStartGame();
    const auto& calls = jackpotJourneyManager->calls;
    // Calls are logged as the name, a space and the argument as JSON, hence the quotes within the
    // raw string. The list is held by reference, so the check sees entries added while the clock
    // runs.
    const auto started = [&calls] { return std::find(calls.begin(), calls.end(), R"(startSlot "slot-none")") != calls.end(); };
    EXPECT_TRUE(engine::runtime().runUntil(started, 10000)) << ::testing::PrintToString(calls);
}

// A reply that leaves the tapped journey nothing to play tells the player so.
TEST_F(JackpotJourneyTest, AnAutoStartWithNoSlotToStartShowsTheServerError) {
    json noGame = node(1, "running", "task-game", 0);
    // The field is present but null, which is a different case from the empty text node() puts
    // there by default.
    noGame["game"] = nullptr;
    json numberGame = node(1, "running", "task-game", 0);
    numberGame["game"] = -1;
    struct Case {
        const char* name;
        json data;
    };
    const Case cases[] = {
        {"the running node has no game", journey(600, "running", json::array({noGame}))},
        {"its game is a number", journey(600, "running", json::array({numberGame}))},
        {"its status is a date", journey(600, "running", json::array({node(1, "1969-12-31", "task-game", 0, "slot-a")}))},
        {"only the final reward runs", journey(600, "running", json::array({node(7, "running", "reward-final", 0)}))},
        {"no journey record", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jackpotJourneyManager->reset();
        jackpotJourneyManager->calls.clear();
        reply(kJourneyGet, {{"status", 200}, {"data", c.data}});
        // Remembered so that a message left from an earlier case is not taken for the new one. The
        // wait ends only when a different message is the newest.
        const auto before = uiManager->newestMessage();
        jackpotJourneyManager->autoStartGame();
        ASSERT_TRUE(engine::runtime().runUntil(
            [&] {
                const auto now = uiManager->newestMessage();
                return now && now != before;
            },
            10000));
        // Closes the message through its button, so the next case starts without it.
        EXPECT_TRUE(uiManager->pressMessageButton());
        const auto& calls = jackpotJourneyManager->calls;
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("startSlot"); }), 0);
    }
}

TEST_F(JackpotJourneyTest, TooFewJokersForATaskFinishOpenTheBailOutWithoutAnEvent) {
    addPlainOverlay("src.view.joker.bailout");
    ASSERT_TRUE(fetch(journey(600, "running", json::array({node(1, "running", "task-game", 0)}))));
    heard.clear();
    // A refusal with this message is what leads to the bail-out. No task changed, so the journey's
    // listeners must hear nothing.
    reply("journey3/node/task/finish", {{"status", 400}, {"errors", {{{"message", "Not enough credit."}}}}});
    jackpotJourneyManager->serverJourneyNodeTaskFinish("1", "a");
    ASSERT_TRUE(engine::runtime().runUntil(
        [this] { return std::count(events.begin(), events.end(), "ui.showOverlay src.view.joker.bailout") == 1; }, 10000));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(bodyOf("journey3/node/task/finish"), json({{"deviceId", "dev-1"}, {"sessionId", "sess-1"}, {"slug", "1"}, {"taskId", "a"}}));
}

// The text a label group shows (whole, also where it is drawn cut short), ""
// when it is absent.
std::string shownText(const std::shared_ptr<engine::Group>& entry, const std::string& name) {
    auto object = entry->findByName(name);
    // Casting a null pointer gives null, so a missing object and one that is no group both end in
    // the empty text.
    auto group = std::dynamic_pointer_cast<engine::Group>(object);
    if (!group) return "";
    for (const auto& child : group->children()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) return text->wholeText();
    }
    return "";
}

TEST_F(JackpotJourneyTest, TheBottomBarEntryShowsTheLockTheStartOrTheStarsAndItsTapFollowsTheLevel) {
    const std::string module = JackpotJourneyBottomBarComponent::kModule;
    struct Case {
        const char* name;
        double level;
        const char* status;
        // An empty label marks the locked case; the check below then looks for the lock and the
        // level line instead.
        std::string label;
        const char* tapped;
    };
    const Case cases[] = {
        {"below the level", 3, "running", "", "showInfoLayer"},
        {"no journey running", 20, "locked", kit::S_("jackpotjourney.bottombar_start"), "showMapSelectionOverlay"},
        {"a running journey", 20, "running", "4/30", "autoStartGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and journey are both set before the entry is created, so it is built from the
        // state of its own case.
        dataManager->setUserField("level", c.level);
        ASSERT_TRUE(fetch(journey(600, c.status)));
        auto entry = JackpotJourneyBottomBarComponent::create();
        const bool locked = c.label.empty();
        EXPECT_EQ(static_cast<bool>(entry->findByName(module + ".lock")), locked);
        if (locked) {
            // The expected text is put together from the translated label and the configured
            // minimum level, so a change to either does not break the test.
            EXPECT_EQ(shownText(entry, module + ".level"),
                      kit::Utils::toUpper(kit::S_("levelup.label_level")) + " " +
                          std::to_string(dataManager->getJackpotJourneyMinLevel()));
        } else {
            EXPECT_EQ(shownText(entry, module + ".label"), c.label);
        }
        // Cleared right before the tap, so the first entry in the list is the one the tap caused.
        jackpotJourneyManager->calls.clear();
        entry->deliverTap(engine::TapEvent{});
        ASSERT_FALSE(jackpotJourneyManager->calls.empty());
        EXPECT_EQ(jackpotJourneyManager->calls.front(), c.tapped);
        entry->removeSelf();
        engine::runtime().advance(100);
    }
}

}  // namespace
