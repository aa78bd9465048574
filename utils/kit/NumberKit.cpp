/*
 * Turns numbers into text in the locale's form and animates a shown number towards a target.
 * Grouped digits come from one helper and short forms from formatNumber2Split, which also takes
 * over for amounts too wide for plain digits. Texts below zero are handed to noteFormatted, and
 * formattedNegativesIn later looks for them in what a screen shows. The counting functions all end
 * in runCount, which writes each intermediate value with formatNumber on a repeating timer.
 */
#include "utils/kit/NumberKit.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <span>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace kit::Utils {

NumberSeparators separatorsFor(const std::string& locale) {
    // Only the part before the first "-" or "_" decides, so "de-AT" reads as "de"; without either
    // mark the whole string is used. The comparison is case-sensitive, and an unlisted language
    // gets the comma and point of the last return.
    std::string lang = locale.substr(0, locale.find_first_of("-_"));
    if (lang == "de" || lang == "at" || lang == "es" || lang == "it" || lang == "nl" || lang == "pt" ||
        lang == "tr" || lang == "da" || lang == "id" || lang == "el") {
        return {".", ","};
    }
    if (lang == "fr" || lang == "ru" || lang == "pl" || lang == "cs" || lang == "sv" || lang == "fi" ||
        lang == "nb" || lang == "uk" || lang == "hu") {
        return {" ", ","};
    }
    if (lang == "ch") return {"'", "."};
    return {",", "."};
}

namespace {

// The last negatives made, oldest first; a holder so each test starts empty.
struct MadeNegatives {
    std::deque<std::string> numbers;
};
engine::Global<MadeNegatives> madeNegatives;
constexpr std::size_t kKeptNegatives = 256;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Accepts a text with an ASCII hyphen or the U+2212 minus anywhere in it and ignores the rest. A
// number already kept is not moved to the back, so it ages from its first appearance; the 257th
// different one pushes out the oldest.
void noteFormatted(std::string_view number) {
    if (number.find('-') == std::string_view::npos && number.find("\u2212") == std::string_view::npos) return;
    auto& kept = madeNegatives->numbers;
    if (std::find(kept.begin(), kept.end(), number) != kept.end()) return;
    kept.emplace_back(number);
    if (kept.size() > kKeptNegatives) kept.pop_front();
}

std::vector<std::string> formattedNegativesIn(std::string_view shown) {
    std::vector<std::string> found;
    for (const auto& number : madeNegatives->numbers) {
        // A match glued to a digit does not end the search, which goes on one character later: in
        // "2-1 -1" the "-1" at index 1 is passed over and the one at index 4 counts. The break
        // lists each number once at most.
        for (auto at = shown.find(number); at != std::string_view::npos; at = shown.find(number, at + 1)) {
            // "2-1" is a range or a score, not the "-1" made elsewhere.
            if (at > 0 && isDigit(shown[at - 1])) continue;
            found.push_back(number);
            break;
        }
    }
    return found;
}

namespace {

// The whole part of a finite number with its true digits (beyond 64 bits
// too), grouped in threes; "0" rather than "-0" for a fraction below one.
std::string grouped(double number, const std::string& separator) {
    const double whole = std::trunc(number);
    // The fraction is cut, so -0.5 becomes -0.0, which compares equal to 0 and returns without a
    // sign.
    if (whole == 0) return "0";
    const std::string digits = fmt::format("{:.0f}", std::fabs(whole));
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Digits are taken from the right, and the separator goes in just before the fourth, the
        // seventh and so on. 1234567 becomes "1,234,567", while 100 ends before a separator is
        // due.
        if (count > 0 && count % 3 == 0) out.insert(0, separator);
        out.insert(out.begin(), *it);
        ++count;
    }
    if (whole >= 0) return out;
    out.insert(0, "-");
    noteFormatted(out);
    return out;
}

// The first amount of 16 digits.
constexpr double kWidest = 1e15;

std::string trimZeros(std::string text) {
    // Without this check the zeros of a whole number would go too, turning "100" into "1".
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string formatNumber(double number) { return formatNumber(number, _locale()); }

std::string formatNumber(double number, const std::string& locale) {
    if (!std::isfinite(number)) return "0";
    // The readers take amounts of at most 15 digits; anything wider takes the
    // short form instead of running across its plate.
    if (std::fabs(number) >= kWidest) return formatNumber2(number, 0);
    return grouped(number, separatorsFor(locale).thousands);
}

std::string formatDecimal(double number, int maxDecimals) { return formatDecimal(number, maxDecimals, _locale()); }

std::string formatDecimal(double number, int maxDecimals, const std::string& locale) {
    if (!std::isfinite(number)) return "0";
    if (std::fabs(number) >= kWidest) return formatNumber2(number, 0);
    const int places = std::clamp(maxDecimals, 0, 6);
    const double scale = std::pow(10, places);
    // A hair over the cut, so 1.15 kept in binary as 1.1499... still shows 1.15.
    const double kept = std::trunc(number * scale + (number < 0 ? -1e-7 : 1e-7)) / scale;
    const auto separators = separatorsFor(locale);
    std::string whole = grouped(kept, separators.thousands);
    // grouped gives "0" for -0.5, so the sign is put back here to reach "-0.5"; the check below
    // drops it again if the fraction prints as zero.
    if (kept < 0 && whole == "0") whole = "-0";
    std::string fraction = fmt::format("{:.{}f}", std::fabs(kept - std::trunc(kept)), places);
    fraction = trimZeros(fraction);  // "0.5" or "0"
    if (fraction.size() <= 2) {
        if (whole == "-0") return "0";
        return whole;
    }
    // fraction always starts with "0." here, and substr(2) takes the digits behind it.
    std::string text = whole + separators.decimal + fraction.substr(2);
    noteFormatted(text);
    return text;
}

std::string formatAmountText(std::string_view text) {
    // Fifteen digits at most: a longer run is no amount a double holds exactly.
    if (text.empty() || text.size() > 15) return std::string(text);
    for (const char c : text)
        if (!isDigit(c)) return std::string(text);
    // Fifteen digits fit a 64-bit integer and stay below kWidest, so this never falls into the
    // short form. Leading zeros vanish: "007" gives "7".
    return formatNumber(static_cast<double>(std::stoll(std::string(text))));
}

std::string formatPriceText(std::string_view text) {
    // Digits, at most one point, and at most two digits after it: no amount
    // of money reads otherwise, and a wider run is no amount a double holds.
    const auto point = text.find('.');
    // Only the first point splits the text, so in "1.2.3" the second lands in cents and fails the
    // digit check. Without a point the whole text is the whole part.
    const std::string_view whole = text.substr(0, point);
    const std::string_view cents = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    auto digitsOnly = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return isDigit(c); });
    };
    // Texts such as ".99", "4." and "-5" fail here and come back as they were.
    if (whole.empty() || whole.size() > 13 || !digitsOnly(whole) || !digitsOnly(cents) || cents.size() > 2 ||
        (point != std::string_view::npos && cents.empty())) {
        return std::string(text);
    }
    const auto separators = separatorsFor(_locale());
    // Only the whole part passes through a double; the cents are copied as text, so they cannot
    // pick up a rounding error.
    std::string shown = grouped(static_cast<double>(std::stoll(std::string(whole))), separators.thousands);
    if (cents.empty() || cents == "0" || cents == "00") return shown;
    // A single cent digit stands for tenths: "4.5" becomes "4.50" in English.
    return shown + separators.decimal + std::string(cents) + (cents.size() == 1 ? "0" : "");
}

namespace {

struct ShortUnit {
    double size;
    const char* unit;
};

// German readers know no "K": below a million the amount keeps its grouped
// digits, above it takes the written words ("1,5 Mio.").
bool wordUnits() {
    const std::string locale = _locale();
    const std::string lang = locale.substr(0, locale.find_first_of("-_"));
    return lang == "de" || lang == "at" || lang == "ch";
}

}  // namespace

std::pair<std::string, std::string> formatNumber2Split(double number, std::optional<int> decimals) {
    if (!std::isfinite(number)) return {"0", ""};
    const bool words = wordUnits();
    // Beyond any amount a reader takes: the widest short form, marked as more.
    if (std::fabs(number) >= kWidest) {
        const char* more = words ? "Bio.+" : "T+";
        if (number >= 0) return {"999", more};
        // Noting the number without its unit is enough, because the search finds it inside the
        // longer text as well.
        noteFormatted("-999");
        return {"-999", more};
    }
    // Sizes must run from largest to smallest, as the first one that fits wins: 1500000 skips T
    // and B and stops at M.
    static const ShortUnit letters[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
    static const ShortUnit german[] = {{1e12, "Bio."}, {1e9, "Mrd."}, {1e6, "Mio."}};
    int places = std::clamp(decimals.value_or(1), 0, 3);
    // One body for both tables, so the English one runs the same code.
    auto shorten = [&](std::span<const ShortUnit> units) -> std::optional<std::pair<std::string, std::string>> {
        for (const auto& [size, unit] : units) {
            if (std::fabs(number) < size) continue;
            // Cutting instead of rounding keeps 999999 at "999.9K" with one place, where rounding
            // would show "1000K".
            double scaled = std::floor(number / size * std::pow(10, places)) / std::pow(10, places);
            std::string text = trimZeros(fmt::format("{:.{}f}", scaled, places));
            auto dot = text.find('.');
            if (dot != std::string::npos) text.replace(dot, 1, separatorsFor(_locale()).decimal);
            noteFormatted(text);
            return std::pair<std::string, std::string>{text, unit};
        }
        return std::nullopt;
    };
    if (auto shortened = words ? shorten(german) : shorten(letters)) return *shortened;
    // Reached when the amount is below the smallest unit of its table, such as 950 in English or
    // 50000 in German.
    return {formatNumber(number), ""};
}

std::string formatPercent(double fraction) {
    const double percent = fraction * 100;
    if (!std::isfinite(percent)) return "0%";
    // Never in exponent form: a share too small to print is none, one too wide
    // takes the short form.
    if (std::fabs(percent) < 1e-4) return "0%";
    // The "g" format with 14 digits turns to exponents below 1e-4 and from 1e14 on, which is where
    // these two checks stand.
    if (std::fabs(percent) >= 1e14) {
        std::string text = formatNumber2(percent, 0) + "%";
        // formatNumber2 has noted the bare number already; this adds the text with its percent
        // sign.
        noteFormatted(text);
        return text;
    }
    // "-0%" would read as a loss.
    std::string text = fmt::format("{:.14g}%", percent == 0 ? 0.0 : percent);
    // "12,5%" for German readers.
    if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separatorsFor(_locale()).decimal);
    noteFormatted(text);
    return text;
}

// Joins the two parts by the length of the unit: "Mio." and "Bio.+" get a space, while "M", "T+"
// and an empty unit are appended directly.
std::string formatNumber2(double number, std::optional<int> decimals) {
    auto [lead, rest] = formatNumber2Split(number, decimals);
    // A written unit stands apart from its number ("1,5 Mio."); a letter sticks to it ("1.5M").
    if (rest.size() > 2) return lead + " " + rest;
    return lead + rest;
}

namespace {

// State of one running count, kept alive by its timer callback. Text and shadow are weak, so a
// count never prolongs the life of what it writes to.
struct Count {
    std::weak_ptr<TextObject> text;
    std::weak_ptr<TextObject> shadow;
    double target = 0, start = 0;
    int steps = 1;
    int step = 0;
    ScoreOptions options;

    std::shared_ptr<TextObject> live() const {
        auto t = text.lock();
        if (!t || t->field()->isRemoved()) return nullptr;
        return t;
    }
    void show(TextObject& t, double value) {
        std::string s = options.prefix + formatNumber(value) + options.suffix;
        t.setText(s);
        // Fitted again after every change, since "1,000" needs more room than "999".
        if (options.maxWidth) scaleText(t, *options.maxWidth);
        if (auto sh = shadow.lock()) sh->setText(s);
    }
};

void runCount(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs,
              int steps, ScoreOptions options) {
    if (!text) return;
    auto count = std::make_shared<Count>();
    count->text = text;
    count->shadow = options.shadow;
    options.shadow.reset();  // held weakly through count->shadow
    count->target = target;
    count->start = start;
    count->steps = std::max(1, steps);
    count->options = std::move(options);
    // With nothing to animate the target appears at once and onComplete runs before this call
    // returns.
    if (start == target || durationMs <= 0) {
        count->show(*text, target);
        if (count->options.onComplete) count->options.onComplete();
        return;
    }
    // The start value is shown now, as the first tick comes only after one interval.
    count->show(*text, start);
    // The timer ticks `steps` times at durationMs / steps, so 1000 ms in 30 steps gives 33 ms
    // each. The 1 ms minimum means a count with more steps than milliseconds takes longer than
    // durationMs.
    engine::runtime().performWithDelay(
        std::max<std::int64_t>(1, durationMs / count->steps),
        [count](const engine::TimerEvent&) {
            auto t = count->live();
            // Once the text is gone the remaining ticks do nothing, and onComplete is not called.
            if (!t) return;
            ++count->step;
            double f = static_cast<double>(count->step) / count->steps;
            if (count->options.easing) f = count->options.easing(f);
            const bool last = count->step >= count->steps;
            // From 100 to 200 in 4 linear steps this shows 125, 150, 175 and 200. The last step
            // takes the target itself, so neither rounding nor an easing that ends off 1 can leave
            // a wrong final number.
            count->show(*t, last ? count->target : count->start + (count->target - count->start) * f);
            if (last && count->options.onComplete) count->options.onComplete();
        },
        count->steps);
}

}  // namespace

void showScore(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs, int steps,
               std::optional<double> maxWidth) {
    ScoreOptions options;
    options.maxWidth = maxWidth;
    runCount(text, target, start, durationMs, steps, options);
}

void showScore2(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs,
                const ScoreOptions& options) {
    // About one step per 33 ms, between 1 and 60: 1000 ms gives 30 steps, while 5000 ms is held at
    // 60 steps of 83 ms.
    int steps = static_cast<int>(std::clamp<std::int64_t>(durationMs / 33, 1, 60));
    runCount(text, target, start, durationMs, steps, options);
}

void showScoreOption(const std::shared_ptr<TextObject>& text, double target, double start, std::int64_t durationMs,
                     const TextOption& style, const ScoreOptions& options) {
    // Checked here as well as in runCount, because the field is used before that call.
    if (!text) return;
    auto& field = *text->field();
    // The style is set before the count begins, so its first value is already fitted to maxWidth
    // in the new font.
    field.setFont(style.font);
    field.setFontSize(style.size);
    field.setFill(toPaint(style.color));
    showScore2(text, target, start, durationMs, options);
}

std::pair<std::string, std::string> numberToDay(std::int64_t place) {
    std::string lang = _locale();
    std::string suffix;
    if (lang == "en") {
        std::int64_t tens = place % 100, ones = place % 10;
        // The last two digits are tested first, so 11, 12, 13 and 111 get "th" although they end
        // in 1, 2 or 3, while 21 gets "st".
        suffix = (tens >= 11 && tens <= 13) ? "th" : ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th";
    } else if (lang == "fr") {
        suffix = place == 1 ? "er" : "e";
    } else if (lang == "es" || lang == "it" || lang == "pt") {
        suffix = "º";
    } else {
        suffix = ".";
    }
    return {std::to_string(place) + suffix, suffix};
}

std::string placeFormat(std::int64_t rank) { return numberToDay(rank).first; }

// Both bounds are included; a NaN value, or a min above max, gives false.
bool checkBetweenNumbers(double min, double value, double max) { return value >= min && value <= max; }

}  // namespace kit::Utils
