#include "src/view/loyalty/components/benefitValue.h"

#include <nlohmann/json.hpp>

#include "src/manager/datamanager/JsonValues.h"

namespace loyaltyview {

std::optional<double> benefitFraction(const nlohmann::json& value) { return jsonvalues::toNumber(value); }

bool benefitOn(const nlohmann::json& value) { return value.is_boolean() && value.get<bool>(); }

}  // namespace loyaltyview
