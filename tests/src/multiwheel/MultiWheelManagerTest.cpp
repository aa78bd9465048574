/*
 * Drives the multiplier wheel's manager through a record's life: taking an offer, opening its
 * screen, buying it and dropping it at logout. The store is replaced by links that only note the
 * call and keep its callback, so a test fires onLoaded or onBought when it wants the load or
 * purchase to end. Records come from wheel and reach the manager through hold, which opens
 * nothing, through updateWheelData or as the reply to a get. The manager and the links outlive a
 * test, which is why set-up and tear-down both reset the manager.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/init/initAppLogin.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/multiwheel/MultiWheelLinks.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

constexpr const char* kGet = "multiplierWheel/get";

// An offer with twelve multipliers in the order small, med, high, jackpot, which puts the two high
// ones at indexes 8 and 9. The jackpot values are strings, so the mapping has to read those as
// numbers too. extra is merged last and may replace a default.
json wheel(int id, const std::string& status, json extra = json::object()) {
    json multipliers = json::array();
    for (int v : {2, 3, 4, 5, 6, 7}) multipliers.push_back({{"type", "small"}, {"value", v}});
    for (int v : {10, 20}) multipliers.push_back({{"type", "med"}, {"value", v}});
    for (int v : {30, 40}) multipliers.push_back({{"type", "high"}, {"value", v}});
    for (const char* v : {"35", "25"}) multipliers.push_back({{"type", "jackpot"}, {"value", v}});
    json w = {{"id", id},          {"status", status},         {"amount", 1000000},
              {"multipliers", multipliers}, {"shoppingCartId", "cart-9"}, {"pricePoint", "499"}};
    w.update(extra);
    return w;
}

// The wheel against the test server with the store's purchase and product
// loads caught, so each test decides how they end.
class MultiWheelManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"upsale-wheel", true}}}}}});
        addPlainOverlay(MultiWheelManager::kOverlay);
        multiWheelManager->reset();
        connectionManager->resumeHeartbeat();
        auto& links = *multiWheelLinks;
        links.productId = [](const std::string& point) { return "offer_" + point; };
        // Only the first id and the callback are kept. Until a test calls onLoaded, the manager
        // sees a load still running.
        links.loadProducts = [this](const std::vector<std::string>& ids, std::function<void()> done) {
            loads.push_back(ids.at(0));
            onLoaded = std::move(done);
        };
        links.hasProduct = [this](const std::string&) { return productKnown; };
        links.purchase = [this](const std::string& id, const std::string& cart, PurchaseCallback done) {
            bought.push_back(id + " " + cart);
            onBought = std::move(done);
        };
        links.isWheelBannerShown = [this] { return bannerShown; };
    }
    void TearDown() override {
        // The manager is reset while the links still work. The links hold lambdas that point into
        // this fixture, so they have to be replaced before it is destroyed.
        multiWheelManager->reset();
        *multiWheelLinks = MultiWheelLinks();
        ServiceTest::TearDown();
    }
    static bool screenShown() { return MultiWheelManager::isWheelOnScreen(); }
    // Takes a record while nothing shows, without opening the screen.
    static void hold(const json& record) {
        // The reset comes first because a held record can refuse the new one, as a bought or spun
        // wheel does with another id.
        multiWheelManager->reset();
        multiWheelManager->updateWheelData(record, true);
    }
    static std::size_t gets() { return server().requests("/" + std::string(kGet)).size(); }

    std::vector<std::string> loads, bought;
    std::function<void()> onLoaded;
    PurchaseCallback onBought;
    bool productKnown = true, bannerShown = false;
};

TEST_F(MultiWheelManagerTest, TheTakeRules) {
    struct Case {
        const char* name;
        json held;
        json offered;
        bool screen, banner;
        bool taken;
    };
    // held is in place first, then offered arrives. A bought or spun wheel does not give way to
    // another id; a new one does, unless its screen or a wheel banner shows. The same id is an
    // update and goes through even while the screen is open.
    const std::vector<Case> cases = {
        {"the same id while open", wheel(1, "NEW"), wheel(1, "BOUGHT"), true, false, true},
        {"another id while bought", wheel(1, "BOUGHT"), wheel(2, "NEW"), false, false, false},
        {"another id while spun", wheel(1, "USED"), wheel(2, "NEW"), false, false, false},
        {"a new offer over a new one", wheel(1, "NEW"), wheel(2, "NEW"), false, false, true},
        {"a new offer while the screen shows", wheel(1, "NEW"), wheel(2, "NEW"), true, false, false},
        {"a new offer while a wheel banner shows", wheel(1, "NEW"), wheel(2, "NEW"), false, true, false},
        {"after a claimed one", wheel(1, "CLAIMED"), wheel(2, "NEW"), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.held);
        if (c.screen) uiManager->showOverlay(MultiWheelManager::kOverlay, {}, {}, {.ignoreBlock = true});
        bannerShown = c.banner;
        int heard = 0;
        multiWheelManager->setUpdateCallback([&heard] { ++heard; });
        // The counter runs on over the cases, so each one compares with its own start.
        const int openings = multiWheelManager->showRequests;
        multiWheelManager->updateWheelData(c.offered);
        EXPECT_EQ(multiWheelManager->currentRecord()["id"], c.taken ? c.offered["id"] : c.held["id"]);
        EXPECT_EQ(heard, c.taken ? 1 : 0);
        EXPECT_EQ(multiWheelManager->showRequests, openings + (c.taken && !c.screen && !c.banner ? 1 : 0))
            << "a wheel in view does not open again";
        // The callback points at this round's heard and has to go before that variable does.
        multiWheelManager->setUpdateCallback({});
        uiManager->hideOverlay();
        engine::runtime().advance(3500);
    }

    // An empty list leaves the held wheel; without a record nothing is to do.
    hold(wheel(1, "NEW"));
    reply(kGet, {{"status", 200}, {"wheels", json::array()}});
    bool done = false;
    multiWheelManager->getSpinsFromServerInfo([&done] { done = true; });
    ASSERT_TRUE(waitForAnswers(answers() + 1));
    EXPECT_TRUE(done);
    EXPECT_EQ(multiWheelManager->currentRecord()["id"], 1);
    // Dropping the wheel leaves it as claimed, which rules out buying, spinning and collecting
    // alike.
    multiWheelManager->removeCurrentWheelInfo();
    EXPECT_TRUE(multiWheelManager->isClaimed());
    EXPECT_FALSE(multiWheelManager->haveToBuy() || multiWheelManager->canSpin() || multiWheelManager->canCollectReward());
}

TEST_F(MultiWheelManagerTest, TheMultipliersGoOntoTheFieldsOfTheirTypes) {
    hold(wheel(1, "NEW"));
    // Small values take the odd fields, high ones fields 2 and 8, jackpots 4 and 10, med ones 6
    // and 12, each type in its listed order.
    EXPECT_EQ(multiWheelManager->getMultiplierValues(),
              (std::vector<double>{2, 30, 3, 35, 4, 10, 5, 40, 6, 25, 7, 20}));
    // The multipliers act as percentages of the amount: the highest, 40, of 1000000 is 400000. The
    // win below adds that to the amount and gives 1400000.
    EXPECT_EQ(multiWheelManager->getMaxWinChance(), 400000);
    hold(wheel(1, "USED", {{"multiplier", 40}}));
    EXPECT_EQ(multiWheelManager->getWinAmount(), 1400000);

    // One "high" missing: field 8 shows field 9's value, and so on; field 12 has none.
    json oneHigh = wheel(1, "NEW");
    oneHigh["multipliers"].erase(9);
    EXPECT_EQ(MultiWheelManager::mapMultipliers(oneHigh["multipliers"]),
              (std::vector<double>{2, 30, 3, 35, 4, 10, 5, 6, 25, 7, 20}));
}

TEST_F(MultiWheelManagerTest, OpeningLoadsTheProductFirstAndAMissingProductEndsIt) {
    multiWheelManager->updateWheelData(wheel(1, "NEW"));
    // updateWheelData, unlike hold, goes on to open the screen. It stops at the product load, and
    // the processing flag stays up until that ends.
    ASSERT_EQ(loads, std::vector<std::string>{"offer_499"});
    EXPECT_TRUE(multiWheelManager->isOverlayProcessing());
    EXPECT_FALSE(screenShown());
    productKnown = false;  // the store's time limit ended the load
    onLoaded();
    EXPECT_FALSE(multiWheelManager->isOverlayProcessing()) << "a later opening can start";
    EXPECT_FALSE(screenShown());

    productKnown = true;
    multiWheelManager->showMultiWheelOverlay();
    onLoaded();
    EXPECT_TRUE(screenShown());

    // The feature switched off while the product loads: no screen, and the
    // next opening can start once it is on again.
    uiManager->hideOverlay();
    engine::runtime().advance(3500);
    multiWheelManager->showMultiWheelOverlay();
    // The switch falls between the start of the load and its end, so the feature has to be checked
    // again when the load is done.
    dataManager->setConfig({{"config", {{"revision", 8}, {"featureEnabled", {{"upsale-wheel", false}}}}}});
    onLoaded();
    EXPECT_FALSE(screenShown());
    EXPECT_FALSE(multiWheelManager->isOverlayProcessing());
    dataManager->setConfig({{"config", {{"revision", 9}, {"featureEnabled", {{"upsale-wheel", true}}}}}});

    // Without a cart id or a price point nothing opens.
    uiManager->hideOverlay();
    engine::runtime().advance(3500);
    loads.clear();
    hold(wheel(3, "NEW", {{"pricePoint", 0}}));
    multiWheelManager->showMultiWheelOverlay();
    EXPECT_TRUE(loads.empty());
}

TEST_F(MultiWheelManagerTest, BuyingEndsOnceByTheStoreOrByACheck) {
    // A cancel: -1, and the wheel is still to buy.
    hold(wheel(1, "NEW"));
    // An empty optional stands for success, kPurchaseNotBooked for a cancel; collecting the
    // results in a vector shows a callback that runs twice.
    std::vector<std::optional<int>> results;
    multiWheelManager->purchaseSpin([&results](std::optional<int> r) { results.push_back(r); });
    ASSERT_EQ(bought, std::vector<std::string>{"offer_499 cart-9"});
    onBought(kPurchaseNotBooked);
    EXPECT_EQ(results, std::vector<std::optional<int>>{kPurchaseNotBooked});
    EXPECT_TRUE(multiWheelManager->haveToBuy());

    // A booking the check sees first, then the store's late success: one callback.
    results.clear();
    uiManager->showOverlay(MultiWheelManager::kOverlay, {}, {}, {.ignoreBlock = true});
    reply(kGet, {{"status", 200}, {"wheels", json::array({wheel(1, "BOUGHT")})}});
    multiWheelManager->purchaseSpin([&results](std::optional<int> r) { results.push_back(r); });
    const auto before = gets();
    const auto answered = answers();
    engine::runtime().advance(MultiWheelManager::kFirstCheckMs);
    ASSERT_TRUE(waitForRequests(kGet, before + 1));
    ASSERT_TRUE(waitForAnswers(answered + 1));
    engine::runtime().stepFrame();
    EXPECT_TRUE(results.empty()) << "the first check saw the record before the answer";
    // A check goes by the record that the one before it brought in, so it takes a second round to
    // end the purchase.
    engine::runtime().advance(MultiWheelManager::kCheckMs);
    // The next check's answer takes wall time.
    EXPECT_TRUE(engine::runtime().runUntil([&results] { return !results.empty(); }, 10000));
    EXPECT_EQ(results, std::vector<std::optional<int>>{std::nullopt});
    onBought(std::nullopt);
    EXPECT_EQ(results.size(), 1u);

    // Spun wheels are not bought.
    hold(wheel(1, "USED"));
    // A USED wheel is turned away without a callback, so the count stays at the one result from
    // before.
    multiWheelManager->purchaseSpin([&results](std::optional<int> r) { results.push_back(r); });
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MultiWheelManagerTest, ALogoutEndsTheChecksTheRefreshAndTheRecord) {
    uiManager->showOverlay(MultiWheelManager::kOverlay, {}, {}, {.ignoreBlock = true});
    hold(wheel(1, "NEW"));
    reply(kGet, {{"status", 200}, {"wheels", json::array({wheel(1, "NEW")})}});
    multiWheelManager->purchaseSpin({});
    // Gets past the first check, so that the purchase checks and the refresh are both under way
    // when the logout comes.
    engine::runtime().advance(MultiWheelManager::kFirstCheckMs + 500);
    multiWheelManager->autoRefresh();
    initAppLogin->logout(false);
    EXPECT_FALSE(multiWheelManager->hasMultiWheelData()) << "one player's bought wheel and cart id";
    // Counted after the logout; in the 10000 ms that follow, a surviving check or refresh would
    // send another get.
    const auto before = gets();
    engine::runtime().advance(10000);
    EXPECT_EQ(gets(), before);
    EXPECT_FALSE(screenShown());
}

}  // namespace
