/*
 * Drives a chip stack that climbs a step for each coin landing on it. The coin falls inside a
 * container, which then moves up within the outer view, so the owner's placement and the growth of
 * the stack stay separate. A busy flag is held from the start of a drop until its landing flash
 * ends, which keeps the drops one at a time. Drops count the raise counter up and collecting
 * counts it down, below zero if need be. Timers hold the stack weakly, so a pending one does
 * nothing once the stack is gone.
 */
#include "src/view/magiccards/CoinStack.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "src/manager/soundManager.h"
#include "src/view/magiccards/Sparkle.h"
#include "utils/kit/Globals.h"

namespace tr = engine::transition;
namespace ease = engine::easing;

namespace {
constexpr double kCoinRestY = -53;

void after(std::int64_t delayMs, std::function<void()> fn) {
    engine::runtime().performWithDelay(delayMs, [fn = std::move(fn)](const engine::TimerEvent&) { fn(); });
}
}  // namespace

CoinStack::CoinStack(Params params) : params_(std::move(params)), view_(kit::_newGrp()) {
    container_ = kit::_newGrp(view_);
    kit::_newImg(container_, params_.assetPathStack);
    coin_ = kit::_newImg(container_, params_.assetPathCoin);
    coin_->setY(kCoinRestY);
    if (engine::setFillEffect(*coin_, "brightness")) engine::setEffectParam(*coin_, "intensity", 0.1);
    coin_->setAlpha(0);
    const double places[3][2] = {{-26, -50}, {12, -45}, {16, -63}};
    for (std::size_t i = 0; i < sparkles_.size(); ++i) {
        sparkles_[i] = Sparkle::create();
        container_->insert(sparkles_[i]->getView());
        sparkles_[i]->getView()->setPosition(places[i][0], places[i][1]);
    }
}

// The private constructor is out of reach for make_shared. Shared ownership is required all the
// same, as weak_from_this feeds the timers.
std::shared_ptr<CoinStack> CoinStack::create(Params params) {
    return std::shared_ptr<CoinStack>(new CoinStack(std::move(params)));
}

bool CoinStack::shown() const { return view_ && !view_->isRemoved() && container_; }

// With raiseMax 3 and y at 100 the view enters from 300 and stops at 115; three landed coins then
// lift the container by 15 and make up the difference.
void CoinStack::setBasePosition(double x, double y, std::function<void()> onFinish) {
    if (!shown()) return;
    view_->setPosition(x, y + 200);
    tr::to(view_, {.y = y + kRaiseShift * params_.raiseMax,
                   .timeMs = kit::_random(1700, 2500),
                   .easing = ease::outQuad,
                   .onComplete = [onFinish = std::move(onFinish)](engine::DisplayObject&) {
                       if (onFinish) onFinish();
                   }});
}

bool CoinStack::raise() {
    if (busy_ || !shown()) return false;
    busy_ = true;
    ++raise_;
    // The refused call has been counted as well: with raiseMax 3 the fourth call leaves raise_ at
    // 4.
    if (raise_ > params_.raiseMax) {
        // Full: it sparkles from now on and stays busy, so it takes no more coins.
        startIdleAnimation();
        return false;
    }
    coin_->setY(-400);
    coin_->setAlpha(1);
    tr::to(coin_, {.y = kCoinRestY, .timeMs = 700, .easing = ease::inQuad});
    std::weak_ptr<CoinStack> weak = weak_from_this();
    // Timed to the end of the 700 ms fall. The coin sits in the container and so rises with it
    // while flashing; busy_ clears when the 300 ms flash ends, about 1000 ms after the call.
    after(700, [weak] {
        auto self = weak.lock();
        if (!self || !self->shown()) return;
        tr::to(self->container_, {.y = std::floor(self->container_->y() - kRaiseShift),
                                  .timeMs = 300,
                                  .easing = ease::outBack});
        auto coin = self->coin_;
        if (!coin || coin->isRemoved()) return;
        engine::setEffectParam(*coin, "intensity", 1);
        tr::to(coin, {.alpha = 0, .timeMs = 200, .delayMs = 200});
        tr::to(coin, {.effect = {{"intensity", 0.01}},
                      .timeMs = 300,
                      .onComplete = [weak](engine::DisplayObject& fallen) {
                          auto stack = weak.lock();
                          if (!stack) return;
                          stack->busy_ = false;
                          fallen.setAlpha(0);
                          stack->blinkRandomSparkle();
                          soundManager->playSFXTimed("coin" + std::to_string(kit::_random(1, 4)));
                      }});
    });
    return true;
}

void CoinStack::blinkRandomSparkle() {
    auto& sparkle = sparkles_[static_cast<std::size_t>(kit::_random(0, 2))];
    if (sparkle) sparkle->blink();
}

void CoinStack::startIdleAnimation() {
    if (!shown()) return;
    blinkRandomSparkle();
    std::weak_ptr<CoinStack> weak = weak_from_this();
    // Each call starts a chain of its own, which ends when the view is removed or the stack
    // released.
    after(kit::_random(1000, 5000), [weak] {
        if (auto self = weak.lock()) self->startIdleAnimation();
    });
}

// Starting from raise_ 4 with the default limits, sixteen calls succeed and bring it to -12; the
// next reaches -(16 - 3) = -13 and is refused.
bool CoinStack::collect() {
    if (!collector_) return false;
    --raise_;
    if (raise_ <= -(params_.lowerMax - params_.raiseMax)) return false;
    collector_->collect();
    if (shown())
        tr::to(container_, {.y = std::floor(container_->y() + 5 * kRaiseShift), .timeMs = 300, .easing = ease::inQuad});
    return true;
}

void CoinStack::destroy() {
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
    container_.reset();
    coin_.reset();
    for (auto& sparkle : sparkles_) {
        if (sparkle) sparkle->destroy();
        sparkle.reset();
    }
}
