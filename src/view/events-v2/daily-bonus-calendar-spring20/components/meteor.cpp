/*
 * Plays one streak picture's flight as a set of overlapping tweens, on the tween group passed in
 * or on one of its own. The constructor leaves the streak folded and invisible. A caller places it
 * with setPos and then calls start, which resets the pose and schedules the whole flight at once.
 * A timer at the end raises the flag that available() reads, so the flag stays false until a first
 * flight is over.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.h"

#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

constexpr double kFolded = -150;
constexpr double kImageScale = 0.4;

}  // namespace

Meteor::Meteor(engine::Group* parentView, std::shared_ptr<TweenGroup> tweenGroup)
    : tweenGroup_(tweenGroup ? std::move(tweenGroup) : TweenGroup::create()), view_(kit::_newGrp(parentView)) {
    view_->setAlpha(0);
    view_->setRotation(30);
    image_ = kit::_newImg(view_, themeImage("meteor2"));
    image_->setAnchorY(0);
    image_->setScale(kImageScale, kImageScale);
    engine::setCornerOffsets(*image_, {.y2 = kFolded, .y3 = kFolded});
}

Meteor::~Meteor() {
    tweenGroup_->stopTimer(availableTimer_);
    tweenGroup_->cancel(view_);
    tweenGroup_->cancel(image_);
}

// Scatters the start up to 100 to the right and 180 upwards: (200, 50) lands between x 200 and 300
// and y -130 and 50. The flight moves on from the current position and start does not restore it,
// so call this before each start.
void Meteor::setPos(double x, double y) {
    view_->setPosition(x + static_cast<double>(kit::_random(0, 100)), y - static_cast<double>(kit::_random(0, 180)));
}

void Meteor::start() {
    using engine::Prop;
    namespace ease = engine::easing;
    *available_ = false;
    // An earlier flight's timer would otherwise report this one as over while it still runs.
    tweenGroup_->stopTimer(availableTimer_);
    tweenGroup_->cancel(view_);
    tweenGroup_->cancel(image_);
    image_->setScale(kImageScale, kImageScale);
    view_->setXScale(1);
    view_->setAlpha(0);
    engine::setCornerOffsets(*image_, {.y2 = kFolded, .y3 = kFolded});

    tweenGroup_->to(view_, {.alpha = 0.8, .timeMs = 600, .easing = ease::outQuad});
    tweenGroup_->to(image_, {.more = {{Prop::CornerY2, 0}, {Prop::CornerY3, 0}}, .timeMs = 200, .easing = ease::outQuad});
    tweenGroup_->to(view_, {.x = -static_cast<double>(kit::_random(60, 70)),
                            .y = 100,
                            .relative = true,
                            .timeMs = 800,
                            .easing = ease::outQuad});
    tweenGroup_->to(view_, {.xScale = 0.3, .timeMs = 800, .easing = ease::outQuad});
    // The tail runs into the head while the streak fades.
    tweenGroup_->to(view_, {.alpha = 0, .timeMs = 350, .delayMs = 300, .easing = ease::outQuad});
    tweenGroup_->to(image_, {.more = {{Prop::CornerY1, 250}, {Prop::CornerY4, 250}},
                             .timeMs = 300,
                             .delayMs = 300,
                             .easing = ease::outQuad});
    // The longest tweens last 800 ms, so at 900 ms nothing moves any more. The callback holds the
    // flag weakly and never touches the meteor itself.
    std::weak_ptr<bool> flag = available_;
    availableTimer_ = tweenGroup_->timer(900, [flag] {
        if (auto done = flag.lock()) *done = true;
    });
}

}  // namespace dbc
