/*
 * Draws a tab as two stacked pictures with a label and reports taps to its owner. It does not
 * select itself: a tap only passes on the id, and the owner answers through setActive().
 */
#include "src/view/transaction-history/components/headerPanelButton.h"

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/fontManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace headerPanelButton {

Record createDataVo(std::string id, std::string text, bool active, std::string align,
                    std::function<void(const std::string& id)> callback) {
    return {std::move(id), std::move(text), active, std::move(align), std::move(callback)};
}

std::shared_ptr<Button> Button::init(Record record) {
    auto button = std::make_shared<Button>(std::move(record));
    auto& view = *button->view_;
    view.setHitTestable(true);
    view.addTouchListener([](const engine::TouchEvent&) { return true; });
    // The button owns the view that stores this listener, so a strong pointer here would keep both
    // alive for good.
    view.addTapListener([weak = std::weak_ptr<Button>(button)](const engine::TapEvent&) {
        auto self = weak.lock();
        if (self && self->record_.callback) self->record_.callback(self->record_.id);
        return true;
    });
    return button;
}

Button::Button(Record record) : record_(std::move(record)), view_(kit::_newGrp()) {
    view_->setName("transhistory.tab." + record_.id);
    inactive_ = kit::_newImg(view_, kInactiveImage);
    active_ = kit::_newImg(view_, kActiveImage);
    const double width = active_->width();
    const bool left = record_.align == "left", right = record_.align == "right";
    // Both edges keep 5 % of the active picture's width free. At width 200 a left label starts at
    // -90, a right one ends at 90, and either may take 180; any other align value centres the
    // label.
    kit::Utils::createTextOption(view_.get(), {.text = record_.text, .size = 15, .font = FNT->zentrixCondensedBold(),
                                               .color = "ffffff", .x = left ? -width * 0.45 : right ? width * 0.45 : 0,
                                               .shadowColor = "000000", .maxAreaWidth = width * 0.9,
                                               .align = record_.align, .anchorX = left ? 0 : right ? 1 : 0.5});
    setActive(record_.active);
}

// Exactly one picture is visible at a time, and getActive() reads that visibility, so there is no
// separate flag to keep in step. record_.active is only the starting value.
void Button::setActive(bool on) {
    active_->setVisible(on);
    inactive_->setVisible(!on);
}

bool Button::getActive() const { return active_->isVisible(); }

// With the callback emptied, a tap that still arrives does nothing.
void Button::destroy() {
    record_.callback = {};
    view_->removeSelf();
}

}  // namespace headerPanelButton
