/*
 * Plays short effects by reading an object's current state, changing it and starting transitions
 * that lead to a final state. Two-step effects such as bounce, flash and hover start their way
 * back from the first transition's completion callback, with the resting values captured at the
 * call. Functions taking a shared object pointer do nothing when it is null. Rotation by the
 * shortest path runs on the caller's tween group, while the other effects use the module-level
 * transitions.
 */
#include "utils/kit/Anim.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Stage.h"
#include "engine/transition/Transition.h"
#include "engine/display/Group.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace kit::Anim {

namespace tr = engine::transition;
namespace ease = engine::easing;

void bounce(const std::shared_ptr<engine::DisplayObject>& object, double strength, std::int64_t delayMs) {
    if (!object) return;
    // Whatever scale the object has now is what it returns to, so call this while it is at its
    // resting scale.
    double sx = object->xScale(), sy = object->yScale();
    // Strength 1 pops to 1.15 times the scale; the upper limit of 2 gives 1.3 times.
    double pop = 1 + 0.15 * std::clamp(strength, 0.01, 2.0);
    std::weak_ptr<engine::DisplayObject> weak = object;
    tr::to(object, {.xScale = sx * pop,
                    .yScale = sy * pop,
                    .timeMs = 120,
                    .delayMs = delayMs,
                    .easing = ease::outQuad,
                    .onComplete = [sx, sy](engine::DisplayObject& o) {
                        tr::to(o.shared_from_this(),
                               {.xScale = sx, .yScale = sy, .timeMs = 280, .easing = ease::outBack});
                    }});
}

void prepareBrightness(engine::DisplayObject& object) {
    // The intensity is set only when the effect was accepted, since the parameter belongs to that
    // effect.
    if (engine::setFillEffect(object, "brightness")) engine::setEffectParam(object, "intensity", 0);
}

void flash(const std::shared_ptr<engine::DisplayObject>& object, double alpha, std::int64_t timeMs,
           std::int64_t delayMs) {
    if (!object) return;
    // The brightness path is taken only if the object already carries that effect, for example
    // from prepareBrightness. It returns to intensity 0, not to an earlier intensity.
    const auto* effect = engine::fillEffect(*object);
    if (effect && effect->name == "brightness") {
        tr::to(object, {.effect = {{"intensity", alpha}},
                        .timeMs = timeMs / 2,
                        .delayMs = delayMs,
                        .onComplete = [timeMs](engine::DisplayObject& o) {
                            tr::to(o.shared_from_this(), {.effect = {{"intensity", 0}}, .timeMs = timeMs / 2});
                        }});
        return;
    }
    // Without the effect, alpha moves to the given value and back. Each leg takes half the time,
    // so 300 ms becomes 150 and 150.
    double own = object->alpha();
    tr::to(object, {.alpha = alpha,
                    .timeMs = timeMs / 2,
                    .delayMs = delayMs,
                    .onComplete = [own, timeMs](engine::DisplayObject& o) {
                        tr::to(o.shared_from_this(), {.alpha = own, .timeMs = timeMs / 2});
                    }});
}

void fadeInFlash(const std::shared_ptr<engine::DisplayObject>& object, double alpha, std::int64_t timeMs,
                 std::int64_t delayMs) {
    if (!object) return;
    // Applied at once, even when delayMs holds back the fade, so the object waits at this alpha.
    // With the default of 1 there is no visible fade, only the flash after timeMs.
    object->setAlpha(std::clamp(alpha, 0.0, 1.0));
    // The flash starts after alpha has reached 1, so the alpha it captures and restores is full
    // view.
    tr::to(object, {.alpha = 1,
                    .timeMs = timeMs,
                    .delayMs = delayMs,
                    .onComplete = [](engine::DisplayObject& o) { flash(o.shared_from_this(), 0.6, 200); }});
}

void hover(const std::shared_ptr<engine::DisplayObject>& object, double scale, std::int64_t timeMs,
           std::int64_t delayMs) {
    if (!object) return;
    // Captured before growing, so the way back targets these exact values instead of dividing by
    // `scale`.
    double sx = object->xScale(), sy = object->yScale();
    tr::to(object, {.xScale = sx * scale,
                    .yScale = sy * scale,
                    .timeMs = timeMs / 2,
                    .delayMs = delayMs,
                    .easing = ease::outQuad,
                    .onComplete = [sx, sy, timeMs](engine::DisplayObject& o) {
                        tr::to(o.shared_from_this(),
                               {.xScale = sx, .yScale = sy, .timeMs = timeMs / 2, .easing = ease::inQuad});
                    }});
}

void rotaShake(const std::shared_ptr<engine::DisplayObject>& object, double angle, std::int64_t timeMs) {
    if (!object) return;
    double own = object->rotation();
    // The turn itself is immediate; only the return to the captured rotation is animated, and the
    // elastic easing makes the wobble.
    object->setRotation(own - angle);
    tr::to(object, {.rotation = own, .timeMs = timeMs, .easing = ease::outElastic, .tag = kWobbleTag});
}

void squeeze(const std::shared_ptr<engine::DisplayObject>& object, double amount) {
    if (!object) return;
    double sx = object->xScale(), sy = object->yScale();
    // Stretches one axis as the other shrinks: 0.8 gives 1.25 times the width and 0.8 times the
    // height. The amount must not be zero, as it divides.
    object->setScale(sx / amount, sy * amount);
    tr::to(object, {.xScale = sx, .yScale = sy, .timeMs = 400, .easing = ease::outElastic});
}

void spark(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t timeMs) {
    if (!object) return;
    object->setAlpha(0);
    tr::to(object, {.alpha = 1, .timeMs = timeMs, .easing = ease::continuousLoop});
}

void shortestPathRotation(const std::shared_ptr<engine::DisplayObject>& object, double angle, std::int64_t timeMs,
                          TweenGroup& tweenGroup) {
    if (!object) return;
    double from = std::fmod(object->rotation(), 360.0);
    // Brings the difference into -180 up to but not including 180. From 350 to 10: 10 - 350 + 540
    // = 200, less 180 is a turn of 20, ending at 370. From 10 to 350 gives -20. Target angles of
    // -180 or more keep the sum positive, which fmod needs here because it keeps the sign of its
    // input.
    double delta = std::fmod(angle - from + 540.0, 360.0) - 180.0;
    // Drops whole turns without a visible change, so the tween starts from the same value that
    // delta was measured from.
    object->setRotation(from);
    tweenGroup.to(object, {.rotation = from + delta, .timeMs = timeMs, .easing = ease::inOutQuad});
}

void moveUpDown(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t timeMs, double distance) {
    if (!object) return;
    // With `relative` set, y is an offset from the current position, and -1 iterations repeat
    // without end.
    tr::to(object, {.y = -distance, .relative = true, .timeMs = timeMs, .easing = ease::continuousLoop,
                    .iterations = -1});
}

void fader(const std::shared_ptr<engine::DisplayObject>& object, double fromAlpha, double toAlpha,
           std::int64_t timeMs) {
    if (!object) return;
    // Set at once, whatever alpha the object had before.
    object->setAlpha(fromAlpha);
    tr::to(object, {.alpha = toAlpha, .timeMs = timeMs});
}

void imageFlow(double x1, double y1, double x2, double y2, int count, const std::string& imagePath) {
    auto layer = engine::stage().topLayer();
    // Limits the flight to 100 images; a negative count gives none.
    for (int i = 0; i < std::clamp(count, 0, 100); ++i) {
        auto image = _newImg(layer, imagePath);
        image->setPosition(x1, y1);
        tr::to(image, {.x = x2,
                       .y = y2,
                       .timeMs = 600,
                       .delayMs = i * 60,
                       .easing = ease::inQuad,
                       .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
    }
}

std::shared_ptr<Spine> newSpine(engine::Group* parent, const SpineParams& params) {
    auto spine = spineManager->create(params);
    // With no parent, or one already removed, the animation is still returned and its group is
    // left for the caller to insert.
    if (spine && parent && !parent->isRemoved()) parent->insert(spine->skeleton().group());
    return spine;
}

void coinFlow(double x1, double y1, double x2, double y2, int count) { imageFlow(x1, y1, x2, y2, count, kCoinImage); }

}  // namespace kit::Anim
