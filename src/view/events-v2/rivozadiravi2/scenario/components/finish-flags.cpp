/*
 * Puts two flags and a place image into their hidden start poses, then hands their entrance to the
 * given TweenGroup and returns at once. The delays alone decide the order in which flags and place
 * appear.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/components/finish-flags.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"

namespace slotrace {

void enterFinish(TweenGroup& tweens, const FlagEntrance& entrance, const std::shared_ptr<engine::DisplayObject>& left,
                 const std::shared_ptr<engine::DisplayObject>& right,
                 const std::shared_ptr<engine::DisplayObject>& place) {
    constexpr double kPlaceStartScale = 0.01;
    const auto ease = engine::easing::outBack;
    for (const auto& [flag, side] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        flag->setScale(side > 0 ? -1 : 1, 1);  // the right one mirrored
        // With x 100 and entry 50 the left flag runs from -150 to -100 and the right one from 150
        // to 100.
        flag->setX(side * (entrance.x + entrance.entry));
        if (entrance.angle) flag->setRotation(0);
        flag->setAlpha(0);
        // Stays empty without an angle, so the flag keeps the rotation it has. An angle of 10
        // turns the left flag to -10 and the right one to 10.
        std::optional<double> rotation;
        if (entrance.angle) rotation = side * *entrance.angle;
        tweens.to(flag, {.x = side * entrance.x,
                         .alpha = 1,
                         .rotation = rotation,
                         .timeMs = entrance.timeMs,
                         .delayMs = entrance.flagDelayMs,
                         .easing = ease});
    }
    place->setScale(kPlaceStartScale, kPlaceStartScale);
    place->setAlpha(0);
    tweens.to(place, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = entrance.timeMs, .delayMs = entrance.placeDelayMs,
                      .easing = ease});
}

}  // namespace slotrace
