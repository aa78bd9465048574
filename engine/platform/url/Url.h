#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// The scheme of a URL in lower case ("https", "mailto", "amzn"); empty when
// the text has none.
std::string urlScheme(std::string_view url);

// "scheme://host[:port]" in lower case for URLs with an authority; "null" for
// anything else (about:blank, data:, a malformed text), as browsers report
// pages without an origin.
std::string urlOrigin(std::string_view url);

// The URL for trace lines and logs: query and fragment values are hidden,
// since they can carry session ids and transfer tokens.
std::string urlForTrace(std::string_view url);

}  // namespace engine::platform
