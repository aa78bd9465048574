#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Color.h"
#include "engine/display/GradientDirection.h"

namespace engine {

// A colour with straight (not premultiplied) alpha, each part 0..1: the
// display tree's colour, so looks and paints pass colours as they are.
using Rgba = Color;

// "down", "up", "right", "left"; nothing for another word.
std::optional<GradientDirection> parseGradientDirection(std::string_view word);

// A solid colour or a two-colour linear gradient across the text's box, each
// stop with its own alpha.
struct TextPaint {
    Rgba color1;
    std::optional<Rgba> color2;  // set: a gradient from color1 to color2
    GradientDirection direction = GradientDirection::Down;

    static TextPaint solid(Rgba color) { return {color, std::nullopt, GradientDirection::Down}; }
    static TextPaint gradient(Rgba from, Rgba to, GradientDirection d) { return {from, to, d}; }
    friend bool operator==(const TextPaint&, const TextPaint&) = default;
};

// The glyphs stroked around their edge.
struct TextOutline {
    TextPaint paint = TextPaint::solid({0, 0, 0, 1});
    double strength = 1;        // opacity of the outline, 0.1 to 1
    double thicknessScale = 1;  // 1 or 1.5: the outline is that much thicker
    friend bool operator==(const TextOutline&, const TextOutline&) = default;
};

// The outline's visible width outside the glyphs, in content units.
double outlineWidth(double fontSize, double thicknessScale);

// A blurred copy of the glyphs under the text.
struct TextGlow {
    Rgba color{1, 1, 1, 1};
    double sizeX = 0;    // spread in content units; the blur's sigma is half of it
    double sizeY = 0;
    double strength = 1;  // gain on the blurred coverage (above 1: denser), clipped to full
    double alpha = 1;
    friend bool operator==(const TextGlow&, const TextGlow&) = default;
};

// A copy of the glyphs offset under the text, sharp or blurred.
struct TextShadow {
    Rgba color{0, 0, 0, 1};
    double offsetX = 0;
    double offsetY = 0;
    double blur = 0;  // sigma in content units; 0: sharp
    friend bool operator==(const TextShadow&, const TextShadow&) = default;
};

// How a text is painted, from the bottom up: shadow, glow, outline, fill.
struct TextLook {
    TextPaint fill = TextPaint::solid({0, 0, 0, 1});
    std::optional<TextOutline> outline;
    std::optional<TextGlow> glow;
    std::optional<TextShadow> shadow;
    friend bool operator==(const TextLook&, const TextLook&) = default;
};

}  // namespace engine
