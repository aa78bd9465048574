#pragma once

#include "engine/core/Global.h"

// The pre-install build's conversion report. Until it is built: never active.
class PreInstallVersionManager {
public:
    bool isActive() const { return false; }
    void sendInstallConversionData() {}
};

extern engine::Global<PreInstallVersionManager> preInstallVersionManager;
