#include "src/view/ingamenotification/customNotifications/bannerMotion.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/TextKit.h"

namespace bannerMotion {

void dropIn(TweenGroup& tweens, const std::shared_ptr<kit::TextObject>& text, double drop, std::int64_t timeMs,
            std::int64_t delayMs) {
    if (!text) return;
    auto& group = text->group();
    const double y = group->y();
    group->setAlpha(0);
    group->setY(y - drop);
    tweens.to(group, {.y = y, .alpha = 1, .timeMs = timeMs, .delayMs = delayMs, .easing = engine::easing::outBack});
}

}  // namespace bannerMotion
