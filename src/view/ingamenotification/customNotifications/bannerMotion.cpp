/*
 * Lets a text or display object fade in while it moves to its present place; the text form passes
 * its group on, and null does nothing.
 */
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/TextKit.h"

namespace bannerMotion {

void dropIn(TweenGroup& tweens, const std::shared_ptr<kit::TextObject>& text, double drop, std::int64_t timeMs,
            std::int64_t delayMs) {
    if (text) dropIn(tweens, text->group(), drop, timeMs, delayMs);
}

void dropIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double drop,
            std::int64_t timeMs, std::int64_t delayMs) {
    if (!object) return;
    // The present y is the goal, so read it before the shift: y 100 with drop 30 starts at 70,
    // unseen through the delay.
    const double y = object->y();
    object->setAlpha(0);
    object->setY(y - drop);
    tweens.to(object, {.y = y, .alpha = 1, .timeMs = timeMs, .delayMs = delayMs, .easing = engine::easing::outBack});
}

}  // namespace bannerMotion
