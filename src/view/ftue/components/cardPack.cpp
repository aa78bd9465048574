/*
 * Draws a card pack and plays its three animations: a wobble that repeats, a hint showing how to
 * slice it, and the tearing open. The constructor stacks all the pictures but leaves only the
 * closed pack visible; showHint() and tear() then reveal what they need. The tweens run in the
 * group the caller passes in, so cancelling that group stops them.
 */
#include "src/view/ftue/components/cardPack.h"

#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/display/Property.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {

using engine::Prop;

// Moves all four corners at once; an offset left out of the list goes to its default.
engine::transition::Params corners(const engine::CornerOffsets& c, std::int64_t timeMs, std::int64_t delayMs = 0) {
    engine::transition::Params p{.timeMs = timeMs, .delayMs = delayMs, .easing = engine::easing::inOutQuad};
    p.more = {{Prop::CornerX1, c.x1}, {Prop::CornerY1, c.y1}, {Prop::CornerX2, c.x2}, {Prop::CornerY2, c.y2},
              {Prop::CornerX3, c.x3}, {Prop::CornerY3, c.y3}, {Prop::CornerX4, c.x4}, {Prop::CornerY4, c.y4}};
    return p;
}

}  // namespace

CardPack::CardPack(engine::Group& parent, const std::string& folder) {
    group = kit::_newGrp(&parent);
    group->setName("cardpack");
    open = kit::_newImg(group, folder + "card_pack_open_bottom");
    open->setY(5);
    open->setVisible(false);
    flap = kit::_newImg(group, folder + "card_pack_open_top");
    // Turns about its right edge.
    flap->setAnchor(1, 0.5);
    // With the anchor on the right edge, half the width centres the flap: at a width of 100 it
    // spans -50 to 50.
    flap->setPosition(flap->width() / 2, -97);
    flap->setVisible(false);
    closed = kit::_newImg(group, folder + "card_pack");
    closed->setName("cardpack.closed");
    glow = kit::_newImg(group, folder + "card_pack_glow");
    glow->setAnchor(0.5, 1);
    glow->setY(77);
    glow->setVisible(false);

    hint = kit::_newGrp(group);
    hint->setY(-80);
    hint->setVisible(false);
    edge = kit::_newImg(hint, folder + "leading_edge");
    ray = kit::_newImg(hint, folder + "slice_lightray");
    // Anchored at its left end, so that growing xScale stretches the ray to the right, behind the
    // hand.
    ray->setAnchor(0, 0.5);
    ray->setX(-edge->width() / 2);
    hand = kit::_newImg(hint, folder + "hand");
}

void CardPack::wobble(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& image, double strengthMin,
                      double strengthMax) {
    auto& random = engine::runtime().random();
    const std::int64_t t = random.integer(800, 1000);
    // Strength is drawn in tenths: 0.5 to 1.5 gives 10 steps, and a draw of 3 makes m 0.8.
    const int steps = static_cast<int>(std::lround((strengthMax - strengthMin) * 10));
    const double m = strengthMin + static_cast<double>(random.integer(0, steps)) / 10;
    tweens.to(image, corners({0, 0, 0, -5 * m, 8 * m, 12 * m, 15 * m, -15 * m}, t));
    tweens.to(image, corners({-10 * m, -10 * m, -14 * m, 20 * m, -7 * m, 0, 0, 0}, t, t));
    std::weak_ptr<engine::DisplayObject> weak = image;
    auto* group = &tweens;
    // The second tween starts when the first ends, so a round takes 2 * t; the next one starts
    // from the corners as they then stand. The loop ends when the image is gone or the group
    // cancels the timer.
    tweens.timer(2 * t, [weak, group, strengthMin, strengthMax] {
        if (auto i = weak.lock()) wobble(*group, i, strengthMin, strengthMax);
    });
}

// Positions and alphas are reset first, so the hint can be played again. The hand crosses the edge
// in 700 ms, then drifts 40 further while it fades with the ray.
void CardPack::showHint(TweenGroup& tweens) {
    const double left = -edge->width() / 2, right = edge->width() / 2;
    hint->setVisible(true);
    edge->setAlpha(1);
    hand->setAlpha(1);
    hand->setX(left - 20);
    ray->setAlpha(0);
    ray->setXScale(0.01);
    kit::Anim::bounce(hand, 0.2);
    tweens.to(hand, {.x = right + 23, .timeMs = 700, .easing = engine::easing::inQuad});
    tweens.to(ray, {.alpha = 1, .xScale = 1, .timeMs = 700, .easing = engine::easing::inQuad});
    kit::Anim::fadeInFlash(ray, 0.8);
    tweens.to(ray, {.alpha = 0, .timeMs = 500, .delayMs = 700});
    tweens.to(edge, {.alpha = 0, .timeMs = 500, .delayMs = 300});
    tweens.to(hand, {.x = right + 63, .alpha = 0, .timeMs = 500, .delayMs = 700, .easing = engine::easing::outQuad});
}

void CardPack::tear(TweenGroup& tweens, std::function<void()> onFlapGone) {
    tweens.fadeOut(closed, 500);
    glow->setVisible(true);
    // The glow starts out skewed and is drawn into its normal shape within 300 ms.
    engine::setCornerOffsets(*glow, {20, 20, 0, 0, -100, 0, -110, 30});
    glow->setX(8);
    kit::Anim::flash(glow);
    tweens.to(glow, corners({}, 300));
    open->setVisible(true);
    flap->setVisible(true);
    // Targets are relative to the flap's present place. The callback comes 900 ms after the call,
    // 200 of delay plus 700 of motion, and may be empty.
    tweens.to(flap, {.x = flap->x() + 60, .y = flap->y() - 80, .alpha = 0, .rotation = 20, .timeMs = 700,
                     .delayMs = 200, .easing = engine::easing::inOutQuad,
                     .onComplete = [done = std::move(onFlapGone)](engine::DisplayObject&) {
                         if (done) done();
                     }});
}
