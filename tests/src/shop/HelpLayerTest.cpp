/*
 * Tests the event help layer, from asset path through download to close, and the offer block that
 * sells an event item. The layer tests put pictures on the content server first, then open the
 * layer and wait, because its buttons exist only after the pictures have arrived. The offer test
 * goes through the shop data instead: it serves an item, fills the caller's fields from it and
 * follows a tap to the purchase open call.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/events-v2/default/component/offer.h"
#include "src/view/events-v2/default/helpteaser-overlay.h"
#include "src/view/shop/component/price2.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shop/CardsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;

namespace {

class HelpLayerTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // The layer is opened by its module name, so it has to be registered before a test calls
        // open().
        registerEventHelpOverlay(uiManager->overlays());
    }
    static void serve(const std::string& path) {
        // One real PNG from the app stands in for each picture, as the tests look at the layer's
        // behaviour and not at the image. Binary mode keeps its bytes unchanged.
        std::ifstream in(testpaths::appResourceDir() / "assets/res/common-v2/coin.png", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Stops here if the resource was not found; otherwise an empty picture would be served and
        // the layer would fail for another reason.
        ASSERT_FALSE(bytes.str().empty());
        ContentServer::write("app_production/" + path, bytes.str());
    }
    std::shared_ptr<HelpTeaserOverlay> open(const json& teaserData) {
        EXPECT_EQ(uiManager->showOverlay(HelpTeaserOverlay::kModule, json{{"teaserData", teaserData}, {"eventId", "x"}}),
                  OverlayResult::Opened);
        // Returns while the pictures are still loading, so callers wait for a button or for the
        // close.
        return std::dynamic_pointer_cast<HelpTeaserOverlay>(uiManager->overlays().get(HelpTeaserOverlay::kModule));
    }
    static bool isOpen() { return uiManager->isOverlayInQueueOrShow(HelpTeaserOverlay::kModule); }
};

TEST_F(HelpLayerTest, AssetPathsFollowThemeAndLocale) {
    // The locale counts only for a multilanguage teaser, which gets the "_de" suffix. The theme
    // names the folder when there is one; the second teaser has neither and falls back to its slug
    // and a plain file name.
    dataManager->setLocale("de");
    EXPECT_EQ(HelpTeaserOverlay::assetPath({{"slug", "s"}, {"theme", "x"}, {"multilanguage", true}}, "bg"),
              "events/x/infolayer/bg_de.png");
    EXPECT_EQ(HelpTeaserOverlay::assetPath({{"slug", "s"}}, "button"), "events/s/infolayer/button.png");
}

TEST_F(HelpLayerTest, ShowsThePictureAndClosesOnTheCloseButton) {
    serve("events/plain/infolayer/bg.png");
    auto layer = open({{"slug", "plain"}});
    // The close button comes with the picture, so its presence marks the end of the load.
    ASSERT_TRUE(runUntil([&] { return layer->closeButton() != nullptr; }));
    EXPECT_FALSE(layer->pictureButton());  // only with custom_button
    EXPECT_FALSE(layer->spinner());
    layer->closeButton()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(isOpen());
}

TEST_F(HelpLayerTest, TheCustomButtonBouncesAndCloses) {
    serve("events/btn/infolayer/bg.png");
    serve("events/btn/infolayer/button.png");
    auto layer = open({{"slug", "btn"}, {"custom_button", true}});
    ASSERT_TRUE(runUntil([&] { return layer->pictureButton() != nullptr; }));
    EXPECT_DOUBLE_EQ(layer->pictureButton()->y(), kit::_screenCenterY() - 30);
    layer->pictureButton()->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(isOpen());
}

TEST_F(HelpLayerTest, AMissingPictureClosesTheLayer) {
    // Nothing is served under this slug, so the load fails and the layer closes itself without
    // ever having made a close button.
    auto layer = open({{"slug", "nosuch"}});
    ASSERT_TRUE(runUntil([] { return !isOpen(); }));
    EXPECT_FALSE(layer->closeButton());
}

TEST_F(HelpLayerTest, PicturesArrivingAfterTheCloseAreFreed) {
    serve("events/late/infolayer/bg.png");
    auto layer = open({{"slug", "late"}});
    // Hidden before any time has passed, so the picture is still on its way when the layer goes.
    uiManager->hideOverlay();
    // Counted after the close and before the arrival; an equal count at the end shows that the
    // late picture was not left behind in the holding group.
    const auto heldBefore = assetManager->holdingGroup()->children().size();
    ASSERT_TRUE(runUntil([&] { return logged("event help pictures of a closed layer freed"); }));
    EXPECT_FALSE(layer->closeButton());
    EXPECT_EQ(assetManager->holdingGroup()->children().size(), heldBefore);
}

// The offer block in fields a caller gives: the amount, its chip icon, three
// extras across 175 points and the price button that buys the item.
TEST_F(HelpLayerTest, TheOfferBlockFillsAndBuys) {
    server().setReply("shop/initData",
                      {{"status", 200},
                       {"eventShopItems",
                        {{{"slug", "ev-offer"}, {"shoppingCartId", "cart-77"}, {"amount", 250000}, {"mobilepriceid", "499"},
                          {"extras", {{{"type", "chips"}, {"amount", 100}}, {{"type", "premium"}, {"amount", 3600}},
                                      {{"type", "loyaltyPoints"}, {"amount", 20}}}}}}}});
    shopManager->refreshShopData();
    // The block looks its item up by slug, so the shop data must have arrived before init.
    ASSERT_TRUE(runUntil([] { return shopManager->getEventShopItemBySlug("ev-offer") != nullptr; }));

    EventOfferBlock::Content content;
    content.view = engine::Group::create();
    kit::TextOption o;
    o.size = 20;
    content.amount = kit::Utils::createTextOption(content.view.get(), o);
    content.chipIcon = kit::_newImg(content.view, "common-v2/chip");
    content.extras = engine::Group::create();
    content.extrasWidth = 175;
    content.button = engine::Group::create();
    EventOfferBlock block;
    block.init(content, {{"teaserData", {{"offer", {{"slug", "ev-offer"}}}}}});
    EXPECT_EQ(content.amount->text(), kit::Utils::formatNumber(250000));
    // The icon is scaled to the height of the amount's text.
    EXPECT_DOUBLE_EQ(content.chipIcon->height(), content.amount->getHeight());
    // Half the text's width reaches its right edge, half the icon's height stands for half of a
    // square icon, and 5 is the gap. A text 100 wide and 20 high puts the icon's centre at 50 + 10
    // + 5 = 65.
    EXPECT_DOUBLE_EQ(content.chipIcon->x(), content.amount->getWidth() / 2 + content.amount->getHeight() / 2 + 5);
    ASSERT_EQ(block.icons().size(), 3u);
    // Three icons divide the width into four equal steps of 175 / 4 = 43.75. Counted from the left
    // edge at -87.5 they stand at -43.75, 0 and 43.75.
    EXPECT_DOUBLE_EQ(block.icons()[0]->getView()->x(), -43.75);
    EXPECT_DOUBLE_EQ(block.icons()[1]->getView()->x(), 0);
    EXPECT_DOUBLE_EQ(block.icons()[2]->getView()->x(), 43.75);
    ASSERT_TRUE(block.priceLabel());
    // No products have been loaded yet, so there is no price to show.
    EXPECT_EQ(block.priceLabel()->text(), "-");

    const std::string product = productOf("499");
    // Scripted before the tap, so that the purchase finds the product.
    scriptProducts({product});
    auto buy = find(content.view, "offer.buy");
    ASSERT_TRUE(buy);
    buy->deliverTap(engine::TapEvent{});
    const auto opens = openCalls(1);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0]["product_id"], product);
    EXPECT_EQ(opens[0]["shopping_cart_id"], "cart-77");
    // An item with a shopping cart id is named to the server by that id, and the slug stays out of
    // the call.
    EXPECT_FALSE(opens[0].contains("shop_item_slug"));
    block.destroy();
}

}  // namespace
