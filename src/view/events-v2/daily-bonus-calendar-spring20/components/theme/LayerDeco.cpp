#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/LayerDeco.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

void flashLater(const std::weak_ptr<TweenGroup>& weakGroup, const std::weak_ptr<engine::DisplayObject>& weakStar,
                std::int64_t delayMs) {
    auto group = weakGroup.lock();
    if (!group) return;
    group->timer(delayMs, [weakGroup, weakStar] {
        auto star = weakStar.lock();
        if (!star) return;
        // Back at full strength after each twinkle: a star left half faded
        // reads as a picture caught mid-way.
        kit::Anim::fadeInFlash(star, 1);
        kit::Anim::rotaShake(star);
        flashLater(weakGroup, weakStar, kit::_random(3000, 6000));
    });
}

}  // namespace

std::shared_ptr<engine::Group> makeLayerDeco(const std::shared_ptr<TweenGroup>& tweenGroup, double size) {
    auto group = kit::_newGrp();
    auto star = kit::_newImg(group, themeImage("layer_bg_star"));
    star->setScale(size, size);
    star->setRotation(static_cast<double>(kit::_random(-10, 15)));
    auto own = tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create();
    // The group keeps its sub-group until it is removed, which stops the twinkling.
    group->addFinalizeListener([own] { own->cancelAll(); });
    flashLater(own, star, kit::_random(0, 3000));
    return group;
}

}  // namespace dbc
