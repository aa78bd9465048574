/*
 * Joins a picture, a caption and a touch button into one view and forwards taps to the record's
 * onPress. setActive keeps the look, the touch state and active_ in step, and the tap handler
 * checks active_ again before it calls out. init does the assembly, since the tap handler needs a
 * weak pointer to a button that a shared_ptr already owns.
 */
#include "src/view/transaction-iban/components/transActionButtonView.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace transActionButtonView {

Record createDataVo(std::string buttonText, std::function<void()> onPress, std::string buttonImg) {
    return {std::move(buttonText), std::move(onPress), std::move(buttonImg)};
}

Button::Button(Key, Record record) : record_(std::move(record)) {}

Button::~Button() {
    record_.onPress = {};
    if (view_) destroy();
}

std::shared_ptr<Button> Button::init(Record record) {
    auto button = std::make_shared<Button>(Key{}, std::move(record));
    auto content = kit::_newGrp();
    button->image_ = kit::_newImg(content, button->record_.buttonImg);
    // The caption may take up nine tenths of the picture: 180 on a picture 200 wide.
    kit::Utils::createTextOption(content.get(), {.text = button->record_.buttonText, .size = 16,
                                                 .font = FNT->zentrixBold(), .color = "ffffff",
                                                 .shadowColor = "000000",
                                                 .maxAreaWidth = button->image_->width() * 0.9});
    std::weak_ptr<Button> weak = button;
    button->button_ = kit::TouchGroupButton::create(content, [weak] {
        // The locked pointer keeps the button alive while onPress runs, even if the handler drops
        // its owner's last reference.
        auto self = weak.lock();
        if (self && self->active_ && self->record_.onPress) self->record_.onPress();
    });
    button->view_ = button->button_->view();
    return button;
}

void Button::setActive(bool on) {
    active_ = on;
    // After destroy there is no picture left, so only the flag changes.
    if (!image_) return;
    if (on) {
        engine::clearFillEffect(*image_);
        if (button_) button_->unblock();
    } else {
        engine::setFillEffect(*image_, "grayscale");
        if (button_) button_->block();
    }
}

// onPress stays set here: destroy can be reached from inside that very call, and clearing it would
// destroy the function while it runs. The destructor clears it.
void Button::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    image_.reset();
    button_.reset();
}

}  // namespace transActionButtonView
