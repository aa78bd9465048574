#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The temperature lottery. Until it is built each call is recorded and logged.
class ThermometerEventManager : public RecordedCalls {
public:
    ThermometerEventManager() : RecordedCalls("thermometerEventManager") {}
    void loadEventData(const nlohmann::json& showNotification);
};

extern engine::Global<ThermometerEventManager> thermometerEventManager;
