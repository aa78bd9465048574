/*
 * Makes the calendar's text buttons: a background and a fitted label inside a touch button. The
 * confirm and alternative makers set their part of the look and go through makeBaseButton, which
 * prefers a button class registered by the modules and falls back to CalendarButton.
 * editionConfirmButton looks one step earlier, for a whole confirm button registered under the
 * theme's name. A button has its own tween group and is taken down by destroy, at the latest from
 * its destructor.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"

#include <algorithm>
#include <cmath>


#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The confirm button uses this as its label's colour, the alternative button as its label's
// shadow.
constexpr const char* kDarkLabel = "3B1A05";
constexpr double kMaxEndRoom = 50, kEndShare = 0.2;

}  // namespace

CalendarButton::CalendarButton(const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent,
                               const ButtonBackground& background, const std::string& text,
                               std::function<void()> callback, const ButtonLook& look)
    : tweenGroup_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()) {
    auto content = kit::_newGrp();
    std::shared_ptr<engine::DisplayObject> back;
    // A name is loaded as an image of the theme; a ready display object is moved into the button's
    // content, and a null one leaves the button with its label alone.
    if (const auto* name = std::get_if<std::string>(&background)) {
        back = kit::_newImg(content, themeImage(*name));
    } else {
        back = std::get<std::shared_ptr<engine::DisplayObject>>(background);
        if (back) content->insert(back);
    }
    kit::TextOption label;
    label.text = text;
    label.font = look.font.value_or(FontManager().bold());
    label.size = look.size;
    label.color = look.color;
    label.shadowColor = look.shadowColor;
    label.shadowSizeX = 0;
    label.shadowSizeY = look.shadowSizeY;
    if (look.glowColor) label.glowColor = *look.glowColor;
    label.x = look.textOffsetX;
    label.y = look.textOffsetY;
    // The label keeps clear of the plate's rounded ends: a fifth of its
    // width, at most 50, so a small plate's label is not shrunk to nothing.
    const double width = back ? back->width() : 0;
    // A label moved off the middle keeps the same room from both ends.
    const double room = width - 2 * std::abs(look.textOffsetX) - std::min(kMaxEndRoom, width * kEndShare);
    // A plate 200 wide gives up 40 and leaves the label 160; one 300 wide gives up 50, not 60, and
    // leaves 250. An offset of 10 takes another 20 off. Without a background the room is not above
    // zero, and the label gets no limit.
    if (room > 0) label.maxWidth = room;
    label_ = kit::Utils::createTextOption(content.get(), label);
    // Calling an empty std::function throws, so a button made without a callback needs the check
    // inside this wrapper.
    auto button = kit::Interface::createTouchButton(parent, content, [callback = std::move(callback)] {
        if (callback) callback();
    });
    view_ = button.view;
    touch_ = button.button;
}

CalendarButton::~CalendarButton() { destroy(); }

void CalendarButton::setClickSound(const std::string& name) {
    if (touch_) touch_->setClickSound(name);
}

// Safe to repeat: the flag lets the owner call it early and the destructor call it again.
void CalendarButton::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tweenGroup_->cancelAll();
    if (touch_) touch_->destroy();
    if (view_) view_->removeSelf();
}

std::shared_ptr<CalendarButton> makeBaseButton(const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent,
                                               const ButtonBackground& background, const std::string& text,
                                               std::function<void()> callback, const ButtonLook& look) {
    if (const auto make = calendarModules().find<modules::ButtonMake>("components.buttons.ButtonClass")) {
        // The callback is copied here, not moved, because the fallback below still needs it when
        // the registered maker returns null.
        if (auto button = make(tweenGroup, parent, background, text, callback, look)) return button;
    }
    return std::make_shared<CalendarButton>(tweenGroup, parent, background, text, std::move(callback), look);
}

std::shared_ptr<CalendarButton> makeConfirmButton(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                  engine::Group* parent, const std::string& text,
                                                  std::function<void()> callback, ButtonLook look,
                                                  std::optional<ButtonBackground> background) {
    return makeInkedConfirmButton(kDarkLabel, tweenGroup, parent, text, std::move(callback), std::move(look),
                                  std::move(background));
}

// Label colour, vertical text offset and shadow height are overwritten, whatever the caller's look
// says; its size, font, glow and horizontal offset go through unchanged.
std::shared_ptr<CalendarButton> makeInkedConfirmButton(const std::string& labelColor,
                                                       const std::shared_ptr<TweenGroup>& tweenGroup,
                                                       engine::Group* parent, const std::string& text,
                                                       std::function<void()> callback, ButtonLook look,
                                                       std::optional<ButtonBackground> background) {
    look.color = labelColor;
    look.textOffsetY = -2;
    look.shadowSizeY = 0;
    // The named image stands in when no background is given; a given one, name or object, is used
    // as it is.
    auto button = makeBaseButton(tweenGroup, parent, background.value_or("btn_cta"), text, std::move(callback), look);
    button->setClickSound(themeImage("sounds/positiv_button"));
    return button;
}

std::shared_ptr<CalendarButton> editionConfirmButton(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                     engine::Group* parent, const std::string& text,
                                                     std::function<void()> callback, ButtonLook look,
                                                     std::optional<ButtonBackground> background) {
    // Looked up at each call, so a maker registered later is found by the next button. Without
    // one, makeConfirmButton takes the same arguments.
    const auto make = calendarModules().find<decltype(makeConfirmButton)>("components.theme.ConfirmButtonClass");
    return (make ? make : std::function<decltype(makeConfirmButton)>(&makeConfirmButton))(
        tweenGroup, parent, text, std::move(callback), std::move(look), std::move(background));
}

std::shared_ptr<CalendarButton> makeAlternativeButton(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                      engine::Group* parent, const std::string& text,
                                                      std::function<void()> callback, ButtonLook look,
                                                      std::optional<ButtonBackground> background) {
    // The caller's label colour stays here, unlike in the confirm button; shadow colour and
    // vertical offset are replaced, and no click sound is set.
    look.shadowColor = kDarkLabel;
    look.textOffsetY = -2;
    return makeBaseButton(tweenGroup, parent, background.value_or("btn_cancel"), text, std::move(callback), look);
}

}  // namespace dbc
