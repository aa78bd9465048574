#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The briefcase deal game (made while its event runs). Until it is built each call is recorded and logged.
class DealNoDealManager : public RecordedCalls {
public:
    DealNoDealManager() : RecordedCalls("dealnodealmanager") {}
    void init();
    void reset();
    void updateData(const nlohmann::json& payload);
    // Opened by a teaser action; recorded until the feature is built.
    void openDealOverlay() { record("openDealOverlay"); }
};

extern engine::Global<DealNoDealManager> dealnodealmanager;
