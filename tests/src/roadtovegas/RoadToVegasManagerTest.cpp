/*
 * Exercises the global roadToVegasManager against a test server, a store link and stub screens. A
 * test either puts a journey state straight into the manager with hold() or lets a registered
 * reply deliver one, then checks getters, posted requests, listener calls and opened screens.
 * Requests are answered asynchronously, so a test registers the reply, notes the answer count,
 * makes the call and waits for the count to rise before it asserts. The manager, dataManager, the
 * links and the overlays are shared objects that outlive a test, which is why the fixture resets
 * the manager on both sides.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/FileSystem.h"
#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/roadtovegas/RoadToVegasLinks.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/Overlay.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// A season with two stages: stage 1 holds a collected, the running and a
// held task, stage 2 one held task.
json state() {
    // Task status runs 0 held, 1 running, 2 completed, 3 collected, while a star goal uses 1 for
    // reached and 2 for collected. Mixed types are deliberate input: task 201 and season 202312
    // are text, the other ids and the current season are numbers. Many assertions depend on these
    // exact values.
    return {
        {"config",
         {{"dates", {{"start", 1000}, {"reset", 9000}}},
          {"clusters", {{"a", "4-10"}, {"b", "1-3"}, {"c", "11-20"}}},
          {"cluster", "b"},
          {"seasons", {{"s2", "202312"}, {"s1", 202403}}},
          {"season", 202403},
          {"starGoals", json::array({{{"goal", 60}, {"reward", {{"chips", 600}}}}, {{"goal", 30}}, {{"x", 1}}})}}},
        {"challenges",
         {{"1", {{"taskIds", {{"1", 101}, {"2", 102}, {"3", 103}}}, {"startable", true}}},
          {"2", {{"taskIds", {{"1", "201"}}}}}}},
        {"tasks",
         {{"101", {{"status", 3}, {"text", "Spin 10"}, {"reward", {{"chips", 500}}}, {"goal", {{"value", 1000}}}}},
          {"102", {{"status", 1}, {"text", "Win 5"}, {"preConditions", {{"game", "book"}}}, {"reward", {{"premium", 3}}}}},
          {"103", {{"status", 0}, {"text", "Bet 3"}}},
          {"201", {{"status", 0}, {"text", "Later"}}}}},
        {"activeTask",
         {{"taskId", 102}, {"challenge", 1}, {"status", 1}, {"text", "Win 5"}, {"preConditions", {{"game", "book"}}},
          {"reward", {{"premium", 3}}}}},
        {"progress", {{"completion", 0.5}}},
        {"journey", {{"startDate", 1000}, {"achievedStars", 4}, {"achievableStars", 60}, {"jackpot", {{"amount", 5}}}}},
        {"starGoals", json::array({{{"starGoalId", 1}, {"goal", 30}, {"status", 2}, {"achieveDate", 1500}},
                                   {{"starGoalId", 2}, {"goal", 30}, {"status", 2}, {"achieveDate", 1800}},
                                   {{"starGoalId", 3}, {"goal", 60}, {"status", 1}}})},
        {"previous", json::array({{{"goal", 60}, {"rank", 1}}, {{"goal", 30}, {"collected", false}, {"rank", 2}}})},
    };
}

// The status sits in the reply body, so a failure is simulated with {"status", 500} and a reply
// lacking its state by leaving out journeyData.
json ok(const json& data) { return {{"status", 200}, {"journeyData", data}}; }

// Records what the feature's screens are opened with; the splash runs its
// callback at once when asked to.
struct ScreenStub : Overlay {
    std::string path;
    // Points at the fixture's vector and is not owned, so a stub must not be opened after its
    // fixture is gone.
    std::vector<std::string>* opened;
    bool runCallback = false;
    void init(const OverlayParams& params) override {
        // One entry is the path, a space and the dumped parameters, so a screen opened without
        // data reads "<path> {}". The entry is pushed before the callback runs; otherwise a map
        // opened by the splash would be listed ahead of the splash.
        opened->push_back(path + " " + params.data().dump());
        // The lookup is by exact type, and the null check covers screens opened without a
        // callback, such as the map or the lock screen.
        if (const auto* next = params.get<std::function<void()>>("callback"); next && runCallback) (*next)();
    }
    void destroy() override {}
};

class RoadToVegasManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Drops any state a former test left in the shared manager, so that each test begins with
        // hasData() false.
        roadToVegasManager->reset();
        configure({{"journeyV2Event", true}});
        // Level 10 lies above the fallback minimum of 8, so the lock screen only comes into play
        // where a test lowers the level.
        dataManager->setUser({{"level", 10}});
        roadToVegasManager->addListenerCallback(this, [this] { ++notified; });
        for (const char* path :
             {RoadToVegasManager::kLockScreen, RoadToVegasManager::kSplash, RoadToVegasManager::kMapOverlay}) {
            // The factory runs at opening time, so every opening gets its own stub with the path
            // it was registered under.
            uiManager->overlays().add(path, [this, path] {
                auto stub = std::make_shared<ScreenStub>();
                stub->path = path;
                stub->opened = &opened;
                stub->runCallback = true;
                return stub;
            });
        }
    }
    void TearDown() override {
        // Listeners survive reset(), so this one has to be removed by its owner key; left behind,
        // it would increment a counter in a destroyed fixture.
        roadToVegasManager->removeListenerCallback(this);
        roadToVegasManager->reset();
        *roadToVegasLinks = RoadToVegasLinks();
        ServiceTest::TearDown();
    }
    // Without a section argument the roadtovegas settings are an empty object, and getters such as
    // getMinLevel() return their fallbacks.
    static void configure(const json& features, const json& section = json::object()) {
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", features}, {"roadtovegas", section}}}});
    }
    // Takes the path without its leading slash, the form reply() is given, while the server
    // records it with one.
    static std::size_t sent(const std::string& path) { return server().requests("/" + path).size(); }
    // The service paths posted so far, in order.
    static std::vector<std::string> posted() {
        // Filters on the journey2 prefix so that requests of other services cannot disturb a
        // comparison of the order. The leading slash is cut, giving "journey2/reset" for
        // "/journey2/reset".
        std::vector<std::string> paths;
        for (const auto& r : server().requests()) {
            if (r.path.rfind("/journey2/", 0) == 0) paths.push_back(r.path.substr(1));
        }
        return paths;
    }
    // Dereferences the state without a check, so it may only be used after hold() or a successful
    // load.
    static const json& held() { return *roadToVegasManager->journeyState; }
    // Bypasses the service calls and merge(), so no listener is notified and `notified` stays as
    // it was.
    static void hold(const json& s) { roadToVegasManager->journeyState = s; }

    int notified = 0;
    std::vector<std::string> opened;
};

TEST_F(RoadToVegasManagerTest, MergingAPartialState) {
    struct Case {
        const char* name;
        json partial;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"an empty text keeps the held one", {{"tasks", {{"101", {{"text", ""}, {"status", 2}}}}}},
         [] {
             // The held status 3 becomes 2 in the same merge, so the empty text is skipped by
             // itself and not the whole record.
             EXPECT_EQ(held()["tasks"]["101"]["text"], "Spin 10");
             EXPECT_EQ(held()["tasks"]["101"]["status"], 2);
         }},
        {"an unknown task is not added", {{"tasks", {{"999", {{"status", 1}}}}}},
         [] { EXPECT_FALSE(held()["tasks"].contains("999")); }},
        {"an active task without text takes the held task's",
         {{"activeTask", {{"taskId", 103}, {"challenge", 1}, {"status", 1}}}},
         [] {
             // The partial names no text, and 103 is held with status 0; the merge fills in "Bet
             // 3" one way and carries status 1 back the other way.
             EXPECT_EQ(held()["activeTask"]["text"], "Bet 3");
             EXPECT_EQ(held()["tasks"]["103"]["status"], 1) << "copied into its task record";
             EXPECT_EQ(roadToVegasManager->getActiveTaskByStage(1)->value("taskId", 0), 103);
         }},
        {"journey false ends the run", {{"journey", false}},
         [] {
             // The held dates still say 1000 and 9000, so the zeros below come from the ended
             // journey and not from absent dates.
             EXPECT_FALSE(roadToVegasManager->isJourneyEnabled());
             EXPECT_EQ(roadToVegasManager->myStartTime(), 0);
             EXPECT_EQ(roadToVegasManager->startJounreyTime(), 0) << "even with the dates set";
             EXPECT_EQ(roadToVegasManager->endJounreyTime(), 0);
         }},
        {"progress false stops the running task", {{"progress", false}},
         [] {
             // The activeTask record is still in the state; the false progress alone is enough for
             // the manager to report no running task.
             EXPECT_FALSE(roadToVegasManager->hasActiveTask());
             EXPECT_FALSE(roadToVegasManager->getActiveStageId());
             EXPECT_EQ(roadToVegasManager->getTaskProgressPercent(), 0);
         }},
        {"the balance goes to the wallet", {{"balance", 777}},
         [] { EXPECT_EQ(dataManager->getWallet(), 777); }},
        {"star goals are replaced", {{"starGoals", json::array()}},
         [] { EXPECT_FALSE(roadToVegasManager->getCollectAbleStarGoal()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state per case keeps the cases independent, since merge() changes the held one
        // in place.
        hold(state());
        roadToVegasManager->merge(c.partial);
        c.check();
    }
    roadToVegasManager->reset();
    roadToVegasManager->merge({{"journey", true}, {"balance", 5}});
    EXPECT_FALSE(roadToVegasManager->hasData()) << "nothing is merged without a state";
}

TEST_F(RoadToVegasManagerTest, QueriesWithAndWithoutAState) {
    auto& m = *roadToVegasManager;
    EXPECT_FALSE(m.isJourneyEnabled());
    EXPECT_EQ(m.getOverallStars(), 0);
    // 90 is the fallback without a state; once one is held, achievableStars decides, here 60.
    EXPECT_EQ(m.getOverallMaxStars(), 90);
    EXPECT_EQ(m.getStageCount(), 0);
    EXPECT_TRUE(m.getFilterData(RoadToVegasManager::FILTER_LEADER_BOARD).is_null());
    EXPECT_FALSE(m.getActiveTaskByStage(1));
    EXPECT_EQ(m.getTaskCountByStage(4), 0);
    EXPECT_TRUE(m.isStageFinished(4)) << "an unknown stage has nothing left";
    // An unknown goal is -1, not 0, so callers must check for it before calculating with the
    // value.
    EXPECT_EQ(m.getGoalValueByTaskId(101), -1);
    EXPECT_EQ(m.getRewardByTaskId(101).reward, "");
    EXPECT_FALSE(m.getMonthWinnerData());
    EXPECT_EQ(m.getStarGoalTime(30), 0);

    hold(state());
    EXPECT_TRUE(m.isJourneyEnabled());
    EXPECT_EQ(m.getOverallStars(), 4);
    EXPECT_EQ(m.getOverallMaxStars(), 60);
    EXPECT_EQ(m.endJounreyTime(), 9000);
    EXPECT_EQ(m.getStageCount(), 2);
    EXPECT_EQ(m.getActiveStageId(), 1);
    EXPECT_TRUE(m.isRunning(1));
    EXPECT_EQ(m.getTaskIdByStageAndTaskNr(2, 1), 201) << "a task id given as text";
    // The challenge records carry no stageId, so the manager adds it from the key under which the
    // stage is stored.
    EXPECT_EQ(m.getStage(2)->value("stageId", 0), 2);
    EXPECT_TRUE(m.isStartable(1));
    // Stage 2 has no startable field, and a missing one counts as false.
    EXPECT_FALSE(m.isStartable(2));
    EXPECT_EQ(m.getActiveTaskByStage(1), m.getActiveTask()) << "the active task stands for its stage";
    // Nothing runs in stage 2, so its held task 201 is returned instead.
    EXPECT_EQ(m.getActiveTaskByStage(2)->value("text", ""), "Later");
    EXPECT_EQ(m.getStartableTaskByStage(1)->value("taskId", 0), 103);
    // Only task 101 has status 3. No task has status 2, so the completed-and-collected count below
    // is 1 as well.
    EXPECT_EQ(m.getCollectedStars(1), 1);
    EXPECT_EQ(m.getCompletedAndCollectedStars(1), 1);
    EXPECT_EQ(m.getTaskSlotSlugByTaskId(102), "book");
    EXPECT_EQ(m.getGoalValueByTaskId(101), 1000);
    // The reward's key becomes the name and its value the amount: {"premium", 3} gives "premium"
    // and 3.
    EXPECT_EQ(m.getRewardByTaskId(102).reward, "premium");
    EXPECT_EQ(m.getRewardByTaskId(102).value, 3);
    EXPECT_EQ(m.getJackpotConfig()->value("amount", 0), 5);
    EXPECT_EQ(m.getStarGoals().size(), 3u);
    EXPECT_EQ(m.getCollectAbleStarGoal()->value("starGoalId", 0), 3) << "status 1: reached, not collected";
    // Goal 30 was collected at 1500 and at 1800. With the start at 1000 the later one gives 1800 -
    // 1000 = 800, where the earlier would give 500.
    EXPECT_EQ(m.getStarGoalTime(30), 800) << "the later of two collected states";
    EXPECT_EQ(m.getStarGoalTime(60), 0) << "not collected";
    EXPECT_EQ(m.getMonthWinnerData()->value("rank", 0), 2) << "a record without `collected` does not count";
    EXPECT_EQ(RoadToVegasManager::getItemPositions().size(), 30u);

    // The active task record as the server sends it names the task without
    // its goal and reward: those are the listed task's.
    json bare = state();
    // Reward and game are removed from the active record and the goal is added to the listed task
    // only, so the 3, the 20 and "book" below can only come from the record in tasks.
    bare["activeTask"].erase("reward");
    bare["activeTask"].erase("preConditions");
    bare["tasks"]["102"]["goal"] = {{"value", 20}};
    hold(bare);
    EXPECT_EQ(m.getTaskById(102), m.getActiveTask());
    EXPECT_EQ(m.getRewardByTaskId(102).reward, "premium");
    EXPECT_EQ(m.getRewardByTaskId(102).value, 3);
    EXPECT_EQ(m.getGoalValueByTaskId(102), 20);
    EXPECT_EQ(m.getTaskSlotSlugByTaskId(102), "book");

    // A stage of completed, collected, completed tasks and none held or running.
    json s = state();
    // Tasks 101 and 103 are both completed and 102 is collected. With no held or running task
    // left, the stage is represented by 103, the later completed one.
    s["tasks"]["101"]["status"] = 2;
    s["tasks"]["102"]["status"] = 3;
    s["tasks"]["103"]["status"] = 2;
    s["activeTask"] = false;
    hold(s);
    EXPECT_EQ(m.getActiveTaskByStage(1)->value("taskId", 0), 103);
    EXPECT_TRUE(m.hasCollectAbleStars());

    // Despite its name the result is a fraction from 0 to 1, rounded to four decimals: 0.123456
    // becomes 0.1235. Values outside are clamped, 1.2 to 1 and -0.1 to 0, and a completion that is
    // no number counts as 0.
    for (const auto& [completion, percent] :
         std::vector<std::pair<json, double>>{{0.123456, 0.1235}, {1.2, 1}, {-0.1, 0}, {"x", 0}}) {
        json p = state();
        p["progress"]["completion"] = completion;
        hold(p);
        EXPECT_DOUBLE_EQ(m.getTaskProgressPercent(), percent) << completion.dump();
    }
}

TEST_F(RoadToVegasManagerTest, FilterGroupsAreSortedAndNumbered) {
    hold(state());
    const json groups = roadToVegasManager->getFilterData(RoadToVegasManager::FILTER_LEADER_BOARD);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]["id"], "clusters");
    EXPECT_EQ(groups[0]["defaultActive"], "b");
    std::vector<std::string> keys;
    // Joins the cluster key with its id, which is numbered from 1 after sorting. The ranges are
    // ordered by number: as text "11-20" would come before "4-10", and by key "a" would come
    // before "b".
    for (const auto& e : groups[0]["data"]) keys.push_back(e["value"].get<std::string>() + e["id"].dump());
    EXPECT_EQ(keys, (std::vector<std::string>{"b1", "a2", "c3"})) << "1-3, 4-10, 11-20";
    EXPECT_EQ(groups[1]["id"], "season");
    // The seasons are ordered by their key and not by their value, as 202312 would otherwise come
    // first.
    EXPECT_EQ(groups[1]["data"][0]["value"], 202403) << "s1 before s2";
    EXPECT_EQ(groups[2]["id"], "starData");
    EXPECT_EQ(groups[2]["defaultActive"], 60);
    ASSERT_EQ(groups[2]["data"].size(), 2u) << "a definition without a goal gives no entry";
    // The definitions list 60 before 30, so the entries are sorted upwards by goal.
    EXPECT_EQ(groups[2]["data"][0]["value"], 30);
    const json top = roadToVegasManager->getFilterData(RoadToVegasManager::FILTER_TOP_PLAYER);
    EXPECT_EQ(top.size(), 2u) << "no season group";
}

TEST_F(RoadToVegasManagerTest, ListenersRunInOrderProtectedAndOutliveTheLogout) {
    std::vector<int> calls;
    // Serves only as an address: listeners are keyed by a pointer, and one key can hold several
    // registrations.
    int owner = 0;
    roadToVegasManager->addListenerCallback(&owner, [&calls] { calls.push_back(1); });
    // Registered between the two others, so that the 2 in the list proves the loop goes on after
    // the exception.
    roadToVegasManager->addListenerCallback(&calls, [] { throw std::runtime_error("broken screen"); });
    roadToVegasManager->addListenerCallback(&owner, [&calls] { calls.push_back(2); });
    roadToVegasManager->unlockTopbar();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "a failing listener does not stop the others";
    hold(state());
    roadToVegasManager->reset();
    EXPECT_FALSE(roadToVegasManager->hasData());
    EXPECT_EQ(calls.size(), 2u) << "the logout notifies nobody";
    // clear() notifies whereas reset() does not, so both of the owner's callbacks run once more: 2
    // + 2 = 4.
    roadToVegasManager->clear();
    EXPECT_EQ(calls.size(), 4u) << "kept across the logout";
    roadToVegasManager->removeListenerCallback(&owner);
    // The callbacks refer to locals of this test, so none may remain in the shared manager after
    // it ends.
    roadToVegasManager->removeListenerCallback(&calls);
    roadToVegasManager->clear();
    EXPECT_EQ(calls.size(), 4u) << "both registrations removed";
}

TEST_F(RoadToVegasManagerTest, TheFlagFollowsTheEdition) {
    struct Case {
        const char* bundle;
        const char* flag;
    };
    // Two bundle ids share one flag, and the last case is the edition that uses the plain flag.
    for (const auto& c : {Case{"com.vantrel.universalapp", "journeyV2EventTolvane"},
                          Case{"com.vantrel.pennacor", "journeyV2EventPennacor"},
                          Case{"net.blumvale.vuzidi", "journeyV2EventPennacor"},
                          Case{"com.vantrel.glimmora", "journeyV2Event"}}) {
        SCOPED_TRACE(c.bundle);
        dataManager->setDefaultBundleId(c.bundle);
        configure({{c.flag, true}});
        EXPECT_TRUE(roadToVegasManager->isFeatureEnabled());
        // The reverse check: every flag is on except the edition's own, so a fallback to another
        // flag would be noticed.
        json others = {{"journeyV2Event", true}, {"journeyV2EventTolvane", true}, {"journeyV2EventPennacor", true}};
        others[c.flag] = false;
        configure(others);
        EXPECT_FALSE(roadToVegasManager->isFeatureEnabled()) << "only the edition's own flag counts";
    }
    dataManager->setDefaultBundleId("com.vantrel.glimmora");
    EXPECT_EQ(roadToVegasManager->getMinLevel(), 8);
    configure({}, {{"minLevel", 3}});
    EXPECT_EQ(roadToVegasManager->getMinLevel(), 3);
}

TEST_F(RoadToVegasManagerTest, EachServicePostsItsFieldsAndReplacesOrMerges) {
    json merged = {{"tasks", {{"103", {{"status", 2}}}}}};
    // `path` serves both as the reply's key and as the expected request. `replaces` tells whether
    // the reply is a whole state that takes the place of the held one or a partial that is merged
    // into it.
    struct Case {
        const char* path;
        std::function<void(RoadToVegasManager::Callback)> call;
        json fields;
        bool replaces;
    };
    const Case cases[] = {
        {"journey2/startJourney", [](auto cb) { roadToVegasManager->startJourney(cb); }, json::object(), true},
        {"journey2/startTask", [](auto cb) { roadToVegasManager->startTask(103, cb); }, {{"taskId", 103}}, false},
        {"journey2/forceStartTask", [](auto cb) { roadToVegasManager->forceStartTask(103, cb); }, {{"taskId", 103}},
         false},
        {"journey2/cancelTask", [](auto cb) { roadToVegasManager->cancelTask(102, cb); }, {{"taskId", 102}}, false},
        {"journey2/collectTasks", [](auto cb) { roadToVegasManager->collectTasks(1, cb); },
         {{"taskIds", json::array()}}, false},
        {"journey2/collectStarGoal", [](auto cb) { roadToVegasManager->collectStarGoal(3, cb); },
         {{"starGoalId", 3}}, false},
        {"journey2/collectRanking", [](auto cb) { roadToVegasManager->collectRanking(60, "1-3", cb); },
         {{"cluster", "1-3"}, {"goal", 60}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        hold(state());
        notified = 0;
        json whole = state();
        // The held state has 4 stars, so reading 9 afterwards proves that the reply was taken
        // over.
        whole["journey"]["achievedStars"] = 9;
        reply(c.path, ok(c.replaces ? whole : merged));
        bool called = false;
        // The count keeps growing over the loop, so each case waits for one more than it found
        // rather than for a fixed number.
        const auto before = answers();
        c.call([&called] { called = true; });
        ASSERT_TRUE(waitForAnswers(before + 1));
        EXPECT_TRUE(called);
        EXPECT_EQ(notified, 1);
        const json body = bodyOf("/" + std::string(c.path));
        EXPECT_EQ(body["sessionId"], "sess-1");
        for (const auto& [key, value] : c.fields.items()) EXPECT_EQ(body[key], value) << key;
        if (c.replaces) {
            EXPECT_EQ(roadToVegasManager->getOverallStars(), 9);
        } else {
            EXPECT_EQ(held()["tasks"]["103"]["status"], 2);
        }
    }
    // Every case starts from a fresh state, so this sees the result of the last one only;
    // collectRanking has to stay at the end of the table.
    EXPECT_EQ(held()["previous"], false) << "the month-winner reward is taken";

    // A completed task of the stage is collected by its id.
    hold(state());
    (*roadToVegasManager->journeyState)["tasks"]["103"]["status"] = 2;
    // In the table no task of stage 1 was completed, so collectTasks posted an empty list. With
    // 103 at status 2 it must name that id.
    const auto before = answers();
    roadToVegasManager->collectTasks(1);
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Index 1 is the second request to this path; the first was made by the table above.
    EXPECT_EQ(bodyOf("/journey2/collectTasks", 1)["taskIds"], json::array({103}));
}

TEST_F(RoadToVegasManagerTest, AFailureKeepsTheStateAndStillCallsBack) {
    hold(state());
    for (const char* path : {"journey2/startTask", "journey2/index"}) reply(path, {{"status", 500}});
    bool called = false;
    auto before = answers();
    roadToVegasManager->startTask(103, [&called] { called = true; });
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_TRUE(called);
    // The whole state is compared, so not even the status of task 103 may be changed ahead of the
    // server's answer.
    EXPECT_EQ(held(), state());
    EXPECT_EQ(notified, 0);

    called = false;
    before = answers();
    roadToVegasManager->loadJourney([&called] { called = true; });
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Unlike startTask, whose callback also runs on failure, loadJourney calls back only when a
    // state has arrived.
    EXPECT_FALSE(called) << "a failed load calls nothing back";
    EXPECT_EQ(held(), state());

    // A reply without the state changes nothing and calls nothing back either.
    reply("journey2/index", {{"status", 200}});
    before = answers();
    roadToVegasManager->loadJourney([&called] { called = true; });
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_FALSE(called);
    EXPECT_EQ(notified, 0);
}

TEST_F(RoadToVegasManagerTest, RankingRowsComeByRank) {
    // The rows arrive out of order and one rank is text, so sorting has to compare ranks as
    // numbers and not rely on one type.
    const json list = json::array({{{"rank", 3}, {"name", "c"}, {"bonus", 10}, {"score", 99}},
                                   {{"rank", "1"}, {"name", "a"}, {"avatarUrl", "https://127.0.0.1/a.png"}},
                                   {{"rank", 2}, {"name", "b"}, {"score", 50}}});
    reply("journey2/getRanking", ok({{"ranking", {{"list", list}}}}));
    json rows;
    auto before = answers();
    // The callback writes to a local when the answer arrives, so `rows` may be read only after the
    // wait below.
    roadToVegasManager->getRanking("202403", 2, 60, 0, 100, [&rows](const json& r) { rows = r; });
    ASSERT_TRUE(waitForAnswers(before + 1));
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> places;
    for (const auto& row : rows) places.push_back(row["cells"][0]["value"]);
    EXPECT_EQ(places, (std::vector<std::string>{"1", "2", "3"}));
    // The first player has neither bonus nor score, which leaves place and profile.
    EXPECT_EQ(rows[0]["cells"].size(), 2u);
    EXPECT_EQ(rows[0]["cells"][1]["pic"], "https://127.0.0.1/a.png");
    EXPECT_EQ(rows[1]["cells"][2]["type"], "time") << "no bonus: place, profile, time";
    // This row has both a bonus of 10 and a score of 99; the bonus decides the third cell.
    EXPECT_EQ(rows[2]["cells"][2]["type"], "currency");
    const json body = bodyOf("/journey2/getRanking");
    EXPECT_EQ(body["season"], "202403");
    EXPECT_EQ(body["cluster"], 2);
    EXPECT_EQ(body["limit"], 100);

    reply("journey2/getTopPlayer", {{"status", 200}});
    // A value that is not null, so the null check below can only pass if the callback really ran.
    rows = "unset";
    before = answers();
    roadToVegasManager->getTopPlayer(2, 60, 0, 100, [&rows](const json& r) { rows = r; });
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_TRUE(rows.is_null()) << "no journeyData: none";
}

TEST_F(RoadToVegasManagerTest, ARestartWithoutAProductResetsAtOnceThenLoads) {
    configure({{"journeyV2Event", true}}, {{"resetRtvShopId", ""}});
    EXPECT_EQ(roadToVegasManager->getRestartPrice(), "0.00€");
    hold(state());
    reply("journey2/reset", ok(state()));
    reply("journey2/index", ok(state()));
    bool called = false;
    roadToVegasManager->purchaseRtvRestart([&called] { called = true; });
    ASSERT_TRUE(waitForRequests("/journey2/index", 1));
    // A recorded request does not mean its answer has been handled, so the loop runs on until a
    // listener is notified.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return notified > 0; }, 10000));
    EXPECT_TRUE(called);
    EXPECT_EQ(posted(), (std::vector<std::string>{"journey2/reset", "journey2/index"}));
}

TEST_F(RoadToVegasManagerTest, AStoreRestartCancelledPostsNothingAndABookedOneIsNotGivenUp) {
    configure({{"journeyV2Event", true}}, {{"resetRtvShopId", "rtv.restart"}});
    std::vector<std::string> bought;
    // Keeps the store's callback, so the test decides when the purchase ends and how.
    PurchaseCallback done;
    // The link captures locals by reference; TearDown puts a fresh RoadToVegasLinks in place
    // before another test can call it.
    roadToVegasLinks->purchase = [&](const std::string& id, PurchaseCallback onFinished) {
        bought.push_back(id);
        done = std::move(onFinished);
    };
    bool called = false;
    roadToVegasManager->purchaseRtvRestart([&called] { called = true; });
    ASSERT_EQ(bought, std::vector<std::string>{"rtv.restart"});
    done(kPurchaseNotBooked);
    // Moves well past one retry interval, so that a reset wrongly scheduled by the cancelled
    // purchase would show up in posted().
    engine::runtime().advance(RoadToVegasManager::kPaidResetRetryMs * 2);
    EXPECT_TRUE(posted().empty());
    EXPECT_FALSE(called);

    // Booked, and every reset fails: asked again, then reported.
    reply("journey2/reset", {{"status", 500}});
    reply("journey2/index", ok(state()));
    roadToVegasManager->purchaseRtvRestart([&called] { called = true; });
    // An empty optional reports a booked purchase. From here the player has paid, which is why the
    // reset is retried.
    done(std::nullopt);
    // Alerts are recorded across tests, so the check is made against the count before the failure.
    const std::size_t shownBefore = engine::platform::alerts().shown().size();
    for (int attempt = 1; attempt <= RoadToVegasManager::kPaidResetAttempts; ++attempt) {
        ASSERT_TRUE(waitForRequests("/journey2/reset", attempt)) << attempt;
        // The answer has to be handled before time is advanced, because the next retry is only
        // scheduled by the failure. Comparing with the bare attempt number works since the
        // cancelled purchase posted nothing.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return answers() >= static_cast<std::size_t>(attempt); }, 10000));
        if (attempt < RoadToVegasManager::kPaidResetAttempts) {
            EXPECT_FALSE(called);
            engine::runtime().advance(RoadToVegasManager::kPaidResetRetryMs);
        }
    }
    ASSERT_TRUE(engine::runtime().runUntil([&] { return called; }, 10000));
    ASSERT_EQ(engine::platform::alerts().shown().size(), shownBefore + 1);
    EXPECT_EQ(engine::platform::alerts().shown().back().title, kit::S_("connection.server_error"));
    // Equality also rules out a further attempt after the alert.
    EXPECT_EQ(sent("journey2/reset"), static_cast<std::size_t>(RoadToVegasManager::kPaidResetAttempts));
}

TEST_F(RoadToVegasManagerTest, ALogoutEndsTheRetriesOfAChipsRestart) {
    hold(state());
    reply("journey2/buyChipsRestart", ok({{"balance", 100}}));
    reply("journey2/reset", {{"status", 500}});
    bool called = false;
    roadToVegasManager->purchaseRtvRestartByChips([&called] { called = true; });
    ASSERT_TRUE(waitForRequests("/journey2/reset", 1));
    // The chips are already paid at this point, so the callback does not wait for the reset, in
    // contrast to the store restart.
    EXPECT_TRUE(called) << "called back while the reset is on its way";
    EXPECT_EQ(dataManager->getWallet(), 100);
    // Two answers are the purchase and the failed reset. Logging out before the second would end
    // the session with no retry pending, and the test would prove nothing.
    ASSERT_TRUE(engine::runtime().runUntil([] { return answers() >= 2; }, 10000));
    loginSession->end("test");
    engine::runtime().advance(RoadToVegasManager::kPaidResetRetryMs * 3);
    // The condition is never true, so the loop runs for its full time and gives a stray retry the
    // chance to reach the server.
    engine::runtime().runUntil([] { return false; }, 300);
    EXPECT_EQ(sent("journey2/reset"), 1u);
}

TEST_F(RoadToVegasManagerTest, TheEntryOpensTheLockTheSplashOrTheMap) {
    // Below the minimum level: the lock screen, even with the feature off.
    configure({});
    dataManager->setUser({{"level", 2}});
    roadToVegasManager->showRoadToVegas();
    EXPECT_EQ(opened, std::vector<std::string>{std::string(RoadToVegasManager::kLockScreen) + " {}"});

    // At the level without a state: nothing.
    configure({{"journeyV2Event", true}});
    // 8 equals the fallback minimum, so reaching the level is enough to get past the lock.
    dataManager->setUser({{"level", 8}});
    opened.clear();
    roadToVegasManager->showRoadToVegas();
    EXPECT_TRUE(opened.empty());

    // Sets up the general pack and the one with the locale as suffix, each with an asset list of
    // one file, and writes that file so the list is matched on disk.
    for (const std::string& pack : std::vector<std::string>{"roadtovegasv2", "roadtovegasv2" + dataManager->getLocale()}) {
        dataManager->setAssetConfigValue("assetfeature" + pack,
                                         {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, {pack + "/bg.png"});
        ASSERT_TRUE(engine::files().write(pack + "/bg.png", "png", engine::BaseDir::Temporary));
    }
    hold(state());
    roadToVegasManager->setSplashEnabled(false);
    roadToVegasManager->showRoadToVegas(2);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(RoadToVegasManager::kMapOverlay) + R"( {"startView":2})"});
    // Searched for and not compared by position, since other events may be recorded as well.
    EXPECT_NE(std::find(events.begin(), events.end(), "ga:Userflow/journeyV2 opens//0"), events.end());

    opened.clear();
    roadToVegasManager->setSplashEnabled(true);
    roadToVegasManager->showRoadToVegas();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string(RoadToVegasManager::kSplash) + " {}");
    // Without an argument startView is still passed, as null, so the map finds the key in both
    // cases.
    EXPECT_EQ(opened[1], std::string(RoadToVegasManager::kMapOverlay) + R"( {"startView":null})")
        << "the splash's go button opens the map";
}

}  // namespace
