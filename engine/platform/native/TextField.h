#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::platform {

enum class TextInputKind { Default, Email, Password, Phone, Number, NoEmoji };

// What the field's listener receives. Phases: "began" (focus came), "editing"
// (the text changed by typing), "submitted" (the return key of a single-line
// field), "ended" (focus went).
struct TextInputEvent {
    std::string phase;
    std::string text;
    std::string oldText{};        // editing
    std::string newCharacters{};  // editing
    int startPosition = 0;      // editing: characters before the change
    int numDeleted = 0;         // editing
};

using TextInputListener = std::function<void(const TextInputEvent&)>;
using TextTapListener = std::function<void()>;

// A native single-line field or multi-line box. Position and size are plain
// content units; the window backend draws it later. Setting the text from
// code raises no event, as on a phone.
class TextField : public std::enable_shared_from_this<TextField> {
    struct Passkey {};

public:
    static std::shared_ptr<TextField> createField(double x, double y, double width, double height);
    static std::shared_ptr<TextField> createBox(double x, double y, double width, double height);
    TextField(Passkey, bool multiline, double x, double y, double width, double height);

    bool isMultiline() const { return multiline_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::string placeholder;
    std::string fontName;
    double fontSize = 14;
    double color[4] = {0, 0, 0, 1};
    std::string align = "left";  // "left", "center", "right"
    std::string returnKey = "default";  // "done", "default", ...
    bool hasBackground = true;
    bool isEditable = true;

    TextInputKind inputKind() const { return kind_; }
    void setInputKind(TextInputKind kind) { kind_ = kind; }
    bool isSecure() const { return kind_ == TextInputKind::Password; }

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setPosition(double x, double y);
    void setSize(double width, double height);

    // A hidden field is not drawn and takes no focus; hiding it drops its
    // focus (without an "ended" event, as removeSelf).
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Visible and not under a cover (TextInput::setCovered): drawn, found
    // under a finger and able to take the focus.
    bool isShown() const;

    void setListener(TextInputListener listener) { listener_ = std::move(listener); }
    // Told when the field is tapped: a touch that begins and ends on it,
    // after the focus the touch brought, and also when the field already
    // had the focus (then no "began" comes).
    void setTapListener(TextTapListener listener) { tapListener_ = std::move(listener); }
    bool hasFocus() const;
    // Leaves the screen: loses focus (without an "ended" event), raises no
    // more events; the object stays valid and inert.
    void removeSelf();
    bool isRemoved() const { return removed_; }

    // Keyboard input, from the window backend or the typing helpers.
    // Characters the kind does not take (letters in a number field, emoji in
    // a no-emoji field, line breaks in a single-line field) are dropped.
    void typeCharacters(const std::string& utf8);
    void deleteBackward(int count = 1);
    // The return key: "submitted" on a single-line field, a line break in a box.
    void pressReturn();
    // A tap, from the window backend or the test helpers.
    void tap();

private:
    friend class TextInput;
    bool multiline_;
    double x_, y_, width_, height_;
    std::string text_;
    TextInputKind kind_ = TextInputKind::Default;
    TextInputListener listener_;
    TextTapListener tapListener_;
    bool removed_ = false;
    bool visible_ = true;

    void emit(const TextInputEvent& event);
    void changed(const char* what);
};

}  // namespace engine::platform
