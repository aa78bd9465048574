#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/transition/Easing.h"
#include "utils/kit/TextKit.h"

namespace kit::Utils {

// The current locale's separators ("de": "1.234.567,5"; "en": "1,234,567.5";
// "fr": "1 234 567,5").
struct NumberSeparators {
    std::string thousands;
    std::string decimal;
};
NumberSeparators separatorsFor(const std::string& locale);

// Digits grouped in threes with the locale's separator; fractions are cut.
std::string formatNumber(double number);
std::string formatNumber(double number, const std::string& locale);
// A number with up to maxDecimals decimals in the locale's form, trailing
// zeros dropped: 1.5 gives "1,5" in German and "1.5" in English, 250000
// "250.000" / "250,000". Digits beyond maxDecimals are cut, not rounded up.
std::string formatDecimal(double number, int maxDecimals = 2);
std::string formatDecimal(double number, int maxDecimals, const std::string& locale);
// A server's amount text: a run of digits is grouped as formatNumber groups
// it ("1000000" gives "1.000.000"); any other text comes back unchanged.
std::string formatAmountText(std::string_view text);
// A server's money text in the locale's form: a plain decimal number keeps its
// value and takes the locale's separators and two decimals when it has cents
// ("4.99" gives "4,99" in German, "4.5" "4,50", "10" "10"); any other text
// comes back unchanged.
std::string formatPriceText(std::string_view text);
// A short form for small spaces: 1.5K, 2.25M, 3B (decimals 1 when absent,
// trailing zeros dropped). German keeps the grouped digits below a million
// and writes the unit from there: "50.000", "1,5 Mio.", "2 Mrd.". split gives
// the number and the unit apart.
std::string formatNumber2(double number, std::optional<int> decimals = {});
std::pair<std::string, std::string> formatNumber2Split(double number, std::optional<int> decimals = {});

// A fraction as a percentage: 0.1 gives "10%", 0.125 "12.5%" ("12,5%" in
// German, the locale's decimal separator); the
// hundredfold value with at most 14 significant digits and no trailing
// zeros, so a share like 0.07 does not show its binary rounding.
std::string formatPercent(double fraction);

// The numbers below zero that the formatters made lately (the last few
// hundred different ones) and that `shown` holds, each not glued to a digit
// before it: the marks a check of the screen uses to tell an amount, count,
// level, price or duration shown below zero from a dash in a word ("E-Mail").
std::vector<std::string> formattedNegativesIn(std::string_view shown);
// Keeps `number` among them when it is below zero; every formatter of shown
// numbers calls it with what it made.
void noteFormatted(std::string_view number);

// Counts the shown number of `text` from start to target over durationMs in
// `steps` steps, kept within maxWidth. Stops quietly when the text object
// is dropped or its text removed.
void showScore(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs, int steps = 30,
               std::optional<double> maxWidth = {});

struct ScoreOptions {
    std::optional<double> maxWidth = {};
    engine::easing::Fn easing = nullptr;  // linear when null
    std::shared_ptr<TextObject> shadow = {};  // shows the same text
    std::string prefix = {}, suffix = {};
    std::function<void()> onComplete = {};  // once the target is shown
};
void showScore2(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs,
                const ScoreOptions& options = {});
// The same count with the text drawn in the font, size and colour of `style`.
void showScoreOption(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs,
                     const TextOption& style, const ScoreOptions& options = {});

// The rank as ordinal text and the suffix alone: ("1st", "st"), ("1.", ".").
std::pair<std::string, std::string> numberToDay(std::int64_t place);
std::string placeFormat(std::int64_t rank);
bool checkBetweenNumbers(double min, double value, double max);

}  // namespace kit::Utils
