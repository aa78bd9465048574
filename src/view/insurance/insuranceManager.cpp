#include "src/view/insurance/insuranceManager.h"

#include "engine/core/Log.h"

engine::Global<InsuranceManager> insuranceManager;

void InsuranceManager::showOverlay() { ++overlayRequests; }

void InsuranceManager::showOverlay(const nlohmann::json&) {
    ++overlayRequests;
    engine::log::debug("insuranceManager.showOverlay: insurances are not built yet");
}
