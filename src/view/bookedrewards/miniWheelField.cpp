/*
 * Builds a plate image with a multiplier caption inside one group, which callers place through
 * getView() and destroy() takes off the display again.
 */
#include "src/view/bookedrewards/miniWheelField.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<MiniWheelField> MiniWheelField::init(const std::string& multiplier) {
    auto self = std::make_shared<MiniWheelField>();
    self->view_ = kit::_newGrp();
    kit::_newImg(self->view_, "bookedrewards/miniwheel_field");
    kit::TextOption o;
    o.text = "x" + multiplier;
    o.font = FNT->bold();
    o.size = 16;
    o.shadowColor = "000000";
    o.shadowAlpha = 0.6;
    self->text_ = kit::Utils::createTextOption(self->view_.get(), o);
    return self;
}

MiniWheelField::~MiniWheelField() { destroy(); }

void MiniWheelField::destroy() {
    // view_ is kept here, so after an explicit destroy() the destructor calls removeSelf() a
    // second time.
    if (view_) view_->removeSelf();
}
