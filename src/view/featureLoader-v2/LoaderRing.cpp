/*
 * Draws a spinner over a background picture and throws fading sparks from a circle of fixed
 * radius. The object is made first and built second, because its callbacks need weak_from_this(),
 * which works only once a shared_ptr owns it. Two drivers then run side by side: a timer in the
 * tween group turns the spinner, and a frame listener reads the current rotation to decide whether
 * a spark is due. Both hold weak references, so neither keeps the ring alive.
 */
#include "src/view/featureLoader-v2/LoaderRing.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

namespace {
constexpr std::int64_t kSpinnerPeriodMs = 1000;
// Added to the current angle by each timer tick, over a transition as long as the period: 360
// becomes 540 within 1000 ms. The angle is not wrapped at 360, which emitSpark() relies on when it
// subtracts the last spark's angle.
constexpr double kSpinnerTurn = 180;
constexpr double kSparkRadius = 40;
// Degrees the spinner turns between two sparks.
constexpr double kSparkStep = 10;
}  // namespace

std::shared_ptr<LoaderRing> LoaderRing::create(engine::Group& parent, std::shared_ptr<TweenGroup> tween) {
    auto ring = std::make_shared<LoaderRing>(Key{}, std::move(tween));
    ring->build(parent);
    return ring;
}

LoaderRing::LoaderRing(Key, std::shared_ptr<TweenGroup> tween) : tween_(std::move(tween)) {}

LoaderRing::~LoaderRing() { stop(); }

void LoaderRing::build(engine::Group& parent) {
    using namespace kit;
    _newImg(&parent, "featureloader/loader_circle_animation_bg");
    sparkLayer_ = _newGrp(&parent);
    spinner_ = _newImg(&parent, "gameloading/loader_rotator");
    spinner_->setScale(0.75, 0.75);
    auto tween = tween_.lock();
    if (!tween) return;
    std::weak_ptr<LoaderRing> weak = weak_from_this();
    tween->timer(
        kSpinnerPeriodMs,
        [weak] {
            auto self = weak.lock();
            auto t = self ? self->tween_.lock() : nullptr;
            if (!t || !self->spinner_) return;
            t->to(self->spinner_, {.rotation = self->spinner_->rotation() + kSpinnerTurn, .timeMs = kSpinnerPeriodMs});
        },
        0, true);
    frameListener_ = engine::runtime().addFrameListener([weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->emitSpark();
    });
}

void LoaderRing::stop() {
    // The listener is registered with the runtime, not the tween group, so it has to be removed
    // here. The emptied handle lets the destructor call stop() again without effect.
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    spinner_.reset();
    sparkLayer_.reset();
}

// The first sparks come at once, then one per step of the spinner's turn.
void LoaderRing::emitSpark() {
    auto tween = tween_.lock();
    if (!tween || !spinner_ || !sparkLayer_) return;
    const double rotation = spinner_->rotation();
    const bool turned = sparksAlive_ < kMaxSparks && rotation - lastSparkRotation_ > kSparkStep;
    if (!turned && lastSparkRotation_ != 0) return;
    lastSparkRotation_ = rotation;
    auto spark = kit::_newImg(sparkLayer_, kit::_random(1, 2) == 1 ? "gameloading/spark1" : "gameloading/spark2");
    spark->setScale(0.5, 0.5);
    const double angle = rotation * std::numbers::pi / 180;
    // The spark starts at the spinner's angle: at 90 degrees it sits at about (0, 40).
    spark->setPosition(kSparkRadius * std::cos(angle), kSparkRadius * std::sin(angle));
    ++sparksAlive_;
    std::weak_ptr<LoaderRing> weak = weak_from_this();
    tween->to(spark, {.x = spark->x() * (1 + kit::_random() / 2),
                      .y = spark->y() * (1 + kit::_random() / 2),
                      .alpha = 0,
                      .timeMs = kit::_random(1000, 2000),
                      .easing = engine::easing::outQuad,
                      .onComplete = [weak](engine::DisplayObject& done) {
                          done.removeSelf();
                          auto self = weak.lock();
                          if (self && self->sparksAlive_ > 0) --self->sparksAlive_;
                      }});
}
