#include "src/manager/piggyBankManager.h"

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<PiggyBankManager> piggyBankManager;

bool PiggyBankManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("piggybankNew"); }

void PiggyBankManager::init(std::function<void()> callback) {
    ++inits;
    engine::log::debug("piggyBankManager.init");
    if (callback) callback();
}
