#pragma once

#include <string>
#include <string_view>

// Small helpers the profile's views share.
namespace profiletext {

// The colour text of a design value, fallback when the theme holds none.
std::string design(std::string_view id, const std::string& fallback);
// share (0..1, clamped) as a whole per cent: "42%".
std::string percent(double share);
// seconds since the epoch as a local date "%d.%m.%Y".
std::string localDate(double seconds);

}  // namespace profiletext
