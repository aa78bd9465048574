/*
 * Pins the font names, glow colours and text gradients that FontManager hands out. The plain names
 * are compared one by one, while the gradients run through a parameter table that calls the preset
 * by member pointer and compares it with two hex colours and a direction. The fixture comes from
 * ThemeTest, and both global names for the manager, FNT and fontManager, are used.
 */
#include <gtest/gtest.h>

#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/theme/HexColour.h"
#include "tests/src/theme/ThemeTest.h"

namespace {

using engine::GradientDirection;

class FontManagerTest : public ThemeTest {};

// Another edition is selected before the first read, so a font or glow colour that varied with the
// festrune edition would fail here.
TEST_F(FontManagerTest, FontsAreFixedInEveryEdition) {
    dataManager->setDefaultBundleId("x.y.festrune");
    EXPECT_EQ(FNT->bold(), "Lato-Black");
    EXPECT_EQ(FNT->regular(), "Lato-Regular");
    EXPECT_EQ(FNT->italic(), "Lato-BlackItalic");
    EXPECT_EQ(FNT->led(), "LEDCalculator");
    EXPECT_EQ(FNT->lobsterTwo(), "lobster-two.bold-italic");
    EXPECT_EQ(FNT->airline(), "AzoSansUberW01-Regular");
    EXPECT_EQ(FNT->zentrixBold(), "Marvex-Bold.otf");
    EXPECT_EQ(FNT->zentrixBoldItalic(), "Marvex-BoldItalic.otf");
    EXPECT_EQ(FNT->zentrixCondensedBold(), "Marvex-CondensedBold.otf");
    EXPECT_EQ(FNT->menuActiveGlowColor(), "6a99ff");
    EXPECT_EQ(FNT->chipGlowHexColor(), "e69d0f");
    EXPECT_EQ(FNT->levelGlowHexColor(), "48136c");
}

// Dereferencing and taking the address again compares the objects behind the two names, not the
// handles, so two equal but separate managers would not pass.
TEST_F(FontManagerTest, BothNamesReachOneObject) {
    EXPECT_EQ(&*fontManager, &*FNT);
    EXPECT_EQ(fontManager->numberCondensed(), "Roboto-BoldCondensed");
}

// The preset is a pointer to a const member function returning by value, which lets one test body
// serve the whole table.
struct PresetCase {
    const char* name;
    engine::LinearGradient (FontManager::*preset)() const;
    const char* top;
    const char* bottom;
    GradientDirection direction;
};

// The parameter comes in through WithParamInterface because the fixture already is a gtest Test;
// TestWithParam would bring in a second Test base.
class PresetTest : public FontManagerTest, public ::testing::WithParamInterface<PresetCase> {};

// The first result is overwritten with a clear colour and another direction, then the preset is
// called again. If the manager handed out a shared record, the second comparison would see those
// changes and fail.
TEST_P(PresetTest, GivesAFreshRecordEachCall) {
    const PresetCase& c = GetParam();
    engine::LinearGradient first = ((*FNT).*c.preset)();
    EXPECT_EQ(first, (engine::LinearGradient{hex(c.top), hex(c.bottom), c.direction}));
    first.color1 = engine::Color{0, 0, 0, 0};
    first.direction = GradientDirection::Left;
    EXPECT_EQ(((*FNT).*c.preset)(), (engine::LinearGradient{hex(c.top), hex(c.bottom), c.direction}));
}

// Direction matters as much as the colours: chip2, xmas1 and ftue1 run Up, the other rows Down.
// The lambda at the end turns the row name into the test name, so a name must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PresetTest,
    ::testing::Values(PresetCase{"headline", &FontManager::headline, "ffe000", "ffb600", GradientDirection::Down},
                      PresetCase{"maxBet", &FontManager::maxBetColor, "62e4ea", "40bcb9", GradientDirection::Down},
                      PresetCase{"minBet", &FontManager::minBetColor, "fefefb", "c7b163", GradientDirection::Down},
                      PresetCase{"minLevel", &FontManager::minLevelColor, "ffffff", "f4be42", GradientDirection::Down},
                      PresetCase{"negative", &FontManager::negativeColor, "ff667f", "f41f42", GradientDirection::Down},
                      PresetCase{"chip", &FontManager::chipColor, "fff4c7", "c09659", GradientDirection::Down},
                      PresetCase{"chip2", &FontManager::chipColor2, "ffa100", "fdfd57", GradientDirection::Up},
                      PresetCase{"xmas1", &FontManager::xmasColor1, "150079", "2007c0", GradientDirection::Up},
                      PresetCase{"ftue1", &FontManager::ftueColor1, "d57247", "ffffff", GradientDirection::Up},
                      PresetCase{"level", &FontManager::levelColor, "ff769c", "f72d86", GradientDirection::Down},
                      PresetCase{"menu", &FontManager::menuColor, "ffffff", "a6a6a6", GradientDirection::Down},
                      PresetCase{"title", &FontManager::titleColor, "ffffff", "808080", GradientDirection::Down},
                      PresetCase{"menuActive", &FontManager::menuActiveColor, "ffffff", "d7e4ff",
                                 GradientDirection::Down},
                      PresetCase{"shopChipAmount", &FontManager::shopChipAmount, "fff6b5", "ffc938",
                                 GradientDirection::Down},
                      PresetCase{"loyalty", &FontManager::loyaltyGradient, "fef9ff", "dfc7eb",
                                 GradientDirection::Down}),
    [](const auto& test) { return std::string(test.param.name); });

// This preset has its own test because hex pairs can't express it: 0.9 would be 229.5 of 255. The
// second colour does fall on whole steps, 235, 215 and 60 of 255. EXPECT_EQ compares exactly, so
// the long decimals must not be shortened.
TEST_F(FontManagerTest, TheAchievementPresetIsGivenAsFractions) {
    engine::LinearGradient g = FNT->achievementColor();
    EXPECT_EQ(g.color1, (engine::Color{0.9, 0.9, 0.9, 1}));
    EXPECT_EQ(g.color2, (engine::Color{0.9215686274509803, 0.8431372549019608, 0.23529411764705882, 1}));
    EXPECT_EQ(g.direction, GradientDirection::Down);
}

}  // namespace
