#pragma once

#include <string>

#include "engine/core/Global.h"

// The pre-install build's conversion report: that build reports its
// installation to the game server once, with fixed attribution values, and
// can open the partner's update link. Every other build is not active.
class PreInstallVersionManager {
public:
    static constexpr const char* kSentSetting = "telvoroConversionSend";

    bool isActive() const { return active; }
    // Sends the conversion record unless it was accepted before; the record
    // counts as sent only once the server has accepted it.
    void sendInstallConversionData();
    // Hands the partner's update link to the system (https only).
    void openSpecialUpdateLink();

    // How the pre-install build declares itself, and its update link.
    bool active = false;
    std::string specialUpdateLink;  // empty: none

private:
    bool sending_ = false;
};

extern engine::Global<PreInstallVersionManager> preInstallVersionManager;
