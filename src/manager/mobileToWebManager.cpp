/*
 * Shows the teaser and the code screen for continuing on the web, and keeps the end time of a
 * local event. Opening the teaser starts that event, and the teaser's button leads on to the code
 * screen after a short delay. isActive is asked afresh by both overlays and by the event data, so
 * switching the feature off hides a running event without touching its stored end.
 */
#include "src/manager/mobileToWebManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"

engine::Global<MobileToWebManager> mobileToWebManager;

namespace {
constexpr double kCloseX = 205, kCloseY = -115;
constexpr double kButtonX = -95, kButtonY = 70;
}  // namespace

MobileToWebManager::MobileToWebManager() = default;
MobileToWebManager::~MobileToWebManager() = default;

bool MobileToWebManager::isActive() const {
    return dataManager->isFeatureEnabled("mobile2web") && dataManager->isMobile2WebActive();
}

void MobileToWebManager::openMobile2WebTeaserOverlay() {
    engine::log::debug("mobileToWebManager.openMobile2WebTeaserOverlay");
    if (!isActive()) return;
    OverlayParams params(nlohmann::json{{"layerName", "mobile-2-web-1"},
                                        {"buttonText", kit::S_("mobileToWeb.button")},
                                        {"buttonX", kButtonX},
                                        {"buttonY", kButtonY},
                                        {"closeX", kCloseX},
                                        {"closeY", kCloseY}});
    // Passed apart from the JSON values, because JSON cannot hold a function.
    params.with("buttonCallBack", std::function<void()>([] {
        // The code screen checks isActive again when the delay is over, as it may have changed
        // since the teaser opened.
        loginSession->later(kCodeScreenDelayMs, [] { mobileToWebManager->openMobile2WebOverlay(); });
    }));
    uiManager->showOverlay(kTeaserOverlay, std::move(params));
    // Runs with the opening, whether or not the button is pressed; opening the teaser again
    // restarts the time.
    addMobile2WebFakeEvent();
}

void MobileToWebManager::openMobile2WebOverlay() {
    if (!isActive()) return;
    uiManager->showOverlay(kCodeOverlay,
                           nlohmann::json{{"layerName", "mobile-2-web-2"}, {"closeX", kCloseX}, {"closeY", kCloseY}});
}

void MobileToWebManager::addMobile2WebFakeEvent() { fakeEventEnd_ = dataManager->getServerTime() + kEventSeconds; }

nlohmann::json MobileToWebManager::getMobile2WebFakeEventData() const {
    // Opened at server time 10000, the event ends at 11800: it is still returned at 11800 and null
    // from 11801.
    if (!isActive() || fakeEventEnd_ < dataManager->getServerTime()) return nullptr;
    // nlohmann reads lists of string-led pairs as objects; the empty config is spelled out as
    // json::object() because bare braces would give null.
    return {{"customEvent", "mobile2web"},
            {"slug", "mobile2web"},
            {"order", 9999},
            {"end", fakeEventEnd_},
            {"mobileTeasers",
             {{"topteaser",
               {{"slug", "mobile2web"}, {"action", "mobile2web"}, {"param", ""}, {"config", nlohmann::json::object()}}}}}};
}

void MobileToWebManager::getCode(std::function<void()>) const {}
