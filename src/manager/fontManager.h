#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/display/Paint.h"

// The app's fixed font names and text colour presets, the same in every
// edition (views that follow the edition's fonts ask the screen frame's font
// getters instead). Reached as `FNT` and as `fontManager`: one object.
class FontManager {
public:
    std::string bold() const { return "Lato-Black"; }
    std::string regular() const { return "Lato-Regular"; }
    std::string italic() const { return "Lato-BlackItalic"; }
    std::string numberCondensed() const { return "Roboto-BoldCondensed"; }
    std::string led() const { return "LEDCalculator"; }
    std::string lobsterTwo() const { return "lobster-two.bold-italic"; }
    std::string airline() const { return "AzoSansUberW01-Regular"; }
    // The real-money views of one edition name their fonts by file.
    std::string zentrixBold() const { return "Marvex-Bold.otf"; }
    std::string zentrixBoldItalic() const { return "Marvex-BoldItalic.otf"; }
    std::string zentrixCondensedBold() const { return "Marvex-CondensedBold.otf"; }

    // Gradient paints of amounts, titles and menus; each call makes a new
    // record, so a caller may change what it got.
    engine::LinearGradient headline() const;
    engine::LinearGradient maxBetColor() const;
    engine::LinearGradient achievementColor() const;
    engine::LinearGradient minBetColor() const;
    engine::LinearGradient minLevelColor() const;
    engine::LinearGradient negativeColor() const;
    engine::LinearGradient chipColor() const;
    engine::LinearGradient chipColor2() const;
    engine::LinearGradient xmasColor1() const;
    engine::LinearGradient ftueColor1() const;
    engine::LinearGradient levelColor() const;
    engine::LinearGradient menuColor() const;
    engine::LinearGradient titleColor() const;
    engine::LinearGradient menuActiveColor() const;
    engine::LinearGradient shopChipAmount() const;
    engine::LinearGradient loyaltyGradient() const;

    // Glow colours as colour text.
    std::string menuActiveGlowColor() const { return "6a99ff"; }
    std::string chipGlowHexColor() const { return "e69d0f"; }
    std::string levelGlowHexColor() const { return "48136c"; }
};

extern engine::Global<FontManager> FNT;
// The same holder as FNT.
extern engine::Global<FontManager>& fontManager;
