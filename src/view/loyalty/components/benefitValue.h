#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace loyaltyview {

// A NUMBER benefit's fraction (a number or numeric text); nothing for an
// absent or empty value.
std::optional<double> benefitFraction(const nlohmann::json& value);
// A BOOLEAN benefit counts only when it is true.
bool benefitOn(const nlohmann::json& value);

}  // namespace loyaltyview
