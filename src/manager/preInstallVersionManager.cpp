#include "src/manager/preInstallVersionManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "utils/kit/AddressRule.h"

engine::Global<PreInstallVersionManager> preInstallVersionManager;

namespace {

constexpr const char* kPartnerValue = "r_eduvorud";
constexpr const char* kAdSet = "[tq]";

std::string platformName() {
    const auto& device = engine::runtime().device();
    if (device.platform != "android") return "ios";
    return device.targetStore == "amazon" ? "amazon" : "android";
}

}  // namespace

void PreInstallVersionManager::sendInstallConversionData() {
    const auto sent = dataManager->getLocalConfigValue(kSentSetting);
    if ((sent.is_boolean() && sent.get<bool>()) || sending_) return;
    // Marked as sent only when the server accepted it, so a failed report
    // is made again at the next login instead of being lost.
    sending_ = true;
    const nlohmann::json none;
    connectionManager->sendInstallConversionData(
        kPartnerValue, kPartnerValue, none, kAdSet, none, none, engine::runtime().device().region, platformName(),
        [](const nlohmann::json&) {
            preInstallVersionManager->sending_ = false;
            dataManager->setLocalConfigValue(kSentSetting, true);
        },
        [](const nlohmann::json&) {
            preInstallVersionManager->sending_ = false;
            engine::log::warn("pre-install conversion: the server did not accept the report; it is sent again later");
        });
}

void PreInstallVersionManager::openSpecialUpdateLink() {
    if (!kit::address::isUsable(specialUpdateLink, kit::address::Use::Link, "pre-install update link")) return;
    engine::platform::urls().openURL(specialUpdateLink);
}
