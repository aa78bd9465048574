/*
 * Builds a button from a theme record and crossfades two stacked images when it is pressed. Both
 * images stay in the view and only their alpha changes. A busy flag covers the whole run from the
 * press to the end of the fade back, and a press during that time does nothing.
 */
#include "src/view/boardgame/misc/helpButton.h"

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {
constexpr const char* kHelpButtonContext = "boardgame.helpButton";
}

std::shared_ptr<BoardHelpButton> BoardHelpButton::create(const std::string& theme, const json& record) {
    std::shared_ptr<BoardHelpButton> button(new BoardHelpButton(theme));
    auto& view = button->view_;
    view->setName(kHelpButtonContext);
    view->setPosition(engine::json::getNumber(record, "x", 0, kHelpButtonContext), engine::json::getNumber(record, "y", 0, kHelpButtonContext));
    button->neutral_ = button->themeImage(view, "button_faqneutral");
    // The button rests in its active look, with the neutral image present but transparent.
    button->neutral_->setAlpha(0);
    button->active_ = button->themeImage(view, "button_faqactiv");
    const json& text = engine::json::getObject(record, "fieldTextOptions", kHelpButtonContext);
    const std::string slug = engine::json::getString(text, "text", "", kHelpButtonContext);
    // Without a slug the label is empty and no translation is looked up.
    kit::TextOption option{.text = slug.empty() ? std::string() : kit::S_(slug),
                           .size = engine::json::getNumber(text, "fontSize", 14, kHelpButtonContext),
                           .color = kit::ColorSpec(engine::json::getString(record, "fieldTextColor", "ffffff", kHelpButtonContext)),
                           .x = engine::json::getNumber(text, "x", 0, kHelpButtonContext),
                           .y = engine::json::getNumber(text, "y", 0, kHelpButtonContext),
                           .align = engine::json::getString(text, "align", "center", kHelpButtonContext)};
    const std::string font = engine::json::getString(text, "font", "", kHelpButtonContext);
    // The font is set only when the record names one; otherwise the default of TextOption stays.
    if (!font.empty()) option.font = font;
    if (const json& width = engine::json::field(text, "width"); width.is_number()) option.maxWidth = width.get<double>();
    kit::Utils::createTextOption(view.get(), option);
    // The view belongs to the button, so its listener holds the button weakly to avoid an
    // ownership cycle.
    std::weak_ptr<BoardPiece> weak = button->weak_from_this();
    view->addTouchListener([weak](const engine::TouchEvent& event) {
        auto self = std::static_pointer_cast<BoardHelpButton>(weak.lock());
        if (self && event.phase == engine::TouchPhase::Began) self->press();
        return true;
    });
    return button;
}

// The neutral look is reached at 500 ms, the click comes at 600, and the fade back runs from 600
// to 1100, when the button is ready again. kClickAfterMs and kReadyAfterMs in the header state
// these sums, so a changed duration here must be carried over to them.
void BoardHelpButton::press() {
    if (destroyed_ || busy_) return;
    busy_ = true;
    tweens_->to(active_, {.alpha = 0, .timeMs = 450});
    // The chain hangs on the neutral image's tween because it is the longer one, 500 against 450
    // ms.
    tweens_->to(neutral_, {.alpha = 1, .timeMs = 500, .onComplete = [this](engine::DisplayObject&) {
                               later(100, [this] {
                                   // The callback is read when the timer fires, so one replaced or
                                   // cleared since the press is respected.
                                   if (onClick_) onClick_();
                               });
                               tweens_->to(active_, {.alpha = 1, .timeMs = 450, .delayMs = 100});
                               tweens_->to(neutral_, {.alpha = 0, .timeMs = 500, .delayMs = 100,
                                                      .onComplete = [this](engine::DisplayObject&) { busy_ = false; }});
                           }});
}

void BoardHelpButton::destroy() {
    // Cleared before the base teardown, so that a pending click finds no callback.
    onClick_ = nullptr;
    BoardPiece::destroy();
}
