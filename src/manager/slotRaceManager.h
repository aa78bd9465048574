#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The slot race. Until it is built each call is recorded and logged.
class SlotRaceManager : public RecordedCalls {
public:
    SlotRaceManager() : RecordedCalls("slotRaceManager") {}
    void stopRace();
    void setFlags(const nlohmann::json& flags, const nlohmann::json& steps);
    // Opened by a teaser action; recorded until the feature is built.
    void showStatus() { record("showStatus"); }
};

extern engine::Global<SlotRaceManager> slotRaceManager;
