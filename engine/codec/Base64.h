#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
std::string base64Encode(std::string_view bytes);
// Nothing for malformed input: a character outside the alphabet, a length
// that is not a multiple of four, or padding anywhere but at the end.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine::codec
