/*
 * Reads typed amounts into doubles and writes doubles as text or JSON numbers. plainDecimal fixes
 * the digits; moneyNumber takes its decimals from there and puts them behind the locale's grouped
 * whole part. For infinity or NaN, reading gives no value and both text writers give "0". The text
 * writers also report what they produce to kit::Utils::noteFormatted.
 */
#include "src/view/transaction-iban/components/payoutNumbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

namespace payoutNumbers {

namespace {

// Longer entries are no amount anyone types; they are refused before strtod.
constexpr std::size_t kMaxAmountChars = 32;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimals of a value without trailing zeros ("" for a whole number).
std::string decimalsOf(double value) {
    const std::string text = plainDecimal(value);
    const auto point = text.find('.');
    return point == std::string::npos ? std::string() : text.substr(point + 1);
}

}  // namespace

std::optional<double> readAmount(const std::string& text) {
    if (text.empty() || text.size() > kMaxAmountChars) return std::nullopt;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            digits = true;
        } else if (text[i] == '.' && !point) {
            // A second point falls to the refusal below, so "1.2.3" is no number.
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // "-", "." and "+." pass the scan without a single digit and are refused here.
    if (!digits) return std::nullopt;
    // The scan let through only a sign, digits and one point, so strtod never meets an exponent, a
    // hex prefix or "inf".
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string plainDecimal(double value) {
    if (!std::isfinite(value)) return "0";
    // 1.5 prints as "1.500000" and is cut to "1.5"; 198 prints as "198.000000", is cut to "198."
    // and then loses its point.
    std::string text = fmt::format("{:.6f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is cut to "-0", which must not
    // show a sign.
    if (text == "-0" || text.empty()) return "0";
    kit::Utils::noteFormatted(text);
    return text;
}

std::string moneyNumber(double value) {
    if (!std::isfinite(value)) return "0";
    std::string decimals = decimalsOf(value);
    // Money with cents always shows both cent digits: 1,50 €, never 1,5 €.
    if (decimals.size() == 1) decimals += '0';
    std::string whole = kit::Utils::formatNumber(value);
    // For -0.5 the whole part is zero and has no sign of its own, so it is set here: "-0" and the
    // decimals "50" give "-0.50" where the separator is a point. Without decimals the value has
    // rounded to a whole number and keeps formatNumber's text.
    if (value < 0 && std::trunc(value) == 0 && !decimals.empty()) whole = "-0";
    if (decimals.empty()) return whole;
    std::string text = whole + kit::Utils::separatorsFor(kit::_locale()).decimal + decimals;
    kit::Utils::noteFormatted(text);
    return text;
}

nlohmann::json numberValue(double value) {
    // The bound lies just below 2^53, so each whole double under it is exact and fits the integer;
    // larger, fractional and non-finite values stay doubles.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

}  // namespace payoutNumbers
