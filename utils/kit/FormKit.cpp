/*
 * Builds the generic coloured buttons and shifts the stage so that a focused field clears the soft
 * keyboard. The public button makers all end in one builder and differ in the two-line flag and
 * the icon. Both keyboard paths, the move functions and KeyboardFollower, refresh the field, work
 * out where it would stand with the stage at rest and ask stageShiftAboveKeyboard for the offset.
 * They share the stage's single vertical offset, so the last one to set it wins.
 */
#include "utils/kit/FormKit.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/TextInput.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/NativeField.h"

namespace kit::Utils {
namespace {

// With an icon, the icon is fitted into the button's height at its left
// end and the label takes the rest of the width.
Interface::TextIconButton genericButton(const std::string& text, double width, Interface::Tap onTap,
                                        const std::string& hexColour, double height, double fontSize, bool twoLines,
                                        std::shared_ptr<engine::DisplayObject> icon = {}) {
    auto content = engine::Group::create();
    auto background = engine::RoundedRect::create(content.get(), 0, 0, width, height, 6);
    // An empty colour counts as white.
    const Rgb rgb = hex2rgb(hexColour.empty() ? "ffffff" : hexColour);
    // Lit from above and rimmed a shade darker, so even a glaring colour
    // reads as a button of the set rather than a flat placeholder.
    const auto shade = [&rgb](double light, double dark) {
        // Darkens the channel first, then moves it towards 1 by the share `light`. A channel of
        // 0.5 becomes 0.65 at the top of the gradient (light 0.3), 0.35 at the bottom (dark 0.7)
        // and 0.25 in the rim (dark 0.5).
        const auto one = [light, dark](double c) { return c * dark + (1 - c * dark) * light; };
        return engine::Color{one(rgb.r), one(rgb.g), one(rgb.b), 1};
    };
    background->setFill(engine::LinearGradient{shade(0.3, 1), shade(0, 0.7), engine::GradientDirection::Down});
    background->setStroke(shade(0, 0.5), 1.5);
    double labelLeft = -width / 2 + 4;
    if (icon) {
        content->insert(icon);
        // Scaled before its width is read, since the label's left edge depends on the fitted
        // width. The 8 units leave 4 above and 4 below.
        scaleImageRatio(*icon, height - 8);
        const double iconWidth = icon->width() * icon->xScale();
        icon->setPosition(-width / 2 + 6 + iconWidth / 2, 0);
        labelLeft += iconWidth + 6;
    }
    // The label runs from labelLeft to 4 units short of the right edge. At width 200 without an
    // icon that is -96 to 96, centred at 0; an icon 32 wide moves labelLeft to -58, so the label
    // is 154 wide and centred at 19.
    const double labelWidth = width / 2 - 4 - labelLeft;
    TextOption o;
    o.text = text;
    o.size = fontSize;
    o.font = FNT->bold();
    o.x = labelLeft + labelWidth / 2;
    o.maxWidth = labelWidth;
    o.maxHeight = height - 4;
    if (twoLines) o.maxAreaWidth = labelWidth;
    auto label = createTextOption(content.get(), o);
    auto button = TouchGroupButton::create(content, std::move(onTap));
    Interface::TextIconButton result;
    result.view = button->view();
    result.button = button;
    result.background = background;
    result.textfield = label;
    result.icon = std::move(icon);
    return result;
}

}  // namespace

Interface::TextButton getGenericButton(const std::string& text, double width, Interface::Tap onTap,
                                       const std::string& hexColour, double height, double fontSize) {
    // Returning a TextButton drops the icon pointer of the built TextIconButton, which is empty
    // here.
    return genericButton(text, width, std::move(onTap), hexColour, height, fontSize, false);
}

Interface::TextButton getGeneric2LineButton(const std::string& text, double width, Interface::Tap onTap,
                                            const std::string& hexColour, double height, double fontSize) {
    return genericButton(text, width, std::move(onTap), hexColour, height, fontSize, true);
}

Interface::TextIconButton getGenericIconButton(const std::shared_ptr<engine::DisplayObject>& icon,
                                               const std::string& text, double width, Interface::Tap onTap,
                                               const std::string& hexColour, double height, double fontSize) {
    return genericButton(text, width, std::move(onTap), hexColour, height, fontSize, false, icon);
}

Interface::TextIconButton getGeneric2LineIconButton(const std::string& iconPath, const std::string& text,
                                                    double width, Interface::Tap onTap, const std::string& hexColour,
                                                    double height, double fontSize) {
    return genericButton(text, width, std::move(onTap), hexColour, height, fontSize, true, _newImg(iconPath));
}

// A field the keyboard hides is lifted until its bottom edge meets the
// keyboard's top; one already above it keeps the stage where it is, so a
// form that placed the stage itself is not undone. Without a field or a
// keyboard the stage goes back to rest.
void androidMoveStageAboveKeyboard(const NativeField* focusedField) {
    auto& stage = engine::stage();
    const int keyboardPx = engine::platform::textInput().keyboardHeight();
    // A removed field counts as no field, so its last position can't keep the stage shifted.
    if (!focusedField || focusedField->field()->isRemoved() || keyboardPx <= 0) {
        stage.setVerticalOffset(0);
        return;
    }
    // Where the field stands now: the stage may have moved since the last frame.
    focusedField->follow();
    const auto& f = *focusedField->field();
    // The field's y is its top edge on the shifted stage, so the current offset is taken out
    // again. With the stage at -100, a field at y 300 and 40 high has its centre at 420 at rest.
    // Without this, each call would add the previous shift to the next.
    const double centreAtRest = f.y() + f.height() / 2 - stage.verticalOffset();
    const double lifted = stageShiftAboveKeyboard(keyboardPx, centreAtRest, f.height(), 0);
    // While the keyboard is up the stage moves only upwards here; the way back is the reset to 0
    // above. With 280 units visible above the keyboard and the stage at rest, a field 40 high
    // centred at 420 gives -160 and is lifted, while one centred at 100 gives +160 and changes
    // nothing.
    if (lifted < stage.verticalOffset()) stage.setVerticalOffset(lifted);
}
void iosMoveStageAboveKeyboard(const NativeField* focusedField) { androidMoveStageAboveKeyboard(focusedField); }

namespace {
// One handle for the whole program, so at most one resize listener is active at a time.
engine::Handle& resizeListener() {
    static engine::Handle handle;
    return handle;
}
}  // namespace

void activateAndroidResizeHandler(std::function<void()> onResize) {
    // Runs before the checks, so a second activation replaces the first listener, and an empty
    // onResize simply leaves none.
    deactivateAndroidResizeHandler();
    if (engine::runtime().device().platform != "android" || !onResize) return;
    resizeListener() = engine::runtime().events().addEventListener(
        "resize", [fn = std::move(onResize)](const engine::NamedEvent&) { fn(); });
}

void deactivateAndroidResizeHandler() {
    if (resizeListener()) engine::runtime().events().removeEventListener(resizeListener());
    // Emptied so that a repeated call finds nothing to remove.
    resizeListener() = {};
}

namespace {
// The long side over the short side of the screen in pixels.
double screenAspect() {
    const auto& m = engine::displayMetrics();
    // Taking the larger and the smaller side makes the result independent of rotation: 1280 x 800
    // and 800 x 1280 both give 1.6, which still counts as a tablet on Android.
    const double longSide = std::max(m.pixelWidth, m.pixelHeight), shortSide = std::min(m.pixelWidth, m.pixelHeight);
    return shortSide > 0 ? longSide / shortSide : 0;
}
}  // namespace

bool isTablet() {
    const auto& device = engine::runtime().device();
    const double aspect = screenAspect();
    return device.model.starts_with("iPad") || (device.platform == "android" && aspect <= 1.6);
}

bool isiPhone4() {
    const auto& device = engine::runtime().device();
    const double aspect = screenAspect();
    // The tolerance absorbs rounding: 960 x 640 gives 1.5 and matches, 1136 x 640 gives 1.775 and
    // doesn't.
    return device.platform == "ios" && device.model.starts_with("iPhone") && std::abs(aspect - 1.5) < 0.01;
}

double stageShiftAboveKeyboard(int keyboardPx, double fieldCentreY, double fieldHeight, double margin) {
    const double scaleY = engine::displayMetrics().contentScaleY;
    // Device pixels become content units here; without a positive scale the keyboard counts as
    // having no height.
    const double keyboard = scaleY > 0 ? keyboardPx / scaleY : 0;
    const double visibleBottom = layoutManager->getTop() + layoutManager->getActualSize().second;
    // With the visible bottom at 480, a keyboard of 600 pixels at scale 2 has its top at 180. A
    // field 40 high centred at 400 ends at 420, so a margin of 10 gives 180 - 420 - 10 = -250.
    return (visibleBottom - keyboard) - (fieldCentreY + fieldHeight / 2) - margin;
}

KeyboardFollower::KeyboardFollower(double margin) : margin_(margin) {
    // The callback holds a bare this, so the listener must be removed before the object goes; the
    // destructor does so through stop.
    listener_ = engine::runtime().events().addEventListener(
        "onKeyboardHeightChanged",
        [this](const engine::NamedEvent& e) {
            // A missing or non-numeric height is taken as 0, which sends the stage back to rest.
            const auto* height = e.fields.is_object() && e.fields.contains("height") ? &e.fields["height"] : nullptr;
            onHeight(height && height->is_number() ? static_cast<int>(engine::json::wholeNumber(height->get<double>(), 0, engine::json::range::kInt)) : 0);
        });
}

KeyboardFollower::~KeyboardFollower() { stop(); }

// May be called before the destructor calls it again: the emptied handle makes the second run
// harmless. The stage keeps the offset it has.
void KeyboardFollower::stop() {
    if (listener_) engine::runtime().events().removeEventListener(listener_);
    listener_ = {};
    focused_.reset();
}

void KeyboardFollower::onHeight(int heightPx) {
    auto& stage = engine::stage();
    if (heightPx > 0 && focused_ && !focused_->field()->isRemoved()) {
        focused_->follow();
        const auto& f = *focused_->field();
        const double centreAtRest = f.y() + f.height() / 2 - stage.verticalOffset();
        // Set without comparing it with the current offset, unlike androidMoveStageAboveKeyboard,
        // so a field high on the screen is also brought down to the keyboard.
        stage.setVerticalOffset(stageShiftAboveKeyboard(heightPx, centreAtRest, f.height(), margin_));
    } else {
        stage.setVerticalOffset(0);
    }
}

}  // namespace kit::Utils
