/*
 * Fills the fields a caller hands over from the event shop item its offer names, and sells that
 * item through the store. init looks the item up by slug and handles each field on its own, so a
 * caller can leave out what it doesn't show. The price label and reward icons made on the way are
 * kept as members for destroy(). Buying and product loading are static and need no block, just a
 * price id that converts to a store product id.
 */
#include "src/view/events-v2/default/component/offer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/json/JsonRead.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/storeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/shop/component/cardBuy.h"
#include "src/view/shop/component/price2.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
namespace jr = engine::json;

namespace {

nlohmann::json rewardOf(const EventShopExtra& extra) {
    return {{"type", extra.type}, {"amount", extra.amount}, {"amountText", extra.amountText},
            {"title", extra.title}, {"meta", extra.meta}};
}

// Starts from the default style, so keys not set here keep their usual values.
nlohmann::json iconStyle() {
    auto style = rewardIcon::getDefaultStyle();
    style["iconScale"] = 0.34;
    style["descSize"] = 7;
    style["valueSize"] = 9;
    return style;
}

}  // namespace

void EventOfferBlock::init(const Content& content, const nlohmann::json& params) {
    const auto& teaserData = jr::getObject(params, "teaserData", kModule);
    const auto& offer = jr::getObject(teaserData, "offer", kModule);
    if (!offer.is_object()) return;
    const EventShopItemVo* item = shopManager->getEventShopItemBySlug(jr::getString(offer, "slug", "", kModule));
    if (!item) {
        // A caller that gives only a view shows nothing of the item, so an unknown slug is worth a
        // warning only when a field would stay unfilled.
        if (content.amount || content.chipIcon || content.extras || content.button) {
            engine::log::warn("event offer " + jr::getString(offer, "slug", "", kModule) + " is not in the shop data");
        }
        return;
    }
    // The caller's offer area now shows this block's item.
    if (content.view) engine::screenkinds::tag(content.view, "view-module", kModule);
    if (content.amount) {
        // Set before the icon is placed, whose size and position follow from the new text's
        // measurements.
        content.amount->setText(Utils::formatNumber(item->amount));
        if (content.chipIcon) {
            const double h = content.amount->getHeight();
            content.chipIcon->setWidth(h);
            content.chipIcon->setHeight(h);
            const auto& amount = content.amount->group();
            // The icon becomes a square as high as the text, 5 to its right: for a text 100 wide
            // and 20 high, x is 50 + 10 + 5 = 65 from the text's centre.
            content.chipIcon->setPosition(amount->x() + content.amount->getWidth() / 2 + h / 2 + 5, amount->y() + 1);
        }
    }
    if (content.extras) {
        const double w = content.extrasWidth > 0 ? content.extrasWidth : content.extras->width();
        const double n = static_cast<double>(item->extras.size());
        const auto style = iconStyle();
        for (std::size_t k = 1; k <= item->extras.size(); ++k) {
            auto icon = rewardIcon::createItem(rewardOf(item->extras[k - 1]), false, &style);
            // Spreads the icons evenly about the centre with equal space at both ends. For a width
            // of 200 and three extras the step is 50, giving x -50, 0 and 50.
            icon->getView()->setPosition(w / (n + 1) * static_cast<double>(k) - w / 2, -13);
            content.extras->insert(icon->getView());
            icons_.push_back(std::move(icon));
        }
    }
    if (content.button) {
        auto options = PriceLabel2::createComponentOptions(shopcards::storeProductIdOf(item->mobilepriceid).value_or(""));
        options.textOptions.size = 15;
        options.textOptions.font = UiManager::getBoldFont();
        options.textOptions.y = -4;
        options.textOptions.shadowColor = "000000";
        options.textOptions.shadowSizeX = 1;
        options.textOptions.shadowSizeY = 1;
        price_ = PriceLabel2::createComponent(options);
        content.button->insert(price_->view());
        // The ids are copied into the closure rather than the item pointer, so a later tap doesn't
        // depend on the shop's record still being there.
        auto button = TouchGroupButton::create(content.button, [priceId = item->mobilepriceid,
                                                                cart = item->shoppingCartId] {
            buyOffer(priceId, cart);
        });
        button->view()->setName("offer.buy");
        if (content.view) content.view->insert(button->view());
    }
}

void EventOfferBlock::buyOffer(const std::string& priceId, const std::string& shoppingCartId) {
    const auto id = shopcards::storeProductIdOf(priceId);
    if (!id) {
        engine::log::warn("event offer without a price id is not bought");
        return;
    }
    storeManager->purchase(*id, std::nullopt, shoppingCartId, false, [](std::optional<int>) {});
}

void EventOfferBlock::loadOfferProduct(const std::string& priceId, std::function<void()> callback) {
    // Without a product id nothing is requested and the callback isn't run.
    if (const auto id = shopcards::storeProductIdOf(priceId)) storeManager->loadAdditionalProducts({*id}, std::move(callback));
}

void EventOfferBlock::destroy() {
    if (price_) price_->destroy();
    for (const auto& icon : icons_) icon->destroy();
    icons_.clear();
}
