#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The bonus bazar, made when its event first starts it. Until it is built
// each call is recorded and logged.
class BonusBazarManager : public RecordedCalls {
public:
    BonusBazarManager() : RecordedCalls("bonusBazarManager") {}
    void init(const nlohmann::json& event);
    void reset();
    // Opened by a teaser action; recorded until the feature is built.
    void showBazarOverlay() { record("showBazarOverlay"); }
};

extern engine::Global<BonusBazarManager> bonusBazarManager;
