#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/ownerToken.h"

// The one place that shows and hides the native bubbles and the pointing
// circle, drawn by the plug-in above everything (the slot's web view too).
// Positions come in content units and go out in device pixels. Each element
// has one tap callback slot, set by its show call (also to nothing) with the
// callback's owner, and emptied when the element is hidden: a tap calls it,
// or hides the element when the slot is empty or its owner is gone.
class NativeUIController {
public:
    using TapCallback = std::function<void()>;
    // Gets the plug-in's event fields; `returnValue` is "btn1" or "btn2".
    using DialogCallback = std::function<void(const nlohmann::json& event)>;

    NativeUIController();
    ~NativeUIController();
    NativeUIController(const NativeUIController&) = delete;
    NativeUIController& operator=(const NativeUIController&) = delete;

    // owner: the view (or loginSession->token()) the callback belongs to.
    void showTextBubble(const std::string& text, double x, double y, TapCallback clickCallback, double textWidth,
                        const std::string& pointer = "none", OwnerToken owner = {});
    void showInfoPointer(double x, double y, TapCallback clickCallback, double pointerWidth, OwnerToken owner = {});
    void showBubbleDialog(const std::string& text, const std::string& btn1Text, const std::string& btn2Text, double x,
                          double y, DialogCallback callback, const std::string& pointer = "none",
                          OwnerToken owner = {});
    void hideTextBubble();
    void hideInfoPointer();
    void hideBubbleDialog();
    // The two-button bubble, then the text bubble, then the circle.
    void hideAll();

    // Content units to device pixels, from the real screen size each time.
    std::pair<double, double> convertXYToNative(double x, double y);

private:
    template <class Fn>
    struct Slot {
        Fn callback;
        OwnerToken owner;
        // The callback to run now; empty when none is set or its owner is gone.
        Fn live() const { return owner.isGone() ? Fn() : callback; }
    };

    Slot<TapCallback> textBubbleTap_;
    Slot<TapCallback> pointerTap_;
    Slot<DialogCallback> dialogTap_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void onTextBubbleTap();
    void onPointerTap();
    void onDialogTap(const nlohmann::json& event);
    double horizontalFactor();
};

extern engine::Global<NativeUIController> nativeUIController;
