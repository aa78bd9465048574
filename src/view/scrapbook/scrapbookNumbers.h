#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// Counts and ticket numbers of the collection as the scrapbook screens show
// them: at most 15 digits, never negative; a ticket that is no number shows
// as it is when it fits, anything else as nothing.
namespace scrapbooknumbers {
std::string text(const nlohmann::json& value);
std::string text(double value);
}  // namespace scrapbooknumbers
