#pragma once

#include <functional>
#include <string>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

// A plain step screen of the welcome tutorial: a line of text and one button
// that moves the tutorial on. What the button does is the step's own.
class WelcomeStepScreen : public BaseOverlay {
public:
    struct Step {
        std::string module;
        std::string name;  // the view's name; the button is "<name>.button"
        std::string textSlug, buttonSlug;
        std::function<void()> onButton;
    };

    explicit WelcomeStepScreen(Step step) : step_(std::move(step)) {}
    void init(const OverlayParams& params) override;

private:
    Step step_;
};

// The starter offer: the two packs with their prices and a close button.
// Opened by the tutorial's last step, or by the offer parser with
// {noWelcome: true}, which leaves the welcome line out.
class StarterOfferScreen : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.welcome-flow.starter-offer";
    void init(const OverlayParams& params) override;
};

void registerWelcomeFlowScreens(OverlayRegistry& registry);
