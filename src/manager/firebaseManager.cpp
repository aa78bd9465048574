#include "src/manager/firebaseManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<FirebaseManager> firebaseManager;

void FirebaseManager::trackEvent(const std::string& name, const nlohmann::json& params, const std::string& category) {
    std::string line = name + " " + params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " " + category;
    engine::log::debug("firebaseManager.trackEvent " + line);
    events.push_back(std::move(line));
}
