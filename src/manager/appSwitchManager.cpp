/*
 * Decides whether the player is sent to another app and builds what that app is started with.
 * checkStatus reads the block mode from the saved server configuration and puts up a blocker; a
 * tap on it runs openNewApp, which asks connectionManager for a transfer code, turns the reply
 * into a deep link and hands both to the native plug-in. The start of the older app is separate
 * and guarded by a flag in the local configuration.
 */
#include "src/manager/appSwitchManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpTypes.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/url/Url.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/switch/switchLayer.h"
#include "src/view/switch/updateBlocker.h"
#include "utils/kit/AddressRule.h"

engine::Global<AppSwitchManager> appSwitchManager;

namespace {

using nlohmann::json;

constexpr const char* kOldAppSetting = "appswitcholdapp";

// Reads a missing or non-text setting as empty text, which buildLink and openNewApp treat as "not
// configured".
std::string configText(const char* path) {
    const json& value = dataManager->getConfigValueSave(path);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A value from the server as one query value: everything but the
// unreserved characters percent-encoded, so it cannot add keys of its own.
std::string queryValue(const json& value) {
    // An integer 42 becomes "42"; a fraction, a boolean or null becomes empty text, which the
    // callers take as "no value".
    std::string text = value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : "";
    return engine::net::percentEncode(text);
}

}  // namespace

AppSwitchManager::AppSwitchManager() = default;
AppSwitchManager::~AppSwitchManager() = default;

bool AppSwitchManager::isBlockMode() const {
    const json& active = dataManager->getConfigValueSave("app_switch::active");
    // Only a JSON boolean true switches block mode on; the text "true" or the number 1 leaves it
    // off.
    return active.is_boolean() && active.get<bool>();
}

bool AppSwitchManager::checkStatus() {
    if (!isBlockMode()) return true;
    showBlocker();
    return false;
}

void AppSwitchManager::checkForOldApps() {
    if (!dataManager->isFeatureEnabled(kOldAppSetting)) return;
    const json stored = dataManager->getLocalConfigValue(kOldAppSetting);
    if (stored.is_boolean() && stored.get<bool>()) return;
    auto& plugin = engine::platform::nativePlugin();
    // Returning here leaves the flag unset, so a run without the plug-in does not use up the one
    // start.
    if (!plugin.present()) return;
    // Stored first: the older app is started at most once, whatever the call does.
    dataManager->setLocalConfigValue(kOldAppSetting, true);
    plugin.startOldApp();
}

std::string AppSwitchManager::buildLink(const std::string& appUrl, const json& transferReply) {
    if (engine::platform::urlScheme(appUrl).empty()) return {};
    const std::string token = queryValue(engine::json::field(transferReply, "token"));
    if (token.empty()) return {};
    std::string link = appUrl + "?dl=" + token;
    const std::string rewardId = queryValue(engine::json::field(transferReply, "rewardId"));
    if (!rewardId.empty()) link += "&slug=reward&rewardId=" + rewardId;
    return link;
}

void AppSwitchManager::openNewApp() {
    // The three settings are read before the request and copied into the callback, so the start
    // uses the values from the moment of the tap even if the configuration changes while the
    // request runs.
    const std::string itunesUrl = configText("app_switch::itunes_url");
    const std::string appPackage = configText("app_switch::app_package");
    const std::string appUrl = configText("app_switch::app_url");
    connectionManager->getAppTransferCode([itunesUrl, appPackage, appUrl](const json& reply) {
        const std::string link = buildLink(appUrl, reply);
        if (link.empty()) {
            engine::log::warn("app switch: no transfer token or no app address with a scheme; nothing opens");
            return;
        }
        auto& plugin = engine::platform::nativePlugin();
        if (!plugin.present()) return;
        engine::platform::NewAppStart start;
        start.appPackage = appPackage;
        // The token goes in here as the reply has it, while the one inside appURLWithParams is
        // percent-encoded.
        start.directlink = engine::json::getString(reply, "token", {}, "transfer/get");
        start.appURLWithParams = link;
        // The store address goes to the system only under the address rule.
        if (!itunesUrl.empty() && kit::address::isUsable(itunesUrl, kit::address::Use::Link, "app switch store address"))
            start.iTunesURL = itunesUrl;
        start.rewardId = queryValue(engine::json::field(reply, "rewardId"));
        plugin.startNewApp(start);
    });
}

bool AppSwitchManager::isNewAppAvailable() {
    auto& plugin = engine::platform::nativePlugin();
    return plugin.present() && plugin.isNewAppAvailable();
}

void AppSwitchManager::showBlocker() {
    // The list shares ownership of each blocker and nothing here takes one out again, so every
    // call adds an entry.
    blockers_.push_back(UpdateBlocker::show({
        .onTap = [] { appSwitchManager->openNewApp(); },
        .newAppAvailable =
            [] {
                auto& plugin = engine::platform::nativePlugin();
                return plugin.present() && plugin.isNewAppAvailable(configText("app_switch::app_package"),
                                                                     configText("app_switch::app_url"));
            },
    }));
}

void AppSwitchManager::showLayer(const json& chips, const json& joker) {
    ++layersAsked;
    engine::log::debug("appSwitchManager.showLayer");
    switchLayer->showLayer(chips, joker);
}
