/*
 * Moves a layer's view vertically inside the caller's own tween group, so a layer that cancels its
 * group also stops its slide.
 */
#include "src/view/events-v2/deal-or-no-deal/layer/layerSlides.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"

namespace briefcaseslides {

void slideIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& view) {
    // Read before the shift, as it is the target: a view resting at 0 jumps to 400 and returns to
    // 0.
    const double y = view->y();
    view->setY(y + 400);
    tweens.to(view, {.y = y, .timeMs = 750, .delayMs = 500, .easing = engine::easing::outBack});
}

void slideOut(TweenGroup& tweens, const std::shared_ptr<engine::Group>& view, std::function<void()> gone) {
    tweens.to(view, {.y = view->y() - 300, .timeMs = 750, .easing = engine::easing::inBack,
                     .onComplete = [gone = std::move(gone)](engine::DisplayObject&) {
                         // The copy also keeps alive whatever `gone` captured, such as the layer
                         // itself, until run() returns.
                         const auto run = gone;  // the end of the slide may end this transition
                         if (run) run();
                     }});
}

}  // namespace briefcaseslides
