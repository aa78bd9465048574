/*
 * Keeps the consent as two local flags, approved and pending, and sends it to the server. Approval
 * sets both; the server's reply clears pending, and showGDPRNotice sends again while it is still
 * set.
 */
#include "src/manager/dataProtectionManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/dataprotection/overlay.h"

engine::Global<DataProtectionManager> dataProtecionManager;

namespace {
// A missing or non-boolean value reads as false, so the notice is shown.
bool flag(const char* key) {
    const auto value = dataManager->getLocalConfigValue(key);
    return value.is_boolean() && value.get<bool>();
}
}  // namespace

bool DataProtectionManager::isApproved() const { return flag(kApprovedKey); }
bool DataProtectionManager::isPending() const { return flag(kPendingKey); }

void DataProtectionManager::showGDPRNotice(std::function<void()> callback) {
    ++notices;
    engine::log::debug("dataProtecionManager.showGDPRNotice");
    if (isApproved()) {
        if (isPending()) sendConsent();
        if (callback) callback();
        return;
    }
    showGDPRView(std::move(callback));
}

void DataProtectionManager::approved() {
    // Both flags are stored before the request, so a consent whose reply never arrives is still
    // pending at the next start.
    dataManager->setLocalConfigValue(kApprovedKey, true);
    dataManager->setLocalConfigValue(kPendingKey, true);
    sendConsent();
}

void DataProtectionManager::sendConsent() {
    connectionManager->sendGDPRAccepted([](const nlohmann::json&) {
        // The reply may come after dataManager is gone.
        if (!dataManager.exists()) return;
        dataManager->setLocalConfigValue(kPendingKey, false);
        engine::log::debug("dataProtecionManager: the server took the consent");
    });
}
