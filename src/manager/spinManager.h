#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The spins-1500 fill bar. Until it is built each call is recorded and logged.
class SpinManager : public RecordedCalls {
public:
    SpinManager() : RecordedCalls("spinManager") {}
    void setSpin1500AmountIfEmpty(const nlohmann::json& count);
    void setSpin1500TimeLeft(const nlohmann::json& seconds);
    void setMaxSpinAmount(const nlohmann::json& max);
    void setTimeUpdateNeeded();
    void updateSpins1500(const nlohmann::json& timeleft, const nlohmann::json& amount, const nlohmann::json& max);
};

extern engine::Global<SpinManager> spinManager;
