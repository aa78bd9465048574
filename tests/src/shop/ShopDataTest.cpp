/*
 * Drives the shop manager against a loopback server and checks what it keeps, how it orders its
 * cards and which store products it asks for. The fixture replaces the store link's load function
 * with one that records the id lists, so a new record marks the end of a refresh. Replies, device
 * settings and configuration have to be in place before the refresh starts, because the requested
 * ids depend on them. Time runs on the engine's runtime, which the tests advance by hand to check
 * the bonus countdown. The last group covers the payment bar, which is fed directly and not
 * through a refresh.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/init/initAppLogin.h"
#include "src/manager/dataManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/uiManager.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// The shop data against the test server; the store products it asks for
// are caught at the store link.
class ShopDataTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Stands in for the store request, so no product is really loaded. The lambda captures the
        // fixture and appends to loads, which refresh() watches to learn that the shop data has
        // been processed.
        storeLinks->loadProducts = [this](const std::vector<std::string>& ids) { loads.push_back(ids); };
        addPlainOverlay(ShopManager::kShopOverlay);
        addPlainOverlay(ShopManager::kPaymentRewardOverlay);
    }

    // Serves `reply` as the shop data (the default scenario's when null) and refreshes.
    void refresh(const json& reply = nullptr) {
        // The base name is spelled out because the parameter reply hides the inherited function of
        // that name. A null argument leaves the server's scenario untouched, whereas an empty
        // object would be served as a body.
        if (!reply.is_null()) ServiceTest::reply("shop/initData", steps({{{"body", reply}}}));
        // A test may refresh several times, so the wait is for one more record than before.
        // Waiting for a non-empty list would return at once on the second call.
        const auto before = loads.size();
        shopManager->refreshShopData();
        // A failed assertion in a helper leaves the helper alone; the calling test still runs on
        // and may then read old data.
        ASSERT_TRUE(engine::runtime().runUntil([&] { return loads.size() > before; }, 10000));
    }

    bool has(const std::string& overlay) const {
        return std::find(events.begin(), events.end(), "ui.showOverlay " + overlay) != events.end();
    }

    void useConfig(const json& config) { dataManager->setConfig({{"config", config}}); }

    // Builds packages without an amount: id 3 gives usdPrice "3" and itemSlug "s3".
    static json packages(std::initializer_list<int> ids) {
        json list = json::array();
        for (int id : ids) list.push_back({{"id", id}, {"usdPrice", std::to_string(id)}, {"itemSlug", "s" + std::to_string(id)}});
        return list;
    }

    std::vector<std::vector<std::string>> loads;
};

TEST_F(ShopDataTest, TheDefaultShopInItsCardOrder) {
    engine::runtime().device().platform = "ios";
    engine::runtime().device().targetStore = "apple";
    shopManager->setTestGroup("v2");
    refresh();
    const auto cards = shopManager->getShopConfigList();
    std::vector<std::string> order;
    for (const auto& card : cards) order.push_back(card["cardType"].get<std::string>() + ":" + card["id"].dump());
    // Offers come first, then chips, then the extras, with the joker ahead of the booster.
    EXPECT_EQ(order, (std::vector<std::string>{"offer:9001", "offer:9002", "chips:101", "chips:102", "chips:103",
                                               "jackpotJoker:201", "booster:202"}));
    EXPECT_EQ(cards[2]["storeId"], "chips-small");
    EXPECT_EQ(cards[5]["storeId"], "appstore_201_glimmora");
    EXPECT_EQ(shopManager->numChipCards, 3);
    // Three chip cards give -(3 + 2) * 130 - 30 = -680, the same sum that the next test writes out
    // for two.
    EXPECT_EQ(shopManager->getExtraScrollPosition(), -680);
    EXPECT_EQ(shopManager->extraSeparatorPosition, 6);
    // The comparison is exact, order included. The id chips-small does not appear, although card
    // 101 carries it as its storeId.
    EXPECT_EQ(loads.back(), (std::vector<std::string>{"offer_299_2_appstore_glimmora", "offer_999_2_appstore_glimmora",
                                                      "offer_499_2_appstore_glimmora", "offer_1999_2_appstore_glimmora",
                                                      "offer_4999_2_appstore_glimmora", "appstore_201_glimmora",
                                                      "appstore_202_glimmora"}));
    ASSERT_NE(shopManager->getShopBonusData(), nullptr);
    EXPECT_EQ(shopManager->getShopBonusData()->amount, 5000);
}

TEST_F(ShopDataTest, MissingListsKeepOrEmpty) {
    refresh({{"status", 200}, {"chips", packages({1, 2})}, {"others", packages({3})}});
    // This reply has neither list. The chips of the first reply survive it, while the extras,
    // which come from "others", are cleared.
    refresh({{"status", 200}});
    EXPECT_EQ(shopManager->getShopData().chips.size(), 2u);  // kept
    EXPECT_TRUE(shopManager->getShopData().extras.empty());  // emptied
    // A missing list counts as empty in the card list.
    EXPECT_EQ(shopManager->getShopConfigList().size(), 2u);
    // Works out to -550. The 2 added to the two chip cards stays in the sum although this reply
    // brings no offers.
    EXPECT_EQ(shopManager->getExtraScrollPosition(), -(2 + 2) * 130 - 30);

    // Packages of no chips, of fewer than none or of more than 15 digits once showed as cards.
    json chips = packages({1, 2, 3, 4, 5});
    chips[0]["amount"] = 500;
    chips[1]["amount"] = -5;
    chips[2]["amount"] = 0;
    chips[3]["amount"] = 1e300;
    // A text in place of a number drops the package too, which leaves id 1 with its 500 chips. A
    // package with no amount field at all is kept, as the first refresh above shows.
    chips[4]["amount"] = "many";
    refresh({{"status", 200}, {"chips", chips}});
    ASSERT_EQ(shopManager->getShopData().chips.size(), 1u);
    EXPECT_EQ(shopManager->getShopData().chips[0]["id"], 1);
}

TEST_F(ShopDataTest, TheLaterEventItemOfASlugWins) {
    // Both valid entries share the slug "e", so the lookup must return amount 2 and the extras of
    // the second. The plain string at the end checks that a malformed entry is skipped without
    // losing its neighbours.
    refresh({{"status", 200},
             {"eventShopItems",
              {{{"slug", "e"}, {"amount", 1}}, {{"slug", "e"}, {"amount", 2}, {"extras", {{{"type", "joker"}}}}}, "bad"}}});
    const auto* item = shopManager->getEventShopItemBySlug("e");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->amount, 2);
    ASSERT_EQ(item->extras.size(), 1u);
    EXPECT_EQ(item->extras[0].type, "joker");
    EXPECT_EQ(shopManager->getEventShopItemBySlug("none"), nullptr);
}

// Under "v1" the configuration's packages sold on the device, then the
// inventory items; a Huawei device sells no configuration package.
struct ConfigCase {
    const char* platform;
    const char* store;
    std::vector<std::string> ids;
};

class ConfigurationProducts : public ShopDataTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigurationProducts, ByDevice) {
    // Package 1 is sold on both platforms and has no storeId, so its id is built:
    // appstore_1_glimmora or playstore_1. Package 2 is for iOS and its storeId is used unchanged.
    // Package 3 comes from the special list and is for Android. The inventory item has no platform
    // flag and is asked for on all three devices.
    useConfig({{"shop_packs_coins", {{{"id", 1}, {"ios", 1}, {"android", 1}}, {{"id", 2}, {"storeId", "explicit"}, {"ios", 1}}}},
               {"shop_packs_special", {{{"id", 3}, {"android", 1}}}},
               {"inventoryItems", {{"insurance1", {{"shopId", "inv-1"}}}}}});
    engine::runtime().device().platform = GetParam().platform;
    engine::runtime().device().targetStore = GetParam().store;
    refresh();
    EXPECT_EQ(loads.back(), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Devices, ConfigurationProducts,
                         ::testing::Values(ConfigCase{"ios", "apple", {"appstore_1_glimmora", "explicit", "inv-1"}},
                                           ConfigCase{"android", "google", {"playstore_1", "playstore_3", "inv-1"}},
                                           ConfigCase{"android", "huawei", {"inv-1"}}),
                         [](const auto& row) { return std::string(row.param.store); });

TEST_F(ShopDataTest, AFailedRefreshLoadsFromTheKeptData) {
    bool called = false;
    // The failure is a status 400 inside the body. Store products are still requested, but the
    // caller's callback must not run, so code that relies on fresh data cannot hang on the load
    // alone.
    reply("shop/initData", steps({{{"body", {{"status", 400}}}}}));
    shopManager->refreshShopData([&] { called = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !loads.empty(); }, 10000));
    EXPECT_FALSE(called);
}

TEST_F(ShopDataTest, OpeningTheShopRefreshesFirstAndIgnoresTheSceneBlock) {
    shopManager->openOverlay({{"scrollToSeparator", "chips"}});
    // Checked before the runtime has run: openOverlay must not show the shop until the refresh is
    // through.
    EXPECT_FALSE(has(ShopManager::kShopOverlay));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return has(ShopManager::kShopOverlay); }, 10000));
    EXPECT_EQ(server().requests("/shop/initData").size(), 1u);
}

TEST_F(ShopDataTest, TheShopBonusCountsDownToZeroAndStopsAtLogout) {
    refresh({{"status", 200}, {"shopBonus", {{"nextBook", 3}, {"amount", 10}}}});
    // The countdown starts at 3 and drops by one each second. At 2999 ms two steps are done,
    // leaving 1; one more millisecond completes the third. The 5000 ms after that prove it stops
    // at 0 and does not turn negative.
    engine::runtime().advance(2999);
    EXPECT_EQ(shopManager->getShopBonusData()->nextBook, 1);
    engine::runtime().advance(1);
    EXPECT_EQ(shopManager->getShopBonusData()->nextBook, 0);
    engine::runtime().advance(5000);
    EXPECT_EQ(shopManager->getShopBonusData()->nextBook, 0);

    // Starts a long countdown again, so that there is one still running when the logout comes.
    // Afterwards the bonus data is gone, hence the null pointer, and advancing the clock must not
    // bring it back.
    refresh({{"status", 200}, {"shopBonus", {{"nextBook", 100}, {"amount", 10}}}});
    initAppLogin->logout(false);
    engine::runtime().advance(5000);
    EXPECT_EQ(shopManager->getShopBonusData(), nullptr);
}

TEST_F(ShopDataTest, TheDailyShopBonusCallsItsState) {
    int calls = 0;
    stateChangeManager->addListener("shopbonus-changed", [&](const json&) { ++calls; });
    // Calls are counted from here, so one made while the listener is being added would not spoil
    // the total.
    const int before = calls;
    // Server time equals nextBookTime, the boundary case: the bonus is collectable at that very
    // second and not just after it.
    dataManager->setServerTime(1000);
    shopManager->setDailyShopBonus({{"nextBookTime", 1000}, {"booked", 0}});
    EXPECT_TRUE(shopManager->isCollectable());
    shopManager->setCollectAndBooked(true);
    EXPECT_FALSE(shopManager->isCollectable());
    EXPECT_EQ(calls - before, 2);
}

class PaymentBarTest : public ShopDataTest {
protected:
    void SetUp() override {
        ShopDataTest::SetUp();
        useConfig({{"featureEnabled", {{"shop-progress-bar-feature", true}}}});
    }
    // The rewards are deliberately out of order and two share the amount 50, so that sorting and
    // collecting by amount can be told apart from taking the first entry. The 20 has no reward
    // object.
    static json record() {
        return {{"enabled", true},
                {"rewards", {{{"amount", 50}, {"reward", {{"type", "chips"}}}},
                             {{"amount", 20}},
                             {{"amount", 50}, {"reward", {{"type", "joker"}}}}}}};
    }
};

TEST_F(PaymentBarTest, RewardsAreHandedOutLowestFirstAndCollectedByAmount) {
    std::vector<std::string> updates;
    shopManager->addPaymentBarListener("view", [&](const std::string& reason, const json&) { updates.push_back(reason); });
    shopManager->parsePaymentBarDataVo({{"paymentBar", record()}});
    EXPECT_EQ(updates, std::vector<std::string>{"UPDATE_DATA"});
    ASSERT_TRUE(shopManager->checkHavePaymentBarRewards());
    // The 20 stands second in the list but is handed out first because it is the lowest.
    EXPECT_EQ((*shopManager->getNextCollectAblePaymentReward())["amount"], 20);

    // Removal goes by amount, so this one call takes out both rewards of 50 and leaves the 20.
    shopManager->collectPaymentBonus({{"amount", 50}});
    EXPECT_EQ(shopManager->getPaymentBarDataVo()["rewards"].size(), 1u);
    ASSERT_TRUE(waitForRequests("/payment-bar/reward/collect", 1));
    EXPECT_EQ(updates.size(), 1u);  // collecting tells no listener

    // With the shop open the reward waits in the queue, once.
    uiManager->showOverlay(ShopManager::kShopOverlay);
    shopManager->showPaymentBarReward();
    shopManager->showPaymentBarReward();
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{ShopManager::kPaymentRewardOverlay});
}

TEST_F(PaymentBarTest, WithTheFeatureOffNothingIsKept) {
    // Replaces the configuration from SetUp with an empty one, so the feature counts as off when
    // the record arrives. The getters must then cope with having no record, returning null, false
    // or an empty optional.
    useConfig(json::object());
    shopManager->parsePaymentBarDataVo(record());
    EXPECT_TRUE(shopManager->getPaymentBarDataVo().is_null());
    EXPECT_FALSE(shopManager->hasPaymentBarDataVo());
    EXPECT_FALSE(shopManager->checkHavePaymentBarRewards());
    EXPECT_EQ(shopManager->getNextCollectAblePaymentReward(), std::nullopt);
}

}  // namespace
