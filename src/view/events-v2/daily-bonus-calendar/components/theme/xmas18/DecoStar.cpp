/*
 * Makes a star and, when given a tween group, starts a chain of single timers in which each
 * twinkle books the next. The chain holds the star weakly, so it ends at the first tick after the
 * view is removed or freed. Without a group the star stands still.
 */
#include "src/view/events-v2/daily-bonus-calendar/components/theme/xmas18/DecoStar.h"

#include <functional>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

void twinkleLater(const std::shared_ptr<TweenGroup>& tweens, std::weak_ptr<engine::Group> star,
                  std::weak_ptr<engine::DisplayObject> picture, std::int64_t delayMs) {
    tweens->timer(delayMs, [tweens, star, picture] {
        const auto view = star.lock();
        const auto image = picture.lock();
        if (!view || view->isRemoved() || !image) return;
        // Back at full strength after each twinkle, never left half faded.
        kit::Anim::fadeInFlash(image, 1);
        // The shake is given the group while the random tilt sits on the picture, so the two do
        // not act on the same object.
        kit::Anim::rotaShake(view);
        twinkleLater(tweens, star, picture, kit::_random(3000, 6000));
    });
}

}  // namespace

std::shared_ptr<engine::Group> makeDecoStar(const std::shared_ptr<TweenGroup>& ownerTween, double size) {
    auto star = kit::_newGrp();
    auto picture = kit::_newImg(star, themeImage("layer_bg_star"));
    picture->setRotation(static_cast<double>(kit::_random(10, 90)));
    star->setScale(size, size);
    if (ownerTween) twinkleLater(ownerTween, star, picture, kit::_random(0, 3000));
    return star;
}

}  // namespace dbc
