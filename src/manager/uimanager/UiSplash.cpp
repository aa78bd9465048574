// The splash hooks of the screen manager: each acts only while the splash
// is the current overlay.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"

namespace {
constexpr const char* kSplash = "src.view.scenes.splash";

void hideMainBar() {
    if (mainBar.exists() && mainBar->isInited()) mainBar->hide();
}

SplashOverlayHooks* splashHooks() {
    return dynamic_cast<SplashOverlayHooks*>(uiManager->getCurrentOverlay().get());
}

// A failed start is read from the trace: which login view was asked for and
// whether a splash was there to show it.
void traceView(const char* view, const char* action, bool done) {
    engine::trace::emit("splash", {{"view", view}, {"action", action}, {"done", done}});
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
    traceView("fallback", "show", splash != nullptr);
    if (!splash) return;
    hideMainBar();
    // The registered e-mail is offered; a password never is.
    nlohmann::json shown = params;
    if (shown.is_null() && dataManager->isUserEmailSet()) shown = {{"email", dataManager->getUserEmail()}};
    splash->showFallbackLogin(shown);
}

void UiManager::hideFallbackLogin() {
    // The banned view goes too.
    auto* splash = splashHooks();
    if (!splash) return;
    traceView("fallback", "hide", true);
    splash->hideFallbackLogin();
}

void UiManager::showBannedLogin() {
    auto* splash = splashHooks();
    traceView("banned", "show", splash != nullptr);
    if (!splash) return;
    hideMainBar();
    splash->showBannedLogin();
}
