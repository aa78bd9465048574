/*
 * Builds a sign with a touch button that opens the "buyplusfeature" overlay, and slides it in and
 * out. The button sits in an inner content group; activate and deactivate move that group, while
 * the outer view stays put for the owner to place. The group's y and visibility also serve as
 * state: y 120 means not yet slid in, and onUpdate reads both to decide whether to move it.
 * Calendar updates arrive through a listener that holds a raw pointer to the menu, so it has to be
 * removed before the menu dies.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr const char* kTag = "plusmenu";

bool hasPlus() {
    const auto* calendar = runningCalendar();
    return calendar && calendar->hasPlus();
}

}  // namespace

// Look{} has an empty sign, so the other constructor draws the plain icon and plate. Dropping the
// look afterwards makes deactivate use -120 instead of the 120 that a default Look carries.
PlusMenu::PlusMenu(std::weak_ptr<CalendarHost> parent) : PlusMenu(std::move(parent), Look{}) { look_.reset(); }

PlusMenu::PlusMenu(std::weak_ptr<CalendarHost> parent, Look look) : look_(std::move(look)), view_(kit::_newGrp()) {
    // The menu's tweens all run in a group of its own, so the destructor can cancel them in one
    // call; without a host it creates a separate group.
    const auto host = parent.lock();
    const auto hostGroup = host ? host->tweenGroup() : nullptr;
    tweenGroup_ = hostGroup ? hostGroup->createSubTweenGroup() : TweenGroup::create();
    content_ = kit::_newGrp(view_);
    content_->setY(kCreatedY);

    auto face = kit::_newGrp();
    auto* calendar = runningCalendar();
    kit::TextOption text;
    text.text = calendar ? calendar->getLocaText("plus_button") : "plus_button";
    text.font = FontManager().bold();
    if (!look_->sign.empty()) {
        kit::_newImg(content_, themeImage(look_->sign));
        auto plate = kit::_newImg(face, themeImage(look_->button));
        text.size = 12;
        text.color = "FFFFFF";
        text.shadowColor = "e0338f";
        text.x = 1.5;
        text.y = -3;
        if (plate->width() > 30) text.maxWidth = plate->width() - 30;
    } else {
        auto icon = kit::_newImg(face, themeImage("cookiefactory/icon_plus"));
        icon->setScale(1.4, 1.4);
        auto plate = kit::_newImg(face, themeImage("plus_feature/plus_btn"));
        plate->setScale(0.6, 0.6);
        plate->setY(30);
        text.size = 14;
        text.maxWidth = 60;
        text.y = 30;
    }
    kit::Utils::createTextOption(face.get(), text);
    // The tap holds the host weakly, so a tap after the host has gone does nothing.
    auto made = kit::Interface::createTouchButton(content_.get(), face, [parent] {
        if (auto owner = parent.lock()) owner->showOverlay("buyplusfeature", nlohmann::json::object());
    });
    button_ = made.view;
    button_->setName("calendar.plus");
    if (look_) button_->setPosition(look_->buttonX, look_->buttonY);
    touch_ = made.button;
    if (hasPlus()) button_->setAlpha(0);

    if (calendar) {
        calendar->addDataUpdateListener(kTag, [this] { onUpdate(); });
        listening_ = true;
    }
    // The view can be removed before the menu is destroyed, so the listener is dropped then too;
    // the listening_ flag turns the second call into a no-op.
    view_->addFinalizeListener([this] { stopListening(); });
}

PlusMenu::~PlusMenu() {
    stopListening();
    tweenGroup_->cancelAll();
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

void PlusMenu::activate() {
    // Stops a slide-out still running, whose completion would hide the content again.
    tweenGroup_->cancel(content_);
    content_->setVisible(true);
    tweenGroup_->to(content_, {.y = hasPlus() ? 20.0 : 0.0, .easing = engine::easing::outBack});
    if (look_ && !look_->activateSound.empty()) soundManager->playSFX(look_->activateSound);
}

void PlusMenu::deactivate() {
    tweenGroup_->cancel(content_);
    const double hiddenY = look_ ? look_->hiddenY : -kCreatedY;
    // Never shown yet: it goes at once, not across the page that replaces the doors.
    if (content_->y() == kCreatedY) {
        content_->setY(hiddenY);
        content_->setVisible(false);
        return;
    }
    // Hidden once it has slid out, so nothing off the screen still takes taps.
    tweenGroup_->to(content_, {.y = hiddenY,
                               .easing = engine::easing::inQuad,
                               .onComplete = [](engine::DisplayObject& content) { content.setVisible(false); }});
}

void PlusMenu::onUpdate() {
    if (!hasPlus()) return;
    // With the content at 0, an update that brings Plus slides it on to 20. Content still waiting
    // at 120 just loses its button, and the next activate takes it to 20.
    button_->setAlpha(0);
    // Once it has left its resting place, the content goes to the Plus position.
    if (content_->isVisible() && content_->y() < kCreatedY) activate();
}

void PlusMenu::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* calendar = runningCalendar()) calendar->removeDataUpdateListener(kTag);
}

}  // namespace dbc
