/*
 * Builds one firework rocket as a group of a trail and a burst and plays it with overlapping
 * tweens that need no further calls. draw picks the random values, and launch turns them into
 * pictures, places and timings, so a caller can also pass values of its own. The last tween
 * removes the whole group, which ends the rocket.
 */
#include "src/view/eventsystem/newyear2016-sb/rocket.h"

#include <string>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/scrapbook/effects/firework.h"
#include "utils/kit/Globals.h"

namespace newyearrocket {

namespace {

constexpr const char* kFolder = "newyear2016Teaser/";
// Picked by colour - 1 modulo 3, so colour 1 takes the first entry and a colour of 4 would wrap to
// it; colour must be at least 1.
const char* const kSparks[] = {"ffd24a", "ff5fa8", "5fd0ff"};

}  // namespace

Draw draw(int yFrom, int yTo) {
    Draw d;
    d.kind = static_cast<int>(kit::_random(1, 2));
    d.colour = static_cast<int>(kit::_random(1, 3));
    d.x = static_cast<double>(kit::_random(-220, 220));
    d.y = static_cast<double>(kit::_random(yFrom, yTo));
    // Drawn in hundredths: 87 gives a size of 0.87.
    d.size = static_cast<double>(kit::_random(60, 120)) / 100;
    return d;
}

std::shared_ptr<engine::Group> launch(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                                      const Draw& rocket) {
    const bool second = rocket.kind == 2;
    const std::string colour = std::to_string(rocket.colour);
    auto group = kit::_newGrp(&parent);
    group->setName("newyear.rocket");
    // With a screen 320 high, y 200 and kind 2 this gives -160 + 200 + 40 = 80.
    group->setPosition(rocket.x, -kit::_screenHeight() / 2 + rocket.y + (second ? 40 : 0));
    group->setScale(rocket.x >= 0 ? -rocket.size : rocket.size, rocket.size);

    // In the group's own coordinates, so size and mirroring apply: at size 1.2 right of the
    // centre, -27 lands 32.4 to the right.
    const double burstX = second ? -7 : -27, burstY = second ? -218 : -158;
    auto burst = assetManager->getImageRectAdd(group.get(), std::string(kFolder) + "ff1_explosion" + colour);
    burst->setPosition(burstX, burstY);
    burst->setRotation(static_cast<double>(kit::_random(0, 360)));
    burst->setScale(0.001, 0.001);
    burst->setAlpha(0.5);
    if (engine::setFillEffect(*burst, "brightness")) engine::setEffectParam(*burst, "intensity", 1);
    auto trail = assetManager->getImageRectAdd(group.get(), std::string(kFolder) + (second ? "ff1_sline" : "ff1_line") + colour);
    // Anchored at its lower end, so y and the rotation act on the tail of the trail.
    trail->setAnchor(0.5, 1);
    trail->setPosition(0, second ? 220 : 170);
    trail->setRotation(second ? 4 : 22);
    trail->setAlpha(0);
    if (second) {
        // Split in two because this kind turns visible in 300 ms but rises for 500.
        tweens->to(trail, {.alpha = 1, .timeMs = 300});
        tweens->to(trail, {.y = 30, .rotation = 0, .timeMs = 500, .easing = engine::easing::inQuad});
    } else {
        tweens->to(trail, {.y = 30, .alpha = 1, .rotation = 0, .timeMs = 500, .easing = engine::easing::inOutQuad});
    }
    // Waits until the rise is over at 500 ms; the trail is gone at 1200 or 1300 ms.
    tweens->to(trail, {.alpha = 0, .timeMs = second ? 600 : 700, .delayMs = 600});

    const double scale = static_cast<double>(kit::_random(50, 100)) / 100;
    tweens->to(burst, {.alpha = 1, .xScale = scale, .yScale = scale, .timeMs = 500, .delayMs = 400,
                       .easing = engine::easing::outQuad});
    tweens->to(burst, {.effect = {{"intensity", 0.0}}, .timeMs = 500, .delayMs = 400,
                       .onComplete = [](engine::DisplayObject& done) { engine::clearFillEffect(done); }});
    std::weak_ptr<engine::Group> weak = group;
    // Starts at 900 ms, just when the growth (400 + 500) ends, so two tweens do not pull at the
    // same scale. It ends at 1800 ms, which is kLifeMs; change them together.
    tweens->to(burst, {.alpha = 0, .xScale = scale + 0.2, .yScale = scale + 0.2, .timeMs = 900, .delayMs = 900,
                       .easing = engine::easing::outQuad, .onComplete = [weak](engine::DisplayObject&) {
                           if (auto done = weak.lock()) done->removeSelf();
                       }});
    // The sparks of the burst, at the explosion's place.
    fireworkEffects->create(*group, burstX, burstY, 400, kSparks[(rocket.colour - 1) % 3]);
    return group;
}

}  // namespace newyearrocket
