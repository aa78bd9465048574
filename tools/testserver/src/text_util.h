// Small text helpers shared by the HTTP, content and scenario code.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace testserver {

// Percent-decoding ("+" stays "+": paths and this server's queries never use it for spaces).
std::string urlDecode(std::string_view text);

// Splits a request target into its decoded path and its raw query (without "?").
struct SplitTarget {
  std::string path;
  std::string query;
};
SplitTarget splitTarget(std::string_view target);

// Query parameters, decoded; a repeated name keeps its first value.
std::map<std::string, std::string> parseQuery(std::string_view query);

// A path as a lookup key: no leading or trailing slashes, runs of slashes folded.
// Empty optional when a segment is "." or "..", which could leave the served folders.
std::optional<std::string> normalizePath(std::string_view path);

// Replaces every "${name}" that `resolve` knows; unknown names stay as they are.
using PlaceholderFn = std::function<std::optional<std::string>(std::string_view name)>;
std::string fillPlaceholders(std::string_view text, const PlaceholderFn& resolve);
// The same with a table of names.
std::string fillPlaceholders(std::string_view text, const std::map<std::string, std::string>& values);

// "now", "now+SECONDS" and "now-SECONDS" in whole seconds, "now_ms",
// "now_ms+MS" and "now_ms-MS" in milliseconds (offsets whole numbers), from
// `nowMs` (milliseconds since 1970), as a number; nothing for any other name.
std::optional<std::string> timePlaceholder(std::string_view name, std::int64_t nowMs);

bool iequals(std::string_view a, std::string_view b);

// RFC 7231 date, e.g. "Sun, 06 Nov 1994 08:49:37 GMT".
std::string httpDate(std::chrono::system_clock::time_point when);

// Strong entity tag of a body: quoted hex of a 64-bit FNV-1a hash and the size.
std::string entityTag(std::string_view body);

// Bytes from a hex text such as "00ff10"; empty optional on odd length or non-hex digits.
std::optional<std::string> fromHex(std::string_view hex);

}  // namespace testserver
