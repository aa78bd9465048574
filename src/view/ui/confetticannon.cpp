/*
 * Throws bursts of small coloured rectangles that remove themselves. Each piece gets two motions
 * at once from fire: a flight outwards from the origin, and a delayed fall that begins as the
 * flight ends. Both run in the cannon's own tween group, so cancelling that group stops all bursts
 * together.
 */
#include "src/view/ui/confetticannon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"

namespace {

const std::vector<std::string> kOwnColours = {"f7d046", "e8416f", "4fc3f7", "8bd36b", "ffffff"};
constexpr double kSpreadDegrees = 40, kFlightMs = 600, kFallMs = 1200, kFall = 120;

double between(double low, double high) { return low + (high - low) * engine::runtime().random().fraction(); }

}  // namespace

ConfettiCannon::ConfettiCannon() : view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    // Pieces are never hit-testable, so the group passes every touch on.
    view_->setHitTestable(false);
}

ConfettiCannon::~ConfettiCannon() {
    if (tweens_) tweens_->cancelAll();
}

void ConfettiCannon::fire(double count, double angle, double power, const std::vector<std::string>& colours) {
    // The finite checks come before the cast below, as converting a NaN to int is undefined.
    if (!view_ || view_->isRemoved() || !std::isfinite(count) || !std::isfinite(angle) || !std::isfinite(power)) return;
    // A count of 350 throws 200 pieces, 2.9 throws 2 and -5 throws none.
    const int pieces = static_cast<int>(std::clamp(count, 0.0, static_cast<double>(kMaxPieces)));
    const auto& palette = colours.empty() ? kOwnColours : colours;
    for (int i = 0; i < pieces; ++i) {
        auto piece = engine::Rect::create(view_.get(), 0, 0, between(3, 6), between(6, 10));
        const auto colour = kit::Utils::hex2rgb(palette[static_cast<std::size_t>(i) % palette.size()]);
        piece->setFillColor(colour.r, colour.g, colour.b, 1);
        piece->setRotation(between(0, 360));
        // An angle of 270 gives directions from 230 to 310, which is upwards because y grows
        // downwards.
        const double direction = (angle + between(-kSpreadDegrees, kSpreadDegrees)) * std::numbers::pi / 180;
        // A power of 100 carries pieces 40 to 100 units; a negative one counts as 0, so they just
        // fall from the origin.
        const double reach = std::max(0.0, power) * between(0.4, 1);
        const double x = std::cos(direction) * reach, y = std::sin(direction) * reach;
        tweens_->to(piece, {.x = x, .y = y, .rotation = piece->rotation() + between(-180, 180),
                            .timeMs = static_cast<std::int64_t>(kFlightMs), .easing = engine::easing::outQuad,
                            .tag = kFlightTag});
        // The delay equals the flight's length, so a piece lives 1800 ms in all. It ends 72 to 144
        // units below the flight's end; its rotation target is worked out now, not when the fall
        // starts.
        tweens_->to(piece, {.x = x + between(-20, 20), .y = y + kFall * between(0.6, 1.2), .alpha = 0,
                            .rotation = piece->rotation() + between(180, 540),
                            .timeMs = static_cast<std::int64_t>(kFallMs),
                            .delayMs = static_cast<std::int64_t>(kFlightMs), .easing = engine::easing::inQuad,
                            .tag = kFlightTag,
                            .onComplete = [](engine::DisplayObject& done) { done.removeSelf(); }});
    }
}

void ConfettiCannon::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
}
