#include "src/manager/googleAnalyticsManager.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/platform/native/NativePlugin.h"

engine::Global<GoogleAnalyticsManager> googleAnalyticsManager;

namespace {

bool mayCall(const char* call) {
    if (!appConfig->isStoreBuild()) return false;
    auto& plugin = engine::platform::nativePlugin();
    return plugin.present() && plugin.offers(call);
}

}  // namespace

void GoogleAnalyticsManager::trackEvent(const std::string& category, const std::string& action,
                                        const std::string& label, double value) {
    if (!mayCall("trackGoogleAnalyticsEvent")) return;
    engine::platform::nativePlugin().trackGoogleAnalyticsEvent(category, action, label, value);
}

void GoogleAnalyticsManager::trackScreen(const std::string& screenName) {
    if (!mayCall("trackGoogleAnalyticsScreen")) return;
    engine::platform::nativePlugin().trackGoogleAnalyticsScreen(screenName);
}

void GoogleAnalyticsManager::trackError(const std::string& action, const std::string& label, double errorCode) {
    trackEvent("Error", action, label, errorCode);
}

void GoogleAnalyticsManager::trackErrorWithData(const std::string& action, const nlohmann::json&) {
    try {
        trackEvent("Error", action, "", 0);
    } catch (const std::exception& e) {
        engine::log::error(fmt::format("the error event \"{}\" could not be sent: {}", action, e.what()));
    } catch (...) {
        engine::log::error(fmt::format("the error event \"{}\" could not be sent", action));
    }
}
