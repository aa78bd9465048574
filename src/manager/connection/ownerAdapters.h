#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Operations the heartbeat and the push table hand data to whose owners do
// not offer them yet (the inventory's item cooldowns, the screen manager's
// feature overlays). Each is recorded and logged
// until its owner takes it over.
class OwnerAdapters {
public:
    // inventoryManager: replaces the item cooldown table.
    void setItemCooldown(const nlohmann::json& table);

    // "owner.operation [arguments]" in call order (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* what);
    void record(const char* what, const nlohmann::json& args);
};

extern engine::Global<OwnerAdapters> ownerAdapters;
