/*
 * Builds the popup that asks whether to enlarge the box, sends the paid request and deals with the
 * answer. The constructor draws it beside the factory's view and hides the factory page; the close
 * and cancel buttons lead to destroy(), the price button to confirm(). One request runs at a time,
 * and its callbacks share two flags with the popup so that an answer arriving after the popup is
 * gone touches none of its members. destroy() brings the page back, so the factory must outlive
 * the popup.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryUpgradeOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kPictureScale = 0.6, kPictureY = 22;

}  // namespace

CookieFactoryUpgradeOverlayClass::CookieFactoryUpgradeOverlayClass(CookieFactoryOverlay& parent) : parent_(parent) {
    const auto* calendar = runningCalendar();
    // Over the calendar's corner buttons, where the factory stands: the
    // darkener dims them, so the calendar's close does not stand beside the
    // popup's own as a second way out.
    auto* holder = parent_.view()->parent();
    view_ = kit::_newGrp(holder ? holder : parent_.view().get());
    // As a sibling of the factory view the popup needs the same offset to line up with it; as its
    // child it already sits there at 0, 0.
    if (holder) view_->setPosition(parent_.view()->x(), parent_.view()->y());
    auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() + 200, kit::_screenHeight() + 200);
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.6);
    auto bg = kit::_newImg(view_, themeImage("popup/bg_medium"));
    // Nothing under the popup reacts while it is open.
    view_->setHitTestable(true);
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    view_->addTapListener([](const engine::TapEvent&) { return true; });
    // Everything below is placed from the panel's centre by these two sizes. If the picture is
    // missing or has no size, 420 by 300 stands in: the title then lies at y -120 and the lower
    // buttons at x -105 and 105, y 105.
    const double w = bg && bg->width() > 0 ? bg->width() : 420, h = bg && bg->height() > 0 ? bg->height() : 300;

    kit::TextOption header{.text = calendarText("upgrade"), .size = 24, .font = FontManager().bold()};
    if (calendar && !calendar->getThemeFont().empty()) header.font = calendar->getThemeFont();
    header.y = -h / 2 + 30;
    view_->insert(kit::Utils::createBorderTextOption(header, kit::ColorSpec("FFFFFF"), "000000", 1, 1)->group());
    kit::TextOption increase{.text = calendarText("increase_size"), .size = 16, .font = FontManager().bold()};
    increase.y = -h / 2 + 65;
    kit::Utils::createTextOption(view_.get(), increase);
    // The text names the gain, not the new size: going from 500 to 750 shows 250. Without a
    // running calendar it shows 0.
    const double added = calendar ? calendar->getNextUpgradeCapacity() - calendar->getSecondaryStackCapacity() : 0;
    kit::TextOption size{.text = calendarText("make_your_box_bigger", {{"amount", wholeText(added)}}), .size = 13};
    size.y = -h / 2 + 95;
    size.maxAreaWidth = w - 60;
    size_ = kit::Utils::createTextOption(view_.get(), size);
    // The picture between the text and the buttons, clear of both.
    auto picture = kit::_newImg(view_, themeImage("cookiefactory/upgrade"));
    picture->setScale(kPictureScale, kPictureScale);
    picture->setY(kPictureY);
    // Paired with showPage(true) in destroy(), which therefore has to run on every way out.
    parent_.showPage(false);

    auto closeButton = kit::Interface::createCloseButton(view_.get(), [this] { destroy(); }, themeImage("btn_close"));
    close_ = closeButton.view;
    close_->setPosition(w / 2 - 25, -h / 2 + 25);
    close_->setName("dbc.factory.upgrade.close");
    auto make = calendarModules().find<modules::ThemedButtonMake>("components.theme.AlternativeButtonClass");
    auto makeCta = calendarModules().find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass");
    // Both makers are needed. Without them the popup keeps only its close button, and cancel_ and
    // upgrade_ stay null, which is why destroy() tests them.
    if (!make || !makeCta) {
        engine::log::warn("dbc: no calendar buttons are registered for the storage upgrade");
        return;
    }
    auto tweens = parent_.tweenGroup();
    cancel_ = make(tweens, view_.get(), calendarText("cancel"), [this] { destroy(); }, ButtonLook{}, std::nullopt);
    cancel_->view()->setPosition(-w / 4, h / 2 - 45);
    cancel_->view()->setName("dbc.factory.upgrade.cancel");
    const double cost = calendar ? calendar->getUpgradeSecondaryStackCost() : 0;
    // The label is the price alone, moved 12 to the left to leave room for the currency icon added
    // below.
    upgrade_ = makeCta(tweens, view_.get(), wholeText(cost), [this] { confirm(); }, ButtonLook{.textOffsetX = -12},
                       std::nullopt);
    upgrade_->view()->setPosition(w / 4, h / 2 - 45);
    upgrade_->view()->setName("dbc.factory.upgrade.confirm");
    auto icon = kit::_newImg(upgrade_->view(), themeImage("ico_currency"));
    // The icon follows the width of the price: a label 40 wide puts it at x 28. A button without a
    // label gets the fixed 24.
    icon->setX(upgrade_->label() ? upgrade_->label()->getWidth() / 2 + 8 : 24);
}

// Covers a popup released without being closed first; after an earlier destroy() this changes
// nothing.
CookieFactoryUpgradeOverlayClass::~CookieFactoryUpgradeOverlayClass() { destroy(); }

void CookieFactoryUpgradeOverlayClass::confirm() {
    auto* calendar = runningCalendar();
    // A second tap while the answer is pending stops here, so one confirmation can't send two
    // requests.
    if (destroyed_ || *busy_ || !calendar) return;
    *busy_ = true;
    // The last refusal goes before the new request, so an old reason neither stays during the wait
    // nor lies under the next one.
    if (refusal_) refusal_->group()->removeSelf();
    refusal_.reset();
    // Local copies of the shared pointers, captured by value, keep both flags readable even when
    // the popup has been deleted by the time of the answer.
    auto alive = alive_;
    auto busy = busy_;
    // The first callback gets the answer. The second only clears the busy flag, so the popup stays
    // open without a message and the player can try again.
    calendar->upgradeSecondaries(
        [this, alive, busy](bool ok, const std::string& message) {
            *busy = false;
            // This test has to come before any use of a member, because past this point the
            // callback goes through the captured popup pointer.
            if (!*alive) return;
            if (!ok) {
                // The popup stays and says why.
                kit::TextOption refused{.text = message, .size = 12, .color = "FF5050"};
                refused.y = 60;
                refused.maxAreaWidth = 360;
                refusal_ = kit::Utils::createTextOption(view_.get(), refused);
                return;
            }
            // The timer below fires after the popup has closed, so it captures the factory itself
            // and not the popup.
            auto& factory = parent_;
            factory.playAnimation(factory.stageAnimation(BoxMoment::Upgrade), false);
            // The enlargement plays once, and after 1000 ms the factory picks its regular
            // animation again. The timer belongs to the factory's tween group, so closing the
            // popup doesn't depend on it.
            factory.tweenGroup()->timer(1000, [&factory] { factory.updateFactoryAnim(); });
            // Closing comes last since it may release this popup; no member is used after it.
            factory.closeUpgradePopup();
        },
        [alive, busy] { *busy = false; });
}

void CookieFactoryUpgradeOverlayClass::destroy() {
    if (destroyed_) return;
    // Set first, so a nested or later call returns at once and the page is shown again only once.
    destroyed_ = true;
    *alive_ = false;
    parent_.showPage(true);
    if (cancel_) cancel_->destroy();
    if (upgrade_) upgrade_->destroy();
    view_->removeSelf();
}

}  // namespace dbc
