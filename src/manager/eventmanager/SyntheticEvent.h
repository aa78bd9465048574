#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The records that client features add to the live-event list: one event
// with exactly one teaser.
namespace syntheticevent {

inline constexpr double kOrder = 999;

// Server time plus 999999999: the event lasts as long as its producer keeps
// building it.
std::int64_t openEnd();

nlohmann::json make(std::string_view slug, double order, std::int64_t end, std::string_view kind,
                    const nlohmann::json& teaser);

}  // namespace syntheticevent
