/*
 * Runs one day door: a view whose alpha doubles as its shown flag, a face inside it, and a
 * replaceable content made for the record's state. The constructor wires the tap and calls
 * updateState once; later calls swap only the content, while view, touch and tween group stay.
 * Opening and the animation calls are passed to the current content. The owner is held by
 * reference, so it must outlive the door.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace dbc {

ContentField::ContentField(Calendar& owner, FieldConfig record, bool touchDisabled, bool showNumber)
    : owner_(owner),
      record_(std::move(record)),
      touchDisabled_(touchDisabled),
      tweenGroup_(owner.tweenGroup()->createSubTweenGroup()),
      view_(kit::_newGrp()) {
    view_->setAlpha(0);
    face_ = kit::_newGrp();
    if (touchDisabled_) {
        view_->insert(face_);
    } else {
        auto made = kit::Interface::createTouchButton(view_.get(), face_, [this] {
            kit::Anim::bounce(view_);
            owner_.onTouchField(kKind, record_.day);
        });
        touch_ = made.button;
        made.view->setName("calendar.door." + std::to_string(record_.day));
    }
    updateState(record_.state, showNumber);
}

ContentField::~ContentField() { destroy(); }

// The old content goes before the state is checked, so an unknown state empties the door but
// leaves record_.state as it was. A known state is written to the record first, so the copy given
// to the new content already carries it.
void ContentField::updateState(const std::string& state, bool showNumber) {
    if (content_) content_->destroy();
    content_.reset();
    DoorContent::Setup setup;
    if (state == FieldStates::LOCKED) setup.kind = DoorContent::Kind::Locked;
    else if (state == FieldStates::OPEN) setup.kind = DoorContent::Kind::Open;
    else if (state == FieldStates::PURCHASED) setup.kind = DoorContent::Kind::Purchased;
    else return;
    record_.state = state;
    setup.record = record_;
    setup.parentTween = tweenGroup_;
    setup.doorCount = runningCalendar() ? owner_.placedDoors() : 0;
    setup.foreground = owner_.foreground();
    setup.touchDisabled = touchDisabled_;
    setup.showNumber = showNumber;
    const auto make = calendarModules().find<DoorContent::Make>("calendar.fields.ContentClass");
    if (!make) return;
    content_ = make(std::move(setup));
    if (!content_) return;
    // A day door shows up without a squeeze.
    activationAnimation_ = false;
    face_->insert(content_->view());
}

bool ContentField::isShown() const { return view_->alpha() == 1; }

// The Plus reward is told before the early return, so one set while the door already shows is
// still activated by the next call. The content hears only a real change from hidden to shown.
void ContentField::activate() {
    if (plus_) plus_->activate();
    if (isShown()) return;
    // Still true only while no content has ever been made, so the squeeze is left to doors that
    // came up empty.
    if (activationAnimation_) kit::Anim::squeeze(view_, 0.8);
    view_->setAlpha(1);
    if (content_) content_->activate();
}

void ContentField::deactivate() {
    if (plus_) plus_->deactivate();
    if (!isShown()) return;
    view_->setAlpha(0);
    if (content_) content_->deactivate();
}

// Without content the callback is dropped uncalled.
void ContentField::open(std::function<void()> callback) {
    if (content_) content_->open(std::move(callback));
}
void ContentField::resumeAnimation() {
    if (content_) content_->resumeAnimation();
}
void ContentField::pauseAnimation() {
    if (content_) content_->pauseAnimation();
}
void ContentField::fadeAnimation(double alpha) {
    if (content_) content_->fadeAnimation(alpha);
}

// Also run by the destructor, so the flag turns a second call into a no-op. The touch button has
// to go with the door because its callback holds a bare this.
void ContentField::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (content_) content_->destroy();
    content_.reset();
    if (touch_) touch_->destroy();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc
