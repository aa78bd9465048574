#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The sixteen settings of one competition scenario: the scenario's own
// values over the defaults. A name the table lacks gets every default.
namespace competition {

inline constexpr const char* kScenarios[] = {"DERBY", "PAC-MAN", "SLOT-RACE", "SPIN-CUP"};

bool isKnownScenario(const std::string& scenario);
// Every key, as a JSON record.
nlohmann::json scenarioConfig(const std::string& scenario);
// The overlay names a scenario opens (the teaser action may ask only these).
bool isScenarioOverlay(const std::string& scenario, const std::string& name);

}  // namespace competition
