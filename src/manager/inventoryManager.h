#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The player's inventory. Until it is built this keeps the item
// configuration and the last inventory handed over, and starts nothing.
class InventoryManager {
public:
    // Takes over {available, active} when `inventory` is a table.
    void refreshInventoryData(const nlohmann::json& inventory);
    // Replaces the item configuration when one is given.
    void saveInvConfig(const nlohmann::json& config);
    // The configuration of the item, "-" in the name read as "_"; null when none.
    const nlohmann::json& getInvConfig(std::string_view name) const;

    int refreshes = 0;

private:
    JsonBox inventory_;
    JsonBox config_;
};

extern engine::Global<InventoryManager> inventoryManager;
