#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The first-time treasure path. Until it is built each call is recorded and logged.
class FtueManager : public RecordedCalls {
public:
    FtueManager() : RecordedCalls("ftueManager") {}
    void updateTaskProgress(const nlohmann::json& payload);
};

extern engine::Global<FtueManager> ftueManager;
