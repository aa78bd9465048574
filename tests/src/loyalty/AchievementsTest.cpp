/*
 * Checks how achievement records are read and how the achievement manager loads, caches, claims
 * and announces them. The first two tests call `AchievementVO::fromServer` directly; the others
 * run the shared manager against the test server, with the banners caught in a list. A load fills
 * the lists and sets the unclaimed flag with its count, a claim goes out by id or by record, and
 * the banner follows after a wait. Because answers are cached, a test that wants a second request
 * has to erase the cached entry, claim first or let the earlier load fail.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/data/vo/AchievementVO.h"
#include "src/manager/achievementManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/stateChangeManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Written without a leading slash, as `reply` and the cache use them. Looking up received requests
// needs the slash, which is added there.
constexpr const char* kAll = "achievements/all";
constexpr const char* kClaim = "achievements/claim";

// A record at 5 of 20, so 25 percent. Fields in `extra` are added or replace the ones set here.
json record(int id, json extra = json::object()) {
    json r = {{"achievementId", id}, {"slug", "a" + std::to_string(id)}, {"stageValue", 10}, {"value", 5},
              {"nextStageValue", 20}};
    r.update(extra);
    return r;
}

json allReply(json body) { return {{"status", 200}, {"achievements", std::move(body)}}; }

// `progress` is a percentage or a code: -1 for finished, 102 for unclaimed and 101 for unclaimed
// and new. The codes take the place of the percentage, so a record at 10 of 40 that is unclaimed
// gives 102 and not 25.
TEST(AchievementVOTest, ProgressCodes) {
    struct Case {
        json fields;
        double progress;
    };
    // The percentage is value * 100 / target and is not capped: 60 of 40 gives 150. Without a next
    // stage the stage value is the target, so 15 of 20 gives 75, and 20 of 20 is finished.
    const Case cases[] = {
        {{{"nextStageValue", 40}, {"value", 10}}, 25},
        {{{"nextStageValue", 40}, {"value", 60}}, 150},
        {{{"nextStageValue", "40"}, {"value", "10"}}, 25},  // numeric text
        {{{"nextStageValue", false}, {"stageValue", 20}, {"value", 20}}, -1},
        {{{"nextStageValue", false}, {"stageValue", 20}, {"value", 15}}, 75},
        // A target of 0 counts as none: no next stage, or the last one done.
        {{{"stageValue", 20}, {"value", 10}}, 50},
        {{{"nextStageValue", 0}, {"stageValue", 0}, {"value", 3}}, -1},
        {{{"nextStageValue", 40}, {"value", 10}, {"unclaimed", true}}, 102},
        {{{"nextStageValue", 40}, {"value", 10}, {"unclaimed", true}, {"new", true}}, 101},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(AchievementVO::fromServer(c.fields).progress, c.progress) << c.fields;
    // Ids and slugs may come in the other type: the text "7" becomes the number 7 and the number 5
    // the text "5". A null record is accepted and simply has neither id nor rewards.
    const auto vo = AchievementVO::fromServer({{"achievementId", "7"}, {"slug", 5}, {"rewards", {{"chips", 10}}}});
    EXPECT_EQ(vo.achievementId, 7);
    EXPECT_EQ(vo.slug, "5");
    EXPECT_TRUE(vo.hasRewards());
    EXPECT_FALSE(AchievementVO::fromServer(json()).hasRewards());
    EXPECT_FALSE(AchievementVO::fromServer(json()).hasId());
}

// Values no row shows: a title or description that is a number in another
// form or a run of digits stays empty, a count beyond an amount's range is 0.
TEST(AchievementVOTest, ValuesNoPlayerShouldSeeTakeTheirDefaults) {
    // Each value is put into text and number fields alike. -1 is the one that may show as text,
    // yet as a count it still becomes 0.
    for (const json& bad : {json(1e300), json(-1), json("1e+300"), json(std::string(1000, '0')), json(nullptr)}) {
        SCOPED_TRACE(bad.dump());
        const auto vo = AchievementVO::fromServer(
            {{"title", bad}, {"description", bad}, {"value", bad}, {"stageValue", bad}, {"stage", bad}});
        EXPECT_TRUE(vo.title.empty() || vo.title == "-1") << vo.title;
        EXPECT_EQ(vo.description, vo.title);
        EXPECT_EQ(vo.value, 0);
        EXPECT_EQ(vo.stageValue, 0);
        EXPECT_EQ(vo.stage, 0);
    }
    // 2147483648 is one more than a signed 32-bit integer holds, so the counts must be kept in a
    // wider type. A target far below zero counts as no next stage.
    const auto big = AchievementVO::fromServer({{"value", 2147483648.0}, {"nextStageValue", 1e9}});
    EXPECT_EQ(big.value, 2147483648.0);
    ASSERT_TRUE(big.nextStageValue);
    EXPECT_EQ(*big.nextStageValue, 1e9);
    EXPECT_FALSE(AchievementVO::fromServer({{"nextStageValue", -1e300}}).nextStageValue);
}

// The manager against the test server; banners are caught.
class AchievementsTest : public ServiceTest {
protected:
    // The manager is shared by the tests, so it is reset before and after each one. The banner
    // hook captures this fixture and has to be taken out again in `TearDown`.
    void SetUp() override {
        ServiceTest::SetUp();
        achievementManager->reset();
        bannerQueueLink->forced = [this](notificationDataVO banner, bool locked) {
            banners.push_back(banner.p_notificationData.get());
            EXPECT_TRUE(locked);
        };
        // A known balance that differs from the ones the claims return, so a change of the wallet
        // can be seen.
        dataManager->setWallet(100);
    }
    // The reset and the removal of the hook come before the base class takes down what it set up.
    void TearDown() override {
        achievementManager->reset();
        bannerQueueLink->forced = {};
        ServiceTest::TearDown();
    }
    static std::size_t sent(const char* path) { return server().requests("/" + std::string(path)).size(); }
    // Starts a load and runs the loop until it has ended.
    static void load() {
        // The callback also runs when a load fails, so this helper ends in both cases and says
        // nothing about success.
        bool done = false;
        achievementManager->loadAchievements([&done] { done = true; });
        ASSERT_TRUE(engine::runtime().runUntil([&] { return done; }, 5000));
    }
    // The parameters stored along with the flag; `count` is the number of collectables.
    static json flagParams() { return stateChangeManager->getStateParams(AchievementManager::kUnclaimedFlag); }

    std::vector<json> banners;
};

// Record 2 appears in three places: in the list, as unclaimed and as new. The marks must be joined
// by id, so that it reads 101 in both lists while record 3, unclaimed but not new, reads 102.
TEST_F(AchievementsTest, ListsCountsCollectablesAndNewMarks) {
    // The collections as an object whose keys do not count, one record both
    // unclaimed and new.
    reply(kAll, allReply({{"achievements", {{"x", record(1)}, {"y", record(2, {{"unlockedAt", 50}})}}},
                          {"stats", {{"user", 12}, {"total", 12}}},
                          {"unclaimed", json::array({record(2), record(3)})},
                          {"new", json::array({{{"achievementId", 2}}})}}));
    load();
    auto& m = *achievementManager;
    ASSERT_EQ(m.getAchievements().size(), 2u);
    ASSERT_EQ(m.getCollectableAchievements().size(), 2u);
    EXPECT_EQ(m.getCompletedCount(), 12);
    EXPECT_EQ(m.getTotalCount(), 12);
    // Index 1 is the entry under "y", as the JSON object keeps its keys sorted.
    EXPECT_DOUBLE_EQ(m.getAchievements()[1].progress, 101);
    EXPECT_DOUBLE_EQ(m.getCollectableAchievements()[0].progress, 101);
    EXPECT_DOUBLE_EQ(m.getCollectableAchievements()[1].progress, 102);
    // Record 2 is the one with an `unlockedAt`; record 1 has none. In the second load no record
    // has it, and the result is null.
    EXPECT_EQ(m.getLastCompletedAchievement()->achievementId, 2);
    EXPECT_EQ(stateChangeManager->getState(AchievementManager::kUnclaimedFlag), true);
    EXPECT_EQ(flagParams()["count"], 2);

    // Without stats and collectables: counts 0 and the flag off.
    connectionManager->lastCachedRequests().erase(kAll);
    reply(kAll, allReply({{"achievements", json::array({record(4)})}}));
    load();
    EXPECT_EQ(m.getCompletedCount(), 0);
    EXPECT_EQ(m.getTotalCount(), 0);
    EXPECT_TRUE(m.getCollectableAchievements().empty());
    EXPECT_EQ(stateChangeManager->getState(AchievementManager::kUnclaimedFlag), false);
    EXPECT_EQ(m.getLastCompletedAchievement(), nullptr);
}

// Both counts are lowered by one on iOS: 12 becomes 11, and the 0 of a reply without stats becomes
// -1.
TEST_F(AchievementsTest, OnIosTheTotalLeavesOneOut) {
    struct Case {
        json stats;
        double completed, total;
    };
    const Case cases[] = {{{{"user", 12}, {"total", 12}}, 11, 11}, {json(), -1, -1}};
    // The device belongs to the shared runtime, so the platform is put back at the end. The checks
    // in the loop do not leave the test, and the ASSERT in `load()` leaves just that helper, so
    // the last line is reached.
    const std::string platform = engine::runtime().device().platform;
    engine::runtime().device().platform = "ios";
    for (const auto& c : cases) {
        connectionManager->lastCachedRequests().erase(kAll);
        json body = {{"achievements", json::array({record(1)})}};
        if (!c.stats.is_null()) body["stats"] = c.stats;
        reply(kAll, allReply(body));
        load();
        EXPECT_EQ(achievementManager->getCompletedCount(), c.completed) << c.stats;
        EXPECT_EQ(achievementManager->getTotalCount(), c.total) << c.stats;
    }
    engine::runtime().device().platform = platform;
}

TEST_F(AchievementsTest, TheCacheAnswersWithin20sButNotAfterAClaim) {
    reply(kAll, allReply({{"achievements", json::array({record(1)})}}));
    load();
    int cached = 0;
    bool done = false;
    // The second callback is called when the answer comes from the cache, and the first one is
    // called as well.
    achievementManager->loadAchievements([&done] { done = true; }, [&cached] { ++cached; });
    EXPECT_TRUE(done) << "a cached answer completes inside the call";
    EXPECT_EQ(cached, 1);
    EXPECT_EQ(sent(kAll), 1u);

    reply(kClaim, json{{"status", 200}, {"achievement", {{"balance", 5100}}}});
    std::vector<bool> claims;
    achievementManager->collectWithId(1, [&claims](bool ok) { claims.push_back(ok); });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return claims.size() == 1; }, 5000));
    EXPECT_EQ(bodyOf("/" + std::string(kClaim))["aId"], 1);
    // The balance replaces the wallet's value: 100 becomes 5100, not 5200.
    EXPECT_EQ(dataManager->getWallet(), 5100);
    load();
    EXPECT_EQ(sent(kAll), 2u) << "the claim dropped the cached list";

    // Without a balance, and a failed claim: the wallet stays, the caller hears it.
    reply(kClaim, json{{"status", 200}});
    achievementManager->collectWithId(1, [&claims](bool ok) { claims.push_back(ok); });
    reply(kClaim, json{{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    bool plain = false;
    // A callback may also take no result; it then learns just that the claim has ended.
    achievementManager->collectWithId(1, [&plain] { plain = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return claims.size() == 2 && plain; }, 5000));
    EXPECT_FALSE(claims[1]);
    EXPECT_EQ(dataManager->getWallet(), 5100);
}

// Claims by record instead of by id, so the record's own `unclaimed` mark has to follow the
// outcome: off after a success, still on after a failure so that the player can try again.
TEST_F(AchievementsTest, AClaimFromTheListKeepsAFailedRecordClaimable) {
    reply(kAll, allReply({{"unclaimed", json::array({record(1), record(2)})}}));
    load();
    // A reference to the manager's own list, so the marks read below are the live ones. The
    // claimed record stays in it, which keeps index 1 on record 2.
    auto& list = achievementManager->getCollectableAchievements();
    reply(kClaim, json{{"status", 200}, {"achievement", {{"balance", 900}}}});
    bool first = false;
    achievementManager->collect(list[0], [&first](bool ok) { first = ok; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return first; }, 5000));
    EXPECT_FALSE(list[0].unclaimed);
    EXPECT_TRUE(list[1].unclaimed);
    EXPECT_EQ(stateChangeManager->getState(AchievementManager::kUnclaimedFlag), true);
    EXPECT_EQ(flagParams()["count"], 2) << "the stored count stays";

    reply(kClaim, json{{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    int answered = 0;
    // A success adds 10 and a failure 1, so a total of 1 means exactly one answer, and a failed
    // one.
    achievementManager->collect(list[1], [&answered](bool ok) { answered += ok ? 10 : 1; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return answered > 0; }, 5000));
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(list[1].unclaimed);
    EXPECT_EQ(stateChangeManager->getState(AchievementManager::kUnclaimedFlag), true);

    // A record without an id cannot be claimed: the callback is not called, and the total is still
    // 1 after the loop has had time to run.
    AchievementVO noId;
    achievementManager->collect(noId, [&answered](bool) { ++answered; });
    engine::runtime().advance(100);
    EXPECT_EQ(answered, 1);
}

// A load that failed must clear the loading state and leave nothing in the cache. Otherwise the
// second load would wait for ever or be answered without a request.
TEST_F(AchievementsTest, AFailedLoadEndsItAndTheNextGoesOut) {
    reply(kAll, json{{"@replies", json::array({{{"http", 500}, {"empty", true}}, {{"body", allReply({})}}})}});
    load();
    EXPECT_FALSE(achievementManager->isLoading());
    load();
    EXPECT_EQ(sent(kAll), 2u);
}

// The delay keeps the first request open. The second and third load join it: three callbacks, one
// request.
TEST_F(AchievementsTest, LoadsDuringALoadWaitForIt) {
    reply(kAll, json{{"@replies", json::array({{{"delayMs", 200}, {"body", allReply({{"achievements", json::array({record(1)})}})}}})}});
    int done = 0;
    for (int i = 0; i < 3; ++i) achievementManager->loadAchievements([&done] { ++done; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return done == 3; }, 5000));
    EXPECT_EQ(sent(kAll), 1u);
}

// The banner takes the oldest record first: 5 is shown and leaves the list, then 6.
TEST_F(AchievementsTest, PushesAddCollectablesAndTheBannerTakesOne) {
    achievementManager->addCollectable(record(5));
    achievementManager->addCollectable(record(6));
    EXPECT_EQ(flagParams()["count"], 2);
    achievementManager->showNotification();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]["theme"], "achievement_unlocked");
    EXPECT_EQ(banners[0]["achievement"]["achievementId"], 5);
    ASSERT_EQ(achievementManager->getCollectableAchievements().size(), 1u);
    achievementManager->showNotification();
    achievementManager->showNotification();  // an empty list still shows one, without a record
    ASSERT_EQ(banners.size(), 3u);
    EXPECT_FALSE(banners[2].contains("achievement"));
}

// The loads start at about 0, 30 and 60 s, and each one starts the wait anew. A timer of its own
// per load would show the first banner at 60 s, but the list is still empty at 90 s.
TEST_F(AchievementsTest, ThreeLoads30sApartShowOneBanner60sAfterTheLast) {
    reply(kAll, allReply({{"unclaimed", json::array({record(1)})}}));
    for (int i = 0; i < 3; ++i) {
        connectionManager->lastCachedRequests().erase(kAll);
        load();
        engine::runtime().advance(30000);
    }
    EXPECT_TRUE(banners.empty());
    // Now a little over 60 s have passed since the last load, and the one banner is due.
    engine::runtime().advance(30100);
    EXPECT_EQ(banners.size(), 1u);
    // Two more minutes show that the check does not repeat itself.
    engine::runtime().advance(120000);
    EXPECT_EQ(banners.size(), 1u);
}

// The first load leaves a banner check waiting and the second is still under way at the logout.
// Neither may reach the next player.
TEST_F(AchievementsTest, ALogoutEndsTheCheckAndForgetsThePlayersRewards) {
    reply(kAll, allReply({{"unclaimed", json::array({record(1)})}, {"stats", {{"user", 1}, {"total", 2}}}}));
    load();
    // A load under way at the logout is dropped.
    connectionManager->lastCachedRequests().erase(kAll);
    achievementManager->loadAchievements();
    // Taken before the logout, so that the wait below can tell when the answer of the open load
    // has come in.
    const auto answered = answers();
    // The session ends while the request is open; its answer then belongs to an ended session.
    loginSession->end("logout");
    achievementManager->reset();
    // The late answer has to arrive before the checks, otherwise they would pass merely because
    // nothing had come yet.
    ASSERT_TRUE(waitForAnswers(answered + 1));
    // Longer than the 60 s wait of the banner, so a check that survived the logout would have
    // shown it.
    engine::runtime().advance(61000);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(achievementManager->getCollectableAchievements().empty());
    // After a reset the total is unknown, which is not the 0 that a reply without stats gives.
    EXPECT_FALSE(achievementManager->getTotalCount().has_value());
    // The dropped answer must not be cached either, or the next player's first load would be given
    // the earlier player's list.
    EXPECT_FALSE(connectionManager->lastCachedRequests().contains(kAll));
    // Another minute without a request shows that nothing left over from the old session starts a
    // load.
    const auto before = sent(kAll);
    engine::runtime().advance(60000);
    EXPECT_EQ(sent(kAll), before);
    EXPECT_TRUE(achievementManager->getAchievements().empty());
}

}  // namespace
