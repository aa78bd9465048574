// The scratch cards' manager: counts and card sets of the inventory, the
// order a card is chosen in, the card laid out on the device, and the
// collect against the test server.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/magicCardManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// The winning index counts from 0 in a record but from 1 in a ScratchCard: 0 comes out as symbol 1
// and 6 as symbol 7, so the default 2 means symbol 3.
json cardRecord(const char* item, int winItem = 2) {
    return {{"itemName", item}, {"items", {10, 20, 30, 40, 50, 60, 70}}, {"multiplier", 3},
            {"winItem", winItem}, {"bonusChips", 1234}};
}

class MagicCardManagerTest : public ServiceTest {
protected:
    // Replaces what was held before, so a test can call it again midway and go on from the new
    // tables. Without the second argument no card is active.
    static void hold(const json& available, const json& active = json::object()) {
        inventoryManager->pauseAutoStart();
        inventoryManager->refreshInventoryData({{"available", available}, {"active", active}});
    }
    // A running total, so a test that has already sent requests has to compare it with an earlier
    // reading.
    static std::size_t activations() { return server().requests("/inventory/activate").size(); }
};

TEST_F(MagicCardManagerTest, CountsAndCardSets) {
    struct Case {
        json available, active;
        int count;
        std::vector<std::string> sets;
    };
    // The count is the available numbers plus one for an active card: 2 + 1 + 1 = 4 in the first
    // case. Two active kinds still add only one, as the last case shows. A kind held 0 times adds
    // nothing yet keeps its card set listed, so a non-empty set list does not mean that a card can
    // be played.
    const Case cases[] = {
        {{{"scratch-card", 2}, {"scratch-card-spin", 1}}, {{"scratch-card-spin", cardRecord("scratch-card-spin")}}, 4,
         {"card1", "card2"}},
        {json::object(), json::object(), 0, {}},
        {{{"scratch-card", 0}}, json::object(), 0, {"card1"}},
        {json::object(), {{"scratch-card", cardRecord("scratch-card")}, {"scratch-card-spin", cardRecord("scratch-card-spin")}},
         1, {"card1", "card2"}},
    };
    for (const auto& c : cases) {
        hold(c.available, c.active);
        EXPECT_EQ(magicCardManager->getCardCount(), c.count) << c.available.dump() << c.active.dump();
        EXPECT_EQ(magicCardManager->getAllAvailableCardTypes(), c.sets) << c.available.dump() << c.active.dump();
    }
}

TEST_F(MagicCardManagerTest, AnActiveCardPlaysBeforeANewOneIsDrawn) {
    hold({{"scratch-card", 2}, {"scratch-card-spin", 1}}, {{"scratch-card-spin", cardRecord("scratch-card-spin", 0)}});
    std::vector<ScratchCard> handed;
    magicCardManager->getNextCard([&handed](const ScratchCard& card) { handed.push_back(card); });
    ASSERT_EQ(handed.size(), 1u) << "handed over at once";
    EXPECT_EQ(activations(), 0u);
    EXPECT_EQ(handed[0].cardSet, "card2");
    EXPECT_EQ(handed[0].winItem, 1);

    // Nothing held: no call back.
    hold(json::object());
    magicCardManager->getNextCard([&handed](const ScratchCard& card) { handed.push_back(card); });
    EXPECT_EQ(handed.size(), 1u);

    // A new spin card before a plain one, through the server.
    hold({{"scratch-card", 1}, {"scratch-card-spin", 1}});
    json item = cardRecord("scratch-card-spin", 6);
    item["item"] = "scratch-card-spin";
    item["status"] = 1;
    reply("inventory/activate",
          {{"status", 200},
           {"inventory", {{"available", {{"scratch-card", 1}}}, {"active", {{"scratch-card-spin", item}}}}},
           {"item", item}});
    // Read before the call, so that before + 1 stands for the answer to this very request. The
    // callback runs during the wait, so `handed` has to outlive it.
    const auto before = answers();
    magicCardManager->getNextCard([&handed](const ScratchCard& card) { handed.push_back(card); });
    ASSERT_TRUE(waitForAnswers(before + 1));
    // A json object sorts its keys, which puts the plain kind first; the spin card is therefore
    // chosen by preference and not by table order.
    EXPECT_EQ(bodyOf("/inventory/activate")["item"], "scratch-card-spin");
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].winItem, 7);
    EXPECT_EQ(handed[1].cardSet, "card2");
    EXPECT_EQ(magicCardManager->getCardCount(), 2) << "the inventory of the reply, the card in play counted";
}

TEST_F(MagicCardManagerTest, TheCardIsLaidOutOnTheDevice) {
    const ScratchCard card = magicCardManager->prepareInventoryItem(cardRecord("scratch-card", 3));
    // Values are multiplied once, while the card is prepared: 10 * 3 = 30 up to 70 * 3 = 210. Were
    // the products written into the record, preparing it a second time would multiply them again.
    EXPECT_EQ(card.items, (std::vector<double>{30, 60, 90, 120, 150, 180, 210}));
    EXPECT_EQ(card.bonusChips, 1234);
    EXPECT_EQ(card.record->at("items")[0], 10) << "the record stays as sent";
    // Reseeding in each round makes a failure repeatable from the seed it prints. The remainder
    // walks through the winning indexes 0 to 6: seed 9 gives index 2, so symbol 3 has to lie on
    // exactly three fields.
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        engine::runtime().random().seed(seed);
        const ScratchCard c = magicCardManager->prepareInventoryItem(cardRecord("scratch-card", static_cast<int>(seed % 7)));
        ASSERT_EQ(c.fields.size(), 9u);
        for (int symbol = 1; symbol <= 7; ++symbol) {
            const auto n = std::count(c.fields.begin(), c.fields.end(), symbol);
            if (symbol == c.winItem) {
                ASSERT_EQ(n, 3) << "seed " << seed;
            } else {
                // Three winners leave six fields for the other symbols. A third copy of one of
                // those would look like a second win.
                ASSERT_LE(n, 2) << "seed " << seed;
            }
        }
    }
}

TEST_F(MagicCardManagerTest, ACollectReportsWhetherTheServerBookedIt) {
    hold(json::object(), {{"scratch-card", cardRecord("scratch-card")}});
    // Puts the card in play; useCurrentCard works on that one, so a card has to be drawn first,
    // even with an empty callback.
    magicCardManager->getNextCard([](const ScratchCard&) {});
    int used = 0, failed = 0;
    // An HTTP error and a 200 whose item has status 0 both count as failed, so the outer status
    // alone does not book a card. Both rounds collect the same card: a refusal has to leave it
    // active and in play, or the next call would send nothing and the wait would fail.
    for (const json& answer : {json{{"@replies", {{{"http", 500}}}}},
                               json{{"status", 200}, {"item", {{"item", "scratch-card"}, {"status", 0}}}}}) {
        reply("inventory/activate", answer);
        const auto before = answers();
        magicCardManager->useCurrentCard([&used] { ++used; }, [&failed] { ++failed; });
        ASSERT_TRUE(waitForAnswers(before + 1));
    }
    EXPECT_EQ(used, 0);
    EXPECT_EQ(failed, 2);

    reply("inventory/activate", {{"status", 200},
                                 {"inventory", {{"available", json::object()}, {"active", json::object()}}},
                                 {"item", {{"item", "scratch-card"}, {"status", 1}}}});
    const auto before = answers();
    magicCardManager->useCurrentCard([&used] { ++used; }, [&failed] { ++failed; });
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(used, 1);
    EXPECT_EQ(magicCardManager->getCardCount(), 0);
    // The kind in play is no longer active: nothing is sent.
    const auto sentBefore = activations();
    // The failure is reported inside the call itself, which is why both checks follow without a
    // wait.
    magicCardManager->useCurrentCard([&used] { ++used; }, [&failed] { ++failed; });
    EXPECT_EQ(activations(), sentBefore);
    EXPECT_EQ(failed, 3);
}

}  // namespace
