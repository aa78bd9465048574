/*
 * Follows an insurance from offer through purchase to payout, first in the manager alone and then
 * on its real screen. The inventory decides whether the player is insured, so tests change that
 * state through insure() and not on the manager. Purchases and banners go through replaceable
 * links, which the fixture points at its own lists; a purchase stays open until the test calls the
 * kept callback. The manager, the inventory and the links are shared by all tests, so set-up and
 * tear-down both clear them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/insurance/InsuranceLinks.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/view/insurance/overlay.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// The insurance manager over inventory fixtures; the store and the banner
// queue are caught.
class InsuranceTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A plain overlay under the manager's name is enough for the tests that only count
        // openings.
        addPlainOverlay(InsuranceManager::kOverlay);
        insuranceManager->reset();
        insure(json());
        // Nothing is paid here: the ids are noted and the callback is kept, so the test decides
        // when and how the purchase ends. It passes 1 for a booked purchase and -1 for a cancelled
        // one.
        insuranceLinks->purchase = [this](const std::string& id, const std::string& backendId, PurchaseCallback done) {
            bought.push_back(id + " " + backendId);
            finish = std::move(done);
        };
        bannerQueueLink->forced = [this](notificationDataVO banner, bool locked) {
            EXPECT_TRUE(locked);
            EXPECT_EQ(banner.p_notificationPath, InsuranceManager::kBannerView);
            banners.push_back(banner.p_notificationData.get());
        };
        // Hiding goes into the same list as the banners, which makes the order of hide and show
        // visible.
        bannerQueueLink->hide = [this] { banners.push_back("hidden"); };
    }
    // The links hold lambdas that capture this fixture, and they outlive it, so they are emptied
    // before it goes.
    void TearDown() override {
        insure(json());
        insuranceManager->reset();
        *insuranceLinks = InsuranceLinks();
        bannerQueueLink->forced = {};
        bannerQueueLink->hide = {};
        ServiceTest::TearDown();
    }
    // The inventory's active "insurance"; none for null.
    static void insure(const json& item) {
        // With null the active part stays an empty object, which means no insurance.
        json active = json::object();
        if (!item.is_null()) active["insurance"] = item;
        inventoryManager->refreshInventoryData({{"available", json::object()}, {"active", active}});
    }
    static double now() { return static_cast<double>(dataManager->getServerTime()); }
    // Counts from the start of the test, so later checks compare with an earlier count or expect
    // the running total.
    std::size_t openings() const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(),
                                                   std::string("ui.showOverlay ") + InsuranceManager::kOverlay));
    }

    std::vector<std::string> bought;
    PurchaseCallback finish;
    std::vector<json> banners;
};

TEST_F(InsuranceTest, AnInsuranceCountsOnlyUntilItsEnd) {
    struct Case {
        json item;
        bool active;
        double charges;
    };
    const Case cases[] = {
        {{{"end", now() + 100}, {"charge", 3}}, true, 3},
        {{{"end", std::to_string(static_cast<long long>(now()) + 100)}, {"charge", "2"}}, true, 2},  // as text
        {{{"end", now() - 1}, {"charge", 3}}, false, 0},
        {json(), false, 0},
    };
    // The third case ended a second ago: its 3 charges no longer count, and its time left is 0
    // rather than -1.
    for (const auto& c : cases) {
        insure(c.item);
        EXPECT_EQ(insuranceManager->isActive(), c.active) << c.item;
        EXPECT_EQ(insuranceManager->getCharges(), c.charges) << c.item;
        // 90 instead of 100 leaves room for the server's clock to move on between making the case
        // and checking it.
        EXPECT_EQ(insuranceManager->getTimeLeft() > 90, c.active) << c.item;
        if (!c.active) { EXPECT_EQ(insuranceManager->getTimeLeft(), 0) << c.item; }
    }
}

TEST_F(InsuranceTest, TheOverlayOpensForAnOfferOrAnActiveInsurance) {
    insuranceManager->showOverlay();
    EXPECT_EQ(openings(), 0u) << "nothing to show";
    insuranceManager->showOverlay(json{{"shopItemPrice", "499"}, {"shopItemSlug", "insurance1"}});
    EXPECT_EQ(openings(), 1u);
    uiManager->hideOverlay();
    // Gives the hidden overlay time to go before the next opening is asked for.
    engine::runtime().advance(2100);
    insure({{"end", now() + 100}, {"charge", 3}});
    insuranceManager->showOverlay();
    EXPECT_EQ(openings(), 2u);
}

TEST_F(InsuranceTest, ABuyClosesTheOverlayAndReopensItOnlyWhenInsured) {
    const json offer = {{"shopItemPrice", "499"}, {"shopItemSlug", "insurance1"}};
    // Only "booked" may bring the overlay back. "cancel" leaves the player uninsured, and "logout"
    // books the insurance but ends the session before the reopening is due.
    for (const char* outcome : {"cancel", "booked", "logout"}) {
        insuranceManager->showOverlay(offer);
        // Taken after the offer has opened, so the later comparison sees only a reopening.
        const auto before = openings();
        ASSERT_TRUE(insuranceManager->purchaseFromOverlay(offer["shopItemPrice"], offer["shopItemSlug"]));
        EXPECT_FALSE(insuranceManager->purchaseFromOverlay(offer["shopItemPrice"], offer["shopItemSlug"]))
            << "a second tap starts no second payment";
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0], "499 insurance1");
        const bool booked = std::string(outcome) != "cancel";
        // The inventory changes before the purchase reports its end, so the manager finds the
        // player insured.
        if (booked) insure({{"end", now() + 3600}, {"charge", 3}});
        finish(booked ? std::optional<int>(1) : std::optional<int>(-1));
        // The overlay closes as soon as the purchase ends; a reopening follows only after
        // kReopenMs.
        EXPECT_FALSE(uiManager->getCurrentOverlay()) << outcome;
        if (std::string(outcome) == "logout") loginSession->end("logout");
        engine::runtime().advance(InsuranceManager::kReopenMs + 100);
        EXPECT_EQ(openings(), before + (std::string(outcome) == "booked" ? 1 : 0)) << outcome;
        uiManager->hideOverlay();
        engine::runtime().advance(2100);
        // The next outcome has to start uninsured, and with an empty list because each round
        // expects exactly one purchase.
        insure(json());
        bought.clear();
    }
}

TEST_F(InsuranceTest, ABuyBeforeTheStoreIsLinkedEndsAtOnceUnbought) {
    *insuranceLinks = InsuranceLinks();
    const json offer = {{"shopItemPrice", "499"}, {"shopItemSlug", "insurance1"}};
    int ended = 0;
    // The purchase counts as started, yet its callback runs before the call returns: no time is
    // advanced before `ended` is checked.
    ASSERT_TRUE(insuranceManager->purchase(offer["shopItemPrice"], offer["shopItemSlug"], [&ended] { ++ended; }));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(insuranceManager->purchase(offer["shopItemPrice"], offer["shopItemSlug"], {}))
        << "the failed buy left no payment under way to block the next tap";
}

TEST_F(InsuranceTest, EachPayoutReplacesTheBannerWithTheChargesLeft) {
    insure({{"end", now() + 100}, {"charge", 2}});
    insuranceManager->onInsurancePaid(5000);
    insure({{"end", now() + 100}, {"charge", 1}});
    // The amount may also come as text; the banner gets it as a number.
    insuranceManager->onInsurancePaid("7000");
    // Two payouts make four entries, a hide and a banner each. The charges are read from the
    // inventory at the payout, hence 2 and then 1.
    ASSERT_EQ(banners.size(), 4u);
    EXPECT_EQ(banners[0], "hidden");
    EXPECT_EQ(banners[1], json({{"chipsAdded", 5000}, {"restCharges", 2}}));
    EXPECT_EQ(banners[2], "hidden");
    EXPECT_EQ(banners[3], json({{"chipsAdded", 7000}, {"restCharges", 1}}));
    insure(json());
    // With neither an amount nor an insurance, the banner still comes and shows 0 for both.
    insuranceManager->onInsurancePaid(json());
    EXPECT_EQ(banners.back(), json({{"chipsAdded", 0}, {"restCharges", 0}}));
}

// The insurance screen itself, the store's price given by the test.
class InsuranceScreenTest : public InsuranceTest {
protected:
    void SetUp() override {
        InsuranceTest::SetUp();
        // Comes after the base set-up, so the real screen takes the place of the plain overlay
        // registered there.
        registerInsuranceOverlays(uiManager->overlays());
        // Calls back at once, so the price is there without advancing time.
        insuranceLinks->loadProducts = [](const std::vector<std::string>&, std::function<void()> done) { done(); };
        insuranceLinks->price = [this](const std::string&) { return price; };
    }
    static std::shared_ptr<InsuranceOverlay> screen() {
        // Null when no overlay is shown or when it is a different one, so tests assert it before
        // use.
        return std::dynamic_pointer_cast<InsuranceOverlay>(uiManager->getCurrentOverlay());
    }
    static json offer() {
        return {{"shopItemPrice", "499"}, {"shopItemSlug", "insurance1"},
                {"settings", {{"duration", 86400}, {"bonusChips", 50000}, {"charge", 3}}}};
    }

    std::string price = "4,99 €";
};

TEST_F(InsuranceScreenTest, TheOfferSellsOncePricedAndOnlyOnce) {
    insuranceManager->showOverlay(offer());
    auto shown = screen();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->showsActive());
    ASSERT_TRUE(shown->buyButton());
    EXPECT_EQ(shown->priceText(), "4,99 €");
    shown->onTapPurchase();
    // The first purchase is still open, since the test never calls `finish`, and so the second tap
    // is ignored.
    shown->onTapPurchase();
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(InsuranceScreenTest, AnUnpricedOfferShowsADashThatBuysNothing) {
    insuranceLinks->price = InsuranceLinks().price;  // the store's answer before it is linked
    insuranceManager->showOverlay(offer());
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->priceText(), InsuranceOverlay::kNoPrice);
    screen()->onTapPurchase();
    EXPECT_TRUE(bought.empty());
}

TEST_F(InsuranceScreenTest, WhileInsuredAnOfferShowsTheActiveState) {
    // A running insurance goes before an offer, even when the offer is passed in with its price.
    insure({{"end", now() + 7200}, {"charge", 2}});
    insuranceManager->showOverlay(offer());
    ASSERT_TRUE(screen());
    EXPECT_TRUE(screen()->showsActive());
    EXPECT_FALSE(screen()->buyButton());
}

// Every gloss of the screen, depth first: the panel's, then the amount's.
void glossesIn(const engine::Group& group, std::vector<std::shared_ptr<engine::DisplayObject>>& out) {
    for (const auto& child : group.children()) {
        // A gloss is noted before the search enters later groups, which gives the order that the
        // indexes 0 and 1 rely on. Results are appended, so the caller clears the list before
        // using it again.
        if (child->name() == InsuranceOverlay::kGloss) out.push_back(child);
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) glossesIn(*inner, out);
    }
}

TEST_F(InsuranceScreenTest, TheGlossesSweepAgainAndAgainUntilTheScreenCloses) {
    insure({{"end", now() + 7200}, {"charge", 2}});
    insuranceManager->showOverlay();
    ASSERT_TRUE(screen());
    std::vector<std::shared_ptr<engine::DisplayObject>> glosses;
    glossesIn(*screen()->content(), glosses);
    EXPECT_EQ(glosses.size(), 1u) << "the active state has the panel's gloss only";
    uiManager->hideOverlay();
    engine::runtime().advance(2100);
    insure(json());

    insuranceManager->showOverlay(offer());
    ASSERT_TRUE(screen());
    glosses.clear();
    glossesIn(*screen()->content(), glosses);
    ASSERT_EQ(glosses.size(), 2u);
    auto panel = glosses[0], amount = glosses[1];
    const double end = InsuranceOverlay::kGlossTravel;
    // At 600 ms the panel's sweep is under way, while the amount's has 100 ms left to wait.
    engine::runtime().advance(600);
    EXPECT_GT(panel->x(), -end) << "the panel's sweep starts at once";
    EXPECT_EQ(amount->x(), -end) << "the amount's sweep waits 700 ms";
    // 600 + 2000 - 500 = 2100 ms: the panel's sweep ended at 2000, and the amount's, begun at 700,
    // is 1400 ms into its own 2000.
    engine::runtime().advance(InsuranceOverlay::kSweepMs - 500);  // 2100 ms
    EXPECT_EQ(panel->x(), end) << "one sweep takes 2000 ms";
    EXPECT_GT(amount->x(), -end);
    EXPECT_LT(amount->x(), end);
    // The next sweep starts 3 to 8 s after the first one started.
    std::int64_t restartMs = 0;
    // Steps on by 50 ms until the panel has left its end position. A restart is noticed at the end
    // of its step, so one at 3020 ms is noted as 3050; that is why the upper limit allows 50 more.
    // Without a restart the value stays 0 and fails the lower limit.
    for (std::int64_t t = 2100; t <= InsuranceOverlay::kSweepPauseMaxMs + 50 && !restartMs; t += 50) {
        engine::runtime().advance(50);
        if (panel->x() < end) restartMs = t + 50;
    }
    EXPECT_GE(restartMs, InsuranceOverlay::kSweepPauseMinMs);
    EXPECT_LE(restartMs, InsuranceOverlay::kSweepPauseMaxMs + 50);

    uiManager->hideOverlay();
    engine::runtime().advance(2100);
    // The test still holds the gloss, so its position can be read after the screen has closed. The
    // 20 s that follow are longer than the longest pause between two sweeps.
    const double parked = panel->x();
    engine::runtime().advance(20000);
    EXPECT_EQ(panel->x(), parked) << "closing the screen ends its sweeps";
}

TEST_F(InsuranceScreenTest, AnOpeningWithNothingToShowClosesAtOnce) {
    // Opened past the manager, which would have refused, so the screen itself has to notice that
    // there is neither an offer nor an insurance.
    uiManager->showOverlay(InsuranceManager::kOverlay);
    engine::runtime().advance(100);
    EXPECT_FALSE(screen());
}

}  // namespace
