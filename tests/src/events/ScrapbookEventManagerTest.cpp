// The scrapbook collection against the test server: the event check and the
// loading, the queries over held collections, the parts updates of both
// implementation versions, the service operations, the slug table and the
// local flags.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbook/ScrapbookSlugs.h"
#include "src/manager/scrapbookEventManager.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

// The path without its leading slash, as reply() and answersOf() take it. requests() and bodyOf()
// want the slash, so those calls put it in front.
constexpr const char* kCollection = "scrapbook/collection";

// Groups with the given statuses in positions 1 to n, one stage running.
json collection(const std::vector<int>& groupStatuses, const std::vector<int>& stageStatuses = {1}) {
    json groups = json::object(), stages = json::object(), stageConfig = json::object(), groupConfig = json::object();
    // Keys and configIds count from 1, and each group holds 2 parts. For statuses {2, 1, 2} this
    // gives groups "1" to "3" with the slugs g1 to g3 and 6 parts in all, which is the sum the
    // stage query is checked against.
    for (std::size_t i = 0; i < groupStatuses.size(); ++i) {
        const auto key = std::to_string(i + 1);
        groups[key] = {{"configId", i + 1}, {"status", groupStatuses[i]}, {"parts", 2}};
        groupConfig[key] = {{"slug", "g" + key}};
    }
    for (std::size_t i = 0; i < stageStatuses.size(); ++i) {
        const auto key = std::to_string(i + 1);
        stages[key] = {{"configId", i + 1}, {"status", stageStatuses[i]}};
        // The first stage is bronze and any later one silver. A group is full at 5 parts, so the 2
        // parts given above leave room for updates. Only lot1 gets a number below, hence the
        // single ticket in the query test.
        stageConfig[key] = {{"slug", i == 0 ? "bronze" : "silver"}, {"partsGroup", 5}, {"partsTotal", 15},
                            {"totalParts", 15}, {"lot", "lot" + key}, {"stageId", i + 1}};
    }
    return {{"config",
             {{"collection", {{"slug", "carnival2019-chips"}, {"collectionId", 21}}},
              {"stages", stageConfig},
              {"groups", groupConfig}}},
            {"stages", stages},
            {"groups", groups},
            {"lotNumbers", {{"lot1", 4711}}}};
}

// The type goes into both the slug and event_type, and the collection's id travels in the
// settings. The version is json so that a test can pass it in whatever form the server might send.
json scrapbookEvent(const json& version, std::int64_t id = 21, const char* type = "scrapbook") {
    return {{"slug", std::string("sb-") + type},
            {"event_type", type},
            {"settings", {{"collectionId", id}}},
            {"outputData", {{"event_implement_version", version}}}};
}

// A listener under the key "test" notes each call in heard as a pair. Loading a collection calls
// the listeners too, so tests that check exact pairs clear heard after held().
class ScrapbookEventManagerTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        scrapbookEventManager->addUpdateListener("test", [this](double n, double total) {
            heard.emplace_back(n, total);
        });
    }
    // This counts requests that reached the server, while answersOf() counts answers. A test for
    // "nothing was loaded" needs the requests.
    static std::size_t loads() { return server().requests("/" + std::string(kCollection)).size(); }
    // The event list names the version; the collection comes through the loading.
    bool held(const json& record, const json& version = 2) {
        // The version is set first, because the parts updates depend on it. This event has no
        // event_type and no collection id, so it does not start a loading of its own. If the
        // heartbeat fails, the collection is not loaded at all.
        return heartbeatWith(json::array({{{"slug", "v"}, {"outputData", {{"event_implement_version", version}}}}})) &&
               loadScrapbook(record);
    }
    // Runs the operation and waits for the answer of `path`.
    bool answered(const std::string& path, const std::function<void()>& call) {
        // The count is taken before the call, so answers from earlier steps of the test cannot
        // satisfy the wait.
        const auto before = answersOf(path);
        call();
        return waitForAnswersOf(path, before + 1);
    }

    std::vector<std::pair<double, double>> heard;
};

}  // namespace

// The empty answers differ by kind: ids of stages and of the first open group are -1, the active
// field is 0, counts are 0 and records are null. Callers have to compare with the right one. The
// stage name falls back to the given default, or to bronze without one.
TEST_F(ScrapbookEventManagerTest, WithoutACollectionEveryQueryGivesItsEmptyAnswer) {
    auto& sb = *scrapbookEventManager;
    EXPECT_FALSE(sb.hasCollectionActive());
    EXPECT_EQ(sb.getActiveSlug(), "");
    EXPECT_EQ(sb.getActiveStageId(), -1);
    EXPECT_TRUE(sb.getFieldDataById(1).is_null());
    EXPECT_EQ(sb.getAllTicketAmount(), 0u);
    EXPECT_EQ(sb.getCurrentStageName(), "bronze");
    EXPECT_EQ(sb.getCurrentStageName("gold"), "gold");
    EXPECT_TRUE(sb.getHighestCompletedStage().is_null());
    EXPECT_EQ(sb.getRaffleTime(), 20);
    EXPECT_EQ(sb.getActiveFieldId(), 0);
    EXPECT_EQ(sb.getFirstNonCollectedGroupId(), -1);
    EXPECT_EQ(sb.getCollectableStageId(), -1);
    EXPECT_EQ(sb.getHiddenPartsCount(), 0);
    EXPECT_FALSE(sb.isRiskGameAvailable());
    EXPECT_FALSE(sb.getConfigId());
    sb.updateParts({{"activeGroup", 2}});
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{0, 0}})) << "a push only tells the listeners";
}

// The statuses read as 0 not yet open, 1 open, 2 full but not collected and 3 collected. Groups
// and stages are keyed by position, so the expected ids are positions counted from 1.
TEST_F(ScrapbookEventManagerTest, TheGroupAndStageQueriesFollowTheStatuses) {
    struct Case {
        std::vector<int> groups, stages;
        std::int64_t activeField, firstOpenGroup;
        const char* highestStage;
    };
    // A group with status 1 is the active field, as in {2, 1, 2}, which gives 2. Without one the
    // later of the full groups counts: {2, 3, 2} gives 3. The first non-collected group is the
    // first with status 1 or 2; a 0 does not count, so {3, 3, 0} gives -1. The highest completed
    // stage is bronze even when none is complete.
    const Case cases[] = {
        {{2, 1, 2}, {1}, 2, 1, "bronze"},
        {{2, 3, 2}, {1}, 3, 1, "bronze"},
        {{3, 3, 0}, {1}, 0, -1, "bronze"},
        {{3, 2, 1}, {3, 1}, 3, 2, "bronze"},
        {{1}, {3, 3, 1}, 1, 1, "silver"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.groups) + " " + ::testing::PrintToString(c.stages));
        ASSERT_TRUE(held(collection(c.groups, c.stages)));
        auto& sb = *scrapbookEventManager;
        EXPECT_EQ(sb.getActiveFieldId(), c.activeField);
        EXPECT_EQ(sb.getFirstNonCollectedGroupId(), c.firstOpenGroup);
        EXPECT_EQ(sb.getHighestCompletedStage()["slug"], c.highestStage);
    }
    auto& sb = *scrapbookEventManager;
    ASSERT_TRUE(held(collection({2, 1, 2}, {3, 1})));
    EXPECT_EQ(sb.getHighestCompletedStage()["slug"], "bronze");
    EXPECT_EQ(sb.getActiveStageId(), 2);
    EXPECT_EQ(sb.getCurrentStageName(), "silver");
    // Three groups with 2 parts each make 6; the total of 15 comes from the stage's config.
    EXPECT_EQ(sb.getCurrentStagePartsCount(), 6);
    EXPECT_EQ(sb.getCurrentStageTotalPartsCount(), 15);
    EXPECT_EQ(sb.getGroupCount(), 3);
    EXPECT_EQ(sb.getFieldDataById(2)["status"], 1);
    EXPECT_TRUE(sb.getFieldDataById(9).is_null());
    EXPECT_EQ(sb.getLotNumber("lot1"), 4711);
    EXPECT_EQ(sb.getAllTicketAmount(), 1u);
    EXPECT_EQ(sb.getActiveSlug(), "carnival2019-sb");
}

TEST_F(ScrapbookEventManagerTest, TheEventCheckLoadsOnlyANewIdAndTheScrapbookEventWins) {
    reply(kCollection, {{"status", 200}, {"collection", collection({1})}});
    // The "scrapbook-after" event stands first in the list on purpose: the choice must follow the
    // type, not the position. The request below therefore carries 21 and not 30.
    ASSERT_TRUE(heartbeatWith(json::array({scrapbookEvent(2, 30, "scrapbook-after"), scrapbookEvent(2, 21)})));
    scrapbookEventManager->init();
    ASSERT_TRUE(waitForAnswersOf(kCollection, 1));
    EXPECT_EQ(bodyOf("/" + std::string(kCollection))["configId"], 21);
    EXPECT_EQ(scrapbookEventManager->getConfigId(), 21);
    EXPECT_TRUE(scrapbookEventManager->hasCollectionActive());
    EXPECT_EQ(heard.size(), 1u) << "the listeners hear of the new record";

    // The same id loads nothing; a list without a scrapbook event changes nothing.
    ASSERT_TRUE(heartbeatWith(json::array({scrapbookEvent(2, 21)})));
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "other"}}})));
    // Nothing can be waited for when no loading is expected, so time is given for a wrong request
    // to appear before the count is checked.
    engine::runtime().advance(100);
    EXPECT_EQ(loads(), 1u);
    EXPECT_EQ(scrapbookEventManager->getConfigId(), 21);

    // Only the "scrapbook-after" event left, with another id: a reply without
    // `config` is dropped and the held record stays.
    reply(kCollection, {{"status", 200}, {"collection", {{"stages", json::object()}}}});
    ASSERT_TRUE(heartbeatWith(json::array({scrapbookEvent(2, 30, "scrapbook-after")})));
    ASSERT_TRUE(waitForAnswersOf(kCollection, 2));
    // The id and the record are held apart: the new id 30 is kept although its reply was dropped,
    // while the slug still comes from the old record.
    EXPECT_EQ(scrapbookEventManager->getConfigId(), 30);
    EXPECT_EQ(scrapbookEventManager->getActiveSlug(), "carnival2019-sb");

    // The logout's order: the event list first, then the collection. The
    // next player's list is followed too.
    eventManager->reset();
    scrapbookEventManager->reset();
    EXPECT_FALSE(scrapbookEventManager->hasCollectionActive());
    EXPECT_FALSE(scrapbookEventManager->getConfigId());
    reply(kCollection, {{"status", 200}, {"collection", collection({1})}});
    // This is the same id as at the start. It loads again only because the reset cleared the held
    // id; otherwise the check would take it as known.
    ASSERT_TRUE(heartbeatWith(json::array({scrapbookEvent(2, 21)})));
    ASSERT_TRUE(waitForAnswersOf(kCollection, 3));
    EXPECT_TRUE(scrapbookEventManager->hasCollectionActive());
}

TEST_F(ScrapbookEventManagerTest, ACollectionAnsweredAfterALogoutIsNotStored) {
    // The delay of 300 ms keeps the answer on its way while the session ends. The test then waits
    // until it has arrived, so the missing collection shows that it was dropped and not merely
    // late.
    reply(kCollection, delayed({{"status", 200}, {"collection", collection({1})}}, 300));
    const auto before = answersOf(kCollection);
    scrapbookEventManager->loadConfig();
    loginSession->end("logout");
    ASSERT_TRUE(waitForAnswersOf(kCollection, before + 1));
    engine::runtime().advance(100);
    EXPECT_FALSE(scrapbookEventManager->hasCollectionActive());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScrapbookEventManagerTest, VersionOneCountsTheCollectionsHiddenParts) {
    json record = collection({1});
    record["parts"] = {{"hidden", 3}, {"riskgame", false}};
    ASSERT_TRUE(held(record, 1));
    heard.clear();
    auto& sb = *scrapbookEventManager;
    sb.updateParts({{"hidden", 5}, {"riskgame", true}});
    sb.updateParts({{"riskgame", false}});  // no hidden count: the held one stays
    // In version 1 the listeners get the increase and the new total. The held count is 3, so an
    // update to 5 gives {2, 5}; the second update names no count and gives {0, 5}.
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{2, 5}, {0, 5}}));
    EXPECT_EQ(sb.getHiddenPartsCount(), 5);
    EXPECT_EQ(sb.isRiskGameAvailable(), false);
    EXPECT_EQ(sb.getHiddenPartsCountByFieldId(1), 0) << "per group only in version 2";

    // A lost game takes every hidden part, whatever the answer says.
    reply("scrapbook/runRiskgame",
          {{"status", 200}, {"riskgame", {{"won", false}, {"parts", {{"hidden", 9}, {"riskgame", true}}}}}});
    std::vector<std::pair<bool, double>> games;
    const auto risk = [&] { sb.playRiskGame([&](bool won, double hidden) { games.emplace_back(won, hidden); }); };
    ASSERT_TRUE(answered("scrapbook/runRiskgame", risk));
    EXPECT_EQ(games, (std::vector<std::pair<bool, double>>{{false, 0}}));
    EXPECT_EQ(sb.getHiddenPartsCount(), 0);
    EXPECT_EQ(sb.isRiskGameAvailable(), false);
    EXPECT_EQ(bodyOf("/scrapbook/runRiskgame")["choice"], 1);
}

TEST_F(ScrapbookEventManagerTest, VersionTwoCountsPerGroupAndAnotherGroupReloads) {
    ASSERT_TRUE(held(collection({3, 1, 0})));
    heard.clear();
    auto& sb = *scrapbookEventManager;
    // Group 2 is the active one, so the held record is updated in place: its parts go from 2 to 3,
    // and "new" adds one hidden part to that group. In version 2 the listeners are called with {0,
    // 0} and have to ask for the counts themselves.
    sb.updateParts({{"activeGroup", 2}, {"collected", 3}, {"new", true}});
    EXPECT_EQ(sb.getFieldDataById(2)["parts"], 3);
    EXPECT_EQ(sb.getHiddenPartsCountByFieldId(2), 1);
    EXPECT_EQ(sb.getHiddenPartsCount(), 1);
    EXPECT_EQ(sb.getGroupHiddenParts().size(), 1u);
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{0, 0}}));

    // Another group than the active one: one reload, and the listeners hear after it.
    const auto before = loads();
    reply(kCollection, {{"status", 200}, {"collection", collection({3, 3, 1})}});
    heard.clear();
    sb.updateParts({{"activeGroup", 3}, {"collected", 1}, {"new", true}});
    // The record still shows group 2 as active until the answer comes, so the listeners must not
    // be called yet.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(waitForAnswersOf(kCollection, answersOf(kCollection) + 1));
    EXPECT_EQ(loads(), before + 1);
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{0, 0}}));
    EXPECT_EQ(sb.getActiveFieldId(), 3);
}

TEST_F(ScrapbookEventManagerTest, RewardsChangeTheRecordOnlyWhenTheAnswerSaysSo) {
    // Only group 1 is still to be collected. Collecting it is therefore the step that completes
    // the stage further down.
    ASSERT_TRUE(held(collection({2, 3, 3})));
    auto& sb = *scrapbookEventManager;
    int stageCalls = 0, groupCalls = 0;
    json ticket;
    // The checks inside the callback run only if it is called, so stageCalls has to be compared as
    // well. The same callback serves the refused and the granted reward.
    auto stageCb = [&](double chips, double points, const json& t) {
        ++stageCalls;
        EXPECT_EQ(chips, 500);
        EXPECT_EQ(points, 7);
        ticket = t;
    };

    reply("scrapbook/stageReward", {{"status", 200}, {"stageReward", {{"r", false}}}});
    ASSERT_TRUE(answered("scrapbook/stageReward", [&] { sb.collectStageReward(1, stageCb); }));
    EXPECT_EQ(stageCalls, 0);
    EXPECT_EQ(sb.getGroupCount(), 3);

    // A group reward without `reward` calls nothing back and keeps the group.
    reply("scrapbook/groupReward", {{"status", 200}, {"groupReward", json::object()}});
    const auto noReward = [&] { sb.collectGroupReward(1, [&](double, std::int64_t) { ++groupCalls; }); };
    ASSERT_TRUE(answered("scrapbook/groupReward", noReward));
    EXPECT_EQ(groupCalls, 0);
    EXPECT_EQ(sb.getFieldDataById(1)["status"], 2);

    reply("scrapbook/groupReward", {{"status", 200}, {"groupReward", {{"reward", {{"chips", 300}}}}}});
    std::int64_t rewardedGroup = 0;
    const auto reward = [&] {
        sb.collectGroupReward(1, [&](double chips, std::int64_t id) {
            ++groupCalls;
            EXPECT_EQ(chips, 300);
            rewardedGroup = id;
        });
    };
    ASSERT_TRUE(answered("scrapbook/groupReward", reward));
    EXPECT_EQ(groupCalls, 1);
    EXPECT_EQ(rewardedGroup, 1);
    EXPECT_EQ(sb.getFieldDataById(1)["status"], 3);
    // The group answer says nothing about stages. The manager itself sets stage 1 to status 2 once
    // groups 1 to 3 all stand at 3.
    EXPECT_EQ(sb.getStageStatus()["1"]["status"], 2) << "every group collected completes the stage";

    reply("scrapbook/stageReward",
          {{"status", 200},
           {"stageReward",
            {{"r", true},
             {"lotNumbers", {{"1", 100}, {"lot1", 4711}}},
             {"stages", {{"1", {{"configId", 1}, {"status", 3}}}, {"2", {{"configId", 2}, {"status", 1}}}}},
             {"reward", {{"chips", 500}, {"loyaltyPoints", 7}}}}}});
    ASSERT_TRUE(answered("scrapbook/stageReward", [&] { sb.collectStageReward(1, stageCb); }));
    EXPECT_EQ(stageCalls, 1);
    EXPECT_EQ(ticket, 100) << "the ticket under the stage id";
    // The answer brings new stages but no groups. The old stage's groups are dropped, and stage 2
    // with status 1 becomes the active one.
    EXPECT_EQ(sb.getGroupCount(), 0);
    EXPECT_EQ(sb.getActiveStageId(), 2);
}

TEST_F(ScrapbookEventManagerTest, TheHiddenResetCallsBackAfterTheReloadEvenWhenTheCallFailed) {
    ASSERT_TRUE(held(collection({1})));
    reply("scrapbook/groupResetHidden", {{"status", 500}});
    int done = 0;
    std::size_t reloadsAtCallback = 0;
    const auto before = answersOf(kCollection);
    scrapbookEventManager->resetHiddenGroup(1, [&] {
        ++done;
        // The count of answers is noted at the moment of the callback, because a later look could
        // not tell whether the reload came before or after it.
        reloadsAtCallback = answersOf(kCollection);
    });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return done > 0; }, 10000));
    EXPECT_EQ(reloadsAtCallback, before + 1) << "only after the reload";
    engine::runtime().advance(100);
    EXPECT_EQ(done, 1);
}

TEST_F(ScrapbookEventManagerTest, OpeningHiddenPartsReportsTheIncreasesByGroupSlugAndId) {
    ASSERT_TRUE(held(collection({1, 1})));
    reply("scrapbook/openParts",
          {{"status", 200}, {"openParts", {{"groups", {{"1", {{"parts", 5}}}, {"2", {{"parts", 3}}}}}}}});
    json increases;
    const auto open = [&] { scrapbookEventManager->openScrapbookParts([&](const json& i) { increases = i; }); };
    ASSERT_TRUE(answered("scrapbook/openParts", open));
    // The answer holds totals, and the callback gets the difference to the held 2 parts: 5 - 2 = 3
    // and 3 - 2 = 1. The keys join slug and id, so g1 with id 1 becomes g11.
    EXPECT_EQ(increases, (json{{"g11", 3}, {"g22", 1}}));
    // Group 1 reaches the 5 parts of partsGroup and turns from 1 to 2 without the answer naming a
    // status. Group 2 stops at 3 parts and stays open.
    EXPECT_EQ(scrapbookEventManager->getFieldDataById(1)["status"], 2) << "full at the stage's partsGroup";
    EXPECT_EQ(scrapbookEventManager->getFieldDataById(2)["status"], 1);
}

// The order of the rules matters. With id 16, wm2018-chips keeps its own slug while
// carnival2019-chips becomes oktoberfest2017-sb, so the wm2018 rule has to come before the one for
// the id. Where no rule fits, as for spring with id 20, the slug comes back unchanged.
TEST_F(ScrapbookEventManagerTest, TheSlugTableTakesTheFirstMatchingRule) {
    struct Case {
        const char* slug;
        std::optional<std::int64_t> id;
        const char* active;
    };
    const Case cases[] = {
        {"wm2018-chips", 16, "wm2018-sb"},          {"carnival2019-chips", 16, "oktoberfest2017-sb"},
        {"carnival2019-chips", 21, "carnival2019-sb"}, {"spring", 19, "newyear2016-sb"},
        {"spring", 20, "spring"},                   {"halloween", std::nullopt, "halloween2017-sb"},
        {"oktober2017", std::nullopt, "oktoberfest2017-sb"}, {"wm2018", std::nullopt, "wm2018-sb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scrapbook::activeSlugFor(c.slug, c.id), c.active) << c.slug;
    }
    json record = collection({1});
    record["config"]["collection"] = {{"slug", "easter2017-chips"}, {"collectionId", 3}};
    ASSERT_TRUE(held(record));
    EXPECT_EQ(scrapbookEventManager->getActiveSlug(), "easter2017-sb");
    EXPECT_EQ(scrapbookEventManager->getActiveLocaSlug(), "easter2017-sb-noprizes");
}

TEST_F(ScrapbookEventManagerTest, OnlyTheBooleanTrueDisablesTheIntro) {
    auto& sb = *scrapbookEventManager;
    // The value handed to setEnableIntro is stored as the "do not show" flag, so true turns the
    // intro off. The text "true" and the number 1 do not count. true stands last in the list
    // because the stored value is checked after the loop.
    for (const auto& [stored, disabled] : std::vector<std::pair<json, bool>>{{"true", false}, {1, false}, {true, true}}) {
        sb.setEnableIntro("carnival2019-sb", stored);
        EXPECT_EQ(sb.isIntroDisabled("carnival2019-sb"), disabled) << stored.dump();
    }
    EXPECT_EQ(dataManager->getLocalConfigValue("do_not_show_infoteaser_carnival2019-sb"), true);
    // The splash flag has no slug argument; its key is built from the active slug, so a collection
    // has to be held first. With nothing stored yet, getSplash() gives false.
    ASSERT_TRUE(held(collection({1})));
    EXPECT_EQ(sb.getSplash(), false);
    sb.setSplash(true);
    EXPECT_EQ(dataManager->getLocalConfigValue("do_not_show_scrapbook_carnival2019-sb_intro"), true);
    EXPECT_EQ(sb.getSplash(), true);
}
