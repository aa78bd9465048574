#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The elevator floor challenge (made while its event runs). Until it is built each call is recorded and logged.
class ElevatorManager : public RecordedCalls {
public:
    ElevatorManager() : RecordedCalls("elevatorManager") {}
    void updateData(const nlohmann::json& payload);
};

extern engine::Global<ElevatorManager> elevatorManager;
