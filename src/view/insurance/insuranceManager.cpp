#include "src/view/insurance/insuranceManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<InsuranceManager> insuranceManager;

void InsuranceManager::showOverlay() { ++overlayRequests; }

void InsuranceManager::showOverlay(const nlohmann::json&) {
    ++overlayRequests;
    engine::log::debug("insuranceManager.showOverlay: insurances are not built yet");
}

void InsuranceManager::onInsurancePaid(const nlohmann::json& chips) {
    paidOut.push_back(chips.dump());
    engine::log::debug("insuranceManager.onInsurancePaid");
}
