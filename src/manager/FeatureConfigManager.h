#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Per-feature settings from the configuration's `featuresConfig`, read
// afresh on every call.
namespace FeatureConfigManager {

inline constexpr const char* PERSONAL_JACKPOTS = "pjp";

// True when the slug's entry holds any value under key (false counts).
bool hasValue(std::string_view slug, std::string_view key);
// The value under slug and key; null when any step is missing.
const nlohmann::json& getValue(std::string_view slug, std::string_view key);
// True only when that value is the boolean true.
bool isValue(std::string_view slug, std::string_view key);

}  // namespace FeatureConfigManager
