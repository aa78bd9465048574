#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the file cache names what it stores and reads addresses.
namespace cachenames {

// The text after the last "/" of an address ("logo.v2.png?x=1").
std::string lastSegment(std::string_view address);

// From the segment's first "." to its end ("logo.v2.png" gives ".v2.png");
// empty without a ".".
std::string extensionOf(std::string_view segment);

// ".jpg" or ".png" for exactly "image/jpeg" or "image/png", else the
// segment's extension.
std::string extensionFor(const std::optional<std::string>& contentType, std::string_view segment);

// "persist/file" + number + extension.
std::string cacheFileName(std::int64_t number, std::string_view extension);

// Only names the cache itself hands out are accepted from the index:
// "persist/file", digits, then an extension without path separators.
bool isCacheFileName(std::string_view name);

}  // namespace cachenames
