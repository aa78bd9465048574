/*
 * Launches copies of an image from the view's origin, one timer per copy. A copy is created only
 * when its timer fires and removes itself when its tween completes, so the view's child count is
 * the number in flight.
 */
#include "src/view/ui/effects/explodeEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

void ExplodeEffect::stream(const std::string& image, int count, std::int64_t durationMs, bool gravity, bool fade) {
    if (!alive() || count <= 0) return;
    // Launches fill about the first half of durationMs and flights take the other: 50 copies over
    // 2000 ms start 20 ms apart, the last at 981 ms, and land by 1981 ms. The minimum of 1 keeps
    // launches apart when the division gives 0.
    const std::int64_t gap = std::max<std::int64_t>(1, durationMs / count / 2);
    for (int i = 0; i < count; ++i) {
        tween_->timer(gap * i + 1, [this, image, durationMs, gravity, fade] {
            if (!alive()) return;
            auto piece = kit::_newImg(view_, image);
            const double angle = kit::_random() * 2 * std::numbers::pi;
            const double distance = 80 + kit::_random() * 160;
            const auto flight = std::max<std::int64_t>(200, durationMs / 2);
            tween_->to(piece, {.x = std::cos(angle) * distance,
                               .y = std::sin(angle) * distance + (gravity ? 200 : 0),
                               .alpha = fade ? 0.0 : 1.0,
                               .rotation = static_cast<double>(kit::_random(-360, 360)),
                               .timeMs = flight,
                               .easing = gravity ? engine::easing::inQuad : engine::easing::outQuad,
                               .onComplete = [](engine::DisplayObject& done) { done.removeSelf(); }});
        });
    }
}

std::size_t ExplodeEffect::explodeParticlesFlying() const { return view_->numChildren(); }
