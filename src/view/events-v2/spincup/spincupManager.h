#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The spin cup, made when its event first starts it. Until it is built each
// call is recorded and logged.
class SpinCupManager : public RecordedCalls {
public:
    SpinCupManager() : RecordedCalls("spinCupManager") {}
    void init(const nlohmann::json& event);
    void openShop();
    void stopRound();
};

extern engine::Global<SpinCupManager> spinCupManager;
