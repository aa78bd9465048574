#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"

#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"

engine::Global<ZiveridManager> ziveridManager;

void ZiveridManager::init(const nlohmann::json& socketUrl) { record("init", {socketUrl}); }

void ZiveridManager::reset() { record("reset"); }

bool ZiveridManager::isIntroDisabled(const std::string& event) const {
    return dataManager->getLocalConfigValue("do_not_show_infoteaser_" + event) == true;
}

void ZiveridManager::stateChanged() {
    ++updated;
    listeners_.notify();
}
