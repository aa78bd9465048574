/*
 * Shows a won daily prize as a coin-stack layer under an animated symbol. show() clears any
 * earlier layer, builds the header, fills in the layer's parameters and callbacks, and puts the
 * layer's view on the stage's top layer. When the stacks have arrived, the layer fades out and
 * destroy() drops it. The callbacks reach the object through the global dailyChallengesCongrats,
 * so show() is meant to be called on that instance.
 */
#include "src/view/dailychallenges/congrats.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/view/dailychallenges/slotReel.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Log.h"
#include "utils/kit/RemoteSourceImage.h"

engine::Global<DailyChallengesCongrats> dailyChallengesCongrats;

namespace tr = engine::transition;
namespace ease = engine::easing;
using nlohmann::json;

std::shared_ptr<AnimatedCoinStackLayer> dailyCoinStackLayer(const std::shared_ptr<engine::DisplayObject>& header,
                                                            AnimatedCoinStackLayer::Params params) {
    return AnimatedCoinStackLayer::createDaily(header, std::move(params));
}

// Three nested groups carry the entrance, so that tweens of the same property overlap without
// overwriting each other: their scales multiply. The header rises and grows during the first 600
// ms, the box swells from 400 to 700 ms and settles from 900 to 1700 ms, and the inner group pops
// to 1.5 and is back at 1 after 1000 ms.
std::shared_ptr<engine::Group> DailyChallengesCongrats::buildHeader(const std::string& slug) {
    auto header = kit::_newGrp();
    header->setName(kHeader);
    auto box = kit::_newGrp(header);
    auto inner = kit::_newGrp(box);
    kit::_newImg(inner, "dailychallenge/itemframe");
    // Shown once it has arrived; no placeholder.
    auto symbol = kit::RemoteSourceImage::create({.url = slotSymbolPath(slug), .fromContentServer = true});
    symbol->getDisplayGroup()->setRotation(4);
    inner->insert(symbol->getDisplayGroup());

    header->setScale(0.3, 0.3);
    header->setY(300);
    tr::to(header, {.y = 20, .xScale = 1, .yScale = 1, .timeMs = 600, .easing = ease::outBack});
    tr::to(box, {.xScale = 1.2, .yScale = 1.2, .timeMs = 300, .delayMs = 400, .easing = ease::inBack});
    tr::to(box, {.xScale = 1, .yScale = 1, .timeMs = 800, .delayMs = 900, .easing = ease::outBack});
    inner->setScale(0.8, 0.8);
    inner->setY(10);
    tr::to(inner, {.y = 0, .timeMs = 700, .easing = ease::inQuad});
    tr::to(inner, {.xScale = 1.5, .yScale = 1.5, .timeMs = 500, .easing = ease::outExpo});
    // Starts at 500 ms, just as the growth to 1.5 ends; an earlier start would have two tweens
    // writing the same scale.
    tr::to(inner, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 500, .easing = ease::inBack});
    return header;
}

std::shared_ptr<engine::Group> DailyChallengesCongrats::show(const json& prize, std::function<void()> onComplete) {
    // Clears the former layer first, as layer_ and view_ hold just one.
    destroy();
    const std::string slug = engine::json::getString(prize, "slug", "", "dailyCongrats");
    const json& name = engine::json::field(prize, "name");
    const auto amount = jsonvalues::toNumber(engine::json::field(prize, "bonusAmount"));

    AnimatedCoinStackLayer::Params params;
    params.bonusChips = amount;
    params.scoreDuration = 1500;
    params.delay = 1000;
    params.headerBelowScore = true;
    params.daily = AnimatedCoinStackLayer::Params::DailyLook{
        .prizeTitle = name.is_string() ? name.get<std::string>() : "", .prizeSlug = slug, .preDelay = 0};
    // Runs when the stacks set off, ahead of onComplete, which waits for their arrival.
    params.onChipStackIsMovingToWallet = [] {
        connectionManager->_dispatchChangeEvent();
        connectionManager->startHeartbeat();
    };
    params.onStackMovedToWallet = [onComplete = std::move(onComplete)] {
        if (onComplete) kit::logPCallv2_("daily congratulation complete", onComplete);
        auto& self = *dailyChallengesCongrats;
        // onComplete may itself have called destroy(), so the layer is checked again. The layer is
        // dropped only after the 300 ms fade, as it must exist while it fades.
        if (self.layer_) self.layer_->fadeOut([] { dailyChallengesCongrats->destroy(); }, 300);
    };
    layer_ = dailyCoinStackLayer(buildHeader(slug), std::move(params));
    view_ = layer_->getView();
    if (!view_) return nullptr;
    engine::stage().topLayer()->insert(view_);
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    return view_;
}

void DailyChallengesCongrats::destroy() {
    // Works with no layer too, as on the first show(); a repeated call does nothing.
    if (layer_) layer_->destroy();
    layer_.reset();
    view_.reset();
}
