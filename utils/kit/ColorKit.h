#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/display/Paint.h"

namespace kit {

// A colour as three fractions 0..1.
struct Rgb {
    double r = 1, g = 1, b = 1;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A gradient paint: {type "gradient", color1, color2, direction}.
struct GradientPaint {
    std::string color1;  // six hex digits, "#" optional
    std::string color2;
    std::string direction = "down";
    friend bool operator==(const GradientPaint&, const GradientPaint&) = default;
};

// Colour text or a gradient paint, as text options and fills take them.
struct ColorSpec {
    std::variant<std::string, GradientPaint> value = std::string("ffffff");
    ColorSpec() = default;
    ColorSpec(const char* hex) : value(std::string(hex ? hex : "")) {}
    ColorSpec(std::string hex) : value(std::move(hex)) {}
    ColorSpec(GradientPaint g) : value(std::move(g)) {}
};

namespace Utils {

// Six hex digits with or without a leading "#"; bad text is logged once and
// gives white.
Rgb hex2rgb(std::string_view hex);
inline Rgb hex2Object(std::string_view hex) { return hex2rgb(hex); }
// A vertical gradient from top to bottom.
GradientPaint gradient(std::string_view topHex, std::string_view bottomHex);
// The engine paint of a colour or gradient, with the colour's alpha.
engine::Paint toPaint(const ColorSpec& color, double alpha = 1);

}  // namespace Utils
}  // namespace kit
