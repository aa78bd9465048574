// The loyalty offer overlay: its four looks, the product id, the goods row
// and its scaling, the price, and the purchase behind the wait blocker.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/loyaltymanager/LoyaltyLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/loyalty/offerOverlay.h"
#include "tests/src/loyalty/LoyaltyScreensTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using kit::S_;

namespace {

// Builds n chip entries with amounts rising by 1000, so goods(2) holds 1000 and 2000. The list
// starts as json::array(), so goods(0) would be an empty array and not null.
json goods(int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"type", "chips"}, {"amount", 1000 * (i + 1)}});
    return list;
}

class LoyaltyOfferOverlayTest : public LoyaltyScreensTest {
protected:
    // Shows the overlay through the UI manager with the record as its parameters, then runs the
    // clock for 1 ms before asking for the screen. The result is null when no screen of this type
    // was made for the path, so callers assert it before use.
    std::shared_ptr<LoyaltyOfferOverlay> open(const json& record) {
        uiManager->showOverlay(LoyaltyManager::kOfferOverlay, record);
        engine::runtime().advance(1);
        return screenOf<LoyaltyOfferOverlay>(LoyaltyManager::kOfferOverlay);
    }
    // The link answers each buy with what the test gives later.
    void holdPurchases() {
        // Replaces the purchase link, so a buy stays open until the test calls pending itself. A
        // second buy overwrites pending, so each purchase has to be answered before the next tap
        // if its answer matters.
        loyaltyLinks->purchase = [this](const std::string& id, const std::optional<std::string>&, PurchaseCallback done) {
            bought.push_back(id);
            pending = std::move(done);
        };
    }
    std::vector<std::string> bought;
    PurchaseCallback pending;
};

TEST_F(LoyaltyOfferOverlayTest, TheOfferTypeChoosesTheLook) {
    struct Case {
        json record;
        std::string headline, description;
        bool badge;
    };
    // The first record needs rank 5, which the text names as SAPPHIRE. The second has no points,
    // so its text counts 0. The last two expect the same look: an unknown type falls back to the
    // monthly one. The odd spellings of the type and the text keys have to match exactly.
    const Case cases[] = {
        {{{"offerType", "regulation-drop"}, {"missingPoints", 500}, {"newLevel", 5}},
         S_("loyalty.offer_holdstate_title"),
         S_("loyalty.offer_holdstate_desc", {{"statuspoints", 500}, {"savestatus", "SAPPHIRE"}}), true},
        {{{"offerType", "level-dropped"}, {"currentLevel", 3}}, S_("loyalty.offer_dropped_title"),
         S_("loyalty.offer_dropped_desc", {{"points", 0}}), true},
        {{{"offerType", "regulation-offer"}}, S_("loyalty.offer_lastchance_title"), S_("loyalty.offer_lastchance_desc"),
         false},
        {{{"offerType", "montly-offer"}}, S_("loyalty.offer_monthy_title"), S_("loyalty.offer_monthy_desc"), false},
        {{{"offerType", "something-else"}}, S_("loyalty.offer_monthy_title"), S_("loyalty.offer_monthy_desc"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump());
        auto overlay = open(c.record);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->look().headline, c.headline);
        EXPECT_EQ(overlay->look().description, c.description);
        EXPECT_EQ(static_cast<bool>(overlay->badge()), c.badge);
        if (c.badge) {
            // The badge names the new level if the record has one, else the current level: 5 in
            // the first case, 3 in the second.
            const std::string rank = LoyaltyManager::getLoyaltyRankName(c.record.value("newLevel", c.record.value("currentLevel", 1)));
            EXPECT_TRUE(hasText(overlay->badge(), kit::Utils::toUpper(S_("loyalty.statename_" + rank))));
        }
        closeOverlay();
    }
}

TEST_F(LoyaltyOfferOverlayTest, TheSlugWinsOverTheSpecialOffersAndGoodsComeFromTheSpecialOffer) {
    // With both slugs present the outer "a" is taken, the inner "b" only counts without it, and an
    // empty record has no product id at all.
    EXPECT_EQ(LoyaltyOfferOverlay::backendProductId({{"slug", "a"}, {"specialOffer", {{"slug", "b"}}}}), "a");
    EXPECT_EQ(LoyaltyOfferOverlay::backendProductId({{"specialOffer", {{"slug", "b"}}}}), "b");
    EXPECT_FALSE(LoyaltyOfferOverlay::backendProductId(json::object()));
    // A special offer hides the record's own goods even when it brings none: two goods stand
    // beside it, yet the result is null.
    EXPECT_TRUE(LoyaltyOfferOverlay::goodsOf({{"specialOffer", {{"slug", "b"}}}, {"goods", goods(2)}}).is_null());
    EXPECT_EQ(LoyaltyOfferOverlay::goodsOf({{"goods", goods(2)}}).size(), 2u);
}

TEST_F(LoyaltyOfferOverlayTest, FiveGoodsOneWithoutATypeAreScaledAsFive) {
    json five = goods(4);
    // The typeless entry goes in at index 2, between the amounts 2000 and 3000, so skipping it
    // must not end the row early.
    five.insert(five.begin() + 2, json{{"amount", 5}});
    auto overlay = open({{"slug", "vip-month"}, {"goods", five}});
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->goods().size(), 4u) << "the entry without a type is skipped";
    // The scale follows the five entries of the list, not the four icons made from them.
    EXPECT_DOUBLE_EQ(overlay->goodsRow()->xScale(), 0.65);
    EXPECT_EQ(overlay->price()->text(), "0.00 €") << "the store has not loaded the product";
}

TEST_F(LoyaltyOfferOverlayTest, ABookedBuyClosesWithAHeartbeatACancelLeavesTheOverlayUsable) {
    holdPurchases();
    auto overlay = open({{"slug", "vip-month"}, {"offerType", "montly-offer"}, {"goods", goods(1)}});
    engine::runtime().advance(1000);
    ASSERT_TRUE(engine::input::tap(*overlay->buyButton()));
    ASSERT_EQ(bought, std::vector<std::string>{storeIdOf("vip-month")});
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    // A value in the answer means the purchase did not go through. It takes the wait blocker away
    // and leaves the overlay open for the second tap below.
    pending(-1);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_TRUE(overlay->view()) << "a cancel keeps the overlay";

    // Counted only now, after the cancel, so that the heartbeat awaited at the end can only belong
    // to the booked purchase.
    const auto before = heartbeats();
    ASSERT_TRUE(engine::input::tap(*overlay->buyButton()));
    ASSERT_EQ(bought.size(), 2u);
    // An empty answer means booked: blocker and overlay both go.
    pending(std::nullopt);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_FALSE(overlay->view());
    EXPECT_TRUE(waitForRequests("heartbeat", before + 1));
}

TEST_F(LoyaltyOfferOverlayTest, NoSlugNoBuyAndCloseSendsAHeartbeatTheBackKeyNone) {
    holdPurchases();
    auto overlay = open({{"offerType", "montly-offer"}});
    engine::runtime().advance(1000);
    ASSERT_TRUE(engine::input::tap(*overlay->buyButton()));
    // The record has neither a slug nor a special offer, hence no product id. The tap lands on the
    // button but reaches neither the store link nor the wait blocker.
    EXPECT_TRUE(bought.empty());
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    const auto before = heartbeats();
    ASSERT_TRUE(engine::input::tap(*overlay->closeButton()));
    EXPECT_FALSE(overlay->view());
    EXPECT_TRUE(waitForRequests("heartbeat", before + 1));

    open({{"offerType", "montly-offer"}});
    uiManager->hideOverlay();  // what the back key does
    engine::runtime().advance(500);
    // Gives an unwanted heartbeat time to be answered before the count is compared. The result is
    // ignored, since running into the limit is the expected outcome here.
    waitForAnswers(answers() + 1, 300);
    // The one heartbeat above the starting count is that of the close button.
    EXPECT_EQ(heartbeats(), before + 1);
}

TEST_F(LoyaltyOfferOverlayTest, ALateResultClosesNoOtherScreenButSendsTheHeartbeat) {
    holdPurchases();
    auto overlay = open({{"slug", "vip-month"}});
    engine::runtime().advance(1000);
    ASSERT_TRUE(engine::input::tap(*overlay->buyButton()));
    uiManager->hideOverlay();  // the back key, over the wait blocker
    // As long as closeOverlay() waits, so that the UI manager can open the next overlay while the
    // purchase is still unanswered.
    engine::runtime().advance(3100);
    loyaltyManager->showOverlay();
    engine::runtime().advance(10);
    ASSERT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(LoyaltyManager::kOverlay));
    const auto before = heartbeats();
    // The answer now comes for an overlay that is gone. It still has to lift the blocker and send
    // the heartbeat, but must not hide whatever overlay is current, which is the overview by now.
    pending(std::nullopt);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(LoyaltyManager::kOverlay));
    EXPECT_TRUE(waitForRequests("heartbeat", before + 1));
}

}  // namespace
