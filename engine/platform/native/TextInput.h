#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/native/TextField.h"

namespace engine::platform {

// Told about every change so a window can draw the native fields.
class TextInputBackend {
public:
    virtual ~TextInputBackend() = default;
    virtual void fieldChanged(const TextField& field, const char* what) = 0;
    virtual void focusChanged(const TextField* focused) = 0;
};

// Keyboard focus and the soft keyboard. A field that takes the focus gets
// "began"; the one that loses it gets "ended". The keyboard height is always
// 0 on a desktop; tests inject heights, each raised app-wide as
// "onKeyboardHeightChanged" {height} (device pixels), and on an Android
// phone a changed height also as "resize".
class TextInput {
public:
    TextInput();
    void setFocus(const std::shared_ptr<TextField>& field);  // nullptr: clear it
    std::shared_ptr<TextField> focused() const { return focused_.lock(); }

    void setKeyboardHeight(int heightPx);
    int keyboardHeight() const { return keyboardHeight_; }

    // Fields alive and not removed, oldest first.
    std::vector<std::shared_ptr<TextField>> fields() const;
    // The shown field whose box holds the content point, the newest first:
    // the one a finger put down there reaches, before the display tree.
    std::shared_ptr<TextField> fieldAt(double x, double y) const;

    // The window draws the native fields above the display tree, so a page
    // of the tree that must stand over everything covers them: while
    // covered, no field is drawn, found under a finger or focused (the
    // focused one loses it, as a hidden one does). Each keeps its own
    // visibility, so what its screen set meanwhile holds once the cover goes.
    void setCovered(bool covered);
    bool isCovered() const { return covered_; }

    void setBackend(std::shared_ptr<TextInputBackend> backend) { backend_ = std::move(backend); }
    void reset();

private:
    friend class TextField;
    std::weak_ptr<TextField> focused_;
    std::vector<std::weak_ptr<TextField>> fields_;
    std::shared_ptr<TextInputBackend> backend_;
    int keyboardHeight_ = 0;
    bool covered_ = false;

    void added(const std::shared_ptr<TextField>& field);
    void changed(const TextField& field, const char* what);
    void dropFocusOf(const TextField* field);
};

TextInput& textInput();

// Typing helpers for tests: focus the field (began), type each character
// (one "editing" per character), press return, leave (ended), tap.
void typeInto(const std::shared_ptr<TextField>& field, const std::string& utf8);
void submitField(const std::shared_ptr<TextField>& field);
void leaveField(const std::shared_ptr<TextField>& field);
// A tap as the window gives it: an editable field takes the focus (began
// unless it had it), then the field is tapped.
void tapField(const std::shared_ptr<TextField>& field);

}  // namespace engine::platform
