#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

// The label's look; unset fields take the button's defaults.
struct ButtonLook {
    std::optional<std::string> font;  // the bold font
    double size = 14;
    std::string color = "FFFFFF";
    std::string shadowColor = "000000";
    double shadowSizeY = 1;
    std::optional<std::string> glowColor;  // none: no glow
    double textOffsetX = 0, textOffsetY = 0;
};

// An image name (a new image is made) or a ready display object.
using ButtonBackground = std::variant<std::string, std::shared_ptr<engine::DisplayObject>>;

// A calendar button: a background and a label shrunk to fit it, a touch
// button in parent whose tap calls the callback with nothing.
class CalendarButton {
public:
    CalendarButton(const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent,
                   const ButtonBackground& background, const std::string& text, std::function<void()> callback,
                   const ButtonLook& look = {});
    ~CalendarButton();
    CalendarButton(const CalendarButton&) = delete;
    CalendarButton& operator=(const CalendarButton&) = delete;

    void setClickSound(const std::string& name);
    // Removes the button and stops its tween group; a second call does nothing.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::TouchGroupButton>& touch() const { return touch_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::shared_ptr<kit::TextObject> label_;
    bool destroyed_ = false;
};

// The running calendar's base button (its "components.buttons.ButtonClass"),
// on which every themed kind is drawn; this class when it registered none.
std::shared_ptr<CalendarButton> makeBaseButton(const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent,
                                               const ButtonBackground& background, const std::string& text,
                                               std::function<void()> callback, const ButtonLook& look);

// The themed kinds: text and callback first, the picture last and optional.
// The confirm button ("btn_cta") has a dark label and the sub-theme's
// positive click; the alternative one ("btn_cancel") a dark shadow.
std::shared_ptr<CalendarButton> makeConfirmButton(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                  engine::Group* parent, const std::string& text,
                                                  std::function<void()> callback, ButtonLook look = {},
                                                  std::optional<ButtonBackground> background = {});
// The confirm button with an edition's own label colour.
std::shared_ptr<CalendarButton> makeInkedConfirmButton(const std::string& labelColor,
                                                       const std::shared_ptr<TweenGroup>& tweenGroup,
                                                       engine::Group* parent, const std::string& text,
                                                       std::function<void()> callback, ButtonLook look = {},
                                                       std::optional<ButtonBackground> background = {});
// The running edition's confirm button (its "components.theme.ConfirmButtonClass"),
// the frame's when it registered none.
std::shared_ptr<CalendarButton> editionConfirmButton(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                     engine::Group* parent, const std::string& text,
                                                     std::function<void()> callback, ButtonLook look = {},
                                                     std::optional<ButtonBackground> background = {});
std::shared_ptr<CalendarButton> makeAlternativeButton(const std::shared_ptr<TweenGroup>& tweenGroup,
                                                      engine::Group* parent, const std::string& text,
                                                      std::function<void()> callback, ButtonLook look = {},
                                                      std::optional<ButtonBackground> background = {});

}  // namespace dbc
