#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The world-cup buddy, made when its event first starts it. Until it is
// built each call is recorded and logged.
class ZiveridManager : public RecordedCalls {
public:
    ZiveridManager() : RecordedCalls("ziveridManager") {}
    void init(const nlohmann::json& socketUrl);
    void reset();
};

extern engine::Global<ZiveridManager> ziveridManager;
