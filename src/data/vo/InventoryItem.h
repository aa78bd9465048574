#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// One entry of the inventory, keyed by item name ("insurance",
// "scratch-card", "treasure-cards-package", a currency ...): either a count
// (a plain number) or a record with the server's fields (itemName, category,
// end, charge, items, multiplier, winItem).
namespace InventoryItem {

// A count above 0, or any record.
bool isHeld(const nlohmann::json& entry);
bool isRecord(const nlohmann::json& entry);
// The record's `end` in server seconds (a number or numeric text).
std::optional<double> end(const nlohmann::json& entry);
std::string category(const nlohmann::json& entry);

}  // namespace InventoryItem
