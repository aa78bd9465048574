/*
 * Turns show calls in content units into plug-in calls and brings the plug-in's tap events back to
 * the callback of whoever asked. A show call converts the position, fills the element's slot and
 * then calls nativeLibs. A tap comes back as a named runtime event, which the listeners registered
 * in the constructor hand to the matching tap method. The slots are the state both directions
 * share, one per element, so a second show of the same element replaces the first callback.
 */
#include "src/native/nativeUIController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/native/nativeLibs.h"

engine::Global<NativeUIController> nativeUIController;

// The listeners stay with the runtime, which clears them at its reset; a tap
// that comes after this object is gone finds the token expired.
NativeUIController::NativeUIController() {
    auto& events = engine::runtime().events();
    std::weak_ptr<int> alive = alive_;
    events.addEventListener("onClickTextBubble", [this, alive](const engine::NamedEvent&) {
        if (!alive.expired()) onTextBubbleTap();
    });
    events.addEventListener("onClickInfoPointerCircle", [this, alive](const engine::NamedEvent&) {
        if (!alive.expired()) onPointerTap();
    });
    events.addEventListener("onClickBubbleDialog", [this, alive](const engine::NamedEvent& e) {
        if (!alive.expired()) onDialogTap(e.fields);
    });
}

// The listeners are not removed here: destroying alive_ expires the weak token they hold, and from
// then on they do nothing.
NativeUIController::~NativeUIController() = default;

// Each axis is scaled by its own ratio of screen pixels to content units: x = 160 in a content
// width of 320 on a screen 1080 pixels wide gives 540. A content size of zero or less would make
// the division meaningless, so that coordinate passes through unscaled.
std::pair<double, double> NativeUIController::convertXYToNative(double x, double y) {
    auto [widthPx, heightPx] = nativeLibs->getDeviceSize();
    double contentWidth = engine::displayMetrics().actualContentWidth;
    double contentHeight = engine::displayMetrics().actualContentHeight;
    double nx = contentWidth > 0 ? x * widthPx / contentWidth : x;
    double ny = contentHeight > 0 ? y * heightPx / contentHeight : y;
    return {nx, ny};
}

double NativeUIController::horizontalFactor() {
    double contentWidth = engine::displayMetrics().actualContentWidth;
    return contentWidth > 0 ? nativeLibs->getDeviceSize().first / contentWidth : 1;
}

void NativeUIController::showTextBubble(const std::string& text, double x, double y, TapCallback clickCallback,
                                        double textWidth, const std::string& pointer, OwnerToken owner) {
    auto [nx, ny] = convertXYToNative(x, y);
    // Filled before the plug-in call, so a tap on the new bubble cannot find the callback of the
    // one before.
    textBubbleTap_ = {std::move(clickCallback), std::move(owner)};
    nativeLibs->showTextBubble(text, nx, ny, textWidth, pointer);
}

void NativeUIController::showInfoPointer(double x, double y, TapCallback clickCallback, double pointerWidth,
                                         OwnerToken owner) {
    auto [nx, ny] = convertXYToNative(x, y);
    // A width is a length along x, so it takes the horizontal ratio alone.
    double width = pointerWidth * horizontalFactor();
    pointerTap_ = {std::move(clickCallback), std::move(owner)};
    nativeLibs->showInfoPointer(nx, ny, width);
}

void NativeUIController::showBubbleDialog(const std::string& text, const std::string& btn1Text,
                                          const std::string& btn2Text, double x, double y, DialogCallback callback,
                                          const std::string& pointer, OwnerToken owner) {
    auto [nx, ny] = convertXYToNative(x, y);
    dialogTap_ = {std::move(callback), std::move(owner)};
    nativeLibs->showBubbleDialog(text, btn1Text, btn2Text, nx, ny, pointer);
}

// A hidden element keeps no callback: a late tap must not reach its owner.
void NativeUIController::hideTextBubble() {
    textBubbleTap_ = {};
    nativeLibs->hideTextBubble();
}

void NativeUIController::hideInfoPointer() {
    pointerTap_ = {};
    nativeLibs->hideInfoPointer();
}

void NativeUIController::hideBubbleDialog() {
    dialogTap_ = {};
    nativeLibs->hideBubbleDialog();
}

void NativeUIController::hideAll() {
    hideBubbleDialog();
    hideTextBubble();
    hideInfoPointer();
}

// The slot is copied before the call: a callback may show another element
// and so replace the very function that is running.
void NativeUIController::onTextBubbleTap() {
    TapCallback callback = textBubbleTap_.live();
    if (!callback) return hideTextBubble();
    // The slot stays filled after a tap: until the bubble is hidden or shown anew, each further
    // tap runs the callback again.
    callback();
}

void NativeUIController::onPointerTap() {
    TapCallback callback = pointerTap_.live();
    if (!callback) return hideInfoPointer();
    callback();
}

void NativeUIController::onDialogTap(const nlohmann::json& event) {
    DialogCallback callback = dialogTap_.live();
    if (!callback) return hideBubbleDialog();
    callback(event);
}
