/*
 * Scatters hidden sparkles once in init() and then reuses them, so none are created or removed
 * while the effect runs. A sparkle's first timer calls flash(), whose completion sets a random
 * timer that calls flash() again, and so each one keeps its own cycle.
 */
#include "src/view/ui/effects/sparkleEffect.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

SparkleEffect::DataVo SparkleEffect::createDataVo(int count, double width, double height,
                                                  const std::string& imagePath) {
    DataVo data;
    data.count = count;
    data.width = width;
    data.height = height;
    // An empty path keeps the default image of DataVo.
    if (!imagePath.empty()) data.imagePath = imagePath;
    return data;
}

std::shared_ptr<SparkleEffect> SparkleEffect::init(const DataVo& data, const std::shared_ptr<TweenGroup>& parentTween) {
    auto effect = std::make_shared<SparkleEffect>(parentTween);
    // Halves are cut to whole units: a width of 101 gives offsets from -50 to 50.
    const auto halfW = static_cast<std::int64_t>(data.width / 2);
    const auto halfH = static_cast<std::int64_t>(data.height / 2);
    for (int i = 0; i < data.count; ++i) {
        auto sparkle = kit::_newImg(effect->view_, data.imagePath);
        sparkle->setPosition(static_cast<double>(kit::_random(-halfW, halfW)),
                             static_cast<double>(kit::_random(-halfH, halfH)));
        sparkle->setAlpha(0);
        sparkle->setScale(0.3, 0.3);
        std::weak_ptr<SparkleEffect> weak = effect;
        std::weak_ptr<engine::DisplayObject> star = sparkle;
        effect->tween_->timer(kit::_random(100, 2500), [weak, star] {
            auto self = weak.lock();
            auto s = star.lock();
            if (self && s) self->flash(s);
        });
    }
    return effect;
}

void SparkleEffect::flash(const std::shared_ptr<engine::DisplayObject>& sparkle) {
    if (!alive()) return;
    std::weak_ptr<engine::DisplayObject> star = sparkle;
    // The targets are absolute, so repeated flashes don't add up to an ever larger or further
    // turned sparkle.
    tween_->to(sparkle, {.alpha = 1, .xScale = 0.8, .yScale = 0.8, .rotation = 90, .relative = false, .timeMs = 400,
                         .easing = engine::easing::continuousLoop,
                         .onComplete = [this, star](engine::DisplayObject&) {
                             // With the 400 ms flash, a new one starts every 800 to 2900 ms. The
                             // timer belongs to tween_, which the base destructor cancels, and
                             // that is what the captured this relies on.
                             tween_->timer(kit::_random(400, 2500), [this, star] {
                                 if (auto s = star.lock()) flash(s);
                             });
                         }});
}

std::size_t SparkleEffect::sparkleCount() const { return view_->numChildren(); }
