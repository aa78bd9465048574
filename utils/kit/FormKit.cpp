#include "utils/kit/FormKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/NativeField.h"

namespace kit::Utils {
namespace {

Interface::TextButton genericButton(const std::string& text, double width, Interface::Tap onTap,
                                    const std::string& hexColour, double height, double fontSize, bool twoLines) {
    auto content = engine::Group::create();
    auto background = engine::RoundedRect::create(content.get(), 0, 0, width, height, 6);
    const Rgb rgb = hex2rgb(hexColour.empty() ? "ffffff" : hexColour);
    background->setFillColor(rgb.r, rgb.g, rgb.b);
    TextOption o;
    o.text = text;
    o.size = fontSize;
    o.font = FNT->bold();
    o.maxWidth = width - 8;
    o.maxHeight = height - 4;
    if (twoLines) o.maxAreaWidth = width - 8;
    auto label = createTextOption(content.get(), o);
    auto button = TouchGroupButton::create(content, std::move(onTap));
    Interface::TextButton result;
    result.view = button->view();
    result.button = button;
    result.background = background;
    result.textfield = label;
    return result;
}

}  // namespace

Interface::TextButton getGenericButton(const std::string& text, double width, Interface::Tap onTap,
                                       const std::string& hexColour, double height, double fontSize) {
    return genericButton(text, width, std::move(onTap), hexColour, height, fontSize, false);
}

Interface::TextButton getGeneric2LineButton(const std::string& text, double width, Interface::Tap onTap,
                                            const std::string& hexColour, double height, double fontSize) {
    return genericButton(text, width, std::move(onTap), hexColour, height, fontSize, true);
}

void androidMoveStageAboveKeyboard(const NativeField*) {}

double stageShiftAboveKeyboard(int keyboardPx, double fieldCentreY, double fieldHeight) {
    const double scaleY = engine::displayMetrics().contentScaleY;
    const double keyboard = scaleY > 0 ? keyboardPx / scaleY : 0;
    const double visibleBottom = layoutManager->getTop() + layoutManager->getActualSize().second;
    return (visibleBottom - keyboard) - (fieldCentreY + fieldHeight / 2) - 2;
}

KeyboardFollower::KeyboardFollower() {
    listener_ = engine::runtime().events().addEventListener(
        "onKeyboardHeightChanged",
        [this](const engine::NamedEvent& e) {
            const auto* height = e.fields.is_object() && e.fields.contains("height") ? &e.fields["height"] : nullptr;
            onHeight(height && height->is_number() ? height->get<int>() : 0);
        });
}

KeyboardFollower::~KeyboardFollower() { stop(); }

void KeyboardFollower::stop() {
    if (listener_) engine::runtime().events().removeEventListener(listener_);
    listener_ = {};
    focused_.reset();
}

void KeyboardFollower::onHeight(int heightPx) {
    auto& stage = engine::stage();
    if (heightPx > 0 && focused_ && !focused_->field()->isRemoved()) {
        const auto& f = *focused_->field();
        const double centreAtRest = f.y() + f.height() / 2 - stage.verticalOffset();
        stage.setVerticalOffset(stageShiftAboveKeyboard(heightPx, centreAtRest, f.height()));
    } else {
        stage.setVerticalOffset(0);
    }
}

}  // namespace kit::Utils
