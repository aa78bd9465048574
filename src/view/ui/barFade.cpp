/*
 * Shows or hides a bar's view, and both ways first cancel what the group still runs on it, so that
 * an earlier fade cannot disturb the new state.
 */
#include "src/view/ui/barFade.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"

namespace {
constexpr std::int64_t kBarFadeMs = 200;
}  // namespace

void showBarView(TweenGroup& tween, const std::shared_ptr<engine::Group>& view) {
    tween.cancel(view);
    view->setAlpha(1);
    view->setVisible(true);
}

void hideBarView(TweenGroup& tween, const std::shared_ptr<engine::Group>& view, bool atOnce) {
    tween.cancel(view);
    if (atOnce || !view->isVisible()) {
        view->setVisible(false);
        return;
    }
    tween.to(view, {.alpha = 0, .timeMs = kBarFadeMs, .onComplete = [](engine::DisplayObject& v) {
                        v.setVisible(false);
                        // Restored while unseen: turning visibility on again is then enough.
                        v.setAlpha(1);
                    }});
}
