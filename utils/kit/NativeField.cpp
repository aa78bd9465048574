/*
 * Keeps a native text field over a display object by recomputing its place and visibility each
 * frame. The frame listener and setShown both go through follow, and removeSelf ends the listening
 * and takes the field away. A vanished anchor simply hides the field.
 */
#include "utils/kit/NativeField.h"

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"

namespace kit {
namespace {

// On the stage, and visible with every parent up to the stage's root.
bool onScreen(const engine::DisplayObject& object) {
    // A detached subtree runs out of parents before reaching the root and so counts as off screen,
    // even if all of it is visible.
    const engine::DisplayObject* at = &object;
    const engine::Group* root = engine::stage().root().get();
    while (at) {
        if (!at->isVisible()) return false;
        if (at == root) return true;
        at = at->parent();
    }
    return false;
}

}  // namespace

std::shared_ptr<NativeField> NativeField::create(const std::shared_ptr<engine::DisplayObject>& anchor, double width,
                                                 double height) {
    auto field = engine::platform::TextField::createField(0, 0, width, height);
    auto made = std::make_shared<NativeField>(Key{}, anchor, field);
    // A strong pointer in the listener would keep the object alive, and its destructor could never
    // end the listening.
    std::weak_ptr<NativeField> weak = made;
    made->frame_ = engine::runtime().addFrameListener([weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->follow();
    });
    // Places the field now, so it does not wait at 0, 0 for the first frame.
    made->follow();
    return made;
}

NativeField::NativeField(Key, std::weak_ptr<engine::DisplayObject> anchor,
                         std::shared_ptr<engine::platform::TextField> field)
    : anchor_(std::move(anchor)), field_(std::move(field)) {}

NativeField::~NativeField() { removeSelf(); }

void NativeField::setShown(bool shown) {
    shown_ = shown;
    follow();
}

void NativeField::follow() const {
    // After removal setShown still stores its flag, but the field is no longer touched.
    if (field_->isRemoved()) return;
    auto anchor = anchor_.lock();
    const bool visible = shown_ && anchor && onScreen(*anchor);
    if (visible) {
        const engine::Point centre = anchor->localToContent({0, 0});
        // A 120 by 30 field on a centre of 200, 100 goes to 140, 85.
        const double x = centre.x - field_->width() / 2, y = centre.y - field_->height() / 2;
        if (x != field_->x() || y != field_->y()) field_->setPosition(x, y);
    }
    field_->setVisible(visible);
}

void NativeField::removeSelf() {
    if (frame_) engine::runtime().removeFrameListener(frame_);
    // The destructor calls this again after an explicit removal; the cleared handle keeps the
    // listener from being removed twice.
    frame_ = {};
    field_->removeSelf();
}

}  // namespace kit
