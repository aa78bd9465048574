/*
 * Keeps error events as text in a list and writes them to the debug log.
 */
#include "src/manager/googleAnalyticsManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

engine::Global<GoogleAnalyticsManager> googleAnalyticsManager;

void GoogleAnalyticsManager::trackError(const std::string& action, const std::string& label, double value) {
    errors.push_back(fmt::format("{}/{}/{}", action, label, value));
    engine::log::debug(fmt::format("googleAnalyticsManager.trackError {}/{}/{}", action, label, value));
}

// The data is dropped, and the entry keeps the three-part form with an empty label and value 0:
// "load" becomes "load//0".
void GoogleAnalyticsManager::trackErrorWithData(const std::string& action, const nlohmann::json&) {
    errors.push_back(fmt::format("{}//0", action));
    engine::log::debug("googleAnalyticsManager.trackErrorWithData " + action);
}
