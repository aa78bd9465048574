// The welcome wheel's manager: the days' results as tiles, the auto-open
// conditions, one booking per record and the logout.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/manager/welcomeWheelManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

constexpr const char* kBook = "bonuses/triggerDailyWelcomeFlowBonus";

// Fixture with the feature on and auto-open allowed; a test that only wants a record held blocks
// auto-open first.
class WelcomeWheelTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"welcomewheel", true}}}}}});
        welcomeWheelManager->setBlockAutoOpen(false);
    }
    // A bookable record; extra is merged last and can overrule it, as with bookable false.
    static json record(const json& results, const json& day, const json& extra = json::object()) {
        json r = {{"bookable", true}, {"day", day}, {"resultSymbols", results}};
        r.update(extra);
        return r;
    }
    // Counts the recorded events that show this overlay; each comparison adds 0 or 1.
    int openings() const {
        int n = 0;
        for (const auto& e : events) n += e == std::string("ui.showOverlay ") + WelcomeWheelManager::kOverlay;
        return n;
    }
};

TEST_F(WelcomeWheelTest, ResultsBecomeTheTilesOfTheirDays) {
    welcomeWheelManager->setBlockAutoOpen(true);
    const json week = {25, 40, 1000, 75, 100, 500, 2.5};
    struct Case {
        json results;
        json day;
        std::vector<int> tiles;
    };
    // The day cuts the results: day "3", a string here, takes the first three, so 25, 40 and 1000
    // become tiles 1, 4 and 21. Amounts match within a tolerance, 24.999 counting as 25. An entry
    // that is no number or on no tile is left out without a gap, so 25, null, "bad", 30 gives 1
    // and 2.
    const Case cases[] = {
        {week, 7, {1, 4, 21, 11, 16, 19, 19}},
        {week, "3", {1, 4, 21}},
        {{25, 40, 1000, 75, 100, 500, 1.7}, 7, {1, 4, 21, 11, 16, 19}},  // 1.7 is on no tile
        {{24.999}, 1, {1}},
        {{25, 40, 1000, 75, 100, 500, 2.5, 3}, 8, {1, 4, 21, 11, 16, 19, 19}},  // no eighth wheel
        {{25, nullptr, "bad", 30}, 4, {1, 2}},
    };
    for (const auto& c : cases) {
        welcomeWheelManager->setServerData(record(c.results, c.day));
        EXPECT_EQ(welcomeWheelManager->prepairSlotResult(), c.tiles) << c.results.dump() << " day " << c.day;
    }
    // Lookups take the wheel's number from 1 to 7. The result is -1 for an amount the wheel lacks,
    // such as 2.5 on the first, and for a wheel past the seventh.
    EXPECT_EQ(welcomeWheelManager->getSlotTileIdByWheelAndAmount(7, 2.25), 20);
    EXPECT_EQ(welcomeWheelManager->getSlotTileIdByWheelAndAmount(7, 1.8), 16);
    EXPECT_EQ(welcomeWheelManager->getSlotTileIdByWheelAndAmount(1, 2.5), -1);
    EXPECT_EQ(welcomeWheelManager->getSlotTileIdByWheelAndAmount(8, 25), -1);
    const auto& wheels = welcomeWheelManager->getSlotConfig();
    ASSERT_EQ(wheels.size(), 7u);
    for (const auto& wheel : wheels) EXPECT_EQ(wheel.slotConfig.size(), 21u);
    // Here the indexes count from 0 while tile ids count from 1: wheels[0].slotConfig[20] is tile
    // 21 of the first wheel.
    EXPECT_EQ(wheels[6].slotConfig[16].slug, "tile_multi_1_75");
    EXPECT_EQ(wheels[0].slotConfig[20].slug, "tile_1000");
}

TEST_F(WelcomeWheelTest, GettersAndTheirDefaults) {
    // Before a record arrives the numbers read 0, the result list is empty and the loyalty level
    // has no value.
    EXPECT_FALSE(welcomeWheelManager->hasData());
    EXPECT_EQ(welcomeWheelManager->getCurrentDay(), 0);
    EXPECT_EQ(welcomeWheelManager->getSignupReward(), 0);
    EXPECT_TRUE(welcomeWheelManager->getWheelResult().empty());
    EXPECT_FALSE(welcomeWheelManager->getLoyaltyLevel());
    welcomeWheelManager->setBlockAutoOpen(true);
    // Numbers may come as strings: "2", "1500" and "30" read as 2, 1500 and 30. A signupReward of
    // false counts as 0, while the object form further down gives its chips, 700. Keys left out
    // give 0 or an empty text.
    welcomeWheelManager->setServerData(record({25}, "2", {{"signupReward", false}, {"totalAmount", "1500"},
                                                          {"chipsText", "chips"}, {"loyalty", {{"name", "gold"},
                                                          {"multiplier", 2}}}, {"premium", {{"amount", "30"}}}}));
    EXPECT_EQ(welcomeWheelManager->getSignupReward(), 0);
    EXPECT_EQ(welcomeWheelManager->getCurrentDay(), 2);
    EXPECT_EQ(welcomeWheelManager->getTotalAmount(), 1500);
    EXPECT_EQ(welcomeWheelManager->getChipsText(), "chips");
    EXPECT_EQ(welcomeWheelManager->getStartSubText(), "");
    EXPECT_EQ(welcomeWheelManager->getLoyaltyLevel(), std::optional<std::string>("gold"));
    EXPECT_EQ(welcomeWheelManager->getLoyaltyMultiplier(), 2);
    EXPECT_EQ(welcomeWheelManager->getPremiumAmount(), 30);
    EXPECT_EQ(welcomeWheelManager->getLeagueAmount(), 0);
    welcomeWheelManager->setServerData(record({25}, 1, {{"signupReward", {{"chips", 700}}}}));
    EXPECT_EQ(welcomeWheelManager->getSignupReward(), 700);
}

TEST_F(WelcomeWheelTest, OpensByItselfOnlyUnderEveryCondition) {
    addPlainOverlay(WelcomeWheelManager::kOverlay);
    const json ready = record({25}, 1);
    // The logout's block, a record not bookable, the feature off, the tutorial.
    welcomeWheelManager->setBlockAutoOpen(true);
    welcomeWheelManager->setServerData(ready);
    welcomeWheelManager->setBlockAutoOpen(false);
    welcomeWheelManager->setServerData(record({25}, 1, {{"bookable", false}}));
    tutorialStandIn().active = true;
    welcomeWheelManager->setServerData(ready);
    tutorialStandIn().active = false;
    dataManager->setConfig({{"config", {{"revision", 8}, {"featureEnabled", {{"welcomewheel", false}}}}}});
    welcomeWheelManager->setServerData(ready);
    EXPECT_EQ(openings(), 0);
    dataManager->setConfig({{"config", {{"revision", 9}, {"featureEnabled", {{"welcomewheel", true}}}}}});
    welcomeWheelManager->setServerData(ready);
    EXPECT_EQ(openings(), 1);
    // While it is current a new record is dropped, and nothing opens twice.
    welcomeWheelManager->setServerData(record({25, 30}, 2));
    EXPECT_EQ(welcomeWheelManager->getCurrentDay(), 1);
    EXPECT_EQ(openings(), 1);
}

TEST_F(WelcomeWheelTest, WithoutItsScreenNothingOpens) {
    // No overlay is registered under the wheel's name here, unlike in the test before; the record
    // is kept all the same.
    welcomeWheelManager->setServerData(record({25}, 1));
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_TRUE(welcomeWheelManager->hasData());
}

TEST_F(WelcomeWheelTest, BookSpinPostsOnceAndLogoutForgets) {
    welcomeWheelManager->setBlockAutoOpen(true);
    server().setReply(kBook, json{{"status", 200}, {"user", {{"wallet", {{"chips", 4200}, {"real", 12}}}}}});
    welcomeWheelManager->bookSpin();  // no record: nothing
    welcomeWheelManager->setServerData(record({25}, 1));
    const auto before = answers();
    welcomeWheelManager->bookSpin();
    welcomeWheelManager->bookSpin();
    // Read before waiting for the answer: booking clears the flag without the server's word, so
    // the second call has nothing left to book.
    EXPECT_FALSE(welcomeWheelManager->isBookable());
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(server().requests(std::string("/") + kBook).size(), 1u);
    // The wallet takes the chips amount, 4200, and not the real one beside it.
    EXPECT_EQ(dataManager->getWallet(), 4200);
    EXPECT_NE(std::find(events.begin(), events.end(), "notify"), events.end());

    welcomeWheelManager->setBlockAutoOpen(true);
    welcomeWheelManager->reset();
    // reset drops the record, so the next player starts without the previous one's results.
    EXPECT_FALSE(welcomeWheelManager->hasData());
    EXPECT_FALSE(welcomeWheelManager->isWelcomeWheelReady());
}

}  // namespace
