/*
 * Pins down what theme::colourFromHex accepts: exactly six hex digits after at most one leading
 * hash, read into an opaque colour; other text gives an empty result.
 */
#include <gtest/gtest.h>

#include "src/theme/HexColour.h"

namespace {

TEST(HexColourTest, ReadsSixDigitsInAnyCaseWithOrWithoutHash) {
    const engine::Color expected{255 / 255.0, 132 / 255.0, 0 / 255.0, 1};
    for (const char* text : {"ff8400", "#ff8400", "FF8400", "#Ff8400"}) {
        auto colour = theme::colourFromHex(text);
        ASSERT_TRUE(colour) << text;
        EXPECT_EQ(*colour, expected) << text;
    }
    // The ends of the range: 00 reads as 0 and FF as exactly 1.
    EXPECT_EQ(theme::colourFromHex("000000"), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(theme::colourFromHex("#FFFFFF"), (engine::Color{1, 1, 1, 1}));
}

TEST(HexColourTest, RejectsEverythingElse) {
    for (const char* text : {"", "#", "ff840", "ff84000", "gg0000", "#ff84 0", "##ff8400", "0xff84", "ff8400#"})
        EXPECT_FALSE(theme::colourFromHex(text)) << text;
}

}  // namespace
