// The daily challenges against the test server: loading and the screen a
// player's ask opens, the guard against quick taps, the push, the end
// warning, the reward table and the logout.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Without the leading slash, as setReply and waitForRequests take it; asks() adds the slash to
// look through the server's request list.
constexpr const char* kGet = "daily/get";

// Builds a reply with two fixed challenges. The outer status 200 belongs to the reply, the inner
// one to the compilation, and it is the inner one that chooses the screen. The end is in seconds
// on the server's clock. The id is a json value so that a test can pass another one; the default
// 501 matters to the test of new ids.
json compilation(const json& status, std::int64_t end, const json& id = 501, int completed = 1) {
    return {{"status", 200},
            {"challenges",
             {{"challenges", json::array({{{"id", 1}, {"title", "Spin"}, {"game", "book-of-glimmer"}, {"progress", 0.5},
                                           {"status", 0}},
                                          {{"id", 2}, {"title", "Win"}, {"game", ""}, {"progress", 1}, {"status", 1}}})},
              {"compilation", {{"id", id}, {"status", status}, {"end", end}, {"challengesCompleted", completed}}}}}};
}

// Drives the global manager with replies set on the test server and notes what the banners do in
// the events list, beside the overlay entries found there. The manager and its links outlive each
// test, so whatever SetUp hooks in, TearDown has to take out again.
class DailyChallengesTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Plain screens under the real names, so an overlay can open and be recorded without its
        // own view being built.
        for (const char* path : {DailyChallengesManager::kOverlay, DailyChallengesManager::kOverlayV2,
                                 DailyChallengesManager::kRewardSlot, "other.overlay"}) {
            addPlainOverlay(path);
        }
        // The tests count from here: an end of 200000 is 100000 s away, which is far from over.
        dataManager->setServerTime(100000);
        // The banners are replaced by notes in the events list, where saw() can look for the exact
        // text such as "wait 200000".
        dailyChallengesManager->bannerLinks.waitNext = [this](std::int64_t end) {
            events.push_back("wait " + std::to_string(end));
        };
        dailyChallengesManager->bannerLinks.success = [this](int n) { events.push_back("success " + std::to_string(n)); };
        // Past the guard's first second.
        engine::runtime().advance(1000);
    }
    // The links capture this fixture, so they are emptied before it is destroyed; otherwise a
    // later call of the manager would run into a dead object. The reset comes first and drops the
    // compilation the test has loaded.
    void TearDown() override {
        dailyChallengesManager->reset();
        dailyChallengesManager->bannerLinks = {};
        ServiceTest::TearDown();
    }

    static void features(const json& on) { dataManager->setConfig({{"config", {{"featureEnabled", on}}}}); }
    static std::size_t asks() { return server().requests("/" + std::string(kGet)).size(); }
    // One opening answered by `reply`; the loop runs until it is handled.
    void open(const json& reply) {
        // The reply must stand on the server before the ask goes out.
        reply_(reply);
        // Waiting for one answer more than before, and not for a fixed number, lets a test open
        // any number of times. An ask swallowed by the guard would bring no answer and fail here.
        const auto before = answers();
        dailyChallengesManager->showChallenges();
        ASSERT_TRUE(waitForAnswers(before + 1));
    }
    static void reply_(const json& reply) { server().setReply(kGet, reply); }
    // Compares the whole entry, unlike count(), which looks only at the beginning.
    bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    int count(const std::string& prefix) const {
        // Searching backwards from position 0 can match only at the start of the entry, so this is
        // a test for the prefix.
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    // Registers an empty scene under the given name and goes there, since the manager decides by
    // the name of the current scene. The 100 ms let the change of scene finish.
    static void inScene(const char* name) {
        engine::scenes().registry().add(name, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(name);
        engine::runtime().advance(100);
    }
};

TEST_F(DailyChallengesTest, TheStatusChoosesTheScreenAndTheLayoutFollowsFlagEditionAndGroup) {
    struct Case {
        int status;
        bool v2;
        const char* bundle;
        const char* group;
        const char* opens;  // null: the wait banner
    };
    // Status 7 is treated like 0. The flag alone brings the second layout, and the group
    // "old-layout" takes it back only for the first bundle id; the other two ignore the group.
    // Status 1 opens the reward slot, and status 2 opens no screen but raises the wait banner with
    // the compilation's end.
    const Case cases[] = {
        {0, false, "com.vantrel.glimmora", nullptr, DailyChallengesManager::kOverlay},
        {7, false, "com.vantrel.glimmora", nullptr, DailyChallengesManager::kOverlay},
        {0, true, "com.vantrel.glimmora", nullptr, DailyChallengesManager::kOverlayV2},
        {0, true, "com.vantrel.glimmora", "old-layout", DailyChallengesManager::kOverlay},
        {0, true, "com.vantrel.pennacor", "old-layout", DailyChallengesManager::kOverlayV2},
        {0, true, "com.vantrel.zentrix", "old-layout", DailyChallengesManager::kOverlayV2},
        {1, false, "com.vantrel.glimmora", nullptr, DailyChallengesManager::kRewardSlot},
        {2, false, "com.vantrel.glimmora", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.v2 ? " v2 " : " ") + c.bundle + (c.group ? c.group : ""));
        features({{"dailyChallengesV2", c.v2}});
        dataManager->setDefaultBundleId(c.bundle);
        // A case without a group writes an empty set, so that the group of the case before doesn't
        // carry over.
        splitTestManager->setTests(c.group ? json{{"mobile-daily-challenges-layout", c.group}} : json::object());
        // Entries of the case before would otherwise satisfy saw().
        events.clear();
        open(compilation(c.status, 200000));
        if (c.opens) {
            EXPECT_TRUE(saw(std::string("ui.showOverlay ") + c.opens));
        } else {
            EXPECT_TRUE(saw("wait 200000"));
        }
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
        uiManager->hideOverlay();
        // More than the guard's second, or the next case's ask would be dropped as a quick tap.
        engine::runtime().advance(2000);
    }
    EXPECT_EQ(dailyChallengesManager->statusValue(), 2) << "held as collected after the reward slot's opening";
}

TEST_F(DailyChallengesTest, QuickAsksStartOneLoadAndAFailureOpensNothing) {
    reply_(compilation(0, 200000));
    // Of these four asks the second comes at once and the third after 999 ms, both inside the
    // guard. The fourth follows the third by 1001 ms, so it gets through even when the time is
    // counted from the last ask that was dropped.
    dailyChallengesManager->showChallenges();
    dailyChallengesManager->showChallenges();
    engine::runtime().advance(999);
    dailyChallengesManager->showChallenges();
    ASSERT_TRUE(waitForRequests(kGet, 1));
    engine::runtime().advance(1001);
    dailyChallengesManager->showChallenges();
    ASSERT_TRUE(waitForRequests(kGet, 2));
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(asks(), 2u);

    // The second opening stands in the queue behind the first.
    uiManager->deleteFromQueue(DailyChallengesManager::kOverlay);
    uiManager->hideOverlay();
    events.clear();
    // Takes the clock past the guard, so that the failing load is really sent.
    engine::runtime().advance(2000);
    open({{"status", 500}});
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(count("ui.showOverlay"), 0);
    EXPECT_EQ(dailyChallengesManager->getEndTime(), 200000) << "a failure keeps the held compilation";
}

TEST_F(DailyChallengesTest, AnOpenRewardWaitsForAFreeScreenAndLeavesARunningSlotFirst) {
    // Behind another overlay: nothing opens, the status is held as collected.
    uiManager->showOverlay("other.overlay");
    open(compilation(1, 200000));
    EXPECT_FALSE(saw(std::string("ui.showOverlay ") + DailyChallengesManager::kRewardSlot));
    // The status turns to 2 even though the slot couldn't open, so it is no proof that the player
    // has seen the reward.
    EXPECT_EQ(dailyChallengesManager->statusValue(), 2);
    uiManager->hideOverlay();

    // From a running slot: back to the lobby, the slot 600 ms later.
    inScene(kGameWebViewScene);
    engine::runtime().advance(2000);
    open(compilation(1, 200000));
    // The last millisecond before the delay ends, then the one that ends it, pin the wait to
    // exactly 600 ms.
    engine::runtime().advance(599);
    EXPECT_FALSE(saw(std::string("ui.showOverlay ") + DailyChallengesManager::kRewardSlot));
    engine::runtime().advance(1);
    EXPECT_TRUE(saw(std::string("ui.showOverlay ") + DailyChallengesManager::kRewardSlot));
    uiManager->hideOverlay();

    // A logout inside the 600 ms: nothing opens.
    events.clear();
    // The same path as above up to the wait, with the session ended before the delay is over.
    // Events were cleared, so the earlier opening can't be mistaken for a new one.
    inScene(kGameWebViewScene);
    engine::runtime().advance(2000);
    open(compilation(1, 200000));
    loginSession->end("test logout");
    // Well past the 600 ms, so a delayed opening that survived the logout would show up.
    engine::runtime().advance(1000);
    EXPECT_FALSE(saw(std::string("ui.showOverlay ") + DailyChallengesManager::kRewardSlot));
}

TEST_F(DailyChallengesTest, ThePushStoresCountAndStatusAndRaisesTheBannerForACount) {
    int heard = 0;
    dailyChallengesManager->addUpdateListener("test", [&heard] { ++heard; });
    stateChangeManager->setState(DailyChallengesManager::kHintFlag, false);
    // The first argument is the number of completed challenges, the second the status. A count of
    // 0 raises no banner and leaves the hint flag alone, yet the listeners are still told.
    dailyChallengesManager->setProgress(0, 0);
    EXPECT_EQ(count("success"), 0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(dataManager->getLocalConfigValue("appsFlyerDailyChallenge"), json(true)) << "attribution on status 0";
    EXPECT_EQ(stateChangeManager->getState(DailyChallengesManager::kHintFlag), json(false));

    // With a count above 0 the same call raises the banner with that number and sets the hint
    // flag.
    dailyChallengesManager->setProgress(2, 0);
    EXPECT_TRUE(saw("success 2"));
    EXPECT_EQ(dailyChallengesManager->getCompletedChallenges(), 2);
    EXPECT_EQ(stateChangeManager->getState(DailyChallengesManager::kHintFlag), json(true));
    EXPECT_EQ(heard, 2);
    dailyChallengesManager->removeUpdateListener("test");
    // A further push after the removal must leave the listener's count at 2.
    dailyChallengesManager->setProgress(1, 0);
    EXPECT_EQ(heard, 2);
}

TEST_F(DailyChallengesTest, ANewCompilationIdSetsTheFlagOnce) {
    // Starts as if compilation 501 were already known and seen, so only another id can raise the
    // flag.
    stateChangeManager->setState(DailyChallengesManager::kNewCompilationFlag, false, json{{"compilationId", 501}});
    features({{"dailychallenge", true}});
    // loadStatus asks "daily/completed" and not the path behind open(), so it needs its own reply.
    // The lambda waits for one answer more than before, in the same way as open().
    const auto load = [this](const json& reply) {
        server().setReply("daily/completed", reply);
        const auto before = answers();
        dailyChallengesManager->loadStatus();
        ASSERT_TRUE(waitForAnswers(before + 1));
    };
    // The id equals the stored one and the flag stays down. With 502 it goes up, and the new id is
    // stored in the flag's parameters for the next comparison.
    load(compilation(0, 200000, 501));
    EXPECT_EQ(stateChangeManager->getState(DailyChallengesManager::kNewCompilationFlag), json(false));
    load(compilation(0, 200000, 502));
    EXPECT_EQ(stateChangeManager->getState(DailyChallengesManager::kNewCompilationFlag), json(true));
    EXPECT_EQ(stateChangeManager->getStateParams(DailyChallengesManager::kNewCompilationFlag)["compilationId"], 502);

    // Off: no request, no callback.
    features({{"dailychallenge", false}});
    bool called = false;
    // The two loads above have already reached this path, so the check is against their number.
    const auto before = server().requests("/daily/completed").size();
    dailyChallengesManager->loadStatus([&called](std::optional<int>) { called = true; });
    engine::runtime().advance(100);
    EXPECT_FALSE(called);
    EXPECT_EQ(server().requests("/daily/completed").size(), before);
}

TEST_F(DailyChallengesTest, TheEndWarningIsOneAtMostAndGoesWithACollectOrALogout) {
    // Stands in for the native side and counts the notifications created and cancelled, with their
    // arguments.
    auto fake = engine::platform::FakeNativePlugin::install();
    features({{"local_notifications_daily_challenges_v1", true}});
    // Hides the opened screen and passes the guard after each load, so the loads below can follow
    // one another.
    const auto load = [this](const json& reply) { open(reply); uiManager->hideOverlay(); engine::runtime().advance(2000); };

    // The end is 107800. Two hours before it is 100600, which is 600 s from the server time of
    // 100000.
    load(compilation(0, 100000 + 7200 + 600));
    ASSERT_EQ(fake->count("createNotification"), 1);
    // The server clock runs on with the test's clock.
    EXPECT_NEAR(fake->argsOf("createNotification").at(0).at(5).get<double>(), 600, 2) << "two hours before the end";
    // The new end gives a new moment, so the pending warning is cancelled and a second one
    // created: never two at once.
    load(compilation(0, 100000 + 7200 + 900));
    EXPECT_EQ(fake->count("createNotification"), 2);
    EXPECT_EQ(fake->count("cancelNotification"), 1) << "the earlier one is replaced";

    // Less than two hours left: nothing scheduled, nothing cancelled.
    load(compilation(0, 100000 + 3600));
    EXPECT_EQ(fake->count("createNotification"), 2);
    EXPECT_EQ(fake->count("cancelNotification"), 1);

    // A collect cancels it.
    server().setReply("daily/collect", {{"status", 200}, {"challenges", json::object()}});
    // Null until the callback has run, which is what the wait below looks for.
    json collected;
    dailyChallengesManager->collect([&collected](const json& reply) { collected = reply; });
    ASSERT_TRUE(waitForRequests("daily/collect", 1));
    ASSERT_TRUE(engine::runtime().runUntil([&collected] { return !collected.is_null(); }, 10000));
    // The status is held as collected from the reply on, without another load.
    EXPECT_EQ(dailyChallengesManager->statusValue(), 2);
    EXPECT_EQ(fake->count("cancelNotification"), 2);

    // A failed collect calls back with nothing, so a waiting slot can end.
    server().setReply("daily/collect", {{"status", 500}});
    bool failed = false;
    // The callback must come on a failure too. If it stayed out, this wait would run to its limit
    // and fail.
    dailyChallengesManager->collect([&failed](const json& reply) { failed = reply.is_null(); });
    ASSERT_TRUE(engine::runtime().runUntil([&failed] { return failed; }, 10000));

    // The logout forgets the compilation and its warning.
    load(compilation(0, 100000 + 7200 + 600));
    // Counted after the load, so that only the cancel made by the reset can raise it.
    const int cancels = fake->count("cancelNotification");
    dailyChallengesManager->reset();
    EXPECT_EQ(fake->count("cancelNotification"), cancels + 1);
    EXPECT_TRUE(dailyChallengesManager->getChallenges().is_null());
    EXPECT_FALSE(dailyChallengesManager->hasCompilation());
}

TEST_F(DailyChallengesTest, TheRewardNamesItsCategoryAndTheOthers) {
    // The number of others tells how the table works: a slug with a known category leaves 5 of the
    // 6 names, while an unknown slug excludes none and keeps all 6.
    struct Case {
        const char* slug;
        const char* category;
        std::size_t others;
    };
    for (const Case c : {Case{"chips-500k", "chips_small", 5}, Case{"premium-10days", "premium", 5},
                         Case{"mystery-box", "unknown", 6}}) {
        SCOPED_TRACE(c.slug);
        server().setReply("daily/reward", {{"status", 200}, {"challenges", {{"winSlug", c.slug}, {"title", "Prize"}}}});
        json reward;
        // A null reply is turned into "none", because null is also the starting value. The wait
        // then ends on a missing reward as well, and the checks below fail at once with a clear
        // value.
        dailyChallengesManager->loadReward([&reward](const json& r) { reward = r.is_null() ? json("none") : r; });
        ASSERT_TRUE(engine::runtime().runUntil([&reward] { return !reward.is_null(); }, 10000));
        EXPECT_EQ(reward["winSlug"], c.category);
        EXPECT_EQ(reward["title"], "Prize");
        ASSERT_EQ(reward["rewardCollection"].size(), c.others);
        // The reward's own category must not stand among the alternatives.
        for (const auto& name : reward["rewardCollection"]) EXPECT_NE(name, c.category);
    }
    server().setReply("daily/reward", {{"status", 200}, {"challenges", json::object()}});
    // Here null is the expected answer, so the variable starts with a word the manager doesn't
    // send. An object without a winSlug counts as no reward.
    json none = "pending";
    dailyChallengesManager->loadReward([&none](const json& r) { none = r; });
    ASSERT_TRUE(engine::runtime().runUntil([&none] { return none != json("pending"); }, 10000));
    EXPECT_TRUE(none.is_null());
}

}  // namespace
