/*
 * Reads single fields out of parsed JSON and gives the caller's default where one is missing, of
 * another type or outside its range. The keyed readers share find(), which yields a pointer into
 * the record or null; then they check the type, and after it the range of a whole number or the
 * length and shownTextFault() of a text. A missing or null field gives the default quietly, while
 * a refused one is logged under a key built from context and field. Object and array readers
 * return references into the record, so it must outlive them.
 */
#include "engine/json/JsonRead.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/ShownText.h"

namespace engine::json {
namespace {

// One constant null for the readers that return a reference when there is nothing to refer to.
// Being static it outlives the callers, and since a null is no object, a chain such as
// getObject(getObject(j, "a"), "b") passes through a missing "a" without a check.
const nlohmann::json& nullValue() {
    static const nlohmann::json value;
    return value;
}

// The type test comes first so that a list, a number or null reads as having no fields. The
// pointer stays good only while `j` is alive and unchanged.
const nlohmann::json* find(const nlohmann::json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

void mistyped(std::string_view context, std::string_view key, const nlohmann::json& value, const char* wanted) {
    std::string where = context.empty() ? std::string("record") : std::string(context);
    log::once(log::Level::Warn, fmt::format("json:{}:{}", where, key),
              fmt::format("{}: field \"{}\" is {} where {} was expected; using the default", where, key,
                          value.type_name(), wanted));
}

// An empty `what` keeps the refusal quiet; the value itself is refused either way.
void refused(std::string_view what, std::int64_t value, Range range) {
    if (what.empty()) return;
    log::once(log::Level::Warn, fmt::format("json:range:{}", what),
              fmt::format("{}: {} is outside {}..{}; keeping the previous value or the default", what, value,
                          range.min, range.max));
}

std::string where(std::string_view context) { return context.empty() ? std::string("record") : std::string(context); }

// Deeper than any record we read. Copying, comparing or printing a value
// recurses once per level, so a text nested deeper (a few hundred kilobytes
// of "[") would overflow the stack long after it parsed.
constexpr int kMaxDepth = 256;

// Builds the value as the library's parser does and refuses it once it is
// nested deeper than kMaxDepth, counting while it parses: a second pass over
// the text to count would cost a heartbeat a tenth of its parse.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
    // The false turns exceptions off in the base builder: malformed text then shows as a false
    // result and is_errored(), which parse() checks.
    explicit DepthLimitedBuilder(nlohmann::json& root) : Base(root, false) {}

    // The depth is counted before the base builder sees the bracket. A false from here stops the
    // parse, so the value under construction stays within kMaxDepth levels and can be destroyed
    // normally.
    bool start_object(std::size_t size) { return deeper() && Base::start_object(size); }
    bool start_array(std::size_t size) { return deeper() && Base::start_array(size); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    bool tooDeep() const { return tooDeep_; }

private:
    int depth_ = 0;
    bool tooDeep_ = false;

    // Objects and arrays count alike and scalars do not: the 256th open bracket passes, the 257th
    // sets tooDeep_ and fails. The end methods take the level back, so siblings do not add up.
    bool deeper() {
        if (++depth_ <= kMaxDepth) return true;
        tooDeep_ = true;
        return false;
    }
};

}  // namespace

std::optional<nlohmann::json> parse(std::string_view text) {
    nlohmann::json value;
    DepthLimitedBuilder builder(value);
    const bool parsed = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    // Asked before `parsed`, because a refusal for depth makes the parse return false as well and
    // would otherwise go unlogged.
    if (builder.tooDeep()) {
        log::warn(fmt::format("JSON text nested deeper than {} levels was refused", kMaxDepth));
        return std::nullopt;
    }
    if (!parsed || builder.is_errored()) return std::nullopt;
    return value;
}

std::string getString(const nlohmann::json& j, std::string_view key, std::string_view fallback,
                      std::string_view context, std::size_t maxChars) {
    const nlohmann::json* v = find(j, key);
    // An explicit null counts as a missing field, not as a mistyped one.
    if (!v || v->is_null()) return std::string(fallback);
    if (v->is_string()) {
        const auto& text = v->get_ref<const std::string&>();
        // The cheap tests come first. A text has at least as many bytes as characters, so only one
        // with more bytes than `maxChars` needs counting: "4,99 €" has 8 bytes but 6 characters
        // and passes a limit of 6.
        if (maxChars == SIZE_MAX || text.size() <= maxChars || charCount(text) <= maxChars) return text;
        log::once(log::Level::Warn, fmt::format("json:length:{}:{}", where(context), key),
                  fmt::format("{}: field \"{}\" is a text of {} bytes where at most {} characters were expected; "
                              "using the default",
                              where(context), key, text.size(), maxChars));
        return std::string(fallback);
    }
    mistyped(context, key, *v, "a string");
    return std::string(fallback);
}

std::int64_t getInt(const nlohmann::json& j, std::string_view key, std::int64_t fallback, std::string_view context,
                    Range range) {
    const nlohmann::json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    std::int64_t value = 0;
    if (v->is_number_integer()) {
        value = v->get<std::int64_t>();
    } else if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        value = u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                    ? std::numeric_limits<std::int64_t>::max()
                    : static_cast<std::int64_t>(u);
    } else if (v->is_number_float() && std::isfinite(v->get<double>())) {
        // The fraction goes before the range is checked, so 100.9 becomes 100 and fits a range
        // ending at 100.
        value = wholeNumber(v->get<double>(), fallback);
    } else {
        mistyped(context, key, *v, "a whole number");
        return fallback;
    }
    return inRange(value, fallback, range, fmt::format("{}:{}", where(context), key));
}

double getNumber(const nlohmann::json& j, std::string_view key, double fallback, std::string_view context) {
    const nlohmann::json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    // Whole numbers are accepted here too and come back as a double; no range applies.
    if (v->is_number()) return v->get<double>();
    mistyped(context, key, *v, "a number");
    return fallback;
}

bool getBool(const nlohmann::json& j, std::string_view key, bool fallback, std::string_view context) {
    const nlohmann::json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    // Only true and false count: a 0 or 1 is logged as mistyped and gives the fallback.
    if (v->is_boolean()) return v->get<bool>();
    mistyped(context, key, *v, "true or false");
    return fallback;
}

const nlohmann::json& getObject(const nlohmann::json& j, std::string_view key, std::string_view context) {
    const nlohmann::json* v = find(j, key);
    if (!v || v->is_null()) return nullValue();
    if (v->is_object()) return *v;
    mistyped(context, key, *v, "an object");
    return nullValue();
}

const nlohmann::json& getArray(const nlohmann::json& j, std::string_view key, std::string_view context) {
    const nlohmann::json* v = find(j, key);
    if (!v || v->is_null()) return nullValue();
    if (v->is_array()) return *v;
    mistyped(context, key, *v, "a list");
    return nullValue();
}

const nlohmann::json& field(const nlohmann::json& j, std::string_view key) {
    const nlohmann::json* v = find(j, key);
    return v ? *v : nullValue();
}

// True also for a field that holds null, which field() cannot tell from a missing one.
bool has(const nlohmann::json& j, std::string_view key) { return find(j, key) != nullptr; }

std::int64_t wholeNumber(double value, std::int64_t fallback) {
    if (!std::isfinite(value)) return fallback;
    // 2^63 is exactly representable; everything from there on is out of range.
    constexpr double kLimit = 9223372036854775808.0;
    // Compared as doubles before the cast, since INT64_MAX itself has no exact double. 1e19 gives
    // INT64_MAX, -1e19 gives INT64_MIN, and -3.9 reaches the cast and gives -3.
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int64_t wholeNumber(double value, std::int64_t fallback, Range range, std::string_view what) {
    // Tested here as well so that the fallback for NaN or an infinity returns untouched, instead
    // of being clamped or logged by inRange() as if it had been read.
    if (!std::isfinite(value)) return fallback;
    return inRange(wholeNumber(value, fallback), fallback, range, what);
}

// Both ends belong to the range. With 0..100 and clamp, 120 gives 100 and -5 gives 0; without
// clamp both give `fallback`, which is not checked itself, so a caller may pass -1 to recognise a
// refusal.
std::int64_t inRange(std::int64_t value, std::int64_t fallback, Range range, std::string_view what) {
    if (value >= range.min && value <= range.max) return value;
    if (range.clamp) return value < range.min ? range.min : range.max;
    refused(what, value, range);
    return fallback;
}

std::optional<double> numberInRange(double value, Range range, std::string_view what) {
    const auto low = static_cast<double>(range.min), high = static_cast<double>(range.max);
    if (std::isfinite(value) && value >= low && value <= high) return value;
    // Unlike wholeNumber(), a clamping range takes the infinities to its ends; NaN has no nearest
    // end and gives nothing.
    if (range.clamp && !std::isnan(value)) return value < low ? low : high;
    if (!what.empty())
        log::once(log::Level::Warn, fmt::format("json:range:{}", what),
                  fmt::format("{}: {} is outside {}..{}; keeping the previous value or the default", what, value,
                              range.min, range.max));
    return std::nullopt;
}

std::size_t charCount(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters: "€" is three bytes and adds one. The text is not validated.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace engine::json

namespace engine::json {

namespace {
// Returns the empty text so that shownText() can log and return in one step; the keyed readers
// call it for the log line alone and return their own fallback.
std::string refusedText(std::string_view what) {
    if (!what.empty()) {
        log::once(log::Level::Warn, fmt::format("json:shown:{}", what),
                  fmt::format("{}: a text no screen shows (a number in another form, a run of digits or too long) is left out", what));
    }
    return {};
}
}  // namespace

std::string getShownString(const nlohmann::json& j, std::string_view key, std::string_view fallback,
                           std::string_view context, std::size_t maxChars) {
    std::string text = getString(j, key, fallback, context, maxChars);
    if (!shownTextFault(text)) return text;
    refusedText(fmt::format("{}:{}", where(context), key));
    return std::string(fallback);
}

namespace {
// A minus (ASCII or the typographic one) before a digit, a space allowed
// between: "-1", "- 4,99 €", "\u22125". "4.-", a whole price in some
// currencies, has its dash after the digits and passes.
bool readsBelowZero(std::string_view text) {
    // The search goes on after a minus with no digit behind it, so a later one is still found.
    // Near the end substr() just gives a shorter piece, which cannot equal the three-byte minus.
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t next;
        if (text[i] == '-') next = i + 1;
        else if (text.substr(i, 3) == "\u2212") next = i + 3;
        else continue;
        while (next < text.size() && text[next] == ' ') ++next;
        if (next < text.size() && text[next] >= '0' && text[next] <= '9') return true;
    }
    return false;
}
}  // namespace

std::string getShownPrice(const nlohmann::json& j, std::string_view key, std::string_view fallback,
                          std::string_view context, std::size_t maxChars) {
    std::string text = getString(j, key, fallback, context, maxChars);
    // Leaves before the price checks, so that a fallback without a digit, such as "-", is not
    // logged as a refused price.
    if (text == fallback) return text;
    const bool hasDigit = text.find_first_of("0123456789") != std::string::npos;
    if (hasDigit && !readsBelowZero(text) && !shownTextFault(text)) return text;
    refusedText(fmt::format("{}:{}", where(context), key));
    return std::string(fallback);
}

std::string shownText(const nlohmann::json& value, std::string_view what, std::size_t maxChars) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_integer() || value.is_number_unsigned()) {
        text = value.dump();
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // Only whole values below 1e15 go on: they fit a long long and a double holds them
        // exactly. 12.0 is shown as "12", while 12.5 and 1e15 are refused.
        if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) >= 1e15) return refusedText(what);
        text = std::to_string(static_cast<long long>(number));
    } else {
        // Null, true or false, lists and objects end here, empty and without a log line.
        return {};
    }
    if (charCount(text) > maxChars || shownTextFault(text)) return refusedText(what);
    return text;
}

}  // namespace engine::json
