/*
 * Animates the falling decorations of the themes, each one picture that loops without end.
 * createParachuteEgg makes the item and calls start, which places it above the screen, draws
 * random size and timing, and launches a fall, a sideways sway and a late fade. When the fade
 * completes, it cancels what still runs on the picture and calls start again. All motion goes
 * through the shared tween group, so cancelling there stops an item.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Decoration.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

namespace ease = engine::easing;

// Length of a sway move unless Spring draws its own, and of the tilt that follows a move.
constexpr std::int64_t kMoveMs = 2000;

const char* imageOf(DecorationKind kind, bool highlight) {
    switch (kind) {
        case DecorationKind::Easter: return "bg_anim/easter_parachute";
        case DecorationKind::Carnival: return highlight ? "bg_anim/global-highlights" : "bg_anim/firework";
        case DecorationKind::Spring: return "bg_anim/spring_dandylion-seed3";
    }
    return "";
}

}  // namespace

DecorationItem::DecorationItem(Key, DecorationKind kind, std::shared_ptr<TweenGroup> tweenGroup,
                               std::shared_ptr<engine::DisplayObject> image, bool highlight)
    : kind_(kind), tweenGroup_(std::move(tweenGroup)), image_(std::move(image)), highlight_(highlight) {}

// Begins one cycle, the first as well as each repeat, so everything an earlier cycle changed must
// be set again here. The item must already be owned by a shared_ptr, because sway calls
// shared_from_this.
void DecorationItem::start(std::int64_t delayFrom, std::int64_t delayTo) {
    ++cycles_;
    if (kind_ == DecorationKind::Carnival) tweenGroup_->cancel(image_);
    const double width = kit::_screenWidth();
    // x is drawn from a range twice the screen's width around its centre, so some items start
    // beyond the sides and can sway in.
    image_->setPosition(static_cast<double>(kit::_random(static_cast<std::int64_t>(-width),
                                                         static_cast<std::int64_t>(width))),
                        -kit::_screenCenterY() - 60);
    // The previous cycle's fade left the picture at 0.
    image_->setAlpha(1);
    image_->toFront();
    delay_ = kit::_random(delayFrom, delayTo);

    switch (kind_) {
        case DecorationKind::Easter:
            scale_ = static_cast<double>(kit::_random(2, 5)) * 0.2;
            fallTime_ = kit::_random(9000, 16000);
            break;
        case DecorationKind::Carnival:
            scale_ = static_cast<double>(kit::_random(1, 3)) * 0.2;
            fallTime_ = highlight_ ? kit::_random(2000, 3000) : kit::_random(2000, 6000);
            break;
        case DecorationKind::Spring:
            scale_ = static_cast<double>(kit::_random(1, 3)) * 0.2;
            fallTime_ = kit::_random(9000, 16000);
            break;
    }
    // A highlight starts tiny and invisible and leaves its scale to flash(); the others take the
    // drawn scale at once.
    if (highlight_) {
        image_->setAlpha(0);
        image_->setScale(0.1, 0.1);
        flash();
    } else {
        image_->setScale(scale_, scale_);
    }

    sway(true, delay_);
    // The fall ends at a height set by the square of the scale: 0.2 stops at y = 4.8, 0.6 at 43.2
    // and 1.0 at 120. Small items therefore stay higher up and look farther away.
    tweenGroup_->to(image_, {.y = 120 * scale_ * scale_, .timeMs = fallTime_, .delayMs = delay_});
    std::weak_ptr<DecorationItem> weak = weak_from_this();
    // Fading begins at 80% of the fall. With a delay of 3000 and a fall of 10000 it runs from
    // 11000 to 11400, so the next cycle starts before the fall would have ended at 13000.
    tweenGroup_->to(image_, {.alpha = 0,
                             .timeMs = 400,
                             .delayMs = delay_ + static_cast<std::int64_t>(0.8 * static_cast<double>(fallTime_)),
                             .onComplete = [weak](engine::DisplayObject&) {
                                 // The weak pointer lets this callback outlive the item, and a
                                 // removed picture ends the loop.
                                 auto self = weak.lock();
                                 if (!self || self->image_->isRemoved()) return;
                                 // Without this the old fall and sway chain would go on pulling at
                                 // the picture beside the new ones.
                                 self->tweenGroup_->cancel(self->image_);
                                 self->start(1000, 5000);
                             }});
}

void DecorationItem::sway(bool right, std::int64_t delayMs) {
    // Each move schedules the next from its end; the chain ends when the
    // item's transitions are cancelled or its picture is removed. The chain
    // holds the item, which nothing else keeps.
    auto self = shared_from_this();
    double distance = 100;
    std::int64_t timeMs = kMoveMs;
    if (kind_ == DecorationKind::Carnival) {
        distance = 10;
        // A flip takes 800 ms in all and a Carnival move 2000, so one is over before the next
        // begins. Highlights skip it because flash() drives their xScale.
        if (!highlight_) flip();
    }
    if (kind_ == DecorationKind::Spring) {
        // Always drifting left: short and long moves by turns.
        distance = right ? 100 : 100 + static_cast<double>(kit::_random(0, 200));
        timeMs = right ? kit::_random(2000, 4000) : kMoveMs;
    }
    const double dx = kind_ == DecorationKind::Spring || !right ? -distance : distance;
    tweenGroup_->to(image_, {.x = dx,
                             .relative = true,
                             .timeMs = timeMs,
                             .delayMs = delayMs,
                             .easing = ease::inOutCubic,
                             .onComplete = [self, right](engine::DisplayObject&) {
                                 // The tilt starts as a move ends and runs along with the next
                                 // one: after swinging right, an Easter item turns to 30 degrees
                                 // while it swings back left. Carnival items do not tilt.
                                 if (self->kind_ == DecorationKind::Easter) {
                                     self->tweenGroup_->to(self->image_, {.rotation = right ? 30.0 : -30.0,
                                                                          .timeMs = kMoveMs,
                                                                          .easing = ease::inOutCubic});
                                 } else if (self->kind_ == DecorationKind::Spring) {
                                     self->tweenGroup_->to(
                                         self->image_, {.rotation = static_cast<double>(kit::_random(1, 60)),
                                                        .timeMs = kMoveMs,
                                                        .easing = ease::inCubic});
                                 }
                                 self->sway(!right, 0);
                             }});
}

// Narrows the picture to a sliver and widens it back to scale_, which looks like a turn about its
// upright axis. The height is left alone.
void DecorationItem::flip() {
    tweenGroup_->to(image_, {.xScale = 0.1,
                             .timeMs = 400,
                             .easing = ease::inOutCubic,
                             .onComplete = [weak = weak_from_this()](engine::DisplayObject&) {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 self->tweenGroup_->to(self->image_,
                                                       {.xScale = self->scale_, .timeMs = 400, .easing = ease::inOutCubic});
                             }});
}

// Times count from the call, not from delay_. With at = 3000 the picture appears by 3100, grows
// from 3200, and from 3400 shrinks and fades, gone at 3700.
void DecorationItem::flash() {
    const std::int64_t at = kit::_random(3000, 4500);
    tweenGroup_->to(image_, {.alpha = 1, .timeMs = 100, .delayMs = at, .easing = ease::inOutCubic});
    tweenGroup_->to(image_, {.xScale = 1.4, .yScale = 1.4, .timeMs = 300, .delayMs = at + 200});
    tweenGroup_->to(image_, {.alpha = 0,
                             .xScale = 0.1,
                             .yScale = 0.1,
                             .timeMs = 300,
                             .delayMs = at + 400,
                             .easing = ease::inOutCubic});
}

// Returns null without a parent or tween group. Only Carnival items can become highlights, on a
// draw below 3, and delayTo counts only when delayFrom is given; otherwise the first delay lies
// between 0 and 8000 ms.
std::shared_ptr<DecorationItem> createParachuteEgg(DecorationKind kind, engine::Group* parent,
                                                   const std::shared_ptr<TweenGroup>& tweenGroup,
                                                   std::optional<std::int64_t> delayFrom, std::int64_t delayTo) {
    if (!parent || !tweenGroup) return nullptr;
    const bool highlight = kind == DecorationKind::Carnival && kit::_random(0, 10) < 3;
    auto image = kit::_newImg(parent, themeImage(imageOf(kind, highlight)));
    // start() is called after make_shared rather than in the constructor, where no shared_ptr owns
    // the item yet and shared_from_this would throw.
    auto item = std::make_shared<DecorationItem>(DecorationItem::Key{}, kind, tweenGroup, image, highlight);
    if (delayFrom) {
        item->start(*delayFrom, delayTo);
    } else {
        item->start(0, 8000);
    }
    return item;
}

}  // namespace dbc
