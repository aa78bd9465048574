#pragma once

#include <memory>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"
#include "engine/display/TextMetrics.h"

// Between display texts and the text module's renderer (internal to the
// drawing module). The display tree's paints and the text module's looks
// both name a GradientDirection, so no file includes both; this header
// carries plain values across.
namespace engine {
class Picture;
}

namespace engine::paint {


struct TextFill {
    Color color1{1, 1, 1, 1};
    bool gradient = false;
    Color color2{1, 1, 1, 1};
    enum class Direction { Down, Up, Left, Right } direction = Direction::Down;
    friend bool operator==(const TextFill&, const TextFill&) = default;
};

// A text drawn into a picture at `scale` pixels per content unit; the text's
// box starts (left, top) content units into it.
struct TextPicture {
    std::shared_ptr<engine::Picture> picture;
    double left = 0, top = 0;
    double scale = 1;
};

TextPicture renderTextPicture(const std::string& text, const TextStyle& style, const TextFill& fill, double scale);
// The box around what the text draws, relative to the top left of its box.
Bounds textLookBox(const std::string& text, const TextStyle& style, const TextFill& fill);
// Puts the pango metrics in place for the display tree, so texts measure as
// they are drawn.
void installTextMetrics();

}  // namespace engine::paint
