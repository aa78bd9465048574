/*
 * Finds a setting in two steps, first by feature slug and then by key; hasValue and isValue both
 * build on getValue.
 */
#include "src/manager/FeatureConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"

namespace FeatureConfigManager {

const nlohmann::json& getValue(std::string_view slug, std::string_view key) {
    const auto& features = dataManager->getConfigValue("featuresConfig");
    return engine::json::field(engine::json::field(features, slug), key);
}

bool hasValue(std::string_view slug, std::string_view key) { return !getValue(slug, key).is_null(); }

bool isValue(std::string_view slug, std::string_view key) {
    const auto& value = getValue(slug, key);
    // The type test guards get<bool>, which throws on other types; the number 1 gives false.
    return value.is_boolean() && value.get<bool>();
}

}  // namespace FeatureConfigManager
