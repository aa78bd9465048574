#include "src/view/events-v2/bank-vault/bankVaultManager.h"

#include <nlohmann/json.hpp>

engine::Global<BankVaultManager> bankVaultManager;

BankVaultManager::BankVaultManager() : RecordedCalls("bankVaultManager"), raffleEvents(nlohmann::json::array()) {}

void BankVaultManager::init(const nlohmann::json& outputData) { record("init", {outputData}); }

nlohmann::json BankVaultManager::getEventConfig() const { return *raffleEvents; }

void BankVaultManager::showVaultOverlay(const std::string& view) {
    if (view.empty()) return record("showVaultOverlay");
    recordWith("showVaultOverlay", view);
}
