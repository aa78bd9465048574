#include "src/manager/piggyBankManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<PiggyBankManager> piggyBankManager;

bool PiggyBankManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("piggybankNew"); }

void PiggyBankManager::init(std::function<void()> callback) {
    ++inits;
    engine::log::debug("piggyBankManager.init");
    if (callback) callback();
}

void PiggyBankManager::setState(const nlohmann::json& status) { record("setState", {status}); }

void PiggyBankManager::setCharge(const nlohmann::json& charge) { record("setCharge", {charge}); }

void PiggyBankManager::setValue(const nlohmann::json& value) { record("setValue", {value}); }
