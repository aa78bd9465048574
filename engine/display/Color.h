#pragma once

namespace engine {

// Channels from 0 to 1. A fill colour's own alpha is separate from the
// object's alpha: both multiply when drawn.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
