#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// A one-button message popup over a dark backdrop, built the way the rate
// box is. It is no overlay and counts as no layer: show() replaces a view
// still shown, the button removes the popup and then calls back.
class PremiumMessage {
public:
    void show(const std::string& title, const std::string& desc, const std::string& buttonText,
              std::function<void()> callback = {}, bool noClose = false);
    void destroy();

    bool isShown() const { return view_ != nullptr; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    std::shared_ptr<engine::Group> view_;
};

extern engine::Global<PremiumMessage> premiumMessage;
