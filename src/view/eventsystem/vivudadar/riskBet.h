#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

// The risk game's arithmetic, apart from its screen.
namespace balldrop {

// The maximum winnings shown for wallet x step: rounded to a unit of 2.5 %
// of the next power of ten (1234 -> 1250, 99999 -> 100000, 50 -> 51), the
// unit at least 1.
std::int64_t maxWinnings(double walletTimesStep);
// Whether a bet reply's steps give the 11 prizes: at least 11 records with numeric chips.
bool usableBetSteps(const nlohmann::json& steps);

}  // namespace balldrop
