/*
 * Builds each text colour preset as a new gradient from two colours and a direction. Most presets
 * go from hex text through the two helpers below, while one gives its colour parts as numbers.
 */
#include "src/manager/fontManager.h"

#include "src/theme/HexColour.h"

engine::Global<FontManager> FNT;
// A second name bound to the same holder, so whatever is done through one name is seen through the
// other.
engine::Global<FontManager>& fontManager = FNT;

namespace {

using engine::GradientDirection;

// The presets' colour texts are fixed and valid.
engine::Color colour(std::string_view hex) { return theme::colourFromHex(hex).value_or(engine::Color{}); }

// For example, "ffe000" and "ffb600" keep red at 255 and blue at 0 while green falls from 224 to
// 182.
engine::LinearGradient gradient(std::string_view top, std::string_view bottom,
                                GradientDirection direction = GradientDirection::Down) {
    return {colour(top), colour(bottom), direction};
}

}  // namespace

engine::LinearGradient FontManager::headline() const { return gradient("ffe000", "ffb600"); }
engine::LinearGradient FontManager::maxBetColor() const { return gradient("62e4ea", "40bcb9"); }

engine::LinearGradient FontManager::achievementColor() const {
    // Colour parts run from 0 to 1 here, so 235, 215 and 60 become about 0.92, 0.84 and 0.24. The
    // divisor 255.0 matters: a whole-number division would give 0 for each.
    return {engine::Color{0.9, 0.9, 0.9, 1}, engine::Color{235 / 255.0, 215 / 255.0, 60 / 255.0, 1},
            GradientDirection::Down};
}

engine::LinearGradient FontManager::minBetColor() const { return gradient("fefefb", "c7b163"); }
engine::LinearGradient FontManager::minLevelColor() const { return gradient("ffffff", "f4be42"); }
engine::LinearGradient FontManager::negativeColor() const { return gradient("ff667f", "f41f42"); }
engine::LinearGradient FontManager::chipColor() const { return gradient("fff4c7", "c09659"); }
// This preset and the next two pass Up in place of the default Down. Swapping their colours
// without changing the direction as well would turn the gradient over.
engine::LinearGradient FontManager::chipColor2() const { return gradient("ffa100", "fdfd57", GradientDirection::Up); }
engine::LinearGradient FontManager::xmasColor1() const { return gradient("150079", "2007c0", GradientDirection::Up); }
engine::LinearGradient FontManager::ftueColor1() const { return gradient("d57247", "ffffff", GradientDirection::Up); }
engine::LinearGradient FontManager::levelColor() const { return gradient("ff769c", "f72d86"); }
engine::LinearGradient FontManager::menuColor() const { return gradient("ffffff", "a6a6a6"); }
engine::LinearGradient FontManager::titleColor() const { return gradient("ffffff", "808080"); }
engine::LinearGradient FontManager::menuActiveColor() const { return gradient("ffffff", "d7e4ff"); }
engine::LinearGradient FontManager::shopChipAmount() const { return gradient("fff6b5", "ffc938"); }
engine::LinearGradient FontManager::loyaltyGradient() const { return gradient("fef9ff", "dfc7eb"); }
