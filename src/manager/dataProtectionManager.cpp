#include "src/manager/dataProtectionManager.h"

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"

engine::Global<DataProtectionManager> dataProtecionManager;

void DataProtectionManager::showGDPRNotice(std::function<void()> callback) {
    ++notices;
    engine::log::debug("dataProtecionManager.showGDPRNotice");
    if (approvedBefore) {
        if (callback) callback();
        return;
    }
    if (uiManager->showOverlayOrQueue(kConsentOverlay, {}, callback) == OverlayResult::Refused && callback) callback();
}
