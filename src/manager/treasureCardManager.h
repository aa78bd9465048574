#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The treasure cards' manager. Until it is built: packages handed over for
// unboxing are recorded.
class TreasureCardManager {
public:
    void showPackageUnboxing(const nlohmann::json& itemData);

    std::vector<std::string> unboxed;  // as JSON text
};

extern engine::Global<TreasureCardManager> treasureCardManager;
