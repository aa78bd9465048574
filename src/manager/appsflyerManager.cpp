#include "src/manager/appsflyerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<AppsflyerManager> appsflyerManager;

void AppsflyerManager::checkUserData(const nlohmann::json&) {
    ++userDataChecks;
    engine::log::debug("appsflyerManager.checkUserData");
}
