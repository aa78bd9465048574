/*
 * Gives the strip's non-door fields a shared base, and builds the donation teaser on it. The
 * view's alpha is the shown flag, and what a field draws goes into its face, which the touch
 * button was made with. Every tap reports the field's kind without a day.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

StripField::StripField(Calendar& owner, std::string kind, const std::string& objectName)
    : kind_(std::move(kind)),
      tweenGroup_(owner.tweenGroup()->createSubTweenGroup()),
      view_(kit::_newGrp()),
      face_(kit::_newGrp()) {
    view_->setAlpha(0);
    // The callback keeps this and the owner by reference, so the owner must outlive the field, and
    // destroy() takes the button away with it.
    auto made = kit::Interface::createTouchButton(view_.get(), face_, [this, &owner] {
        kit::Anim::bounce(view_);
        owner.onTouchField(kind_, std::nullopt);
    });
    touch_ = made.button;
    made.view->setName(objectName);
}

StripField::~StripField() { destroy(); }

bool StripField::isShown() const { return view_->alpha() == 1; }

// The early return keeps repeated calls from restarting the squeeze on a field that already shows.
void StripField::activate() {
    if (isShown()) return;
    kit::Anim::squeeze(view_, 0.8);
    view_->setAlpha(1);
}

void StripField::deactivate() {
    if (isShown()) view_->setAlpha(0);
}

void StripField::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (touch_) touch_->destroy();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

// The two sizes differ in kind, object name, picture and text place. The small one, for example,
// loads "calendar/teaser_donation_small_" plus the locale and writes its total in size 12 at (-11,
// 71.5).
std::unique_ptr<StripField> makeDonateField(Calendar& owner, bool small) {
    auto field = std::make_unique<StripField>(owner, small ? "SmallDonateField" : "DonateField",
                                              small ? "calendar.smalldonatefield" : "calendar.donatefield");
    const std::string picture = std::string("calendar/teaser_donation_") + (small ? "small_" : "") + kit::_locale();
    auto image = kit::_newImg(field->face(), themeImage(picture));
    if (!small) image->setY(24);
    const auto* calendar = runningCalendar();
    kit::TextOption total;
    // Without a running calendar the teaser is still built and shows the formatted 0.
    total.text = kit::Utils::formatNumber(calendar ? calendar->getDonationAmount() : 0);
    total.font = FontManager().bold();
    total.size = small ? 12 : 15;
    total.color = "FFFFFF";
    total.x = small ? -11 : 0;
    total.y = small ? 71.5 : 122.5;
    kit::Utils::createTextOption(field->face().get(), total);
    return field;
}

}  // namespace dbc
