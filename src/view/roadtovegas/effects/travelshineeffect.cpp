/*
 * Builds a shine as one object inside its own group and keeps it turning through the tween group.
 * The create function takes the picture or the gradient branch, bakes the look with snapshot and
 * starts turn, which schedules itself again after each period. The tween group is held weakly, so
 * once it is gone no further swing starts.
 */
#include "src/view/roadtovegas/effects/travelshineeffect.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Paint.h"
#include "engine/display/Shapes.h"
#include "engine/render/Snapshot.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/snapshotHelper.h"

namespace {

engine::Color colourOf(const std::string& hex, double alpha) {
    const auto rgb = kit::Utils::hex2rgb(hex);
    return {rgb.r, rgb.g, rgb.b, alpha};
}

// Both ends of the duotone get the same colour, so the picture's own light and dark no longer
// show.
void setDuotone(engine::DisplayObject& object, const engine::Color& colour) {
    if (!engine::setFillEffect(object, "duotone")) return;
    for (const char* end : {"darkColor", "lightColor"}) {
        const std::string base = end;
        engine::setEffectParam(object, base + ".r", colour.r);
        engine::setEffectParam(object, base + ".g", colour.g);
        engine::setEffectParam(object, base + ".b", colour.b);
        engine::setEffectParam(object, base + ".a", colour.a);
    }
}

}  // namespace

std::shared_ptr<TravelShineEffect> TravelShineEffect::create(engine::Group& parent, TweenGroup& tweens,
                                                             const std::string& image, const std::string& colourHex,
                                                             std::int64_t periodMs, double swingDegrees) {
    auto effect = std::make_shared<TravelShineEffect>();
    effect->tweens_ = tweens.shared_from_this();
    // With a period of zero or less, turn would call itself again without a pause.
    effect->periodMs_ = periodMs > 0 ? periodMs : 5000;
    effect->swing_ = swingDegrees;
    effect->view_ = kit::_newGrp(&parent);
    if (!image.empty()) {
        auto picture = kit::_newImg(effect->view_, image);
        if (!colourHex.empty()) setDuotone(*picture, colourOf(colourHex, 1));
        auto baked = snapshot->create(picture);
        effect->shine_ = baked ? std::static_pointer_cast<engine::DisplayObject>(baked) : picture;
    } else {
        auto light = engine::Rect::create(nullptr, 0, 0, 25, 200);
        const engine::Color centre = colourHex.empty() ? engine::Color{1, 1, 1, 0.8} : colourOf(colourHex, 1);
        // The outer colour repeats the centre's red, green and blue with alpha 0, so the light
        // fades without shifting hue.
        light->setFill(engine::RadialGradient{.color1 = centre,
                                              .color2 = {centre.r, centre.g, centre.b, 0},
                                              .centerX = 0.5,
                                              .centerY = 0.5,
                                              .innerRadius = 0.1,
                                              .outerRadius = 0.8,
                                              .aspectRatio = 1});
        effect->view_->insert(light);
        auto first = snapshot->create(light);
        std::shared_ptr<engine::DisplayObject> blurred = first ? std::static_pointer_cast<engine::DisplayObject>(first)
                                                               : std::static_pointer_cast<engine::DisplayObject>(light);
        if (engine::setFillEffect(*blurred, "blurGaussian")) {
            for (const char* axis : {"horizontal", "vertical"}) {
                engine::setEffectParam(*blurred, std::string(axis) + ".blurSize", 5);
                engine::setEffectParam(*blurred, std::string(axis) + ".sigma", 20);
            }
        }
        auto second = snapshot->create(blurred);
        effect->shine_ = second ? std::static_pointer_cast<engine::DisplayObject>(second) : blurred;
        // The pivot is the middle of the top edge, so the strip swings like a pendulum; the
        // group's half turn points it the opposite way.
        effect->shine_->setAnchor(0.5, 0);
        effect->view_->setRotation(180);
    }
    effect->turn();
    return effect;
}

TravelShineEffect::~TravelShineEffect() { destroy(); }

// The present angle decides the next target. With a swing of 45 the limit is 22.5: from 0 it goes
// to 45, from 45 to -45, from -45 back to 45. The first swing thus covers half the distance in the
// same time.
void TravelShineEffect::turn() {
    auto tweens = tweens_.lock();
    if (!tweens || !shine_) return;
    const double target = shine_->rotation() <= swing_ / 2 ? swing_ : -swing_;
    tweens->to(shine_, {.rotation = target, .timeMs = periodMs_, .easing = engine::easing::inOutQuad});
    std::weak_ptr<engine::DisplayObject> weak = shine_;
    timer_ = tweens->timer(periodMs_, [this, weak] {
        if (weak.lock()) turn();
    });
}

// The timer's callback holds a bare this, so it must be stopped before the effect goes. Resetting
// both pointers lets a second call skip the removals.
void TravelShineEffect::destroy() {
    if (auto tweens = tweens_.lock()) {
        tweens->stopTimer(timer_);
        if (shine_) tweens->cancel(shine_);
    }
    if (shine_) shine_->removeSelf();
    if (view_) view_->removeSelf();
    shine_.reset();
    view_.reset();
}
