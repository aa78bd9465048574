/*
 * Checks how the kit's Utils helpers turn amounts, prices, dates, durations and colours into what
 * a player reads, and how the text objects built on them fit, cut and count. Most wording depends
 * on the locale held by the shared dataManager, so a test picks one through useLocale before it
 * formats and may switch it inside a loop to compare languages. Two parameterized suites send one
 * row per case through several formatters, while the other tests walk local tables. Running scores
 * and touches are driven by hand, by advancing the engine's runtime or injecting taps.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/display/Stage.h"
#include "engine/display/Shapes.h"
#include "src/manager/dataManager.h"
#include "tests/src/kit/KitTest.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
using nlohmann::json;

namespace {

class UtilsKitTest : public KitTest {
protected:
    // The ASSERT leaves only this helper, not the test that called it. If the locale was not
    // taken, the caller carries on and its formatted texts are compared in the wrong language, so
    // look at this failure first.
    void useLocale(const std::string& locale) {
        // The list holds the locales used by the rows below. Setting it on each call keeps a row
        // independent of the config an earlier one left behind.
        dataManager->setConfig({{"config", {{"languages", {"en", "de", "fr", "es"}}}}});
        dataManager->setLocale(locale);
        ASSERT_EQ(dataManager->getLocale(), locale);
    }
};

// Only grouped is derived from number. The other columns come from inputs fixed in the test body:
// shortForm from 1550000, ordinal from day 1 and month from "03".
struct NumberRow {
    const char* locale;
    double number;
    const char* grouped;
    const char* shortForm;
    const char* ordinal;
    const char* date;  // of 2024-03-05 UTC
    const char* month;
};

class NumberFormats : public UtilsKitTest, public ::testing::WithParamInterface<NumberRow> {};

TEST_P(NumberFormats, FollowTheLocale) {
    const auto& r = GetParam();
    useLocale(r.locale);
    EXPECT_EQ(Utils::formatNumber(r.number), r.grouped);
    // 1550000 is 1.55 million, and one decimal gives 1.5: the short form cuts digits and does not
    // round up to 1.6.
    EXPECT_EQ(Utils::formatNumber2(1550000), r.shortForm);
    EXPECT_EQ(Utils::numberToDay(1).first, r.ordinal);
    // The timestamp is exactly midnight UTC, so a conversion through a time zone west of Greenwich
    // would show the 4th and fail here.
    EXPECT_EQ(Utils::timeToDate(1709596800), r.date);
    EXPECT_EQ(Utils::getMonth("03"), r.month);
}

// Amounts of up to 15 digits keep their digits; wider ones (beyond what any
// reader takes) are abbreviated, never a cast's "-0" nor a 300-digit banner.
TEST_F(UtilsKitTest, FormatNumberGroupsAmountsOfFifteenDigitsAndAbbreviatesWiderOnes) {
    useLocale("en");
    struct Row {
        double number;
        const char* text;
    };
    // The fifteen nines are the last amount shown in full, and 1e15 is the first to become
    // "999T+". 9.3e18 and 1e19 lie beyond a signed 64-bit integer, which ends near 9.22e18.
    // Fractions are cut towards zero, so -12345.6 gives -12,345 and -0.5 gives a 0 without a sign.
    // NaN reads as 0 too.
    for (const auto& r : {Row{999999999999999, "999,999,999,999,999"}, Row{-999999999999999, "-999,999,999,999,999"},
                          Row{1e15, "999T+"}, Row{1e19, "999T+"}, Row{-1e19, "-999T+"}, Row{9.3e18, "999T+"},
                          Row{1e300, "999T+"}, Row{-0.5, "0"}, Row{0.9, "0"}, Row{std::nan(""), "0"},
                          Row{-12345.6, "-12,345"}}) {
        EXPECT_EQ(Utils::formatNumber(r.number), r.text) << r.number;
    }
    EXPECT_EQ(Utils::formatNumber2(1e300), "999T+");
    // The plus marks an amount that was capped; 999e12 still fits the largest unit and goes
    // without it.
    EXPECT_EQ(Utils::formatNumber2(999e12), "999T");
}

// German players read no "K": the short form keeps the grouped digits below a
// million and writes the unit as a word from there; English keeps its letters.
TEST_F(UtilsKitTest, ShortAmountsUseTheLanguagesOwnUnits) {
    struct Row {
        double number;
        int decimals;
        const char* german;
        const char* english;
        const char* germanUnit;  // the unit formatNumber2Split gives apart
    };
    // The third column is the number of decimals kept at most. 1259000 is 1.259 million, cut to
    // 1.25 and not rounded to 1.26, and 6000000 drops its empty decimal to read "6 Mio.". The same
    // 5000 is grouped in German but abbreviated in English, which is why each row carries both
    // texts.
    for (const auto& r : {Row{999, 1, "999", "999", ""}, Row{5000, 1, "5.000", "5K", ""},
                          Row{2500, 1, "2.500", "2.5K", ""}, Row{1850, 2, "1.850", "1.85K", ""},
                          Row{500000, 1, "500.000", "500K", ""}, Row{1500000, 1, "1,5 Mio.", "1.5M", "Mio."},
                          Row{6000000, 1, "6 Mio.", "6M", "Mio."}, Row{1259000, 2, "1,25 Mio.", "1.25M", "Mio."},
                          Row{2e9, 1, "2 Mrd.", "2B", "Mrd."}, Row{3.5e12, 1, "3,5 Bio.", "3.5T", "Bio."},
                          Row{-40000, 1, "-40.000", "-40K", ""}, Row{1e300, 0, "999 Bio.+", "999T+", "Bio.+"}}) {
        SCOPED_TRACE(r.number);
        useLocale("de");
        EXPECT_EQ(Utils::formatNumber2(r.number, r.decimals), r.german);
        // The unit comes without the space that joins it to the number, and is empty where German
        // writes no unit. The plus of a capped amount travels with the unit, as in "Bio.+".
        EXPECT_EQ(Utils::formatNumber2Split(r.number, r.decimals).second, r.germanUnit);
        useLocale("en");
        EXPECT_EQ(Utils::formatNumber2(r.number, r.decimals), r.english);
    }
}

// Fractions, server amount texts and short month names in the player's
// language, each language's row next to the other's.
TEST_F(UtilsKitTest, DecimalsAmountTextsAndShortMonthsFollowTheLanguage) {
    struct Row {
        const char* locale;
        const char* hours;      // 1.5
        const char* days;       // 2
        const char* chips;      // 250000
        const char* cut;        // 1.155 with two decimals
        const char* small;      // -0.25
        const char* amountText; // "1000000"
        const char* december;
        const char* march;
    };
    for (const auto& r : {Row{"de", "1,5", "2", "250.000", "1,15", "-0,25", "1.000.000", "Dez", "Mär"},
                          Row{"en", "1.5", "2", "250,000", "1.15", "-0.25", "1,000,000", "Dec", "Mar"}}) {
        SCOPED_TRACE(r.locale);
        useLocale(r.locale);
        // 5400 seconds are 1.5 hours and 172800 seconds are 2 days; a whole quotient shows no
        // decimals at all.
        EXPECT_EQ(Utils::formatDecimal(5400.0 / 3600), r.hours);
        EXPECT_EQ(Utils::formatDecimal(172800.0 / 86400), r.days);
        EXPECT_EQ(Utils::formatDecimal(250000), r.chips);
        EXPECT_EQ(Utils::formatDecimal(1.155), r.cut);
        // 1.15 has no exact binary form, and times 100 it comes out just below 115. A bare cut
        // would therefore show 1.14, while 1.155 above must still be cut to 1.15 and not rounded
        // to 1.16.
        EXPECT_EQ(Utils::formatDecimal(1.15), r.cut);
        EXPECT_EQ(Utils::formatDecimal(-0.25), r.small);
        EXPECT_EQ(Utils::formatAmountText("1000000"), r.amountText);
        EXPECT_EQ(Utils::getMonthShort(12), r.december);
        EXPECT_EQ(Utils::getMonthShort(3), r.march);
    }
    // What is no plain amount keeps its wording.
    for (const char* text : {"", "2 Tage", "1.5", "-5", "12345678901234567", "x2"}) {
        // Empty, worded, fractional, signed and prefixed texts come back untouched. So does the
        // run of 17 digits, although it consists of nothing but digits.
        EXPECT_EQ(Utils::formatAmountText(text), text);
    }
    EXPECT_EQ(Utils::formatDecimal(std::nan("")), "0");
    // Cut to two decimals nothing is left of 0.004, and the result is a plain "0", not "0.00".
    EXPECT_EQ(Utils::formatDecimal(0.004), "0");
    EXPECT_EQ(Utils::formatDecimal(1.25, 0), "1");
    // Months count from 1 to 12; a number outside that range gives an empty text and does not wrap
    // round to a neighbouring month.
    EXPECT_EQ(Utils::getMonthShort(0), "");
    EXPECT_EQ(Utils::getMonthShort(13), "");
}

// A server's money text reads as money in the player's language; what is no
// plain amount keeps its wording.
TEST_F(UtilsKitTest, PriceTextsTakeTheLanguagesSeparators) {
    struct Row {
        const char* text;
        const char* german;
        const char* english;
    };
    // A fraction is filled up to two places, 9.5 to 9,50, and left out when it is zero, 10.00 to
    // 10. Three decimals, a comma, a sign, a trailing point or fourteen digits before the point
    // make a text no plain amount, so it stays the same in both languages.
    for (const auto& r : {Row{"4.99", "4,99", "4.99"}, Row{"9.5", "9,50", "9.50"}, Row{"10", "10", "10"},
                          Row{"10.00", "10", "10"}, Row{"1250.5", "1.250,50", "1,250.50"}, Row{"0.99", "0,99", "0.99"},
                          Row{"", "", ""}, Row{"4,99", "4,99", "4,99"}, Row{"4.999", "4.999", "4.999"},
                          Row{"-5", "-5", "-5"}, Row{"5.", "5.", "5."}, Row{"gratis", "gratis", "gratis"},
                          Row{"12345678901234.5", "12345678901234.5", "12345678901234.5"}}) {
        SCOPED_TRACE(r.text);
        useLocale("de");
        EXPECT_EQ(Utils::formatPriceText(r.text), r.german);
        useLocale("en");
        EXPECT_EQ(Utils::formatPriceText(r.text), r.english);
    }
}

// A share as a percentage: the hundredfold value with at most 14
// significant digits, so binary rounding never shows.
TEST_F(UtilsKitTest, FormatPercentShowsTheHundredfoldShareWithoutRoundingNoise) {
    useLocale("en");
    struct Row {
        double fraction;
        const char* text;
    };
    // 0.07 times 100 is 7.000000000000001 in binary, which the limit of 14 digits turns into 7. A
    // third shows that limit in full: two digits before the point and twelve after it. Negative
    // zero loses its sign, and NaN counts as no share.
    for (const auto& r : {Row{0.1, "10%"}, Row{0.125, "12.5%"}, Row{1.0 / 3, "33.333333333333%"}, Row{0.07, "7%"},
                          Row{0.15, "15%"}, Row{0, "0%"}, Row{-0.0, "0%"}, Row{1, "100%"}, Row{2.5, "250%"},
                          Row{std::nan(""), "0%"}}) {
        EXPECT_EQ(Utils::formatPercent(r.fraction), r.text) << r.fraction;
    }
    useLocale("de");
    EXPECT_EQ(Utils::formatPercent(0.125), "12,5%");
    EXPECT_EQ(Utils::formatPercent(0.025), "2,5%");
    EXPECT_EQ(Utils::formatPercent(0.2), "20%");
    // Going back to English after German shows that the separator is taken from the current locale
    // on each call and not remembered from an earlier one.
    useLocale("en");
    EXPECT_EQ(Utils::formatPercent(0.125), "12.5%");
}

// Each row becomes a test of its own, so a failing language does not hide the others. The fraction
// of 1234567.9 is cut, and 999 is the case with nothing to group.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormats,
    ::testing::Values(NumberRow{"en", 1234567.9, "1,234,567", "1.5M", "1st", "05/03/2024", "March"},
                      NumberRow{"de", 1234567.9, "1.234.567", "1,5 Mio.", "1.", "05.03.2024", "März"},
                      NumberRow{"fr", -1234567, "-1 234 567", "1,5M", "1er", "05/03/2024", "mars"},
                      NumberRow{"es", 999, "999", "1,5M", "1º", "05/03/2024", "marzo"}));

// The five texts are different views of the same seconds. clock has three fields throughout;
// compact drops the hours while they are zero; small shows minutes and seconds below an hour and
// hours and minutes from there on. withDays splits off whole days, and readable keeps the two
// largest units.
struct TimeRow {
    const char* locale;
    std::int64_t seconds;
    const char* clock;
    const char* compact;
    const char* small;
    const char* withDays;
    const char* readable;
};

class TimeFormats : public UtilsKitTest, public ::testing::WithParamInterface<TimeRow> {};

// The clocks are the same everywhere; the units of a readable duration follow
// the player's language.
TEST_P(TimeFormats, Countdowns) {
    const auto& r = GetParam();
    useLocale(r.locale);
    EXPECT_EQ(Utils::timeToClock(r.seconds), r.clock);
    EXPECT_EQ(Utils::timeToClock(r.seconds, true), r.compact);
    EXPECT_EQ(Utils::timeToClockSmall(r.seconds), r.small);
    EXPECT_EQ(Utils::timeToClockAndDay(r.seconds), r.withDays);
    EXPECT_EQ(Utils::timeleftToReadable(r.seconds), r.readable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeFormats,
    ::testing::Values(TimeRow{"de", 0, "00:00:00", "00:00", "00:00", "00:00:00", "0\u00A0Sek."},
                      TimeRow{"de", -5, "00:00:00", "00:00", "00:00", "00:00:00", "0\u00A0Sek."},
                      TimeRow{"de", 125, "00:02:05", "02:05", "02:05", "00:02:05", "2\u00A0Min.\u00A05\u00A0Sek."},
                      TimeRow{"de", 3723, "01:02:03", "01:02:03", "01:02", "01:02:03", "1\u00A0Std.\u00A02\u00A0Min."},
                      TimeRow{"de", 183845, "51:04:05", "51:04:05", "51:04", "2\u00A0T.\u00A003:04:05", "2\u00A0T.\u00A03\u00A0Std."},
                      TimeRow{"en", 0, "00:00:00", "00:00", "00:00", "00:00:00", "0s"},
                      TimeRow{"en", 3723, "01:02:03", "01:02:03", "01:02", "01:02:03", "1h\u00A02m"},
                      TimeRow{"en", 183845, "51:04:05", "51:04:05", "51:04", "2d\u00A003:04:05", "2d\u00A03h"}));

TEST_F(UtilsKitTest, ServerDatesAndTimestamps) {
    useLocale("en");
    // Server dates are read as UTC, with a blank or with T and Z alike. A date alone means
    // midnight: the two values differ by 52200 seconds, which is 14:30.
    EXPECT_EQ(Utils::datetotime("2024-03-05 14:30:00"), 1709649000);
    EXPECT_EQ(Utils::datetotime("2024-03-05T14:30:00Z"), 1709649000);
    EXPECT_EQ(Utils::datetotime("2024-03-05"), 1709596800);
    EXPECT_EQ(Utils::datetotime("5.3.2024"), std::nullopt);
    // Month 13 is refused and not carried over into the next January, so a caller has to handle
    // the empty optional.
    EXPECT_EQ(Utils::datetotime("2024-13-05"), std::nullopt);
    auto readable = Utils::timeToDateReadable(std::string_view("2024-03-05 10:00:00"));
    ASSERT_TRUE(readable);
    EXPECT_EQ(readable->readable, "5 March 2024");
    EXPECT_EQ(readable->year, "2024");
    // The clock below counts from the server's time, so that has to be set first; 65 seconds ahead
    // of it reads as 00:01:05.
    dataManager->setServerTime(json(1709649000));
    EXPECT_EQ(Utils::timestampToClock(1709649000 + 65), "00:01:05");
    // 7300 seconds are two hours and 100 seconds, and the remainder is dropped.
    EXPECT_EQ(Utils::durationToHours(7300), 2);
}

TEST_F(UtilsKitTest, ColoursWithOrWithoutHash) {
    EXPECT_EQ(Utils::hex2rgb("ff8400"), Utils::hex2rgb("#ff8400"));
    auto c = Utils::hex2rgb("#ff8400");
    EXPECT_DOUBLE_EQ(c.r, 1);
    // Channels run from 0 to 1, so 0x84, which is 132, becomes 132 / 255.
    EXPECT_DOUBLE_EQ(c.g, 0x84 / 255.0);
    EXPECT_DOUBLE_EQ(c.b, 0);
    // A text that is no colour gives white, so the caller gets something to draw and no error.
    EXPECT_EQ(Utils::hex2rgb("zz"), (Rgb{1, 1, 1}));
    auto g = Utils::gradient("#ffffff", "000000");
    EXPECT_EQ(g.direction, "down");
    auto paint = Utils::toPaint(g);
    ASSERT_TRUE(std::holds_alternative<engine::LinearGradient>(paint));
}

// A one-line text in a box shrinks to fit down to half its size; a longer
// one keeps half its size and is drawn ending in an ellipsis (every layer
// alike, no space before the ellipsis), while the text as set stays
// readable; a wider box gives the whole text back. A box of no room hides
// the text uncut, never mirrored. Wrapped texts only shrink.
TEST_F(UtilsKitTest, ALongNameKeepsHalfItsSizeAndEndsInAnEllipsis) {
    auto text = Utils::createBorderTextOption({.text = "Nora", .size = 20, .maxWidth = 1000}, "ffffff", "000000");
    // The boxes below are fractions of this measured width, so the cases do not depend on the
    // metrics of a particular font.
    const double full = text->getWidth();
    struct Case {
        std::string name;
        double box;
        bool cut;
    };
    const std::string longName = "Anneliese-Marie von Hohenberg-Rabenstein";
    // text() of a layer is what it draws, wholeText() what it was given. Both are compared with
    // the object's own field and text, since a layer left behind would show other letters around
    // or under the visible ones.
    const auto sameInEveryLayer = [](const TextObject& object) {
        for (const auto& child : object.group()->children()) {
            auto layer = std::dynamic_pointer_cast<engine::Text>(child);
            ASSERT_TRUE(layer);
            EXPECT_EQ(layer->text(), object.field()->text());
            EXPECT_EQ(layer->wholeText(), object.text());
        }
    };
    // Cut as it is built: the outline copies added afterwards are cut too.
    auto built = Utils::createBorderTextOption({.text = longName, .size = 20, .maxWidth = full * 0.6}, "ffffff", "000000");
    EXPECT_NE(built->field()->text(), longName);
    sameInEveryLayer(*built);
    // "Nora" in 0.6 of its own width only needs a scale of 0.6, above the floor of one half, so it
    // stays whole. The blanks after "Al" are there to bring the cut near a space. One text object
    // runs through all cases, so the long name in the box of 100000 also proves that an earlier
    // cut and scale are undone.
    for (const auto& c : {Case{"Nora", full * 0.6, false}, Case{longName, full * 0.6, true},
                          Case{"Al            von Hohenberg", full * 0.6, true},
                          Case{longName, 100000, false}, Case{longName, 0, false}, Case{longName, -40, false},
                          // Numbers shrink whole: cut, they would read as other numbers.
                          Case{"2.147.483.647 \u20ac", full * 0.3, false}, Case{"-12:30:05", full * 0.2, false},
                          Case{"x1.500.000", full * 0.2, false}, Case{"1.500.000 Chips", full * 0.3, true}}) {
        SCOPED_TRACE(c.name + " in " + std::to_string(c.box));
        text->setMaxSize(c.box, std::nullopt);
        text->setText(c.name);
        // A negative box counts as zero width; the hundredth allows for rounding in the scale.
        EXPECT_LE(text->getWidth(), std::max(c.box, 0.0) + 0.01);
        EXPECT_GE(text->group()->xScale(), 0);
        EXPECT_EQ(text->text(), c.name);
        const auto& shown = text->field()->text();
        EXPECT_EQ(shown != c.name, c.cut);
        EXPECT_EQ(text->field()->wholeText(), c.name);
        sameInEveryLayer(*text);
        if (c.cut) {
            // The ellipsis takes three bytes in UTF-8, so the last three bytes are compared and
            // the byte before them is the last character kept.
            EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
            EXPECT_NE(shown[shown.size() - 4], ' ');
            EXPECT_GE(text->group()->xScale(), 0.5);
        }
    }
    // A 100 KB name of a broken reply ends cut at half its size, not tiny.
    text->setMaxSize(full * 0.6, std::nullopt);
    text->setText(std::string(100000, 'W'));
    EXPECT_LE(text->getWidth(), full * 0.6 + 0.01);
    EXPECT_GE(text->group()->xScale(), 0.5);
    EXPECT_EQ(text->field()->text().substr(text->field()->text().size() - 3), "\u2026");
    // With maxAreaWidth the text wraps, so even a maxWidth of 10 only scales it and no letter goes
    // missing.
    auto wrapped = Utils::createTextOption(nullptr, {.text = longName, .size = 20, .maxWidth = 10, .maxAreaWidth = 300});
    EXPECT_EQ(wrapped->field()->text(), longName);
}

TEST_F(UtilsKitTest, TextBuildersKeepTheirLayersInOneGroup) {
    auto parent = engine::Group::create();
    TextOption o;
    o.text = "Collect";
    o.size = 20;
    o.color = Utils::gradient("ffee00", "ff8400");
    o.shadowColor = "000000";
    o.glowColor = "ffffff";
    auto text = Utils::createTextOption(parent.get(), o);
    EXPECT_EQ(text->group()->parent(), parent.get());
    // The fill, the shadow and the glow are one child each.
    EXPECT_EQ(text->group()->numChildren(), 3u);
    text->setText("Collect now");
    EXPECT_EQ(text->text(), "Collect now");
    // A text of 100 KB (a broken reply) is cut before it is laid out, which
    // froze the app for seconds; up to a thousand characters stay whole.
    const std::string thousand(1000, 'a');
    text->setText(thousand);
    EXPECT_EQ(text->text(), thousand);
    text->setText(std::string(100 * 1024, '4'));
    // This limit shortens the stored text itself, so text() returns the cut version. Fitting to a
    // box is different: there text() still returns the whole name.
    EXPECT_EQ(text->text(), std::string(1000, '4') + "\u2026");
    // size() counts bytes: 1000 letters plus the three bytes of the ellipsis.
    EXPECT_EQ(Utils::createTextOption(nullptr, {.text = std::string(5000, 'x')})->text().size(), 1000u + 3u);

    auto outlined = Utils::createBorderTextOption(o, "ffffff", "000000");
    EXPECT_GE(outlined->group()->numChildren(), 9u);
    auto glowing = Utils::createGlowTextOption(o, "ffffff", "ff00ff");
    EXPECT_EQ(glowing->group()->numChildren(), 3u);

    double wide = text->getWidth();
    Utils::scaleText(*text, wide / 2);
    EXPECT_NEAR(text->getWidth(), wide / 2, 0.01);
    // Asking for four times the width brings back the natural one. The new limit replaces the half
    // set before it and is not applied on top.
    Utils::scaleText(*text, wide * 4);
    EXPECT_NEAR(text->getWidth(), wide, 0.01);  // never grows
    // Fitting the height afterwards keeps the width's limit.
    Utils::scaleText(*text, wide / 2);
    // Ten times the height is no real limit. If fitting the height started from an unscaled text,
    // the width would jump back to its full size here.
    Utils::scaleTextHeight(*text, text->getHeight() * 10);
    EXPECT_NEAR(text->getWidth(), wide / 2, 0.01);

    int letters = 0;
    auto word = Utils::buildLetterText("Wäh", "Lato-Regular", 20, "ffffff", [&](engine::Text&) { ++letters; });
    // "Wäh" has four bytes in UTF-8 but three letters, so the callback runs per character and an
    // umlaut is never split in two.
    EXPECT_EQ(letters, 3);
    EXPECT_LT(word->child(0)->x(), word->child(1)->x());
}

TEST_F(UtilsKitTest, UpperCasingHandlesAccentedLetters) {
    useLocale("de");
    // The sharp s becomes two letters, so the result can have more characters than the input and
    // cannot be written back in place letter by letter.
    EXPECT_EQ(Utils::toUpper("straße é ü"), "STRASSE É Ü");
}

TEST_F(UtilsKitTest, ScoreCountsUpAndStopsWithItsText) {
    useLocale("en");
    auto text = Utils::createTextOption(nullptr, TextOption{.text = "0"});
    // With start and target equal there is nothing to count, and the final text with its prefix
    // and suffix stands at once.
    Utils::showScore2(text, 500, 500, 1000, {.prefix = "+", .suffix = " chips"});
    EXPECT_EQ(text->text(), "+500 chips");

    // The target comes before the start: this counts from 0 up to 1000 within 300 milliseconds.
    Utils::showScore(text, 1000, 0, 300, 30);
    EXPECT_EQ(text->text(), "0");
    // Halfway through, the text must have left the start and not reached the target. The exact
    // value is left open, as it depends on the step.
    engine::runtime().advance(150);
    EXPECT_NE(text->text(), "0");
    EXPECT_NE(text->text(), "1,000");
    engine::runtime().advance(400);
    EXPECT_EQ(text->text(), "1,000");

    Utils::showScore(text, 50, 0, 300, 30);
    // Both the group and the field are removed while the count is still running. The shared
    // pointer keeps the object readable, and the unchanged "0" shows that no later step wrote to
    // it.
    text->group()->removeSelf();
    text->field()->removeSelf();
    engine::runtime().advance(400);
    EXPECT_EQ(text->text(), "0");
}

TEST_F(UtilsKitTest, TablesAndStrings) {
    json events = json::array({{{"order", 2}}, {{"order", 9}}, {{"name", "x"}}, {{"order", 5}}});
    Utils::sortTableBy(events, "order", true);
    EXPECT_EQ(events[0]["order"], 9);
    EXPECT_EQ(events[2]["order"], 2);
    // An entry without the key goes behind the ones that have it, even when the order is
    // descending.
    EXPECT_FALSE(events[3].contains("order"));
    Utils::sortTableBy(events, "order");
    EXPECT_EQ(events[0]["order"], 2);

    // "b=" keeps its empty value, and an empty separator returns the whole text as one part.
    EXPECT_EQ(Utils::splitString("a=1&b=&c", "&"), (std::vector<std::string>{"a=1", "b=", "c"}));
    EXPECT_EQ(Utils::splitString("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_TRUE(Utils::emailValidationCheck("player.one+x@mail.example.com"));
    // In order: nothing at all, a domain without a dot, no name, a blank, an ending of one letter
    // and a doubled at sign.
    for (const char* bad : {"", "a@b", "@b.de", "a b@c.de", "a@b.c", "a@@b.de"}) {
        EXPECT_FALSE(Utils::emailValidationCheck(bad)) << bad;
    }
    // A plus becomes a space, while "%zz" is no hexadecimal escape and stays as it is.
    EXPECT_EQ(Utils::unescapeString("a%20b+c%zz"), "a b c%zz");
    EXPECT_TRUE(Utils::checkSameTableStringValues(json{"a", "b"}, json{"b", "a"}));
    // Positions count from zero, so the third value is found at 2.
    EXPECT_EQ(Utils::getTableFieldNumberByValue(json{1, 2, 3}, 3), 2);
    EXPECT_TRUE(Utils::checkBetweenNumbers(1, 1, 2));
}

TEST_F(UtilsKitTest, StopPropagationSwallowsTouchesBelow) {
    int below = 0;
    auto back = engine::Rect::create(engine::stage().topLayer().get(), 100, 100, 50, 50);
    back->addTapListener([&](const engine::TapEvent&) {
        ++below;
        return true;
    });
    auto cover = engine::Rect::create(engine::stage().topLayer().get(), 100, 100, 50, 50);
    // The cover is invisible but must still take the tap, and it lies above the other rectangle
    // because it was added later.
    cover->setAlpha(0);
    Utils::stopPropagation(*cover);
    engine::input::tap(*cover);
    EXPECT_EQ(below, 0);
}

// The plate's controls stay the touch targets; a tap beside them on the
// plate (anchored at its corner here) reaches nothing below the plate.
TEST_F(UtilsKitTest, StopPropagationUnderCatchesTapsBesideThePlatesControls) {
    auto* layer = engine::stage().topLayer().get();
    int below = 0, button = 0;
    auto back = engine::Rect::create(layer, 100, 100, 200, 200);
    back->addTapListener([&](const engine::TapEvent&) {
        ++below;
        return true;
    });
    auto plate = engine::Rect::create(layer, 50, 70, 100, 60);
    plate->setAnchor(0, 0);
    // Called before the control exists, so the control added afterwards lies above the plate and
    // keeps its own taps.
    Utils::stopPropagationUnder(*plate);
    auto control = engine::Rect::create(layer, 100, 85, 40, 10);
    control->addTapListener([&](const engine::TapEvent&) {
        ++button;
        return true;
    });
    EXPECT_TRUE(engine::input::tap(*control));
    EXPECT_EQ(button, 1);
    // The plate covers x 50 to 150 and y 70 to 130, and the two points sit just inside opposite
    // corners. A catcher centred on (50, 70) without regard to the anchor would miss the second
    // one.
    for (const engine::Point at : {engine::Point{55, 75}, engine::Point{145, 125}}) {
        engine::input::touchAt(at.x, at.y, engine::TouchPhase::Began);
        engine::input::touchAt(at.x, at.y, engine::TouchPhase::Ended);
    }
    EXPECT_EQ(below, 0);
    EXPECT_EQ(button, 1);
    // The counter-check: the rectangle below does react to a touch, so the zero above is owed to
    // the plate and not to a dead listener.
    engine::input::touchAt(160, 140, engine::TouchPhase::Began);
    engine::input::touchAt(160, 140, engine::TouchPhase::Ended);
    EXPECT_EQ(below, 1);  // off the plate
}

}  // namespace
