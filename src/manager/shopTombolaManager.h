#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The shop tombola (made while its event runs). Until it is built each call is recorded and logged.
class ShopTombolaManager : public RecordedCalls {
public:
    ShopTombolaManager() : RecordedCalls("shopTombolaManager") {}
    void updateLots(const nlohmann::json& lots);
    void refreshData();
};

extern engine::Global<ShopTombolaManager> shopTombolaManager;
