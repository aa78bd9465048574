/*
 * Keeps each handed-over operation as a line of text and logs its name.
 */
#include "src/manager/connection/ownerAdapters.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<OwnerAdapters> ownerAdapters;

void OwnerAdapters::setItemCooldown(const nlohmann::json& table) { record("inventoryManager.setItemCooldown", table); }

void OwnerAdapters::record(const char* what) { record(what, nullptr); }

void OwnerAdapters::record(const char* what, const nlohmann::json& args) {
    // Null arguments leave the bare name; otherwise the JSON follows after a space.
    calls.push_back(args.is_null() ? std::string(what) : std::string(what) + " " + args.dump());
    engine::log::debug(what);
}
