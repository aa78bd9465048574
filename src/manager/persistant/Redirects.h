#pragma once

#include <optional>
#include <string>
#include <string_view>

// The redirect rule of the file cache's requests: a bounded number of hops,
// relative targets resolved against the current address with its scheme,
// and never from https down to http.
namespace redirects {

constexpr int kMaxHops = 5;

// Statuses a download follows; the validating request follows only 302.
bool isRedirectStatus(int status);

// The address `location` leads to from `current`; nothing when the target is
// refused (empty, not http(s), or a step down from https to http).
std::optional<std::string> target(std::string_view current, std::string_view location);

}  // namespace redirects
