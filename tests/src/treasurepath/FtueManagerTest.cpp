// The treasure path's manager against the test server: the five services
// and their error table, the stage queries, the countdown and its reload
// (also across a logout), the collect's events, pushed progress, the
// listeners and the openings of the screen and its banner.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/support/RecordedLaunch.h"

using nlohmann::json;

namespace {

// The id shapes the title and the goal, while the task's own id is 1 throughout. task(3, 30) gives
// "Spin 30 times", goal 30, progress 30 and current 3; current is not worked out from the goal, so
// tests must not expect the two to agree.
json task(int id, double progress, const std::string& game = "book-of-glimmer") {
    return {{"id", 1}, {"title", "Spin " + std::to_string(id * 10) + " times"}, {"current", progress / 10},
            {"goal", id * 10}, {"progress", progress}, {"game", game}};
}

// Stages 1..n with the given statuses; stage i plays "game-i".
json stages(const std::vector<std::string>& statuses) {
    // Each stage carries numbers made from its id, so a test can tell which stage a value came
    // from: stage 2 has the goal 20, the game "game-2" and a chest of 2000 chips.
    json list = json::array();
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // Stage ids start at 1, one above the position in the list.
        const int id = static_cast<int>(i) + 1;
        list.push_back({{"id", id},
                        {"status", statuses[i]},
                        {"tasks", json::array({task(id, 10.0 * id, "game-" + std::to_string(id))})},
                        {"chest", {{"rewards", json::array({{{"type", "chips"}, {"amount", 1000 * id}}})}}}});
    }
    return list;
}

json path(const std::vector<std::string>& statuses, const json& extra = json::object()) {
    json data = {{"status", "run"}, {"steps", stages(statuses)}};
    // update() merges extra over the defaults, so a caller can add a field such as expireIn or
    // replace status and steps.
    data.update(extra);
    return {{"status", 200}, {"data", data}};
}

// Keeps two records apart: heard holds what the manager told its listener and the callbacks,
// events holds what the app did, such as showing an overlay. Tests clear them before the step they
// examine, since load() itself adds "updateData" and "cb" to heard.
class FtueManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Both names need an overlay: tests show the first one through uiManager, and a purchase
        // that fails for lack of credit is expected to show the second.
        addPlainOverlay(FtueManager::kOverlay);
        addPlainOverlay("src.view.joker.bailout");
        // An event without data is noted by its name alone, one with data as the name and its
        // JSON, for example "updatePath 5".
        listener_ = ftueManager->addListenerCallback([this](const std::string& name, const json& data) {
            heard.push_back(data.is_null() ? name : name + " " + data.dump());
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to leave the manager before the fixture is
        // gone.
        ftueManager->removeListenerCallback(listener_);
        ServiceTest::TearDown();
    }
    // Counts the requests the server has had so far for the service; tests compare it with an
    // earlier count.
    static std::size_t sent(const std::string& service) { return server().requests("/" + service).size(); }
    // Calls the service and runs until its answer was handled.
    void call(void (FtueManager::*service)(FtueManager::Callback), const std::string& path) {
        // The count is taken before the call, so an answer cannot slip in unnoticed. It also
        // covers failed answers, for which the callback does not run. A failed ASSERT here leaves
        // this helper but not the calling test.
        const auto handled = answers();
        (*ftueManager.*service)([this] { heard.push_back("cb"); });
        ASSERT_TRUE(waitForAnswers(handled + 1)) << path;
    }
    // Sets the server's next answer and brings it in through the normal reload, so the state is
    // built by the manager's own parsing.
    void load(const json& body) {
        reply(FtueManager::kGetService, body);
        call(&FtueManager::serverGetData, FtueManager::kGetService);
    }
    // Matches whole entries, so an overlay event must be given with the overlay's name.
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }

    // Kept in order of arrival; "cb" marks the caller's callback, which shows whether it ran
    // before or after the listener events.
    std::vector<std::string> heard;
    engine::Handle listener_{};
};

TEST_F(FtueManagerTest, RepliesAreAppliedWithTheirDefaults) {
    EXPECT_EQ(ftueManager->getEventState(), "") << "nothing before the first reply";
    // The default scenario: five stages, meta and prices.
    call(&FtueManager::serverGetData, FtueManager::kGetService);
    // The listener hears of the new data first and the caller's callback runs last, so a callback
    // can rely on the updated state.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "cb"}));
    EXPECT_TRUE(ftueManager->isEventUnlocked());
    EXPECT_EQ(ftueManager->getMaxStages(), 5u);
    ASSERT_TRUE(ftueManager->getEventMeta());
    EXPECT_EQ(ftueManager->getEventMeta()->rewardChipsPlus, 500000);
    EXPECT_EQ(ftueManager->getUnlockCost(), 20);
    EXPECT_EQ(ftueManager->getUnlockPlusCost(), 50);
    EXPECT_EQ(ftueManager->getExtendCost(), 30);
    EXPECT_EQ(ftueManager->getExpireIn(), 3600);
    EXPECT_EQ(ftueManager->getRunningGameSlug(), "book-of-glimmer");
    EXPECT_EQ(ftueManager->getCurrentTask().goal, 25);

    // Without data and prices everything stays, and "updateData" is still sent.
    heard.clear();
    load({{"status", 200}});
    // Five stages and the price of 20 are left from the first answer: a missing block leaves its
    // part of the state untouched.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "cb"}));
    EXPECT_EQ(ftueManager->getMaxStages(), 5u);
    EXPECT_EQ(ftueManager->getUnlockCost(), 20);

    // Data without status, steps or meta: "locked", no stages, the plain unlock.
    load({{"status", 200}, {"data", json::object()}, {"prices", {{"reset", 7}}}});
    EXPECT_EQ(ftueManager->getEventState(), "locked");
    EXPECT_EQ(ftueManager->getMaxStages(), 0u);
    EXPECT_FALSE(ftueManager->getEventMeta());
    // A prices block replaces the old prices as a whole. This one holds reset alone, so the unlock
    // cost falls from 20 to 0 and the extend cost, read from reset, becomes 7.
    EXPECT_EQ(ftueManager->getUnlockCost(), 0);
    EXPECT_EQ(ftueManager->getExtendCost(), 7);

    // Wrong types read as their defaults; a stage that is no object is left out.
    load({{"status", 200}, {"data", {{"status", 5}, {"steps", json::array({"x", {{"id", 1}, {"status", "run"}}})},
                                      {"meta", {{"rewardChipsFree", "many"}}}}}});
    // The status 5 is a number, not text, so it reads as "locked". Of the two steps the text "x"
    // is dropped, which leaves one stage.
    EXPECT_EQ(ftueManager->getEventState(), "locked");
    EXPECT_EQ(ftueManager->getMaxStages(), 1u);
    // The meta block is there, so the pointer is set; only its unreadable number falls back to 0.
    EXPECT_EQ(ftueManager->getEventMeta()->rewardChipsFree, 0);
    EXPECT_EQ(ftueManager->getCurrentTask().title, "") << "a stage without tasks gives the defaults";
}

// Every teaser and screen asks for the path on its own: the asks made while
// one is on its way share its answer, and the next ask after it goes out.
TEST_F(FtueManagerTest, AsksWhileAReloadIsOnItsWayShareItsAnswer) {
    const auto before = sent(FtueManager::kGetService);
    const auto handled = answers();
    // The three asks go out without the loop running between them, so the first is still open when
    // the others come.
    for (int i = 0; i < 3; ++i) ftueManager->serverGetData([this] { heard.push_back("cb"); });
    ASSERT_TRUE(waitForAnswers(handled + 1));
    EXPECT_EQ(sent(FtueManager::kGetService), before + 1);
    // One answer gives one "updateData", then the three callbacks. A second "updateData" here
    // would mean that the answer was applied twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "cb", "cb", "cb"}));
    call(&FtueManager::serverGetData, FtueManager::kGetService);
    // Once the shared answer is handled the manager must send again; otherwise later asks would
    // get no fresh data.
    EXPECT_EQ(sent(FtueManager::kGetService), before + 2);
}

TEST_F(FtueManagerTest, StageQueries) {
    // The expected running stage id, map position and chest id for a list of stage statuses.
    struct Case {
        std::vector<std::string> statuses;
        std::int64_t running, progress, chest;
    };
    // In these rows the running stage is the last one that is not on hold, or 0. The map has two
    // positions per stage: 2 * id - 1 while it runs and 2 * id once completed, so stage 3 gives 5
    // or 6; with no stage started it is 1. The chest is the first completed stage still to be
    // collected, or -1.
    const Case cases[] = {
        {{"hold", "hold", "hold"}, 0, 1, -1},
        {{"run", "hold", "hold"}, 1, 1, -1},
        {{"completed", "hold", "hold"}, 1, 2, 1},
        {{"collected", "collected", "run", "hold", "hold"}, 3, 5, -1},
        {{"collected", "completed", "completed", "hold"}, 3, 6, 2},
        {{"collected", "collected", "collected", "collected", "completed"}, 5, 10, 5},
    };
    for (const auto& c : cases) {
        load(path(c.statuses));
        const std::string label = json(c.statuses).dump();
        EXPECT_EQ(ftueManager->getRunningStageId(), c.running) << label;
        EXPECT_EQ(ftueManager->getMapProgress(), c.progress) << label;
        EXPECT_EQ(ftueManager->getAvailableChestId(), c.chest) << label;
        // Without a running stage the id is 0 and the slug is empty.
        EXPECT_EQ(ftueManager->getRunningGameSlug(), c.running ? "game-" + std::to_string(c.running) : "") << label;
    }
    // The last row is still loaded here, five stages with the fifth completed.
    EXPECT_EQ(ftueManager->getStageStatusById(5), "completed");
    EXPECT_EQ(ftueManager->getRewardsById(2), json::parse(R"([{"type":"chips","amount":2000}])"));
    // Ids no stage has never fail.
    for (std::int64_t id : {0, 6, -1}) {
        EXPECT_TRUE(ftueManager->getStageById(id).is_null());
        EXPECT_TRUE(ftueManager->getChestById(id).is_null());
        EXPECT_EQ(ftueManager->getRewardsById(id), json::array());
        EXPECT_EQ(ftueManager->getGameSlugByStageId(id), "");
        EXPECT_EQ(ftueManager->getStageStatusById(id), "hold");
    }
    // Stage locks: only a running stage above the stored id.
    load(path({"collected", "run", "hold"}));
    EXPECT_FALSE(ftueManager->isUnblockedStage(2)) << "no unlock on this device";
    ftueManager->setUnblockedStage(-1);
    // With -1 stored, any stage id is above it, so the running stage 2 is unblocked; stage 3 is
    // above it as well but on hold. Storing 2 blocks stage 2 again, because the comparison is
    // strict.
    EXPECT_TRUE(ftueManager->isUnblockedStage(2));
    EXPECT_FALSE(ftueManager->isUnblockedStage(3));
    ftueManager->setUnblockedStage(2);
    EXPECT_FALSE(ftueManager->isUnblockedStage(2));
}

TEST_F(FtueManagerTest, UnlockResetAndTheJokerBailOut) {
    // Stores 4 first, so the -1 found afterwards must have been written by the successful unlock.
    ftueManager->setUnblockedStage(4);
    call(&FtueManager::serverUnlockEvent, FtueManager::kUnlockService);
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "showStageRays", "cb"}));
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kUnblockSetting), -1);
    heard.clear();
    ftueManager->setUnblockedStage(4);
    call(&FtueManager::serverUnlockPlusEvent, FtueManager::kUnlockPlusService);
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "showStageRays", "cb"}));
    EXPECT_EQ(dataManager->getLocalConfigValue(FtueManager::kUnblockSetting), -1);
    heard.clear();
    call(&FtueManager::serverResetEvent, FtueManager::kResetService);
    // A reset applies its data like an unlock does but sends no "showStageRays".
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "cb"}));

    // One failing answer, and whether it should close the screen and offer the joker bail-out
    // instead.
    struct Error {
        const char* name;
        json step;
        bool bailOut;
    };
    // The credit error is recognised both with its message and by the bare code 412. Another code,
    // or an answer without a body, must not lead to the bail-out.
    const Error errors[] = {
        {"not enough credit", {{"body", {{"errors", json::array({{{"code", 3}, {"message", "Not enough credit."}}})}}}, {"status", 400}}, true},
        {"code 412", {{"body", {{"errors", json::array({{{"code", 412}}})}}}, {"status", 400}}, true},
        {"another error", {{"body", {{"errors", json::array({{{"code", 5}, {"message", "No."}}})}}}, {"status", 400}}, false},
        {"no body", {{"http", 500}, {"empty", true}}, false},
    };
    const std::pair<void (FtueManager::*)(FtueManager::Callback), const char*> services[] = {
        {&FtueManager::serverUnlockEvent, FtueManager::kUnlockService},
        {&FtueManager::serverUnlockPlusEvent, FtueManager::kUnlockPlusService},
        {&FtueManager::serverResetEvent, FtueManager::kResetService}};
    // The three paid services are run through the same four errors, twelve rounds in all, since
    // they are expected to treat them alike.
    for (const auto& [service, name] : services) {
        for (const auto& e : errors) {
            // The screen has to be open for the bail-out to have something to close. events is
            // cleared after this, so that opening is not counted.
            uiManager->showOverlay(FtueManager::kOverlay);
            events.clear();
            heard.clear();
            reply(name, steps({e.step}));
            call(service, name);
            const std::string label = std::string(name) + " " + e.name;
            EXPECT_EQ(heard, std::vector<std::string>{}) << label << ": no callback, nothing applied";
            EXPECT_EQ(count("ui.hideOverlay " + std::string(FtueManager::kOverlay)), e.bailOut ? 1 : 0) << label;
            EXPECT_EQ(count("ui.showOverlay src.view.joker.bailout"), e.bailOut ? 1 : 0) << label;
            // Closes whichever overlay the round left open, the screen or the bail-out, before the
            // next round.
            uiManager->hideOverlay();
        }
    }
    // The five stages come from the successful answers at the start of the test.
    EXPECT_EQ(ftueManager->getMaxStages(), 5u) << "no failure changed the state";

    // A failed reload is only logged: no callback, the state stays.
    heard.clear();
    reply(FtueManager::kGetService, steps({{{"http", 500}, {"empty", true}}}));
    call(&FtueManager::serverGetData, FtueManager::kGetService);
    // Unlike the failed purchases above, the reload gets no bail-out check here; what counts is
    // that heard stays empty and the event stays unlocked.
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_TRUE(ftueManager->isEventUnlocked());
}

TEST_F(FtueManagerTest, CountdownAndItsReload) {
    auto& rt = engine::runtime();
    // expireIn 5: 5, then 4, then 0; the reload 250 ms after.
    load(path({"run"}, {{"expireIn", 5}}));
    EXPECT_EQ(ftueManager->getExpireIn(), 5);
    rt.advance(1000);
    EXPECT_EQ(ftueManager->getExpireIn(), 4);
    // The answer for the coming reload is set before the countdown ends, so the automatic request
    // receives "locked".
    reply(FtueManager::kGetService, {{"status", 200}, {"data", {{"status", "locked"}}}});
    const auto before = sent(FtueManager::kGetService);
    rt.advance(4000);
    EXPECT_EQ(ftueManager->getExpireIn(), 0);
    rt.advance(200);
    // 200 ms after reaching 0 the reload is still waiting; the further 60 ms below carry the clock
    // past the 250 ms mark.
    EXPECT_EQ(sent(FtueManager::kGetService), before);
    heard.clear();
    rt.advance(60);
    ASSERT_TRUE(waitForRequests(FtueManager::kGetService, before + 1));
    // "hideFtueOverlay" follows "updateData", so waiting for it as the last entry makes sure both
    // were heard.
    ASSERT_TRUE(rt.runUntil([&] { return !heard.empty() && heard.back() == "hideFtueOverlay"; }, 3000));
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "hideFtueOverlay"})) << "a reload answering locked";

    // expireIn 0 again and again: a reload every 1250 ms.
    reply(FtueManager::kGetService, path({"run"}, {{"expireIn", 0}}));
    load(path({"run"}, {{"expireIn", 0}}));
    // Read after load(), so that its own request is already counted.
    const auto zero = sent(FtueManager::kGetService);
    for (int round = 1; round <= 2; ++round) {
        // One tick of 1000 ms and the wait of 250 ms make 1250, so 1240 must send nothing and the
        // next 10 must send the request.
        rt.advance(1240);
        EXPECT_EQ(sent(FtueManager::kGetService), zero + round - 1) << round;
        const auto handled = answers();
        rt.advance(10);
        // The answer carries expireIn 0 again and starts the next cycle, so it has to be handled
        // before the clock moves on.
        ASSERT_TRUE(waitForAnswers(handled + 1)) << round;
        EXPECT_EQ(sent(FtueManager::kGetService), zero + round) << round;
    }

    // A reply without expireIn leaves a running countdown alone.
    load(path({"run"}, {{"expireIn", 10}}));
    rt.advance(3000);
    load(path({"run"}));
    // 10 less three seconds is 7, although the answer in between named no time. The further second
    // gives 6, which shows that one countdown is still running, neither stopped nor doubled.
    EXPECT_EQ(ftueManager->getExpireIn(), 7);
    rt.advance(1000);
    EXPECT_EQ(ftueManager->getExpireIn(), 6);
}

TEST_F(FtueManagerTest, NoTickOrReloadAfterALogout) {
    auto& rt = engine::runtime();
    load(path({"run"}, {{"expireIn", 5}}));
    rt.advance(3000);
    EXPECT_EQ(ftueManager->getExpireIn(), 2);
    const auto before = sent(FtueManager::kGetService);
    loginSession->end("logout");
    ftueManager->reset();
    EXPECT_EQ(ftueManager->getEventState(), "");
    EXPECT_EQ(ftueManager->getMaxStages(), 0u);
    EXPECT_EQ(ftueManager->getExpireIn(), 0);
    // Two seconds were left and the reload would follow 250 ms later, so five seconds would bring
    // out any timer that outlived the logout.
    rt.advance(5000);
    // The condition is never true, so this runs for the full 300 ms and gives a stray request time
    // to reach the server.
    rt.runUntil([] { return false; }, 300);
    EXPECT_EQ(sent(FtueManager::kGetService), before) << "the last player's path is not reloaded";

    // An answer that arrives after the logout is not applied.
    load(path({"run"}));
    ftueManager->serverGetData();
    loginSession->end("logout");
    // Two more than before: one request from load() and one from the ask that was still open when
    // the session ended.
    ASSERT_TRUE(waitForRequests(FtueManager::kGetService, before + 2));
    rt.runUntil([] { return false; }, 300);
    ftueManager->reset();
    EXPECT_EQ(ftueManager->getMaxStages(), 0u);

    // Behind the fallback login (logged out) nothing is asked for at all.
    connectionManager->setLoginStatus(false);
    bool failed = false;
    ftueManager->serverGetData();
    // The second argument is the failure callback. It must run even though no request is sent, or
    // a caller that waits for an outcome would wait for good.
    ftueManager->serverUnlockEvent({}, [&failed] { failed = true; });
    rt.runUntil([] { return false; }, 300);
    EXPECT_EQ(sent(FtueManager::kGetService), before + 2);
    EXPECT_TRUE(failed) << "a waiting caller hears of it";
    // Puts the login status back before the fixture is taken down.
    connectionManager->setLoginStatus(true);
}

TEST_F(FtueManagerTest, CollectOfTheLastStageAndOfAnother) {
    load(path({"collected", "collected", "collected", "collected", "completed"}));
    heard.clear();
    events.clear();
    reply(FtueManager::kCollectService, path({"collected", "collected", "collected", "collected", "collected"}));
    call(&FtueManager::serverCollectRewards, FtueManager::kCollectService);
    // With the fifth and last chest collected there is no next stage, so the finish is shown and
    // neither the path nor the camera moves.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "showStageFinish", "cb"}));
    EXPECT_EQ(count("heartbeat"), 1);

    load(path({"completed", "hold", "hold", "hold", "hold"}));
    load(path({"collected", "completed", "hold", "hold", "hold"}));
    heard.clear();
    events.clear();
    reply(FtueManager::kCollectService, path({"collected", "collected", "run", "hold", "hold"}));
    call(&FtueManager::serverCollectRewards, FtueManager::kCollectService);
    // Stage 3 now runs, which is map position 2 * 3 - 1 = 5. The path is updated before the camera
    // moves, the rays follow, and the callback comes last.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateData", "updatePath 5", "camNextMove", "showStageRays", "cb"}));
    EXPECT_EQ(count("heartbeat"), 1);

    // A failed collect only logs.
    heard.clear();
    reply(FtueManager::kCollectService, steps({{{"http", 500}, {"empty", true}}}));
    call(&FtueManager::serverCollectRewards, FtueManager::kCollectService);
    // The callback stays silent too, so a caller cannot take a failed collect for a finished one.
    EXPECT_EQ(heard, std::vector<std::string>{});
}

TEST_F(FtueManagerTest, PushedProgressMovesOnlyItsStage) {
    load(path({"collected", "run", "hold"}));
    heard.clear();
    // Beyond the list, and before the list: nothing.
    ftueManager->updateTaskProgress({{"stepId", 4}, {"progress", 50}, {"current", 5}});
    ftueManager->updateTaskProgress({{"stepId", 0}, {"progress", 50}, {"current", 5}});
    // With three stages the ids 4 and 0 are just outside the list, and such pushes must not send
    // an event either.
    EXPECT_EQ(heard, std::vector<std::string>{});
    // Without stepId: the running stage.
    ftueManager->updateTaskProgress({{"progress", 60}, {"current", 12}});
    EXPECT_EQ(ftueManager->getCurrentTask().progress, 60);
    EXPECT_EQ(ftueManager->getCurrentTask().current, 12);
    // A stage that does not run: only its own task's current and progress.
    ftueManager->updateTaskProgress({{"stepId", 3}, {"progress", 70}, {"current", 21}});
    const auto& moved = ftueManager->getStageById(3)["tasks"][0];
    // The push replaces two fields of the stored task. Title, game and goal are still those that
    // task(3, 30) gave it, so the push must not replace the task as a whole.
    EXPECT_EQ(moved["progress"], 70);
    EXPECT_EQ(moved["current"], 21);
    EXPECT_EQ(moved["title"], "Spin 30 times");
    EXPECT_EQ(moved["game"], "game-3");
    EXPECT_EQ(moved["goal"], 30);
    EXPECT_EQ(ftueManager->getCurrentTask().progress, 60) << "the running stage stays";
    EXPECT_EQ(ftueManager->getStageStatusById(3), "hold") << "no status changes";
    // Four pushes, two events: the two with ids outside the list were dropped without one.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateTaskProgress", "updateTaskProgress"}));
}

TEST_F(FtueManagerTest, ListenersAndViewTriggers) {
    // Order, protection, duplicates and removal.
    std::vector<std::string> order;
    // These listeners take the event name alone, while the fixture's takes the data as well; the
    // manager accepts both forms.
    auto first = ftueManager->addListenerCallback([&](const std::string&) { order.push_back("first"); });
    // Stands between two others on purpose: its exception must not keep the later listeners from
    // being called.
    auto thrower = ftueManager->addListenerCallback([](const std::string&) { throw std::runtime_error("view gone"); });
    auto last = ftueManager->addListenerCallback([&](const std::string&) { order.push_back("last"); });
    auto again = ftueManager->addListenerCallback([&](const std::string&) { order.push_back("last"); });
    ftueManager->updateListenerCallBack("updateData");
    // "last" appears twice because two listeners that do the same are both kept and called, in the
    // order they were added.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "last"}));
    // The callbacks hold references to the local order, so they are removed before the rest of the
    // test sends more events.
    for (auto h : {first, thrower, last, again}) ftueManager->removeListenerCallback(h);

    // An event state and the events that the full round of calls below should send in it.
    struct Trigger {
        const char* status;
        std::vector<std::string> sent;
    };
    const Trigger triggers[] = {
        {"locked", {"showUnlock", "showStageFinish", "hideAllLayers", "updatePath 1"}},
        {"run", {"showTaskReward 2", "showStageComplete", "showChestReward 4", "showStageFinish", "hideAllLayers",
                 "updatePath 1"}},
        {"resettable", {"showExtend", "showStageFinish", "hideAllLayers", "updatePath 1"}},
        {"collectable", {"showChestReward 4", "showStageFinish", "hideAllLayers", "updatePath 1"}},
    };
    for (const auto& t : triggers) {
        // Sets the state directly, without an answer from the server, so no stages are loaded and
        // updatePath() falls back to position 1.
        ftueManager->eventState = t.status;
        heard.clear();
        // The same eight calls are made in each state, and those that do not fit it stay silent.
        // showExtendOverlay(), for example, sends its event only under "resettable", and chest
        // rewards need "run" or "collectable".
        ftueManager->showTaskOverlay(2);
        ftueManager->showStageCompleteOverlay();
        ftueManager->showChestRewards(4);
        ftueManager->showUnlockOverlay();
        ftueManager->showExtendOverlay();
        ftueManager->showFinishOverlay();
        ftueManager->hideAllLayers();
        ftueManager->updatePath();
        EXPECT_EQ(heard, t.sent) << t.status;
    }
    heard.clear();
    // A position given by the caller is passed on as it is, in place of the map progress.
    ftueManager->updatePath(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"updatePath 7"}));
}

TEST_F(FtueManagerTest, TheScreenOpensAfterItsReload) {
    // The pack "ftue" counts as unpacked.
    dataManager->setAssetConfigValue("assetfeatureftue", {{"featureName", "ftue"}, {"assetScale", ""},
                                                          {"fileName", "ftue.zip"}});
    // The list names the pack's files, and the one file it names is written below, so the record
    // and the disk agree that the pack is there.
    dataManager->setAssetConfigValue("assetfeatureassetlistftue", json::array({"ftue/bg.png"}));
    ASSERT_TRUE(engine::files().write("ftue/bg.png", "png", engine::BaseDir::Temporary));
    // A failed reload opens nothing.
    reply(FtueManager::kGetService, steps({{{"http", 500}, {"empty", true}}}));
    ftueManager->showMainOverlay(true);
    // The reload did go out, so the missing overlay below comes from its failure and not from an
    // ask that was never made.
    ASSERT_TRUE(waitForRequests(FtueManager::kGetService, 1));
    engine::runtime().runUntil([] { return false; }, 300);
    EXPECT_EQ(count("ui.showOverlay " + std::string(FtueManager::kOverlay)), 0);

    reply(FtueManager::kGetService, path({"run"}));
    ftueManager->showMainOverlay(true);
    // Opening has to wait for the reload's answer, so the loop runs until the overlay is the
    // current one.
    ASSERT_TRUE(engine::runtime().runUntil(
        [] { return uiManager->getCurrentOverlayName() == std::optional<std::string>(FtueManager::kOverlay); },
        15000));
    EXPECT_TRUE(ftueManager->isEventUnlocked());
    // While the screen shows, no banner is made.
    ftueManager->showStageCompleteNotification();
    // The manager's list of calls ends with the request for the banner, with no later call
    // recorded after it.
    EXPECT_EQ(ftueManager->calls.back(), "showStageCompleteNotification");
}

TEST_F(FtueManagerTest, TheBannerIsForcedAndLockedUnlessTheScreenShowsOrWaits) {
    dataManager->setAssetConfigValue("assetfeatureftue", {{"featureName", "ftue"}, {"assetScale", ""},
                                                          {"fileName", "ftue.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistftue", json::array({"ftue/bg.png"}));
    ASSERT_TRUE(engine::files().write("ftue/bg.png", "png", engine::BaseDir::Temporary));
    // shown and locks are filled in step, so one index refers to the same banner in both.
    std::vector<notificationDataVO> shown;
    std::vector<bool> locks;
    // Takes each forced banner in place of the queue and keeps its record and its lock flag.
    bannerQueueLink->forced = [&](notificationDataVO record, bool lockInView) {
        shown.push_back(std::move(record));
        locks.push_back(lockInView);
    };
    ftueManager->showStageCompleteNotification();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !shown.empty(); }, 3000));
    EXPECT_EQ(shown[0].p_notificationPath, FtueManager::kNotificationView);
    EXPECT_EQ(locks, std::vector<bool>{true});
    // Its tap opens the screen with a reload.
    ASSERT_TRUE(shown[0].p_callback);
    // Runs the tap as the banner would, with the record's own data. The recorded argument "true"
    // is the flag that asks for a reload before the screen opens.
    shown[0].p_callback(shown[0].p_notificationData);
    EXPECT_EQ(ftueManager->calls.back(), "showMainOverlay \"true\"");

    // Waiting in the overlay queue behind another screen: no banner either.
    addPlainOverlay("test.other");
    uiManager->showOverlay("test.other");
    // "test.other" is already showing, so the screen is queued behind it instead of opening.
    uiManager->showOverlayOrQueue(FtueManager::kOverlay);
    ftueManager->showStageCompleteNotification();
    engine::runtime().runUntil([] { return false; }, 300);
    // The count is still the one from the first banner, after 300 ms in which a second could have
    // arrived.
    EXPECT_EQ(shown.size(), 1u);
    // The hook refers to the local vectors, so it is emptied before they go out of scope.
    bannerQueueLink->forced = {};
}

TEST_F(FtueManagerTest, TheTaskSlotStartsFromTheLobbyOrReturnsToTheOpenGame) {
    RecordedLaunch launch;
    // Launches go to the recorder, which notes the slugs and starts no game.
    gameManager->linkLaunch(&launch);
    load(path({"run"}));  // stage 1 plays "game-1"
    ftueManager->startSlot("game-1");
    EXPECT_EQ(launch.starts, std::vector<std::string>{"game-1"}) << "from the lobby it always starts";

    // An empty scene under the web view's name is enough for uiManager to treat a game as open.
    engine::scenes().registry().add(kGameWebViewScene, [] { return std::make_unique<engine::Scene>(); });
    engine::scenes().gotoScene(kGameWebViewScene);
    // Lets the scene change finish; the check below depends on it.
    engine::runtime().advance(100);
    ASSERT_TRUE(uiManager->isGameWebViewOnTop());
    uiManager->showOverlay(FtueManager::kOverlay);
    events.clear();
    // startSlot() goes by the slug started last to tell whether the open game is the task's own.
    gameManager->setLastStartedSlug("game-1");
    ftueManager->startSlot("game-1");
    EXPECT_EQ(launch.starts.size(), 1u) << "inside the task's game nothing starts";
    EXPECT_EQ(count("ui.hideOverlay " + std::string(FtueManager::kOverlay)), 1) << "the screen closes";
    gameManager->setLastStartedSlug("game-9");
    ftueManager->startSlot("game-1");
    // The second entry is the replacement: with "game-9" open, the task's game is launched again
    // rather than returned to.
    EXPECT_EQ(launch.starts, (std::vector<std::string>{"game-1", "game-1"})) << "another game is replaced";
    // The recorder is a local object, so the link is cut before it is destroyed.
    gameManager->linkLaunch(nullptr);
}

}  // namespace
