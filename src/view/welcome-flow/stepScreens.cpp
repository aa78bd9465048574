#include "src/view/welcome-flow/stepScreens.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kTextWidthShare = 0.8;
constexpr double kButtonGap = 60;

// The lobby steps: the screen closes (reporting its step) and the next
// step is evaluated at once.
void closeAndGoOn() {
    uiManager->hideOverlay();
    tutorialManager->nextStep();
}

// The back-to-lobby step: the starter offer waits for the lobby's entry.
void backToLobby() {
    uiManager->hideOverlay();
    tutorialManager->nextStep(true);
    uiManager->historyBack(true);
}

void addLine(engine::Group* group, const std::string& text, double y, double size) {
    kit::Utils::createTextOption(group, {.text = text, .size = size, .y = y,
                                         .maxAreaWidth = kit::_screenWidth() * kTextWidthShare});
}

std::vector<WelcomeStepScreen::Step> steps() {
    return {
        {"src.view.welcome-flow.intro", "welcomeflow.intro", "welcomeflow.intro_text", "welcomeflow.intro_button",
         closeAndGoOn},
        {"src.view.welcome-flow.welcome-bonus", "welcomeflow.welcomebonus", "welcomeflow.welcomebonus_text",
         "welcomeflow.welcomebonus_button", closeAndGoOn},
        {"src.view.welcome-flow.magic-bonus-collect", "welcomeflow.magicbonuscollect",
         "welcomeflow.magicbonus_collect_text", "welcomeflow.magicbonus_collect_button", closeAndGoOn},
        {"src.view.welcome-flow.magic-bonus-complete", "welcomeflow.magicbonuscomplete",
         "welcomeflow.magicbonus_complete_text", "welcomeflow.magicbonus_complete_button", closeAndGoOn},
        {"src.view.welcome-flow.game-select", "welcomeflow.gameselect", "welcomeflow.gameselect_text",
         "welcomeflow.gameselect_button", closeAndGoOn},
        {"src.view.welcome-flow.back-to-lobby", "welcomeflow.backtolobby", "welcomeflow.backtolobby_text",
         "welcomeflow.backtolobby_button", backToLobby},
    };
}

}  // namespace

void WelcomeStepScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.7);
    BaseOverlay::init(params);
    auto* group = content().get();
    group->setName(step_.name);
    addLine(group, kit::S_(step_.textSlug), -kButtonGap, 16);
    auto button = kit::Interface::createPositiveButton(group, kit::S_(step_.buttonSlug), [onButton = step_.onButton] {
        if (onButton) onButton();
    });
    if (button.view) {
        button.view->setName(step_.name + ".button");
        button.view->setY(kButtonGap);
    }
    present();
}

void StarterOfferScreen::init(const OverlayParams& params) {
    setDarkenerAlpha(0.8);
    BaseOverlay::init(params);
    auto* group = content().get();
    group->setName("welcomeflow.starteroffer");
    const bool noWelcome = params.data().value("noWelcome", false);
    if (!noWelcome) addLine(group, kit::S_("welcomeflow.starteroffer_welcome"), -2 * kButtonGap, 16);
    tutorialManager->loadProduct();
    const struct {
        const char* type;
        std::string price;
    } packs[] = {{"small", tutorialManager->getProductPriceSmall()}, {"large", tutorialManager->getProductPriceLarge()}};
    double y = -kButtonGap / 2;
    for (const auto& pack : packs) {
        auto button = kit::Interface::createPositiveButton(group, pack.price, [type = std::string(pack.type)] {
            tutorialManager->purchase(type, [type](std::optional<int> result) {
                engine::log::info("starter offer: the " + type + " pack's purchase ended" +
                                  (result ? " with " + std::to_string(*result) : ""));
            });
        });
        if (button.view) {
            button.view->setName(std::string("welcomeflow.starteroffer.") + pack.type);
            button.view->setY(y);
        }
        y += kButtonGap;
    }
    auto close = kit::Interface::createCloseButton(group, [] { uiManager->hideOverlay(); });
    if (close.view) {
        close.view->setName("welcomeflow.starteroffer.close");
        close.view->setPosition(kit::_screenWidth() * 0.4, -2 * kButtonGap);
    }
    present();
}

void registerWelcomeFlowScreens(OverlayRegistry& registry) {
    for (auto& step : steps()) {
        const std::string module = step.module;
        registry.add(module, [step] { return std::make_shared<WelcomeStepScreen>(step); });
    }
    registry.add(StarterOfferScreen::kModule, [] { return std::make_shared<StarterOfferScreen>(); });
}
