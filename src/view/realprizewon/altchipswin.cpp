/*
 * Plays the chip animation over the top layer and closes the overlay after it. init() hands the
 * amount to an AnimatedCoinStackLayer, whose two callbacks first announce the balance change and
 * then fade the layer out and hide the overlay. Both hold only a weak reference to the showing_
 * token, which destroy() drops, so late callbacks do nothing.
 */
#include "src/view/realprizewon/altchipswin.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/Globals.h"

RealPrizeChipsOverlay::~RealPrizeChipsOverlay() {
    if (layer_) destroy();
}

void RealPrizeChipsOverlay::init(const OverlayParams& params) {
    if (layer_) destroy();
    showing_ = std::make_shared<int>(0);
    std::weak_ptr<int> showing = showing_;
    AnimatedCoinStackLayer::Params settings{
        .bonusChips = engine::json::getNumber(params.data(), "altChips", 0, kName),
        .scoreDuration = 1500,
        .delay = 100,
        .phase2YShift = -5,
        .headerBelowScore = true,
    };
    settings.onChipStackIsMovingToWallet = [showing] {
        if (!showing.expired()) connectionManager->_dispatchChangeEvent();
    };
    // The token is tested before layer_, because this may no longer be valid once the showing has
    // ended.
    settings.onStackMovedToWallet = [this, showing] {
        if (showing.expired() || !layer_) return;
        layer_->fadeOut(
            [showing] {
                if (!showing.expired()) uiManager->hideOverlay();
            },
            kFadeMs);
    };
    layer_ = AnimatedCoinStackLayer::create(kit::_newGrp(), std::move(settings));
    if (layer_ && layer_->getView()) {
        engine::stage().topLayer()->insert(layer_->getView());
        layer_->getView()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    }
}

void RealPrizeChipsOverlay::destroy() {
    showing_.reset();
    if (!layer_) return;
    // The member is emptied before the teardown, so a nested destroy() returns early.
    auto layer = std::move(layer_);
    layer_.reset();
    if (auto view = layer->getView()) view->removeSelf();
    layer->destroy();
}
