#include "src/view/loyalty/components/benefitValue.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace loyaltyview {

// A benefit is a share of extra chips or points: none below zero or beyond a
// tenfold bonus, so no cell reads "-1e+302%" (logged once).
std::optional<double> benefitFraction(const nlohmann::json& value) {
    const auto number = jsonvalues::toNumber(value);
    if (!number) return std::nullopt;
    return engine::json::numberInRange(*number, {0, 10}, "loyalty:benefit value");
}

bool benefitOn(const nlohmann::json& value) { return value.is_boolean() && value.get<bool>(); }

}  // namespace loyaltyview
