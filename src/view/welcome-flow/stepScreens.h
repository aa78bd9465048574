#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace engine {
class Group;
}
namespace kit {
class TextObject;
}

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

// The starter offer: on one plate, the offer's title and countdown, the two
// packs side by side, each with the chips of its shop item and its own price
// (shown again when the store's answer comes), and a close button.
// Opened by the tutorial's last step, or by the offer parser with
// {noWelcome: true}: the title names the offer either way, since without it
// the plate would open on a bare countdown.
class StarterOfferScreen : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.welcome-flow.starter-offer";
    void init(const OverlayParams& params) override;
    bool isBusy() const override { return buying_; }

private:
    static constexpr const char* kCountdownTimer = "starteroffer.countdown";
    // The plate and the two pack cards, centred on the screen.
    static constexpr double kPlateY = 10, kPlateWidth = 380, kPlateHeight = 240;
    static constexpr double kPackY = 40, kPackGap = 88, kPackWidth = 164, kPackHeight = 130;

    std::shared_ptr<kit::TextObject> countdown_;
    std::vector<std::pair<std::string, std::shared_ptr<kit::TextObject>>> prices_;  // pack, its button's text
    bool buying_ = false;

    static std::string price(const std::string& pack);
    void addPack(engine::Group& group, const std::string& pack, double x);
    void showPrices();
    void tickCountdown();
    void buy(const std::string& pack);
};

void registerWelcomeFlowScreens(OverlayRegistry& registry);
