#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "engine/platform/native/TextField.h"

namespace kit {

// A native single-line field laid over a display object of a form. Native
// fields live outside the display tree, so every frame the field is moved
// to the anchor's place on screen (its centre over the anchor's origin)
// and shown only while the anchor is on the stage and visible with all of
// its parents. removeSelf (or dropping the object) takes it off the screen.
class NativeField {
public:
    static std::shared_ptr<NativeField> create(const std::shared_ptr<engine::DisplayObject>& anchor, double width,
                                               double height);
    ~NativeField();
    NativeField(const NativeField&) = delete;
    NativeField& operator=(const NativeField&) = delete;

    const std::shared_ptr<engine::platform::TextField>& field() const { return field_; }
    const std::string& text() const { return field_->text(); }
    // Whether the form wants it shown; the anchor's visibility still applies.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // Moves the field to its anchor now (also done every frame).
    void follow() const;
    void removeSelf();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    NativeField(Key, std::weak_ptr<engine::DisplayObject> anchor, std::shared_ptr<engine::platform::TextField> field);

private:
    std::weak_ptr<engine::DisplayObject> anchor_;
    std::shared_ptr<engine::platform::TextField> field_;
    engine::Handle frame_;
    bool shown_ = true;
};

}  // namespace kit
