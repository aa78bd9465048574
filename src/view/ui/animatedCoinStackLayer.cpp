#include "src/view/ui/animatedCoinStackLayer.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

AnimatedCoinStackLayer::AnimatedCoinStackLayer(Key, const Params& params) : params_(params) {}

AnimatedCoinStackLayer::~AnimatedCoinStackLayer() {
    if (tweens_) tweens_->cancelAll();
}

std::shared_ptr<AnimatedCoinStackLayer> AnimatedCoinStackLayer::create(
    const std::shared_ptr<engine::DisplayObject>& header, const Params& params) {
    if (!header) return nullptr;
    auto layer = std::make_shared<AnimatedCoinStackLayer>(Key{}, params);
    layer->view_ = engine::Group::create(engine::stage().topLayer().get());
    layer->view_->setName("animatedCoinStackLayer");
    layer->view_->insert(header);
    kit::TextOption amount;
    amount.text = kit::Utils::formatNumber(params.bonusChips);
    amount.font = FNT->bold();
    amount.size = 30;
    amount.y = 60;
    auto text = kit::Utils::createTextOption(layer->view_.get(), amount);
    text->group()->setName("animatedCoinStackLayer.amount");
    layer->tweens_ = TWEEN->createTweenGroup();
    layer->tweens_->to(layer->view_, {.alpha = 0, .timeMs = 500, .delayMs = params.delay + params.scoreDuration,
                                      .onComplete = [](engine::DisplayObject& view) { view.removeSelf(); }});
    return layer;
}
