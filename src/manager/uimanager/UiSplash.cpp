// The splash hooks of the screen manager: each acts only while the splash
// is the current overlay.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/SplashHooks.h"

namespace {
constexpr const char* kSplash = "src.view.scenes.splash";

void hideMainBar() {
    if (auto* bar = barLinks->initedMainBar()) bar->hide();
}

SplashOverlayHooks* splashHooks() {
    return dynamic_cast<SplashOverlayHooks*>(uiManager->getCurrentOverlay().get());
}
}  // namespace

void UiManager::showSplash() {
    if (getCurrentOverlayName() && *getCurrentOverlayName() == kSplash) return;
    showOverlay(kSplash);
}

void UiManager::updateLoginProgess(double amount, const std::string& stateLabel) {
    if (auto* splash = splashHooks()) splash->updateProgressBar(amount, stateLabel);
}

void UiManager::showFallbackLogin(const nlohmann::json& params) {
    auto* splash = splashHooks();
    if (!splash) return;
    hideMainBar();
    // The registered e-mail is offered; a password never is.
    nlohmann::json shown = params;
    if (shown.is_null() && dataManager->isUserEmailSet()) shown = {{"email", dataManager->getUserEmail()}};
    splash->showFallbackLogin(shown);
}

void UiManager::hideFallbackLogin() {
    if (auto* splash = splashHooks()) splash->hideFallbackLogin();
}

void UiManager::showBannedLogin() {
    auto* splash = splashHooks();
    if (!splash) return;
    hideMainBar();
    splash->showBannedLogin();
}
