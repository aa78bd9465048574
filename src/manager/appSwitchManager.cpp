#include "src/manager/appSwitchManager.h"

#include "engine/core/Log.h"

engine::Global<AppSwitchManager> appSwitchManager;

void AppSwitchManager::showLayer(const nlohmann::json&, const nlohmann::json&) {
    ++layersAsked;
    engine::log::debug("appSwitchManager.showLayer");
}
