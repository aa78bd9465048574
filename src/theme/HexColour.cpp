/*
 * Turns a six-digit hex colour text into an engine colour, and gives nothing when the length or a
 * digit is wrong.
 */
#include "src/theme/HexColour.h"

namespace theme {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<engine::Color> colourFromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6) return std::nullopt;
    double channels[3];
    for (int i = 0; i < 3; ++i) {
        int high = hexDigit(hex[2 * i]);
        int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255.0 is about 0.502.
        channels[i] = (high * 16 + low) / 255.0;
    }
    return engine::Color{channels[0], channels[1], channels[2], 1};
}

}  // namespace theme
