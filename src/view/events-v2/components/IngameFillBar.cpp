/*
 * Sets or tweens a bar's window, fill and cap from one calculation, so both ways end at the same
 * place for the same progress.
 */
#include "src/view/events-v2/components/IngameFillBar.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"

namespace {
struct Positions {
    double window, fill, cap;
};
// Progress is clamped to 0 to 1. At height 80 and progress 0.25, d is 60: window 60, fill -60, cap
// 60 - 40 + 5 = 25.
Positions positionsFor(double progress, double height) {
    const double d = height * (1 - std::clamp(progress, 0.0, 1.0));
    return {d, -d, d - height / 2 + 5};
}
}  // namespace

void IngameFillBar::place(double progress) const {
    if (!built()) return;
    const auto at = positionsFor(progress, height);
    window->setY(at.window);
    fill->setY(at.fill);
    fillEnd->setY(at.cap);
}

void IngameFillBar::moveTo(double progress, TweenGroup& tweens, std::function<void()> onRest) const {
    if (!built()) return;
    const auto at = positionsFor(progress, height);
    engine::transition::Params toWindow{.y = at.window};
    // Hung on the window's tween alone, so onRest isn't called once per part.
    if (onRest) toWindow.onComplete = [onRest](auto&&...) { onRest(); };
    tweens.to(window, std::move(toWindow));
    tweens.to(fill, {.y = at.fill});
    tweens.to(fillEnd, {.y = at.cap});
}
