#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/loginSession.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Stage 3 runs with a time limit; stage 7 is open without one.
json record(double jackpot = 5000) {
    return {{"status", 200},
            {"journey",
             {{"challenges",
               {{"3", {{"running", true}, {"stars", json::array({1})}, {"collectedStars", 0}, {"currentStar", 2},
                       {"timeLeft", 300}, {"config", {{"time", 600}, {"stars", {{"2", {{"text", "Spin 20"}}}}}}}}},
                {"7", {{"stars", json::array()}, {"collectedStars", 0}, {"config", {{"time", false}}}}}}},
              {"jackpot", {{"amount", jackpot}, {"claimable", true}}},
              {"achievedStars", 4},
              {"achievableStars", 90}}}};
}

class JourneyManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        reply("journey/listAll", {{"status", 200}, {"journeys", json::array({{{"configId", 11}}})}});
        reply("journey/get", record());
        reply("journey/progress", {{"status", 200}, {"progress", {{"challenge", {{"id", 7}, {"stars", {{"1", 0.5}}}}}}}});
        for (const char* path : {"journey/startChallenge", "journey/cancelChallenge", "journey/claimJackpot"}) {
            reply(path, {{"status", 200}});
        }
        journeyManager->onChanged = [this](const json& event) {
            order.push_back(event["type"].get<std::string>() +
                            (event.contains("challenge") ? " " + event["challenge"].dump() : ""));
        };
        setTraceTap(&JourneyManagerTest::tap);
        gOrder = &order;
    }
    void TearDown() override {
        gOrder = nullptr;
        journeyManager->clear();
        ServiceTest::TearDown();
    }
    // The service paths posted, between the events, in one list.
    static void tap(const std::string& line) {
        const json j = json::parse(line, nullptr, false);
        if (gOrder && j.value("kind", "") == "service" && j.value("path", "").rfind("journey/", 0) == 0) {
            gOrder->push_back(j.value("path", ""));
        }
    }
    void load() {
        bool loaded = false;
        journeyManager->loadJourney([&loaded] { loaded = true; });
        ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 10000));
        order.clear();
    }
    bool settle(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 10000); }

    std::vector<std::string> order;
    static inline std::vector<std::string>* gOrder = nullptr;
};

TEST_F(JourneyManagerTest, StartingAnotherStageCancelsTheCurrentOneFirst) {
    load();
    EXPECT_EQ(journeyManager->getCurrentChallengeId(), 3);
    EXPECT_GT(journeyManager->getStatus(3)->value("endDate", 0.0), 0) << "a running challenge with a limit";
    EXPECT_EQ(journeyManager->getCurrentText(), "Spin 20");
    bool started = false;
    journeyManager->startChallenge(7, [&started] { started = true; });
    ASSERT_TRUE(settle([&started] { return started; }));
    EXPECT_EQ(order, (std::vector<std::string>{"journey/startChallenge", "canceled 3", "journey/progress", "started 7"}));
    EXPECT_EQ(bodyOf("/journey/startChallenge")["journeyConfigId"], 11);
    EXPECT_EQ(bodyOf("/journey/startChallenge")["configId"], 7);
    EXPECT_FALSE(journeyManager->isRunning(3));
    EXPECT_TRUE(journeyManager->isRunning("7"));
    EXPECT_EQ(journeyManager->getStatus(7)->at("endDate"), false) << "no limit";

    order.clear();
    started = false;
    journeyManager->startChallenge("7", [&started] { started = true; });
    ASSERT_TRUE(settle([&started] { return started; }));
    EXPECT_EQ(order, (std::vector<std::string>{"journey/startChallenge", "journey/progress", "started 7"}));
    EXPECT_EQ(bodyOf("/journey/startChallenge", 1)["configId"], "7") << "sent as given";
}

TEST_F(JourneyManagerTest, TheThirdStarEndsTheChallengeASecondLaterUnlessTheLogoutCameFirst) {
    load();
    json progress = {{"id", 3}, {"stars", {{"1", 1}, {"2", 0.4}, {"3", 0}}}, {"timeLeft", 60}};
    journeyManager->setProgress(progress);
    EXPECT_EQ(journeyManager->getCurrentProgress()->at("achievedStars"), 1);
    EXPECT_DOUBLE_EQ(journeyManager->getCurrentStarProgress(), 0.4);
    EXPECT_EQ(journeyManager->getCurrentProgress()->at("endDate"), dataManager->getServerTime() + 60);

    progress["stars"] = {{"1", 1}, {"2", 1}, {"3", 1}};
    progress["timeLeft"] = false;
    journeyManager->setProgress(progress);
    EXPECT_EQ(journeyManager->getCurrentProgress()->at("achievedStars"), 3);
    EXPECT_FALSE(journeyManager->getCurrentProgress()->contains("endDate"));
    engine::runtime().advance(JourneyManager::kAutoEndMs - 1);
    EXPECT_EQ(server().requests("/journey/cancelChallenge").size(), 0u);
    engine::runtime().advance(1);
    ASSERT_TRUE(waitForRequests("/journey/cancelChallenge", 1));
    EXPECT_EQ(bodyOf("/journey/cancelChallenge")["configId"], 3);
    EXPECT_EQ(bodyOf("/journey/cancelChallenge")["journeyConfigId"], 11);
    ASSERT_TRUE(settle([this] { return !order.empty() && order.back() == "canceled 3"; }));

    // Again, with a logout half a second after the third star.
    load();
    journeyManager->setProgress(progress);
    engine::runtime().advance(500);
    loginSession->end("test");
    engine::runtime().advance(JourneyManager::kAutoEndMs);
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_EQ(server().requests("/journey/cancelChallenge").size(), 1u);
}

TEST_F(JourneyManagerTest, CollectingStarsSetsTheWalletAndStopsAFinishedStage) {
    load();
    journeyManager->setProgress({{"id", 3}, {"stars", {{"1", 1}, {"2", 1}, {"3", 1}}}});
    reply("journey/collectStars", {{"status", 200}, {"challenge", {{"collectedStars", 3}, {"balance", 999}}}});
    json collected;
    journeyManager->collectStars(3, [&collected](const json& c) { collected = c; });
    ASSERT_TRUE(settle([&collected] { return !collected.is_null(); }));
    EXPECT_EQ(dataManager->getWallet(), 999);
    EXPECT_NE(std::find(events.begin(), events.end(), "notify"), events.end());
    EXPECT_EQ(order, (std::vector<std::string>{"journey/collectStars", "journey/progress", "collected 3"}));
    EXPECT_FALSE(journeyManager->isRunning(3));
    EXPECT_FALSE(journeyManager->getStatus(3)->contains("timeLeft"));

    // Another stage than the progress's: no reload.
    order.clear();
    collected = nullptr;
    journeyManager->collectStars(7, [&collected](const json& c) { collected = c; });
    ASSERT_TRUE(settle([&collected] { return !collected.is_null(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"journey/collectStars", "collected 7"}));
}

TEST_F(JourneyManagerTest, TheJackpotClaimAndTheStartupAmount) {
    load();
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 0) << "recorded by the second load";
    reply("journey/get", record(8000));
    load();
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 5000);
    load();
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 5000) << "never changed afterwards";

    reply("journey/claimJackpot", {{"status", 500}});
    bool failed = false;
    journeyManager->claimJackpot({}, [&failed] { failed = true; });
    ASSERT_TRUE(settle([&failed] { return failed; }));
    EXPECT_EQ(journeyManager->getJackpotAmount(), 8000);
    EXPECT_EQ(order, std::vector<std::string>{"journey/claimJackpot"}) << "a failure fires nothing";

    reply("journey/claimJackpot", {{"status", 200}, {"jackpot", {{"balance", 123}}}});
    bool claimed = false;
    journeyManager->claimJackpot([&claimed] { claimed = true; });
    ASSERT_TRUE(settle([&claimed] { return claimed; }));
    EXPECT_EQ(journeyManager->getJackpotAmount(), 0);
    EXPECT_FALSE(journeyManager->isJackpotClaimable());
    EXPECT_EQ(order.back(), "jackpotClaimed");

    journeyManager->setProgress({{"id", 3}, {"stars", {{"1", 1}, {"2", 0.5}}}});
    journeyManager->clear();
    EXPECT_FALSE(journeyManager->getCurrentChallenge());
    EXPECT_EQ(journeyManager->getCurrentStarProgress(), 0);
    EXPECT_EQ(journeyManager->getStartupJackpotAmount(), 0) << "the next player starts from nothing";
    EXPECT_TRUE(journeyManager->splashScreenEnabled());
}

}  // namespace
