#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::json {

// The values a field of server data may take. A whole number outside it is
// refused (logged once per field, the caller's fallback given instead: the
// previous value or the default); with `clamp` it is held to the nearest
// end instead, for fields such as a progress where the end means "done".
struct Range {
    std::int64_t min;
    std::int64_t max;
    bool clamp = false;
};

// The ranges of the kinds of field read from the server. Nothing drawn, looped
// over or scheduled needs more, so a larger value is a broken or hostile reply.
namespace range {
// Any 64-bit value: only the conversion itself is held to the type.
inline constexpr Range kAny{INT64_MIN, INT64_MAX};
// A chip amount or price: at most 15 digits, never below zero.
inline constexpr Range kAmount{0, 999'999'999'999'999};
// An amount that may be a loss as well as a gain (a balance change).
inline constexpr Range kSignedAmount{-999'999'999'999'999, 999'999'999'999'999};
// Rows of a list, entries of a ranking, tickets: what one screen can hold.
inline constexpr Range kCount{0, 10'000};
// Items animated at once (coins flying, tiles counting up).
inline constexpr Range kFlying{0, 1'000};
// An index or id into a list of the same size.
inline constexpr Range kIndex{0, 10'000};
// A level, stage or step number.
inline constexpr Range kLevel{0, 1'000'000};
// A duration or countdown of at most ten years, in seconds or milliseconds.
inline constexpr Range kSeconds{0, 10LL * 366 * 24 * 3600};
inline constexpr Range kMilliseconds{0, 10LL * 366 * 24 * 3600 * 1000};
// The wait before a timer fires: a later one is held at ten years, so that it
// stays unfired in any run instead of firing at once.
inline constexpr Range kDelayMs{0, kMilliseconds.max, true};
// A point in time in milliseconds since 1970, up to the year 2100.
inline constexpr Range kTimeMs{0, 4'102'444'800'000};
inline constexpr Range kTimeSeconds{0, 4'102'444'800};
// A percentage.
inline constexpr Range kProgress{0, 100, true};
// An int's worth, for values with no smaller natural bound (a colour, a code).
inline constexpr Range kInt{INT32_MIN, INT32_MAX};
}  // namespace range

// The longest text expected where a name, code or drawn value is read.
inline constexpr std::size_t kTextLimit = 1000;

// Parses text without throwing; nothing on malformed input or on nesting
// deeper than 256 levels (logged).
std::optional<nlohmann::json> parse(std::string_view text);

// Type-checked reads of one field of an object, for records built from
// server data. A missing field gives the default quietly; a field of another
// type gives the default and is logged once under `context` (e.g. "UserVO").
// `j` itself may be of any type: a non-object reads as all fields missing.
// A text longer than `maxChars` characters (UTF-8) is refused like a mistyped one.
std::string getString(const nlohmann::json& j, std::string_view key, std::string_view fallback = {},
                      std::string_view context = {}, std::size_t maxChars = SIZE_MAX);
// A whole number within `range` (fractions toward zero); outside it, see Range.
std::int64_t getInt(const nlohmann::json& j, std::string_view key, std::int64_t fallback = 0,
                    std::string_view context = {}, Range range = range::kAny);
double getNumber(const nlohmann::json& j, std::string_view key, double fallback = 0,
                 std::string_view context = {});
bool getBool(const nlohmann::json& j, std::string_view key, bool fallback = false, std::string_view context = {});
// The field itself when it is an object or array, else a null value.
const nlohmann::json& getObject(const nlohmann::json& j, std::string_view key, std::string_view context = {});
const nlohmann::json& getArray(const nlohmann::json& j, std::string_view key, std::string_view context = {});
// The field if present (any type), else a null value.
const nlohmann::json& field(const nlohmann::json& j, std::string_view key);
bool has(const nlohmann::json& j, std::string_view key);

// A number from server data as a whole number: toward zero, clamped to the
// 64-bit range; NaN and the infinities give `fallback`. Every integer read of
// server data goes through here, since casting a float beyond the range is
// undefined and in practice gives INT64_MIN.
std::int64_t wholeNumber(double value, std::int64_t fallback = 0);
// The same held to `range` (see Range); `what` names the field in the log line
// of a refused value ("record:field"), none when empty.
std::int64_t wholeNumber(double value, std::int64_t fallback, Range range, std::string_view what = {});
// A whole number already read, held to `range` the same way.
std::int64_t inRange(std::int64_t value, std::int64_t fallback, Range range, std::string_view what = {});
// A number with its decimals (a fee, a factor) held to `range` the same way;
// nothing for a value outside it (logged once under `what`), NaN or an
// infinity, unless the range clamps.
std::optional<double> numberInRange(double value, Range range, std::string_view what = {});
// getString for a text a screen shows as it stands (a title, a name): one
// that breaks the rule of shown texts gives `fallback` (logged once).
std::string getShownString(const nlohmann::json& j, std::string_view key, std::string_view fallback = {},
                           std::string_view context = {}, std::size_t maxChars = kTextLimit);
// getShownString for a price or an amount the server formatted ("4,99 €"):
// one that reads as below zero (a minus sign before a digit), that has no
// digit at all, or that breaks the rule of shown texts gives `fallback`
// (logged once).
std::string getShownPrice(const nlohmann::json& j, std::string_view key, std::string_view fallback = {},
                          std::string_view context = {}, std::size_t maxChars = 40);
// A server value a screen shows as it stands (an id, a code, a text the
// server wrote): a text, or a whole number in its digits. Empty, with a log
// line once under `what`, for one that breaks the rule of shown texts (engine/json/ShownText.h), is longer than
// `maxChars` characters or is a fraction; empty quietly for other types.
std::string shownText(const nlohmann::json& value, std::string_view what, std::size_t maxChars = kTextLimit);
// The characters (UTF-8 code points) of a text.
std::size_t charCount(std::string_view text);

}  // namespace engine::json
