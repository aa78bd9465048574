/*
 * Turns colour text into fractions and engine paints. Both plain colours and gradient ends go
 * through hex2rgb, so bad text anywhere ends up as white with a warning.
 */
#include "utils/kit/ColorKit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kit::Utils {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

engine::Color toColor(std::string_view hex, double alpha) {
    Rgb c = hex2rgb(hex);
    return {c.r, c.g, c.b, alpha};
}

}  // namespace

Rgb hex2rgb(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    double parts[3] = {1, 1, 1};
    bool ok = hex.size() == 6;
    for (int i = 0; ok && i < 3; ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            ok = false;
            break;
        }
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
        parts[i] = (hi * 16 + lo) / 255.0;
    }
    if (!ok) {
        // The text is part of the key, so each different bad text gets its own warning. The "#" is
        // already gone, so both spellings share one.
        engine::log::once(engine::log::Level::Warn, fmt::format("hex2rgb:{}", hex),
                          fmt::format("not a colour: \"{}\"", hex));
        // The default is full white, even if earlier channels were read correctly.
        return {};
    }
    return {parts[0], parts[1], parts[2]};
}

GradientPaint gradient(std::string_view topHex, std::string_view bottomHex) {
    return {std::string(topHex), std::string(bottomHex), "down"};
}

engine::Paint toPaint(const ColorSpec& color, double alpha) {
    if (const auto* hex = std::get_if<std::string>(&color.value)) return toColor(*hex, alpha);
    const auto& g = std::get<GradientPaint>(color.value);
    // The same alpha applies to both ends.
    return engine::LinearGradient{toColor(g.color1, alpha), toColor(g.color2, alpha),
                                  engine::gradientDirection(g.direction)};
}

}  // namespace kit::Utils
