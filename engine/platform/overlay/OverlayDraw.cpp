/*
 * Draws the basic pieces of the overlay panels with cairo and pango: rounded boxes, text and
 * clips, plus the measuring that places them. Measuring, drawing and the caret go through the same
 * pangoTextMetrics(), so they work from one source of metrics. drawText() leaves cairo's state as
 * it found it, while clipTo() leaves a save open for its caller to restore.
 */
#include "engine/platform/overlay/OverlayDraw.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>
#include <pango/pango.h>

#include "engine/text/LaidOutText.h"
#include "engine/text/PangoTextMetrics.h"
#include "engine/text/TextLook.h"
#include "engine/text/TextRenderer.h"

namespace engine::platform::overlay {
namespace {

void roundedPath(cairo_t* cr, const Box& b, double r) {
    // Half the shorter side is the most the corners can take: a 40 x 20 box with radius 15 gets 10
    // and so round ends.
    r = std::clamp(r, 0.0, std::min(b.w, b.h) / 2);
    // Without a new sub-path the first arc would be joined by a line to any current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

void fillRoundedBox(cairo_t* cr, const Box& box, double radius, const Color& c) {
    // Also keeps the upper bound of the clamp in roundedPath() from falling below its lower one.
    if (box.w <= 0 || box.h <= 0) return;
    roundedPath(cr, box, radius);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

void strokeRoundedBox(cairo_t* cr, const Box& box, double radius, const Color& c, double lineWidth) {
    if (box.w <= 0 || box.h <= 0) return;
    roundedPath(cr, box, radius);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

TextMeasure measureText(const std::string& text, const TextStyle& style) {
    return pangoTextMetrics().measure(text, style);
}

void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, const Color& color, double x, double y,
              double deviceScale) {
    if (text.empty()) return;
    TextLook look;
    look.fill = TextPaint::solid({color.r, color.g, color.b, color.a});
    cairo_save(cr);
    cairo_translate(cr, x, y);
    TextRenderer(pangoTextMetrics()).draw(cr, text, style, look, deviceScale);
    cairo_restore(cr);
}

Caret caretAtEnd(const std::string& text, const TextStyle& style) {
    auto laid = pangoTextMetrics().layout(text, style);
    double lineHeight = style.fontSize * 1.2;
    if (!laid->layout()) return {0, 0, lineHeight};
    PangoLayout* layout = laid->layout();
    // Pango indexes by byte, not by character, so the byte length is the position just past the
    // last character.
    int end = static_cast<int>(std::char_traits<char>::length(pango_layout_get_text(layout)));
    PangoRectangle pos;
    pango_layout_index_to_pos(layout, end, &pos);
    return {laid->offsetX() + pos.x / static_cast<double>(PANGO_SCALE), pos.y / static_cast<double>(PANGO_SCALE),
            std::max(1.0, pos.height / static_cast<double>(PANGO_SCALE))};
}

void clipTo(cairo_t* cr, const Box& box) {
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, std::max(0.0, box.w), std::max(0.0, box.h));
    cairo_clip(cr);
}

}  // namespace engine::platform::overlay
