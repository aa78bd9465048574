#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/display/Color.h"
#include "engine/display/GradientDirection.h"
#include "engine/files/FileSystem.h"

namespace engine {

// Parses "down", "up", "left", "right"; anything else is logged once and
// gives Down.
GradientDirection gradientDirection(std::string_view name);

struct LinearGradient {
    Color color1 = {};
    Color color2 = {};
    GradientDirection direction = GradientDirection::Down;
    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;
};

// A radial gradient from color1 at the inner radius to color2 at the outer
// one; the centre and radii are fractions of the object's box.
struct RadialGradient {
    Color color1 = {};
    Color color2 = {};
    double centerX = 0.5, centerY = 0.5;
    double innerRadius = 0, outerRadius = 0.5;
    double aspectRatio = 1;
    friend bool operator==(const RadialGradient&, const RadialGradient&) = default;
};

// A picture stretched over the object's box.
struct ImagePaint {
    std::string file = {};
    BaseDir base = BaseDir::Resource;
    std::filesystem::path path = {};  // resolved when created
    double naturalWidth = 0, naturalHeight = 0;
    friend bool operator==(const ImagePaint&, const ImagePaint&) = default;
};

// Nothing when the file cannot be found or read as PNG or JPEG (logged).
std::optional<ImagePaint> imagePaint(std::string_view file, BaseDir base = BaseDir::Resource);

// No paint (monostate), a plain colour, a gradient or a picture.
using Paint = std::variant<std::monostate, Color, LinearGradient, RadialGradient, ImagePaint>;

struct Stroke {
    Paint paint = {};  // monostate: no stroke
    double width = 0;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

}  // namespace engine
