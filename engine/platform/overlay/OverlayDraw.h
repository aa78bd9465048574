#pragma once

#include <string>

#include "engine/display/Geometry.h"
#include "engine/display/TextMetrics.h"
#include "engine/display/Color.h"

struct _cairo;

// Drawing helpers shared by the window's native panels (internal to the
// overlay). Everything is in content units; the caller has set the cairo
// transform from content to pixels.
namespace engine::platform::overlay {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

void fillRoundedBox(_cairo* cr, const Box& box, double radius, const Color& color);
void strokeRoundedBox(_cairo* cr, const Box& box, double radius, const Color& color, double lineWidth);

TextMeasure measureText(const std::string& text, const TextStyle& style);
// Draws `text` with its box's top left at (x, y).
void drawText(_cairo* cr, const std::string& text, const TextStyle& style, const Color& color, double x, double y,
              double deviceScale);
// Where a caret after the last character of `text` stands, relative to the
// text's top left: its x, top and height.
struct Caret {
    double x = 0, y = 0, height = 0;
};
Caret caretAtEnd(const std::string& text, const TextStyle& style);

// Clips further drawing to `box` until cairo_restore.
void clipTo(_cairo* cr, const Box& box);

}  // namespace engine::platform::overlay
