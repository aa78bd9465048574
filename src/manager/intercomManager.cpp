/*
 * Gathers the player's fields from dataManager, the short locale and the bundle id into one record
 * and passes it to the native plugin for the support chat.
 */
#include "src/manager/intercomManager.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"

engine::Global<IntercomManager> intercomManager;

namespace {

// User fields may be text or other JSON: the number 42 becomes "42", null becomes empty text, and
// text comes back without the quotes that dump would add.
std::string asText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

}  // namespace

void IntercomManager::registerUser() {
    try {
        auto& plugin = engine::platform::nativePlugin();
        engine::platform::IntercomUser user;
        user.id = asText(dataManager->userField("userId"));
        user.name = asText(dataManager->userField("name"));
        user.email = dataManager->getUserEmail();
        // A sum that cannot be read as a number is sent as 0.
        user.paymentsSum = jsonvalues::toNumber(dataManager->userField("paymentsSum")).value_or(0);
        user.created = asText(dataManager->userField("created"));
        user.language = localizationManager->getLocaleShort();
        user.bundleId = plugin.present() ? plugin.getBundleId() : appConfig->defaultBundleId;
        plugin.registerIntercom(user);
    } catch (const std::exception& e) {
        engine::log::error(std::string("the support-chat registration failed: ") + e.what());
    } catch (...) {
        engine::log::error("the support-chat registration failed");
    }
}
