// The shop milestone through the app's own start against the in-process test
// server: the top bar's shop button opens the shop with the server's
// packages, and a chips card's buy goes through the sandbox store and the
// Google back end to the server's open and close calls and is booked.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/store/SandboxStore.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/dataManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/overlay.h"
#include "src/view/shop/component/ShopCard.h"
#include "src/view/shop/overlay.h"
#include "testserver/server.h"
#include "tests/src/appstart/InProcessAppTest.h"
#include "utils/kit/NumberKit.h"

namespace {

bool showsText(const std::shared_ptr<engine::DisplayObject>& root, const std::string& text) {
    if (!root || !root->isVisible()) return false;
    if (auto shown = std::dynamic_pointer_cast<engine::Text>(root); shown && shown->text() == text) return true;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root)) {
        for (const auto& child : group->children()) {
            if (showsText(child, text)) return true;
        }
    }
    return false;
}

class ShopPurchaseTest : public InProcessAppTest {
protected:
    void SetUp() override {
        InProcessAppTest::SetUp();
        engine::runtime().device().targetStore = "google";
        sandbox = std::make_shared<engine::platform::SandboxStore>();
        engine::platform::setStoreBackend(sandbox);
    }
    void TearDown() override {
        engine::platform::setStoreBackend(nullptr);
        InProcessAppTest::TearDown();
    }

    std::shared_ptr<engine::platform::SandboxStore> sandbox;
};

TEST_F(ShopPurchaseTest, TheTopBarsShopButtonSellsAChipsPackageThatIsBooked) {
    ASSERT_TRUE(startToLobby()) << "the casino start did not end in the lobby";
    engine::runtime().advance(1000);
    ASSERT_EQ(dataManager->getWallet(), 100000);
    const auto refreshes = server().requests("/shop/initData").size();

    auto shopButton = named(engine::stage().root(), "mainbar.shop");
    ASSERT_TRUE(shopButton);
    ASSERT_TRUE(engine::input::tap(*shopButton));
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlayName() == std::string(ShopOverlay::kModule); }));
    EXPECT_EQ(server().requests("/shop/initData").size(), refreshes + 1) << "the shop refreshes its data first";
    engine::runtime().advance(1000);

    auto shop = std::dynamic_pointer_cast<ShopOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(shop);
    std::vector<std::string> kinds;
    for (const auto& card : shop->cards()) kinds.push_back(card->getCardType());
    // Two offers, the chips separator, three chips packages, the extras, the free card last.
    ASSERT_GE(kinds.size(), 7u);
    EXPECT_EQ(kinds[2], "seperator");
    EXPECT_EQ(kinds[3], "chips");
    EXPECT_EQ(kinds.back(), "free");
    {
        engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
        engine::runtime().stepFrame();
        renderer.render(*engine::stage().root());
        ASSERT_TRUE(renderer.frame());
        EXPECT_TRUE(engine::writePicture(*renderer.frame(), "shop-milestone.png"));
    }

    auto buy = named(shop->cards()[3]->view(), "card.buy");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(engine::input::tap(*buy));
    ASSERT_TRUE(runUntil([] { return !server().requests("/purchase/playstore/close").empty(); }));
    ASSERT_TRUE(runUntil(
        [] { return uiManager->getCurrentOverlayName() == std::string(BookedRewardsOverlay::kName); }));
    ASSERT_EQ(server().requests("/purchase/playstore/open").size(), 1u);
    ASSERT_EQ(server().requests("/purchase/playstore/close").size(), 1u);
    const auto close = nlohmann::json::parse(server().requests("/purchase/playstore/close")[0].body, nullptr, false);
    EXPECT_TRUE(close.is_object()) << "the close call carries the receipt";
    const auto open = nlohmann::json::parse(server().requests("/purchase/playstore/open")[0].body, nullptr, false);
    EXPECT_EQ(open.value("shop_item_slug", ""), "chips-small") << "the first chips card's package";

    engine::runtime().advance(3000);
    EXPECT_EQ(sandbox->openTransactionCount(), 0u) << "the purchase is consumed";
    // The test server books onto the wallet of the player who signed up.
    EXPECT_EQ(dataManager->getWallet(), 100000 + 500000) << "the smallest chips package is booked";
    auto overlay = std::dynamic_pointer_cast<BookedRewardsOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(showsText(overlay->view(), kit::Utils::formatNumber(500000))) << "the overlay shows the booked chips";
    EXPECT_TRUE(showsText(engine::stage().root(), kit::Utils::formatNumber(dataManager->getWallet())))
        << "a wallet shows the new balance";
    EXPECT_TRUE(engine::platform::alerts().shown().empty());
}

// The back key and the shop's back button while the server books the
// purchase leave the shop open:
// the booking's answer then shows as without it. (A rule of its own stands
// in for the server's booking here, so the wallet is not what is checked.)
TEST_F(ShopPurchaseTest, TheBackKeyWaitsForTheBooking) {
    ASSERT_TRUE(startToLobby()) << "the casino start did not end in the lobby";
    engine::runtime().advance(1000);
    server().setReply("purchase/playstore/close",
                      {{"@replies", {{{"delayMs", 500}, {"merge", nlohmann::json::object()}}}}});
    auto shopButton = named(engine::stage().root(), "mainbar.shop");
    ASSERT_TRUE(shopButton);
    ASSERT_TRUE(engine::input::tap(*shopButton));
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlayName() == std::string(ShopOverlay::kModule); }));
    engine::runtime().advance(1000);
    auto shop = std::dynamic_pointer_cast<ShopOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(shop);
    ASSERT_GE(shop->cards().size(), 4u);
    auto buy = named(shop->cards()[3]->view(), "card.buy");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(engine::input::tap(*buy));
    ASSERT_TRUE(runUntil([] { return !server().requests("/purchase/playstore/close").empty(); }));
    EXPECT_TRUE(shop->isBusy());
    uiManager->onDevicePressBackButton();
    EXPECT_EQ(uiManager->getCurrentOverlay(), shop) << "the shop stays while the purchase is booked";
    // Its own back button asks the same question.
    auto back = named(shop->view(), "shop.back");
    ASSERT_TRUE(back);
    ASSERT_TRUE(engine::input::tap(*back));
    EXPECT_EQ(uiManager->getCurrentOverlay(), shop) << "the back button waits for the booking too";
    ASSERT_TRUE(runUntil(
        [] { return uiManager->getCurrentOverlayName() == std::string(BookedRewardsOverlay::kName); }));
    EXPECT_EQ(server().requests("/purchase/playstore/close").size(), 1u);
}

}  // namespace
