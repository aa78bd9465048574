/*
 * Builds the wheel's moving lights and leaves their timing to a shared tween group. Spotlights
 * swing by starting a new tween whenever one completes, and the frame lights swap on a repeating
 * timer. Electric combines both ways: a timer turns its mask while rise() and fall() call each
 * other through their completion callbacks, until stop() breaks the chain.
 */
#include "src/view/jackpotwheel/components/wheelEffects.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace wheeleffects {

namespace {

constexpr double kSpotlightAlpha = 0.4, kSpotlightY = -190;
constexpr std::int64_t kStopFadeMs = 400;

// One swing to `to`, then on to the other angle, as long as the group runs.
void swing(const std::weak_ptr<TweenGroup>& group, const std::shared_ptr<engine::DisplayObject>& light, double to,
           double other, std::int64_t ms) {
    // The completion callback is stored with the tween, so strong pointers in it would let the
    // animation keep its own group and light alive. With weak ones the chain ends as soon as
    // either is gone.
    auto tweens = group.lock();
    if (!tweens) return;
    std::weak_ptr<engine::DisplayObject> weakLight = light;
    tweens->to(light, {.rotation = to, .timeMs = ms, .easing = engine::easing::inOutSine,
                       .onComplete = [group, weakLight, to, other, ms](engine::DisplayObject&) {
                           // The two angles change places on each leg. The first spotlight goes
                           // from -40 to 10, then to -45, to 10 and so on, with 3500 ms for each
                           // leg.
                           if (auto l = weakLight.lock()) swing(group, l, other, to, ms);
                       }});
}

}  // namespace

std::vector<std::shared_ptr<engine::DisplayObject>> addSpotlights(engine::Group& background,
                                                                  const std::shared_ptr<TweenGroup>& tweens) {
    std::vector<std::shared_ptr<engine::DisplayObject>> lights;
    for (const Swing& s : kSpotlights) {
        auto light = kit::_newImg(&background, "jackpotwheel/spotlight");
        light->setName("jackpotwheel/spotlight");
        light->setAnchor(0.5, 0.05);
        light->setPosition(s.x, kSpotlightY);
        light->setAlpha(kSpotlightAlpha);
        light->setRotation(s.start);
        swing(tweens, light, s.first, s.back, s.swingMs);
        lights.push_back(std::move(light));
    }
    return lights;
}

std::array<std::shared_ptr<engine::DisplayObject>, 2> addFrameLights(engine::Group& border,
                                                                     const std::shared_ptr<TweenGroup>& tweens) {
    std::array<std::shared_ptr<engine::DisplayObject>, 2> lights{
        kit::_newImg(&border, "jackpotwheel/wheelframe_lights/01"),
        kit::_newImg(&border, "jackpotwheel/wheelframe_lights/02")};
    lights[1]->setVisible(false);
    std::weak_ptr<engine::DisplayObject> first = lights[0], second = lights[1];
    tweens->timer(
        kFrameLightMs,
        [first, second] {
            auto a = first.lock();
            auto b = second.lock();
            if (!a || !b) return;
            a->setVisible(!a->isVisible());
            // This reads the first light's new state, so exactly one of the two is visible after a
            // tick, whatever they showed before.
            b->setVisible(!a->isVisible());
        },
        -1);
    return lights;
}

Electric::Electric(engine::Group& parent, Look look, std::shared_ptr<TweenGroup> tweens)
    : look_(std::move(look)), tweens_(std::move(tweens)), view_(kit::_newGrp(&parent)) {
    view_->setName(look_.image);
    auto picture = kit::_newImg(view_, look_.image);
    // Additive blending brightens what lies behind the picture instead of covering it.
    engine::setBlendMode(*picture, engine::BlendMode::Add);
    if (engine::setMask(*view_, "assets/masks/" + look_.mask + ".png")) {
        engine::setMaskScale(*view_, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    view_->setAlpha(0);
}

void Electric::start() {
    // A second start would add another pulse chain and overwrite turnTimer_, leaving the first
    // timer out of stop()'s reach.
    if (running_) return;
    running_ = true;
    std::weak_ptr<engine::Group> view = view_;
    const double turn = look_.turn;
    const std::int64_t ms = look_.turnMs;
    std::weak_ptr<TweenGroup> group = tweens_;
    // Each turn lasts as long as the timer's interval, so the turns join into a steady rotation:
    // 180 degrees every 400 ms make a full circle in 800 ms.
    turnTimer_ = tweens_->timer(
        ms,
        [view, turn, ms, group] {
            auto v = view.lock();
            auto tweens = group.lock();
            if (v && tweens) tweens->to(v, {.maskRotation = turn, .relative = true, .timeMs = ms});
        },
        -1, true);
    rise();
}

// With the default look one pulse takes 1000 ms: 100 waiting, 300 rising, 300 waiting and 300
// falling. The callbacks use this, so the object has to outlive a running pulse.
void Electric::rise() {
    tweens_->to(view_, {.alpha = 1, .timeMs = look_.pulseMs, .delayMs = look_.riseDelayMs,
                        .onComplete = [this](engine::DisplayObject&) {
                            if (running_) fall();
                        }});
}

void Electric::fall() {
    tweens_->to(view_, {.alpha = look_.low, .timeMs = look_.pulseMs, .delayMs = look_.fallDelayMs,
                        .onComplete = [this](engine::DisplayObject&) {
                            if (running_) rise();
                        }});
}

void Electric::stop() {
    // Cleared first, so that a completing tween cannot begin the next half of the pulse. The pulse
    // is then cancelled before the fade starts, or both would drive the same alpha.
    running_ = false;
    tweens_->stopTimer(turnTimer_);
    turnTimer_ = {};
    tweens_->cancel(view_);
    tweens_->to(view_, {.alpha = 0, .timeMs = kStopFadeMs});
}

}  // namespace wheeleffects
