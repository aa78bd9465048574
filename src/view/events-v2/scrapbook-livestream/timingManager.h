#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The live-stream reminder's timing, started by its event on every rebuild
// of the event list. Until it is built each call is recorded and logged.
class TimingManager : public RecordedCalls {
public:
    TimingManager() : RecordedCalls("timingManager") {}
    void init(const nlohmann::json& outputData);
};

extern engine::Global<TimingManager> timingManager;
