/*
 * Builds and runs the layer shown after a purchase. init() resets the flags and calls present(),
 * which lays out the thanks, the goods and, when there is payment-bar data, the bar with its next
 * reward, and then lets the whole content drop in. It can be left in two ways that exclude each
 * other: closeLayer() drops the content out first, openShop() hides the layer at once. The flags
 * closing_ and toShop_ keep either from starting twice or after the other. Callbacks that may come
 * late hold the layer weakly and check it before they touch a member.
 */
#include "src/view/purchased-layer/overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/purchased-layer/layerParts.h"
#include "src/view/purchased-layer/paymentRewardOverlay.h"
#include "src/view/shop/component/paymentBarMainView.h"
#include "src/view/shop/component/paymentBarPointView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "purchased layer";
constexpr double kGoodsY = -32, kBarY = 52, kNextRewardY = 105;
// The next reward's plate and the shop button stand side by side as one row,
// centred under the bar: the plate sits left of the middle by half the button.
constexpr double kNextRewardX = -54;
// The bar's plate reaches higher than the bar, round the goal icons over it.
constexpr double kBarPlateLift = -17;
constexpr double kGoodsLift = -7;
// These x values count from the next-reward group, which itself stands at -54: the shop button at
// 199 ends up 145 right of the middle.
constexpr double kNextIconX = -110, kNextTextX = 10, kNextTextWidth = 190, kShopButtonX = 199, kShopButtonScale = 0.7;

// The booked goods, a chips entry added from `chips` when they hold none.
json goodsOf(const json& data) {
    // Takes both shapes of the parameters: {result: {...}} is unwrapped, anything else is read as
    // the booking result itself.
    const json& withResult = jr::getObject(data, "result", kContext);
    const json& result = withResult.is_object() ? withResult : data;
    const json& list = jr::getArray(result, "goods", kContext);
    json goods = list.is_array() ? list : json::array();
    const double chips = jr::getNumber(result, "chips", 0, kContext);
    const bool hasChips = std::any_of(goods.begin(), goods.end(), [](const json& good) {
        return jr::getString(good, "type", "", kContext) == "chips";
    });
    // With chips 500 and no chips entry among the goods, {type: chips, amount: 500} goes to the
    // end of the list. An entry already there is left alone, so chips don't show twice, and 0
    // chips add nothing. The amount is copied as the JSON value it was, not as the double read for
    // the test.
    if (!hasChips && chips > 0) goods.push_back({{"type", "chips"}, {"amount", result.at("chips")}});
    return goods;
}

}  // namespace

// The flags are set before present(), because the callbacks and destroy() go by them; shown_
// stands for the work that destroy() has to do once.
void PurchasedLayerOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    shown_ = true;
    closing_ = toShop_ = false;
    present();
}

void PurchasedLayerOverlay::present() {
    BaseOverlay::present();
    auto& box = *content();
    auto background = kit::_newImg(content(), "purchased_layer/background");
    background->setName("purchasedlayer.background");
    // Heights count from the content's middle: on a screen 320 high, top is -160 and the logo
    // stands at -130, the first line of thanks at -99.
    const double top = -kit::_screenHeight() / 2, bottom = kit::_screenHeight() / 2;
    auto logo = kit::_newImg(content(), themeManager->getLogoTheme(deviceConfig->getDeviceLocale()));
    logo->setY(top + 30);
    // The thanks keep a gap under the logo; the second line ends above the goods.
    purchasedLayer::glowText(box, kit::S_("bonusrewards.purchase_reward_thx"), 22, top + 61);
    purchasedLayer::glowText(box, kit::S_("bonusrewards.purchase_reward_add"), 13, top + 83);

    kit::TextOption more;
    more.text = kit::S_("shop.rewardtabcontinue");
    more.size = 12;
    more.y = bottom - 15;
    continueText_ = kit::Utils::createTextOption(&box, more);
    continueText_->group()->setName("purchasedlayer.continue");
    continueText_->setAlpha(0);
    // The callbacks capture `this` for the members and a weak pointer for the check; a strong one
    // would keep the layer alive for as long as its own tween group holds the callback.
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->to(continueText_->group(), {.alpha = 1.0, .timeMs = kContinueFadeMs, .delayMs = kContinueDelayMs,
                                              .onComplete = [this, weak](engine::DisplayObject&) {
                                                  if (!weak.expired()) pulseContinue();
                                              }});

    buildGoods(box, kGoodsY);
    // Without payment-bar data, or when it is no object, the layer ends at the goods: no bar, no
    // next reward and no shop button.
    if (shopManager->hasPaymentBarDataVo() && shopManager->getPaymentBarDataVo().is_object()) buildPaymentBar(box, kBarY);

    purchasedLayer::dropIn(*tweenGroup(), content());
    // From the end of the drop a tap beside the shop button closes.
    auto close = [this, weak] {
        if (!weak.expired()) closeLayer();
    };
    // The timer lasts as long as the drop-in, so a tap left over from the purchase can't close a
    // layer that is still on its way. The close is set in two places, as the overlay's own
    // background tap and on the picture, which lies over that background; closeLayer() lets only
    // the first call through.
    tweenGroup()->timer(purchasedLayer::kMoveMs, [this, weak, close, background] {
        if (weak.expired() || isDestroyed()) return;
        enableBackgroundTapClose();
        setAlternativeBGTapEvent(close);
        background->setHitTestable(true);
        background->addTapListener([close](const engine::TapEvent&) {
            close();
            return true;
        });
    });
}

// Out 1000 to 1500 ms and in 2000 to 2500 ms into each cycle.
void PurchasedLayerOverlay::pulseContinue() {
    // closeLayer() hides the text, and that ends the cycle here: no further fade is started once
    // the group is invisible.
    if (!continueText_ || !continueText_->group()->isVisible()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto group = continueText_->group();
    tweenGroup()->to(group, {.alpha = 0.0, .timeMs = kContinueFadeMs, .delayMs = kContinueDelayMs,
                             .onComplete = [this, weak, group](engine::DisplayObject&) {
                                 if (weak.expired() || isDestroyed()) return;
                                 // The second fade waits 500 ms at alpha 0 before it starts, then
                                 // calls pulseContinue() again, so one cycle takes 1000 + 500 +
                                 // 500 + 500 = 2500 ms.
                                 tweenGroup()->to(group, {.alpha = 1.0, .timeMs = kContinueFadeMs,
                                                          .delayMs = kContinueFadeMs,
                                                          .onComplete = [this, weak](engine::DisplayObject&) {
                                                              if (!weak.expired()) pulseContinue();
                                                          }});
                             }});
}

void PurchasedLayerOverlay::buildGoods(engine::Group& parent, double y) {
    auto row = kit::_newGrp(&parent);
    row->setName("purchasedlayer.goods");
    row->setY(y);
    kit::_newImg(row, "purchased_layer/backgroundbar");
    const json style = purchasedLayer::goodsIconStyle();
    for (const auto& good : goodsOf(params().data())) {
        auto icon = rewardIcon::createItem(good, false, &style);
        // An entry that makes no valid icon is dropped before the row is measured, so it leaves no
        // gap between the others.
        if (!icon->isValidItem()) {
            icon->destroy();
            continue;
        }
        row->insert(icon->getView());
        goods_.push_back(std::move(icon));
    }
    // Centres the row on x = 0: three icons at a gap of 65 give first = -65 and stand at -65, 0
    // and 65, two stand at -32.5 and 32.5. With no icons the value goes unused, as the loop below
    // doesn't run. The size is made a double before 1 is taken off, since the unsigned count would
    // wrap at 0.
    const double first = -(static_cast<double>(goods_.size()) - 1) * kIconGap / 2;
    // The value and the description hang under each symbol: the icons stand a little above the bar's
    // middle so that symbol and texts together fit inside the bar.
    for (std::size_t i = 0; i < goods_.size(); ++i)
        goods_[i]->getView()->setPosition(first + static_cast<double>(i) * kIconGap, kGoodsLift);
}

void PurchasedLayerOverlay::buildPaymentBar(engine::Group& parent, double y) {
    auto section = kit::_newGrp(&parent);
    section->setName("purchasedlayer.paymentbar");
    kit::_newImg(section, "purchased_layer/backgroundbar2")->setY(kBarPlateLift);
    paymentBar_ = std::make_unique<PaymentBarMainView>(PaymentBarMainView::createDataVo(shopManager->getPaymentBarDataVo()));
    // The view is shifted left by half the bar's width, as its x marks the bar's left end: a bar
    // 300 wide starts at -150.
    paymentBar_->getView()->setX(-paymentBar_->getBarWidth() / 2);
    section->insert(paymentBar_->getView());
    section->insert(paymentBar_->createLeftPanel());
    section->insert(paymentBar_->createRightPanel());

    // Null when no goal is left to unlock; nextReward_ then stays empty, just as it does after an
    // invalid reward.
    auto* next = paymentBar_->getNextUnlockPoint();
    if (next) {
        const json style = purchasedLayer::nextRewardIconStyle();
        nextReward_ = rewardIcon::createItem(next->getRewardData(), false, &style);
        if (!nextReward_->isValidItem()) {
            nextReward_->destroy();
            nextReward_.reset();
        }
    }
    // With every goal reached (or no valid reward) the bar takes the next reward's place.
    if (!nextReward_) {
        section->setY(kNextRewardY);
        return;
    }
    section->setY(y);
    auto reward = kit::_newGrp(&parent);
    reward->setName("purchasedlayer.nextreward");
    reward->setPosition(kNextRewardX, kNextRewardY);
    auto plate = kit::_newImg(reward, "purchased_layer/nextreward_bg");
    // The reference stays good after the insert below, because nextReward_ keeps the icon and its
    // view.
    auto& icon = *nextReward_->getView();
    icon.setX(kNextIconX);
    // The icon with its amount and name below it fits the plate's height and
    // stands centred on it, so the name does not hang out under its lower edge.
    const engine::Bounds iconBox = icon.childrenBounds();
    if (!iconBox.isEmpty()) {
        // The bounds are in the icon's own units, so they are multiplied by its scale before they
        // are compared. With a plate 90 high the room is 80: bounds from -40 to 120 are 160 high
        // and get a scale of 0.5, and their middle of 40 then moves the icon to y = -20. An icon
        // that fits already keeps its scale and is only centred.
        const double room = plate->height() - 10;
        if (iconBox.height() * icon.yScale() > room) {
            const double fit = room / iconBox.height();
            icon.setScale(fit, fit);
        }
        icon.setY(-(iconBox.yMin + iconBox.yMax) / 2 * icon.yScale());
    }
    reward->insert(nextReward_->getView());
    purchasedLayer::glowText(*reward, kit::S_("bonusrewards.purchase_reward_great"), 12, -9, kNextTextWidth)
        ->group()
        ->setX(kNextTextX);
    // `next` can't be null here: nextReward_ is made only from a goal that exists, and without one
    // the method has returned above.
    purchasedLayer::glowText(*reward,
                             kit::S_("bonusrewards.purchase_reward_buy_more", {{"currencyAmount", next->getDiffAmount()}}),
                             10, 9, kNextTextWidth)
        ->group()
        ->setX(kNextTextX);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto button = kit::Interface::createPositiveButton(reward.get(), kit::S_("bonusrewards.purchase_reward_shop"),
                                                       [this, weak] {
                                                           if (!weak.expired()) openShop();
                                                       });
    button.view->setName("purchasedlayer.shop");
    button.view->setX(kShopButtonX);
    button.view->setScale(kShopButtonScale, kShopButtonScale);
    // The button object is kept beside its view, because destroy() has to end it separately.
    shopButton_ = button.button;
    kit::Utils::bounce(button.view);
}

// The first tap only: the layer goes at once and the shop opens; the shop
// asks for the next reward when it closes, so this layer does not.
void PurchasedLayerOverlay::openShop() {
    if (closing_ || toShop_) return;
    // Set before the layer is hidden, so a close that is asked for meanwhile finds the flag and
    // does nothing.
    toShop_ = true;
    uiManager->hideOverlay();
    // The callback captures nothing of this layer, which was hidden one step earlier.
    shopManager->openOverlay(json::object(), [] { shopManager->showPaymentBarReward(); });
}

void PurchasedLayerOverlay::closeLayer() {
    if (closing_ || toShop_ || isDestroyed()) return;
    closing_ = true;
    // Hiding the text also stops its pulse, so no new fade starts while the content drops out.
    if (continueText_) continueText_->group()->setVisible(false);
    std::weak_ptr<Overlay> weak = weak_from_this();
    purchasedLayer::dropOut(*tweenGroup(), content(), [this, weak] {
        if (weak.expired() || isDestroyed()) return;
        // The flag is copied before hideOverlay(), after which this callback reads no member of
        // the layer any more.
        const bool toShop = toShop_;
        uiManager->hideOverlay();
        if (!toShop) purchasedLayer::followUpReward();
    });
}

void PurchasedLayerOverlay::destroy() {
    // shown_ is cleared first, so the auto start is resumed and the heartbeat sent once for each
    // init(), however often destroy() is called.
    if (shown_) {
        shown_ = false;
        inventoryManager->resumeAutoStart();
        connectionManager->makeHeartbeat();
    }
    // The base goes first; the icons, the bar and the button are ended after it, each by its own
    // destroy() before its pointer is let go. The pointers are emptied, so a second call finds
    // nothing left to end.
    BaseOverlay::destroy();
    for (auto& icon : goods_) icon->destroy();
    goods_.clear();
    if (nextReward_) nextReward_->destroy();
    nextReward_.reset();
    if (paymentBar_) paymentBar_->destroy();
    paymentBar_.reset();
    if (shopButton_) shopButton_->destroy();
    shopButton_.reset();
    continueText_.reset();
}

void registerPurchasedLayers(OverlayRegistry& registry) {
    // The registry gets a factory, not an instance: each call of it makes a new layer.
    registry.add(PurchasedLayerOverlay::kName, [] { return std::make_shared<PurchasedLayerOverlay>(); });
    registry.add(PaymentRewardOverlay::kName, [] { return std::make_shared<PaymentRewardOverlay>(); });
}
