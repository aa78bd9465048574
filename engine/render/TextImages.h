#pragma once

#include <memory>
#include <string>

#include "engine/display/Geometry.h"
#include "engine/display/TextMetrics.h"
#include "engine/text/TextLook.h"

// Between display texts and the text module's renderer (internal to the
// drawing module): keeps pango and the text renderer out of the painters.
namespace engine {
class Picture;
}

namespace engine::paint {

// A text drawn into a picture at `scale` pixels per content unit; the text's
// box starts (left, top) content units into it.
struct TextPicture {
    std::shared_ptr<engine::Picture> picture;
    double left = 0, top = 0;
    double scale = 1;
};

TextPicture renderTextPicture(const std::string& text, const TextStyle& style, const TextLook& look, double scale);
// The box around what the text draws, relative to the top left of its box.
Bounds textLookBox(const std::string& text, const TextStyle& style, const TextLook& look);
// Puts the pango metrics in place for the display tree, so texts measure as
// they are drawn.
void installTextMetrics();

}  // namespace engine::paint
