/*
 * Checks text measurement by itself and against the pixels that are really drawn. Most tests
 * measure a string with the shared metrics, draw it through a TextRenderer built on those same
 * metrics, and compare the sizes with the box around the ink that inkOf() finds. Both are in text
 * units, so at a device scale of 2.5 one pixel is 0.4 units. The last test uses a metrics object
 * of its own, because it counts cached layouts.
 */
#include <numeric>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/unicode/Utf8.h"
#include "tests/engine/text/TextTestSupport.h"

using engine::TextAlign;
using engine::TextLook;
using engine::TextRenderer;
using engine::TextStyle;

namespace {

TextStyle style(const char* font, double size) {
    TextStyle s;
    s.font = font;
    s.fontSize = size;
    return s;
}

// The start value must be 0.0: with an int 0 the running sum would be cut to a whole number at
// each step.
double sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

class DrawnWidthTest : public ::testing::TestWithParam<std::tuple<const char*, double>> {};

// The ink of a text stays inside its measured box, and two texts that differ
// by four letters differ in ink exactly as their measures differ: the drawing
// uses the measured advances at every device scale.
TEST_P(DrawnWidthTest, MeasuredWidthIsTheDrawnWidth) {
    const auto [font, scale] = GetParam();
    const TextStyle s = style(font, 40);
    TextRenderer renderer(testMetrics());
    const auto four = testMetrics().measure("HHHH", s);
    const auto eight = testMetrics().measure("HHHHHHHH", s);
    const InkBox ink4 = inkOf(*renderer.render("HHHH", s, TextLook{}, scale));
    const InkBox ink8 = inkOf(*renderer.render("HHHHHHHH", s, TextLook{}, scale));
    ASSERT_FALSE(ink4.empty);
    const double pixel = 1 / scale;
    // Room for the gap between the box's side and the first or last stroke: 0.15 * 40 = 6 units.
    const double bearing = 0.15 * s.fontSize;

    EXPECT_GE(ink4.left, -pixel);
    EXPECT_LT(ink4.left, bearing);
    EXPECT_LE(ink4.right, four.width + pixel);
    EXPECT_GT(ink4.right, four.width - bearing);
    EXPECT_GE(ink4.top, -pixel);
    EXPECT_LE(ink4.bottom, four.height + pixel);
    // "H" has no part below the baseline, so its ink must end there, well above the bottom of the
    // box.
    EXPECT_LT(ink4.bottom, four.baseline + pixel);
    // The gaps at both ends are the same in the two strings and cancel out, which leaves just the
    // four extra advances.
    EXPECT_NEAR(ink8.right - ink4.right, eight.width - four.width, pixel + 0.05);
    EXPECT_NEAR(ink8.left, ink4.left, pixel);
}

// Four fonts at two scales make eight tests.
INSTANTIATE_TEST_SUITE_P(FontsAndScales, DrawnWidthTest,
                         ::testing::Combine(::testing::Values("Lato-Regular", "Lato-Black", "Roboto-BoldCondensed",
                                                              "LEDCalculator"),
                                            ::testing::Values(1.0, 2.5)));

TEST(TextMetricsTest, WrapsAtTheWrapWidthAndAligns) {
    TextRenderer renderer(testMetrics());
    const std::string text = "The quick brown fox jumps over the lazy dog and back again";
    TextStyle s = style("Lato-Regular", 20);
    const auto single = testMetrics().measure(text, s);
    s.wrapWidth = 150;
    const auto wrapped = testMetrics().measure(text, s);
    // A wrapped text reports the wrap width itself, not that of its longest line.
    EXPECT_EQ(wrapped.width, 150);
    EXPECT_GT(wrapped.height, 2.5 * single.height);
    // The baseline is that of the first line, so wrapping does not move it.
    EXPECT_EQ(wrapped.baseline, single.baseline);
    EXPECT_LE(inkOf(*renderer.render(text, s, TextLook{})).right, 150 + 1);

    // A word longer than the width breaks between letters.
    TextStyle narrow = style("Lato-Regular", 20);
    narrow.wrapWidth = 60;
    const std::string word = "Supercalifragilistic";
    EXPECT_GT(testMetrics().measure(word, narrow).height, 2 * single.height);
    EXPECT_LE(inkOf(*renderer.render(word, narrow, TextLook{})).right, 60 + 1);

    s.boxHeight = 300;
    // A set box height replaces the height of the lines.
    EXPECT_EQ(testMetrics().measure(text, s).height, 300);

    TextStyle box = style("Lato-Black", 30);
    box.wrapWidth = 200;
    box.align = TextAlign::Left;
    // The box is 200 wide: left-aligned ink starts within 5 of its left side, right-aligned ink
    // ends within 5 of 200, and centred ink has its middle near 100.
    EXPECT_LT(inkOf(*renderer.render("HI", box, TextLook{})).left, 5);
    box.align = TextAlign::Right;
    EXPECT_GT(inkOf(*renderer.render("HI", box, TextLook{})).right, 195);
    box.align = TextAlign::Center;
    const InkBox centred = inkOf(*renderer.render("HI", box, TextLook{}));
    EXPECT_NEAR((centred.left + centred.right) / 2, 100, 2);
}

TEST(TextMetricsTest, AdvancesAddUpWithLetterSpacing) {
    const std::string text = "Wave, Täst ёж!";
    const double n = static_cast<double>(engine::utf8::length(text));
    TextStyle s = style("Lato-Regular", 30);
    const auto plain = testMetrics().measure(text, s);
    // There is one advance per character, not per byte: ж counts once though UTF-8 takes two bytes
    // for it.
    ASSERT_EQ(plain.advances.size(), engine::utf8::length(text));
    EXPECT_NEAR(sum(plain.advances), plain.width, 1e-3);
    for (double a : plain.advances) EXPECT_GT(a, 0);

    for (double spacing : {3.0, -1.0}) {
        s.letterSpacing = spacing;
        const auto spaced = testMetrics().measure(text, s);
        // Each advance includes the spacing, the last one too, but the width leaves that last one
        // out. With a spacing of 3 the advances add up to 3 more than the width.
        EXPECT_NEAR(sum(spaced.advances), plain.width + n * spacing, 1e-3);
        // No spacing after the last letter.
        EXPECT_NEAR(spaced.width, plain.width + (n - 1) * spacing, 0.01);
        for (std::size_t i = 0; i < plain.advances.size(); ++i) {
            EXPECT_NEAR(spaced.advances[i], plain.advances[i] + spacing, 1e-6);
        }
    }
}

TEST(TextMetricsTest, OddInputMeasuresWithoutHarm) {
    const TextStyle s = style("Lato-Regular", 20);
    // 0xFF can never occur in UTF-8 and gives one replacement. 0xE2 0x82 is the start of a
    // three-byte character that is cut off, and the two bytes together give one more.
    const auto broken = testMetrics().measure("ab\xFF\xE2\x82", s);
    EXPECT_EQ(broken.advances.size(), 4u);  // a, b and two replacements
    EXPECT_GT(broken.width, testMetrics().measure("ab", s).width);

    const auto empty = testMetrics().measure("", s);
    EXPECT_EQ(empty.width, 0);
    EXPECT_TRUE(empty.advances.empty());

    const auto sizeless = testMetrics().measure("abc", style("Lato-Regular", 0));
    EXPECT_EQ(sizeless.width, 0);
    // Size 0 still gives one advance per character, so code that indexes them by letter keeps
    // working.
    EXPECT_EQ(sizeless.advances, (std::vector<double>{0, 0, 0}));
    TextRenderer renderer(testMetrics());
    EXPECT_TRUE(inkOf(*renderer.render("abc", style("Lato-Regular", 0), TextLook{})).empty);

    // Two lines: the advances of the line break count nothing.
    const auto lines = testMetrics().measure("ab\ncd", s);
    // Index 2 is the line break, which keeps its place in the list with an advance of 0.
    EXPECT_EQ(lines.advances[2], 0);
    EXPECT_GT(lines.height, 1.5 * testMetrics().measure("ab", s).height);
}

TEST(TextMetricsTest, KeepsRecentLayoutsUpToItsCapacity) {
    // The second argument is the capacity, here two layouts.
    engine::PangoTextMetrics metrics(testMetrics().fonts(), 2);
    const TextStyle s = style("Lato-Regular", 20);
    metrics.measure("one", s);
    metrics.measure("one", s);
    EXPECT_EQ(metrics.cachedLayouts(), 1u);
    TextStyle bigger = s;
    bigger.fontSize = 21;
    // The style is part of the key, so the same word at size 21 takes a second entry. The two
    // calls may run in either order, so the checks look only at the count and not at which layout
    // was used last.
    EXPECT_GT(metrics.measure("one", bigger).width, metrics.measure("one", s).width);
    EXPECT_EQ(metrics.cachedLayouts(), 2u);
    // A third text goes over the capacity: one older layout has to make room, and the count stays
    // at 2.
    metrics.measure("two", s);
    EXPECT_EQ(metrics.cachedLayouts(), 2u);
    metrics.clearCache();
    EXPECT_EQ(metrics.cachedLayouts(), 0u);
}

}  // namespace
