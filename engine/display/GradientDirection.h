#pragma once

namespace engine {

// Which way a linear gradient runs from color1 to color2: "down" starts at
// the top edge, "up" at the bottom, "right" at the left edge, "left" at the
// right edge. Shapes and texts share it.
enum class GradientDirection { Down, Up, Left, Right };

}  // namespace engine
