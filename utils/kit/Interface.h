#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

// Button factories. Each button's `view` is inserted into parent when one
// is given; callers set x, y and alpha on it and read its width and height.
namespace kit::Interface {

using Tap = std::function<void()>;

struct Button {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<TouchGroupButton> button;  // block, unblock, setClickSound
};

struct TextButton : Button {
    std::shared_ptr<engine::DisplayObject> background;
    std::shared_ptr<TextObject> textfield;
};

struct IconOptions {
    std::string path;
    double scaleX = 1, scaleY = 1;
};

struct TextIconButton : TextButton {
    std::shared_ptr<engine::DisplayObject> icon;
};

struct TwoStatesButton : Button {
    std::shared_ptr<engine::DisplayObject> offImage, onImage;
    std::shared_ptr<bool> state;  // the state shown now
    void setState(bool on) const;
};

struct ProgressBar {
    std::shared_ptr<engine::Group> view;      // callers place this
    std::shared_ptr<engine::Container> clip;  // shows the filled part
    std::shared_ptr<engine::DisplayObject> filler;
    void setProgress(double fraction) const;  // 0..1
};

inline const char* kCloseImage = "common-v2/buttons/btn_close";
inline const char* kPositiveImage = "common-v2/buttons/btn_green";

Button createTouchButton(engine::Group* parent, const std::shared_ptr<engine::DisplayObject>& object, Tap onTap);
// imagePath empty: the common close image. A tap does nothing while the
// close guard says the screen is busy.
Button createCloseButton(engine::Group* parent, Tap onClose, const std::string& imagePath = {});
// The question every close button asks before it closes: true while the
// screen waits for the server (the screen manager installs it).
void setCloseGuard(std::function<bool()> isBusy);
TextButton createTextButton(engine::Group* parent, const TextOption& text, const std::string& imagePath, Tap onTap);
TextButton createPositiveButton(engine::Group* parent, const std::string& text, Tap onTap);
IconOptions createIconOptions(const std::string& path, double scaleX = 1, double scaleY = 1);
TextIconButton createTextIconButton(engine::Group* parent, const std::string& imagePath, const TextOption& text,
                                    const IconOptions& icon, Tap onTap);
Button createImageButton(engine::Group* parent, const std::string& imagePath, Tap onTap);
// onTap sees the new state; a tap switches it.
TwoStatesButton createTwoStatesButton(engine::Group* parent, const std::string& offImagePath,
                                      const std::string& onImagePath, bool state, std::function<void(bool)> onTap);
ProgressBar createProgressBar(const std::shared_ptr<engine::DisplayObject>& filler, double fraction);

}  // namespace kit::Interface
