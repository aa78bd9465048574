#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The win-and-gain event. Until it is built each call is recorded and logged.
class WinAndGainManager : public RecordedCalls {
public:
    WinAndGainManager() : RecordedCalls("winAndGainManager") {}
    void setData(const nlohmann::json& data);
    void onSockUpdate(const nlohmann::json& payload);
};

extern engine::Global<WinAndGainManager> winAndGainManager;
