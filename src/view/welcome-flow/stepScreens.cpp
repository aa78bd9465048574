#include "src/view/welcome-flow/stepScreens.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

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
    buying_ = false;
    prices_.clear();
    auto* group = content().get();
    group->setName("welcomeflow.starteroffer");
    const bool noWelcome = params.data().value("noWelcome", false);
    if (!noWelcome) addLine(group, kit::S_("welcomeflow.starteroffer_welcome"), -2 * kButtonGap, 16);
    countdown_ = kit::Utils::createTextOption(group, {.text = "00:00:00", .size = 16, .y = -1.3 * kButtonGap});
    countdown_->group()->setName("welcomeflow.starteroffer.countdown");
    const char* packs[] = {"small", "large"};
    double y = -kButtonGap / 2;
    for (const char* pack : packs) {
        std::weak_ptr<Overlay> weak = weak_from_this();
        auto button = kit::Interface::createPositiveButton(group, price(pack), [weak, type = std::string(pack)] {
            if (auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock())) self->buy(type);
        });
        if (button.view) {
            button.view->setName(std::string("welcomeflow.starteroffer.") + pack);
            button.view->setY(y);
        }
        prices_.push_back({pack, button.textfield});
        y += kButtonGap;
    }
    auto close = kit::Interface::createCloseButton(group, [] { uiManager->hideOverlay(); });
    if (close.view) {
        close.view->setName("welcomeflow.starteroffer.close");
        close.view->setPosition(kit::_screenWidth() * 0.4, -2 * kButtonGap);
    }
    // The store may answer after the screen was built: the buttons show its
    // prices then instead of the stand-in.
    std::weak_ptr<Overlay> weak = weak_from_this();
    tutorialManager->loadProduct([weak] {
        auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock());
        if (self && !self->isDestroyed()) self->showPrices();
    });
    tickCountdown();
    tweenGroup()->timerId(kCountdownTimer, 1000, [weak] {
        auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock());
        if (self && !self->isDestroyed()) self->tickCountdown();
    }, 0);
    present();
}

std::string StarterOfferScreen::price(const std::string& pack) {
    return pack == "large" ? tutorialManager->getProductPriceLarge() : tutorialManager->getProductPriceSmall();
}

void StarterOfferScreen::showPrices() {
    for (const auto& [pack, text] : prices_) {
        if (text) text->setText(price(pack));
    }
}

void StarterOfferScreen::tickCountdown() {
    if (!countdown_) return;
    const auto left = tutorialManager->getStartPackOfferCountDown() - dataManager->getServerTime();
    countdown_->setText(left > 0 ? kit::Utils::timeToClock(left) : "00:00:00");
    if (left <= 0) tweenGroup()->stopIdTimer(kCountdownTimer);
}

void StarterOfferScreen::buy(const std::string& pack) {
    // One purchase at a time: a second tap while the store works does nothing.
    if (buying_) return;
    buying_ = true;
    std::weak_ptr<Overlay> weak = weak_from_this();
    tutorialManager->purchase(pack, [weak, pack](std::optional<int> result) {
        engine::log::info("starter offer: the " + pack + " pack's purchase ended" +
                          (result ? " with " + std::to_string(*result) : " booked"));
        auto self = std::dynamic_pointer_cast<StarterOfferScreen>(weak.lock());
        if (!self || self->isDestroyed()) return;
        self->buying_ = false;
        // A bought pack ends the offer: the screen goes with it.
        if (!result && uiManager->getCurrentOverlay() == self) uiManager->hideOverlay();
    });
}

void registerWelcomeFlowScreens(OverlayRegistry& registry) {
    for (auto& step : steps()) {
        const std::string module = step.module;
        registry.add(module, [step] { return std::make_shared<WelcomeStepScreen>(step); });
    }
    registry.add(StarterOfferScreen::kModule, [] { return std::make_shared<StarterOfferScreen>(); });
}
