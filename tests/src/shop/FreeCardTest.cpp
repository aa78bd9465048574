/*
 * Drives the daily bonus card from a served bonus record through countdown, tap, coin flight and
 * the server's answer. Each test loads the record first and creates the card after it, since the
 * card's state comes from that record. A tap on a ready card locks it and sends one request, and
 * the answer, good or bad, unlocks it. Time moves only when a test advances the runtime or waits
 * with runUntil.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/display/Stage.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/uiManager.h"
#include "src/view/shop/component/freeCard.h"
#include "tests/src/shop/CardsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

namespace {

// Requests are looked up with the leading slash, while setReply takes its paths without one.
constexpr const char* kBonusPath = "/bonuses/triggerDailyShopBonus";

class FreeCardTest : public CardsTest {
protected:
    // The shop data with this bonus record, loaded from the test server.
    void loadBonus(const nlohmann::json& bonus) {
        // The reply has to be in place before the refresh asks for it.
        server().setReply("shop/initData", {{"status", 200}, {"chips", nlohmann::json::array()}, {"shopBonus", bonus}});
        shopManager->refreshShopData();
        ASSERT_TRUE(runUntil([] { return shopManager->getShopBonusData() != nullptr; }));
    }
    std::shared_ptr<FreeCard> makeCard() {
        return FreeCard::create([] { return std::pair<double, double>{40, 20}; });
    }
    // The coins fly in the stage's top layer, not in the card's view, so they can still be counted
    // once the card is destroyed.
    static int flyingCoins() { return countNamed(engine::stage().topLayer(), "freecard.coin"); }
    static void tapButton(const FreeCard& card) { card.button()->deliverTap(engine::TapEvent{}); }
};

TEST_F(FreeCardTest, CountsDownWhileWaiting) {
    loadBonus({{"nextBook", 90}, {"amount", 5000}});
    auto card = makeCard();
    EXPECT_TRUE(card->disabledPicture()->isVisible());
    EXPECT_FALSE(card->activePicture()->isVisible());
    EXPECT_EQ(card->freeCardButtonText(), kit::Utils::timeToClock(90));
    // The effect is asserted first because the next line reads through it; a ready card has none.
    ASSERT_TRUE(engine::fillEffect(*card->buttonImage()));
    EXPECT_EQ(engine::fillEffect(*card->buttonImage())->name, "grayscale");
    EXPECT_EQ(card->freeCardAmountText(), kit::Utils::formatNumber(5000));
    // One second of runtime takes one second off the wait: 90 becomes 89.
    engine::runtime().advance(1000);
    EXPECT_EQ(card->freeCardButtonText(), kit::Utils::timeToClock(89));

    // A tap while waiting sends nothing and flies nothing.
    tapButton(*card);
    engine::runtime().advance(200);
    EXPECT_EQ(flyingCoins(), 0);
    EXPECT_TRUE(card->isClickable());
    EXPECT_TRUE(server().requests(kBonusPath).empty());
    card->destroy();
}

// A record without its waiting time or amount waits and shows 0.
TEST_F(FreeCardTest, ARecordWithoutNextBookWaits) {
    // An empty object is still a record, so the wait in loadBonus ends and the card has to fill in
    // both values itself.
    loadBonus(nlohmann::json::object());
    auto card = makeCard();
    EXPECT_EQ(card->freeCardButtonText(), kit::Utils::timeToClock(ShopBonus::kUnknownWait));
    EXPECT_EQ(card->freeCardAmountText(), "0");
    tapButton(*card);
    EXPECT_TRUE(card->isClickable());
    card->destroy();
}

TEST_F(FreeCardTest, TwoQuickTapsCollectOnce) {
    loadBonus({{"nextBook", 0}, {"amount", 5000}});
    auto card = makeCard();
    EXPECT_TRUE(card->activePicture()->isVisible());
    EXPECT_EQ(card->freeCardButtonText(), kit::S_("shop.bottombar_btn"));
    EXPECT_FALSE(engine::fillEffect(*card->buttonImage()));
    // The first tap locks the card, so the second finds it locked and sends nothing.
    tapButton(*card);
    tapButton(*card);
    EXPECT_FALSE(card->isClickable());
    // Coins start about 100 ms apart; 50 ms past the last start all of them are out and none has
    // landed yet.
    engine::runtime().advance(FreeCard::kCoins * 100 + 50);
    EXPECT_EQ(flyingCoins(), FreeCard::kCoins);
    ASSERT_TRUE(runUntil([&] { return card->isClickable(); }));
    EXPECT_EQ(server().requests(kBonusPath).size(), 1u);
    // The coins end on their own, also after the card is gone.
    card->destroy();
    engine::runtime().advance(3500);
    EXPECT_EQ(flyingCoins(), 0);
}

// The card is unlocked again and the player told, instead of staying
// locked for as long as it lives.
TEST_F(FreeCardTest, ARefusedCollectUnlocksTheCard) {
    loadBonus({{"nextBook", 0}, {"amount", 5000}});
    server().setReply("bonuses/triggerDailyShopBonus",
                      {{"status", 400}, {"errors", {{{"code", 500}, {"message", "no"}}}}});
    auto card = makeCard();
    tapButton(*card);
    // Still locked, because the refusal is not handled until runUntil lets time pass.
    EXPECT_FALSE(card->isClickable());
    ASSERT_TRUE(runUntil([&] { return card->isClickable(); }));
    EXPECT_TRUE(uiManager->newestMessage());
    card->destroy();
}

}  // namespace
