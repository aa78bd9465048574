/*
 * Runs the shared life of a calendar sub-view, from the touch-catching view through its close
 * button to its removal. A tap or the close button leads to close, which does not take the view
 * down itself but asks the host to. The host is held weakly, so closing does nothing to a host
 * that is gone. The shifts are summed up so that the close button keeps its place on the screen
 * whenever it is made.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

#include <limits>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace dbc {

double CalendarHost::topButtonsLeft() const { return kit::_screenCenterX(); }
double CalendarHost::menuRight() const { return -std::numeric_limits<double>::infinity(); }

// Parameters that are not an object, null among them, become an empty object, so params() can be
// read by key.
CalendarSubView::CalendarSubView(std::weak_ptr<CalendarHost> main, nlohmann::json params)
    : main_(std::move(main)), params_(params.is_object() ? std::move(params) : nlohmann::json::object()) {
    const auto owner = main_.lock();
    const auto parentGroup = owner ? owner->tweenGroup() : nullptr;
    tweenGroup_ = parentGroup ? parentGroup->createSubTweenGroup() : TweenGroup::create();
    view_ = kit::_newGrp();
    // The view swallows every touch; once asked, a tap on it also closes it.
    view_->setHitTestable(true);
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    tapListener_ = view_->addTapListener([this](const engine::TapEvent&) {
        if (fullTouchClose_) close();
        return true;
    });
}

// The derived part is already gone here, so this runs the base destroy even if a derived class
// overrides it.
CalendarSubView::~CalendarSubView() { destroy(); }

void CalendarSubView::tweenIn() { kit::Anim::bounce(view_, 0.8); }

void CalendarSubView::enableFullTouchClose() {
    if (fullTouchClose_) return;
    fullTouchClose_ = true;
    // An invisible cover over the whole screen, so a tap beside the content closes too.
    auto cover = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() + 200, kit::_screenHeight());
    // Hidden but still hit-testable, and sent to the back so the content above it gets its touches
    // first.
    cover->setVisible(false);
    cover->setHitTestable(true);
    cover->toBack();
}

void CalendarSubView::close(bool ignoreStopSound) {
    if (!ignoreStopSound && soundManager.exists()) soundManager->stopAll();
    if (auto owner = host()) owner->closeOverlay();
}

void CalendarSubView::showCloseButton(std::function<void()> callback, bool showInstant, double offsetX) {
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    auto onTap = [weak, callback = std::move(callback)] {
        // A given callback replaces the closing; it is not followed by close.
        if (callback) return callback();
        if (auto self = weak.lock()) self->close();
    };
    auto button = kit::Interface::createCloseButton(view_.get(), onTap, themeImage("btn_close"));
    closeButton_ = button.view;
    closeButton_->setName("calendar.subview.close");
    closeTouch_ = button.button;
    // The shifts are taken off because the button moves with the view. With half a screen width of
    // 480 and a shift of 40 it stands at 385 in the view, which is 425 on the screen, as without a
    // shift.
    closeButton_->setPosition(kit::_screenCenterX() - 55 + offsetX - shift_, -kit::_screenCenterY() + 25 - shiftDown_);
    if (showInstant) return;
    closeButton_->setVisible(false);
    std::weak_ptr<engine::Group> shown = closeButton_;
    tweenGroup_->timer(500, [shown] {
        auto later = shown.lock();
        if (!later) return;
        later->setVisible(true);
        kit::Anim::bounce(later, 0.01);
    });
}

void CalendarSubView::shiftRight(double dx) {
    shift_ += dx;
    view_->setX(view_->x() + dx);
    if (closeButton_) closeButton_->setX(closeButton_->x() - dx);
}

void CalendarSubView::shiftDown(double dy) {
    shiftDown_ += dy;
    view_->setY(view_->y() + dy);
    if (closeButton_) closeButton_->setY(closeButton_->y() - dy);
}

void CalendarSubView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    view_->removeListener(tapListener_);
    tweenGroup_->cancelAll();
    if (closeTouch_) closeTouch_->destroy();
    view_->removeSelf();
}

}  // namespace dbc
