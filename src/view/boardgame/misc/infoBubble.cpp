/*
 * Builds a notice whose picture, text and name depend on its kind, and lets it grow in and shrink
 * away. One flag records whether it is shown, and show() and hide() each act only on a change of
 * it. The timer, a tap and outside callers can therefore all ask to hide it without clashing.
 */
#include "src/view/boardgame/misc/infoBubble.h"

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<BoardInfoBubble> BoardInfoBubble::create(Kind kind, const std::string& theme, double x, double y) {
    std::shared_ptr<BoardInfoBubble> bubble(new BoardInfoBubble(theme));
    const bool noRolls = kind == Kind::NoRolls;
    auto image = bubble->themeImage(bubble->view_, noRolls ? "layer_info_norolls_bg" : "layer_info_specialitem_bg");
    kit::Utils::createTextOption(
        bubble->view_.get(),
        {.text = kit::S_(noRolls ? "boardgame.info_no_dice" : "boardgame.treasurehunt_treasure_specialitem_info"),
         .size = noRolls ? 11.0 : 10.0, .font = UiManager::getRegularFont(), .color = "ffbf2e", .x = 40,
         .width = 110});
    std::weak_ptr<BoardPiece> weak = bubble->weak_from_this();
    image->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<BoardInfoBubble>(weak.lock())) self->hide();
        return true;
    });
    bubble->view_->setName(noRolls ? "boardgame.info.norolls" : "boardgame.info.specialitems");
    bubble->view_->setPosition(x, y);
    // Starts collapsed and transparent, so it can be placed on the board long before show().
    bubble->view_->setScale(0, 0);
    bubble->view_->setAlpha(0);
    return bubble;
}

void BoardInfoBubble::show() {
    if (destroyed_ || shown_) return;
    // Set before the tween starts, so a second call while it grows adds no second timer.
    shown_ = true;
    view_->setScale(0.5, 0.5);
    view_->setAlpha(0);
    tweens_->to(view_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    later(100, [] { sound("pop1"); });
    // The time counts from the start of the growth: after 500 ms of it, about 3500 ms remain at
    // full size.
    later(kShownMs, [this] { hide(); });
}

void BoardInfoBubble::hide() {
    if (destroyed_ || !shown_) return;
    shown_ = false;
    // Stops a growth still under way, so an early tap shrinks the bubble from the size it has
    // reached.
    tweens_->cancelAll();
    tweens_->to(view_, {.alpha = 0, .xScale = 0, .yScale = 0, .timeMs = 500, .easing = engine::easing::inQuart});
}
