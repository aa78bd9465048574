#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "utils/kit/Interface.h"

namespace kit {
class NativeField;
}

// The view kit's form helpers: the generic coloured buttons and the stage
// shift that keeps a focused field above the soft keyboard.
namespace kit::Utils {

// A rounded button of `hexColour` (six hex digits) with its label centred
// as `textfield`; the label is shrunk to fit the button.
Interface::TextButton getGenericButton(const std::string& text, double width, Interface::Tap onTap,
                                       const std::string& hexColour, double height, double fontSize);
// The same with a label of up to two lines.
Interface::TextButton getGeneric2LineButton(const std::string& text, double width, Interface::Tap onTap,
                                            const std::string& hexColour, double height, double fontSize);

// The generic button with `icon` fitted into its height at the left end.
Interface::TextIconButton getGenericIconButton(const std::shared_ptr<engine::DisplayObject>& icon,
                                               const std::string& text, double width, Interface::Tap onTap,
                                               const std::string& hexColour = {}, double height = 40,
                                               double fontSize = 14);
// The two-line generic button with the picture of iconPath as its icon.
Interface::TextIconButton getGeneric2LineIconButton(const std::string& iconPath, const std::string& text,
                                                    double width, Interface::Tap onTap,
                                                    const std::string& hexColour = {}, double height = 40,
                                                    double fontSize = 14);

// After a field's input event: lifts the stage so that the focused field
// stays above the soft keyboard; with no field (or no keyboard) the stage
// moves back to rest.
void androidMoveStageAboveKeyboard(const NativeField* focusedField);
void iosMoveStageAboveKeyboard(const NativeField* focusedField);
// On Android, onResize runs at every screen resize (the keyboard causes
// them) until deactivated; on every other platform nothing is watched.
void activateAndroidResizeHandler(std::function<void()> onResize);
void deactivateAndroidResizeHandler();

// The device class: an iPad, or an Android screen of 16:10 or squarer; the
// old 3:2 iPhone screen.
bool isTablet();
bool isiPhone4();

// The stage's vertical offset that puts the bottom edge of a field (its
// centre and height with the stage at rest, content units) `margin` points
// above a keyboard of `keyboardPx` device pixels. Positive moves the stage
// down, so a field standing higher than the keyboard's edge comes down to it.
double stageShiftAboveKeyboard(int keyboardPx, double fieldCentreY, double fieldHeight, double margin);

// Listens for "onKeyboardHeightChanged" while it lives: with a keyboard up
// and a focused field the stage is shifted by stageShiftAboveKeyboard, else
// it returns to 0. The owner tells it which field has the focus.
class KeyboardFollower {
public:
    explicit KeyboardFollower(double margin);
    ~KeyboardFollower();
    KeyboardFollower(const KeyboardFollower&) = delete;
    KeyboardFollower& operator=(const KeyboardFollower&) = delete;

    void setFocused(std::shared_ptr<NativeField> field) { focused_ = std::move(field); }
    const std::shared_ptr<NativeField>& focused() const { return focused_; }
    void stop();

private:
    engine::Handle listener_;
    std::shared_ptr<NativeField> focused_;
    double margin_;

    void onHeight(int heightPx);
};

}  // namespace kit::Utils
