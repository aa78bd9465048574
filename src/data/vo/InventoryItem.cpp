/*
 * Answers questions about a single inventory entry without changing it, checking the JSON type
 * before each read so that an entry of an unexpected shape gives no value or an empty text instead
 * of an exception.
 */
#include "src/data/vo/InventoryItem.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace InventoryItem {

bool isRecord(const nlohmann::json& entry) { return entry.is_object(); }

bool isHeld(const nlohmann::json& entry) {
    if (entry.is_null()) return false;
    if (entry.is_number()) return entry.get<double>() > 0;
    return true;
}

std::optional<double> end(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("end")) return std::nullopt;
    const auto& value = entry["end"];
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "1700000000" converts, while "12s" stops at the "s" and
    // gives no value.
    if (error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string category(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("category") || !entry["category"].is_string()) return {};
    return entry["category"].get<std::string>();
}

}  // namespace InventoryItem
