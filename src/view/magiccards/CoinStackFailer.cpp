/*
 * Throws coins that strike a chip stack and tumble off to one side. A throw is laid out at once as
 * a chain of delayed tweens on a fresh coin, while a timer just before the impact lifts the block
 * on the next throw and starts the coin's flash and fade. The main stack is only read, for the
 * height to hit and the limit of the view's rise, and may be null.
 */
#include "src/view/magiccards/CoinStackFailer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "src/manager/soundManager.h"
#include "src/view/magiccards/CoinStack.h"
#include "utils/kit/Globals.h"

namespace tr = engine::transition;
namespace ease = engine::easing;

CoinStackFailer::CoinStackFailer(Params params) : params_(std::move(params)), view_(kit::_newGrp()) {}

std::shared_ptr<CoinStackFailer> CoinStackFailer::create(Params params) {
    return std::shared_ptr<CoinStackFailer>(new CoinStackFailer(std::move(params)));
}

bool CoinStackFailer::shown() const { return view_ && !view_->isRemoved(); }

// Must come before the first throw, because baseY_ is what the rise of the view is limited
// against.
void CoinStackFailer::setBasePosition(double x, double y) {
    baseY_ = y;
    if (view_) view_->setPosition(x, y);
}

bool CoinStackFailer::raise() {
    if (blocked_ || !shown()) return false;
    blocked_ = true;
    const auto& stack = params_.mainStack;
    const int shift = stack ? stack->getRaiseShift() : 5;
    // Every direction other than 2 goes left, 0 included.
    const bool left = params_.direction != 2;
    const double side = left ? -1 : 1;

    auto coin = kit::_newImg(view_, params_.assetPath);
    engine::setFillEffect(*coin, "brightness");
    coin->setPosition(0, -400);
    coin->setAlpha(1);
    // A main stack with two coins counted and a shift of 5 is struck at -10, give or take 1.
    const double targetY = -(stack ? stack->getRaise() : 0) * shift;
    tr::to(coin, {.x = static_cast<double>(kit::_random(-10, 10)),
                  .y = targetY + static_cast<double>(kit::_random(-1, 1)),
                  .timeMs = 800,
                  .easing = ease::inQuad});

    // The view rises with each throw, never above the top of a full main
    // stack, so a long rain does not carry it off the screen.
    const double highest = baseY_ - shift * (stack ? stack->getRaiseMax() : 3);
    // With the base at 100, a shift of 5 and a raiseMax of 3, throws that let the view settle in
    // between take it to 95, 90 and 85, where it stays.
    const double risen = std::max(view_->y() - shift, highest);
    tr::to(view_, {.y = risen, .timeMs = 300, .delayMs = 800, .easing = ease::outBack});

    const double startAngle = 25 * side;
    tr::to(coin, {.rotation = startAngle, .timeMs = 400, .easing = ease::outQuad});
    tr::to(coin, {.rotation = startAngle + 1080 * side, .timeMs = 5000, .delayMs = 820, .easing = ease::outBack});
    // The position tweens must follow on without overlap: the fall ends at 800 ms, the bounce runs
    // from 800 to 1300, and the drop and sideways drift begin at 1300.
    tr::to(coin, {.x = 70 * side, .y = -30, .timeMs = 500, .delayMs = 800, .easing = ease::outQuad});
    tr::to(coin, {.y = 300, .timeMs = 2400, .delayMs = 1300, .easing = ease::outQuad});
    tr::to(coin, {.x = 270 * side, .timeMs = 1500, .delayMs = 1300});
    soundManager->playSFXTimed(kit::_random(0, 1) ? "coin5" : "coin7");

    std::weak_ptr<CoinStackFailer> weak = weak_from_this();
    std::weak_ptr<engine::DisplayObject> thrown = coin;
    // Runs 50 ms ahead of the impact. Delays in here count from this moment, so the coin has faded
    // out and is removed about 1850 ms after the throw, before its spin and drift reach their
    // ends.
    engine::runtime().performWithDelay(750, [weak, thrown](const engine::TimerEvent&) {
        if (auto self = weak.lock()) self->blocked_ = false;
        auto c = thrown.lock();
        if (!c || c->isRemoved()) return;
        engine::setEffectParam(*c, "intensity", 0.8);
        tr::to(c, {.effect = {{"intensity", 0.01}}, .timeMs = 500});
        tr::to(c, {.xScale = 0.01, .yScale = 0.01, .timeMs = 700, .delayMs = 400});
        // The spent coin leaves the view, so a long rain piles up nothing.
        tr::to(c, {.alpha = 0, .timeMs = 500, .delayMs = 600,
                   .onComplete = [](engine::DisplayObject& spent) { spent.removeSelf(); }});
    });
    return true;
}

void CoinStackFailer::destroy() {
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
}
