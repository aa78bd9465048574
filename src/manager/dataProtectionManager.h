#pragma once

#include <functional>

#include "engine/core/Global.h"

// The data-protection notice. Until it is built: the notice counts as
// approved before, unless a test says otherwise; then the consent screen is
// opened through the screen manager (a test registers one there; with none
// registered the callback runs at once).
class DataProtectionManager {
public:
    static constexpr const char* kConsentOverlay = "src.view.dataprotection.overlay";

    void showGDPRNotice(std::function<void()> callback);

    // The stand-in's state (tests set and read these).
    bool approvedBefore = true;
    int notices = 0;
};

// Spelt as the rest of the app knows it.
extern engine::Global<DataProtectionManager> dataProtecionManager;
