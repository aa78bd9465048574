/*
 * Shows one payment-bar reward and lets the player collect it. init() clears the collecting flag
 * and calls present(), which builds the icon and the button and drops the content in. A tap starts
 * a chain in which each step waits for the one before: the claim, the drop out, the hiding of the
 * layer and then the request for the next reward.
 */
#include "src/view/purchased-layer/paymentRewardOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/purchased-layer/layerParts.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TouchGroupButton.h"

void PaymentRewardOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    collecting_ = false;
    present();
}

void PaymentRewardOverlay::present() {
    BaseOverlay::present();
    auto& box = *content();
    auto background = kit::_newImg(content(), "purchased_layer/background");
    background->setName("paymentreward.background");
    // Touches on the picture end here and don't reach what lies behind the layer.
    kit::Utils::stopPropagation(*background);
    const double top = -kit::_screenHeight() / 2, bottom = kit::_screenHeight() / 2;
    purchasedLayer::glowText(box, kit::S_("bonusrewards.reward_bonus_title"), 22, top + 60);
    purchasedLayer::glowText(box, kit::S_("bonusrewards.reward_bonus_got"), 14, top + 90);

    const auto& reward = engine::json::getObject(params().data(), "reward", kName);
    const nlohmann::json style = purchasedLayer::collectIconStyle();
    icon_ = rewardIcon::createItem(reward, false, &style);
    if (icon_->isValidItem()) {
        box.insert(icon_->getView());
    } else {
        // Without a valid icon the layer still opens with its texts and its button, so the reward
        // can be collected all the same.
        icon_->destroy();
        icon_.reset();
    }

    std::weak_ptr<Overlay> weak = weak_from_this();
    auto button = kit::Interface::createPositiveButton(&box, kit::S_("bonusrewards.reward_bonus_collect"), [this, weak] {
        if (!weak.expired()) collect();
    });
    button.view->setName("paymentreward.collect");
    button.view->setY(bottom - 50);
    collect_ = button.button;
    kit::Utils::bounce(button.view);
    purchasedLayer::dropIn(*tweenGroup(), content());
}

void PaymentRewardOverlay::collect() {
    if (collecting_ || isDestroyed()) return;
    // Set before the claim goes out, so a second tap while the answer is pending can't claim
    // again; init() is what clears it.
    collecting_ = true;
    // The claim spends a paid prize: the layer stays until the server has
    // answered it, and then drops out.
    std::weak_ptr<Overlay> weak = weak_from_this();
    shopManager->collectPaymentBonus(params().data(), [this, weak] {
        if (weak.expired() || isDestroyed()) return;
        purchasedLayer::dropOut(*tweenGroup(), content(), [this, weak] {
            // Checked again, since the layer can be destroyed during the 750 ms of the drop.
            if (weak.expired() || isDestroyed()) return;
            uiManager->hideOverlay();
            purchasedLayer::followUpReward();
        });
    });
}

void PaymentRewardOverlay::destroy() {
    // Like the purchase layer, the base is destroyed first, then the icon and the button, whose
    // pointers are emptied so that a repeated call is harmless.
    BaseOverlay::destroy();
    if (icon_) icon_->destroy();
    icon_.reset();
    if (collect_) collect_->destroy();
    collect_.reset();
}
