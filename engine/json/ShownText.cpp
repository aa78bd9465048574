/*
 * Decides whether a server value's text may be shown as it stands, and names the first rule it
 * breaks. shownTextFault() tries the helpers in a fixed order (exponent, whole-text nan or inf,
 * digit count, integer minimums) and returns at the first hit, so a text that breaks two rules
 * reports just the earlier one. The helpers keep no state and only read the view they are given.
 */
#include "engine/json/ShownText.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine::json {
namespace {

constexpr std::size_t kMostDigits = 15;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool isSeparator(char c) { return c == '.' || c == ',' || c == '\'' || c == ' '; }

// The longest run of digits, one separator allowed between two digits.
std::size_t longestNumber(std::string_view text) {
    std::size_t best = 0, run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            best = std::max(best, ++run);
            continue;
        }
        // A separator keeps the run alive without being counted: "1,234,567" gives 7. In "12, 34"
        // a space follows the comma, so the run restarts and the answer is 2.
        const bool between = isSeparator(c) && run > 0 && i + 1 < text.size() && isDigit(text[i + 1]);
        if (!between) run = 0;
    }
    return best;
}

// Where a digit, "e" or "E", an optional sign and a digit begin, or npos.
std::size_t exponentAt(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (!isDigit(text[i]) || (text[i + 1] != 'e' && text[i + 1] != 'E')) continue;
        std::size_t j = i + 2;
        if (text[j] == '+' || text[j] == '-') ++j;
        // "1e+5" matches with j at 3; "1e+" leaves j at the end, so the bound is tested before the
        // read.
        if (j < text.size() && isDigit(text[j])) return i;
    }
    return std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool isNanOrInf(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // The sign is off by now: " -Inf " arrives here as three letters, while "info" has four and is
    // no match.
    if (text.size() != 3) return false;
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "nan" || lower == "inf";
}

}  // namespace

std::optional<ShownTextFault> shownTextFault(std::string_view text) {
    if (const auto at = exponentAt(text); at != std::string_view::npos)
        return ShownTextFault{"exponent", fmt::format("a number in exponent form at byte {}", at)};
    if (isNanOrInf(text)) return ShownTextFault{"nan-inf", "not a number"};
    if (const auto digits = longestNumber(text); digits > kMostDigits)
        return ShownTextFault{"digits", fmt::format("a number of {} digits", digits)};
    // "-2147483648" has ten digits, so the digit count alone lets it through.
    if (text.find("-9223372036854775808") != std::string_view::npos || text.find("-2147483648") != std::string_view::npos)
        return ShownTextFault{"digits", "an integer's minimum, the mark of a value converted out of its range"};
    return std::nullopt;
}

}  // namespace engine::json
