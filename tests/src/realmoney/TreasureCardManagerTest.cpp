/*
 * Feeds hand-built JSON to the global treasureCardManager and checks what its getters answer
 * afterwards. Data enters through updateData or showPackageUnboxing, which change the stored
 * compilations; the getters derive counts, dealt copies and new cards from them, and listeners
 * hear of an update. Server time and configuration come from dataManager and are set before the
 * call that depends on them. State builds up within a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"
#include "src/manager/treasureCardManager.h"
#include "tests/support/AppTest.h"

using nlohmann::json;

namespace {

class TreasureCardManagerTest : public AppTest {
protected:
    // Sorted numbers let a test compare the ids without relying on the manager's order. "7" goes
    // through std::stoll, 7 is taken as it is. Text such as "x" would make std::stoll throw, so
    // keeping such a compilation fails the test.
    static std::vector<std::int64_t> compilationIds() {
        std::vector<std::int64_t> ids;
        for (const auto& c : treasureCardManager->getCompilations()) {
            const json& id = c["compilationId"];
            ids.push_back(id.is_string() ? std::stoll(id.get<std::string>()) : id.get<std::int64_t>());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The id and the start date are json, so that a test can pass text or null too. The default
    // start of 100 lies before the server time of 1000 in the update test.
    static json compilation(json id, json cards = json::array(), json startDate = 100) {
        return {{"compilationId", std::move(id)}, {"slug", "gems"}, {"title", "Gems"}, {"startDate", std::move(startDate)},
                {"cards", std::move(cards)}};
    }
};

TEST_F(TreasureCardManagerTest, TheSwitchIsOffAndEmptyDataAnswersTheSameAtStartAndAfterReset) {
    // The pass without reset must come first: it sees the data object that exists at start, the
    // second pass sees none.
    for (const bool afterReset : {false, true}) {
        SCOPED_TRACE(afterReset);
        if (afterReset) treasureCardManager->reset();
        EXPECT_EQ(treasureCardManager->hasData(), !afterReset);
        EXPECT_TRUE(treasureCardManager->getNewCards().empty());
        EXPECT_TRUE(treasureCardManager->getCompilations().empty());
        EXPECT_TRUE(treasureCardManager->getDealtCards().empty());
        EXPECT_EQ(treasureCardManager->getProgess(), 0);
        EXPECT_FALSE(treasureCardManager->isFeatureEnabled());
        EXPECT_FALSE(treasureCardManager->isFeatureUnlocked());
    }
    treasureCardManager->updateData({{"user", {{"progressPercentage", 40}}}});
    EXPECT_TRUE(treasureCardManager->hasData()) << "the next update creates it again";
    EXPECT_EQ(treasureCardManager->getProgess(), 40);
}

TEST_F(TreasureCardManagerTest, UpdatesReplaceOrKeepTheCompilationsAsTheirFlagsSay) {
    dataManager->setServerTime(1000);
    struct Step {
        json value;
        bool fullRefresh;
        std::vector<std::int64_t> ids;
    };
    // Each step works on the map the one before it left. {1, 2} survives an update without
    // compilations, gains 3, and keeps its size when 2 comes again. The full refresh drops all
    // three and leaves 7 alone, as null and "x" give no usable id. The last step offers 8 with
    // start 5000, after server time 1000.
    for (const auto& step : std::vector<Step>{
             {{{"compilations", {compilation(1), compilation(2)}}}, false, {1, 2}},
             {{{"user", {{"progressPercentage", 5}}}}, false, {1, 2}},                    // no compilations: kept
             {{{"compilations", {compilation(3)}}}, false, {1, 2, 3}},                     // merged
             {{{"compilations", {compilation(2, {{{"card", 9}}})}}}, false, {1, 2, 3}},    // same id replaced
             {{{"compilations", {compilation("7"), compilation(nullptr), compilation("x")}}}, true, {7}},
             {{{"compilations", {compilation(8, json::array(), 5000)}}}, false, {7}},     // starts later
         }) {
        treasureCardManager->updateData(step.value, step.fullRefresh);
        EXPECT_EQ(compilationIds(), step.ids) << step.value.dump();
    }
    EXPECT_TRUE(treasureCardManager->getCompilationDataById(8).is_null()) << "not started on server time";
    // This compilation came with the text id "7", so the number 7 does not find it, although
    // compilationIds reports it as 7.
    EXPECT_TRUE(treasureCardManager->getCompilationDataById(7).is_null()) << "ids compared as they come";
    EXPECT_EQ(treasureCardManager->getCompilationDataById("7")["slug"], "gems");
    treasureCardManager->updateData(nullptr);
    EXPECT_EQ(compilationIds(), std::vector<std::int64_t>{7});
}

TEST_F(TreasureCardManagerTest, CardCountsDuplicatesDealtCopiesAndCompleteness) {
    // In compilation 1, card 2 is owned three times, card 1 once and card 3 not at all: three
    // cards, two collected, 3 - 1 = 2 duplicates. The amount of 0 must not lower that sum.
    treasureCardManager->updateData(
        {{"compilations",
          {compilation(1, {{{"card", 2}, {"rarity", 3}, {"amount", 3}, {"dealt", 2}},
                           {{"card", 1}, {"rarity", 1}, {"amount", 1}},
                           {{"card", 3}, {"rarity", 1}, {"amount", 0}}}),
           compilation(2, {{{"card", 1}, {"amount", 1}}, {{"card", 2}, {"amount", 2}}}),
           compilation(3, {{{"card", 1}, {"dealt", 1}}})}}},
        true);
    EXPECT_EQ(treasureCardManager->getCardsByCompilationId(1)[0]["card"], 1) << "sorted by card";
    EXPECT_EQ(treasureCardManager->getCardAmountByCompilationId(1), 3u);
    EXPECT_EQ(treasureCardManager->getCollectedCardAmountByCompilationId(1), 2u);
    EXPECT_EQ(treasureCardManager->getDuplicateCardsByCompilationId(1), 2);
    EXPECT_EQ(treasureCardManager->getDuplicateCardsByCompilationId(99), 0);
    EXPECT_EQ(treasureCardManager->getCardDataByCompilationAndCardId(1, 2)["rarity"], 3);
    EXPECT_TRUE(treasureCardManager->getCardDataByCompilationAndCardId(1, 9).is_null());
    // A dealt count becomes one entry per copy, so card 2 gives two. Over all compilations that
    // makes 2 + 0 + 1 = 3, and index 2 is the copy from compilation 3.
    const auto dealt = treasureCardManager->getDealtCardsByCompilationId(1);
    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_EQ(dealt[0].card, 2);
    EXPECT_EQ(dealt[0].title, "") << "only the list over all compilations carries the title";
    const auto all = treasureCardManager->getDealtCards();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].compilationId, 3);
    EXPECT_EQ(all[2].title, "Gems");
    std::vector<std::int64_t> complete;
    for (const auto& c : treasureCardManager->checkCardsComplete()) complete.push_back(c["compilationId"]);
    EXPECT_EQ(complete, std::vector<std::int64_t>{2}) << "1 misses a card, 3 owns none";
}

TEST_F(TreasureCardManagerTest, NewCardsSortByIdAndEveryListenerRunsPastAFailingOne) {
    std::vector<std::string> heard;
    treasureCardManager->addListenerCallback([&] { heard.push_back("a"); });
    // Registered between the two others, so "c" is heard only if the exception does not end the
    // round.
    treasureCardManager->addListenerCallback([] { throw std::runtime_error("broken view"); });
    const int c = treasureCardManager->addListenerCallback([&] { heard.push_back("c"); });
    treasureCardManager->updateData({{"cards", {{{"cardId", 3}, {"rarity", 2}}, {{"cardId", 1}, {"rarity", 4}}}}});
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
    const auto cards = treasureCardManager->getNewCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].cardId, 1);
    EXPECT_EQ(treasureCardManager->getStyleByRarity(cards[0].rarity), "legendary");
    EXPECT_EQ(treasureCardManager->getNewCardAmount(), 2u);
    treasureCardManager->removeListenerCallback(c);
    // An update without cards notifies too. With "c" removed, only the first listener adds an
    // entry, from two to three.
    treasureCardManager->updateData({{"user", json::object()}});
    EXPECT_EQ(heard.size(), 3u);
    for (const auto& [rarity, style] : std::vector<std::pair<int, std::string>>{
             {4, "legendary"}, {3, "epic"}, {2, "rare"}, {1, "normal"}, {0, ""}, {5, ""}})
        EXPECT_EQ(treasureCardManager->getStyleByRarity(rarity), style) << rarity;
}

TEST_F(TreasureCardManagerTest, TheUnlockLevelFollowsTheConfigurationAndTheIntroSettingIsKept) {
    EXPECT_EQ(treasureCardManager->getUnlockLevel(), 10);
    dataManager->setConfig({{"config", {{"treasurecards_unlock_level", 25}}}});
    EXPECT_EQ(treasureCardManager->getUnlockLevel(), 25);
    EXPECT_FALSE(treasureCardManager->getIntroStateDisabled());
    treasureCardManager->setIntroStateDisabled(true);
    EXPECT_TRUE(treasureCardManager->getIntroStateDisabled());
    treasureCardManager->setIntroStateDisabled();
    EXPECT_FALSE(treasureCardManager->getIntroStateDisabled());
}

TEST_F(TreasureCardManagerTest, APackageLeavesItsCardsOutAndReplacesTheCompilations) {
    treasureCardManager->updateData({{"compilations", {compilation(1)}}});
    json item = {{"item", "treasure-cards-package"}, {"status", 1}, {"cards", {{{"cardId", 5}}}},
                 {"compilations", {compilation(7), compilation(8)}}};
    // The call takes the cards out of the caller's own object. The compilations replace the map; a
    // merge would have left {1, 7, 8}.
    treasureCardManager->showPackageUnboxing(item);
    EXPECT_FALSE(item.contains("cards"));
    EXPECT_EQ(compilationIds(), (std::vector<std::int64_t>{7, 8}));
    EXPECT_TRUE(treasureCardManager->getNewCards().empty());
    json plain = {{"item", "treasure-cards-package"}, {"status", 1}};
    treasureCardManager->showPackageUnboxing(plain);
    EXPECT_EQ(compilationIds(), (std::vector<std::int64_t>{7, 8})) << "without compilations the map stays";
    treasureCardManager->callGetCompilations();
    treasureCardManager->callGetHistory();
    EXPECT_FALSE(treasureCardManager->hasHistoryData()) << "no load while the feature is off";
}

}  // namespace
