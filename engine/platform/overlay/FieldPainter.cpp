/*
 * Paints a text field from its current state: background and rim, then the text or placeholder,
 * then a caret. drawField picks the string with shownText and the margin with textInset, measures
 * it and places it by hand. Nothing is kept between calls, so scrolling to the end of long text is
 * worked out anew on each draw.
 */
#include "engine/platform/overlay/FieldPainter.h"

#include <algorithm>

#include <cairo.h>

namespace engine::platform::overlay {
namespace {

TextAlign alignOf(const std::string& align) {
    if (align == "center") return TextAlign::Center;
    if (align == "right") return TextAlign::Right;
    return TextAlign::Left;
}

// Counts the bytes that don't continue a UTF-8 sequence (those not of the form 10xxxxxx), so a
// two-byte letter counts once.
int codePoints(const std::string& s) {
    int n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

double textInset(const TextField& field) {
    const double size = field.fontSize > 0 ? field.fontSize : 14;
    // A text box with font size 24 wants 12, but at a width of 100 it gets 10; a one-line field 30
    // wide gets 3.
    const double wanted = field.isMultiline() ? std::max(4.0, size / 2) : 4.0;
    return std::max(0.0, std::min(wanted, field.width() / 10));
}

Box fieldBox(const TextField& field) { return {field.x(), field.y(), field.width(), field.height()}; }

std::string shownText(const TextField& field) {
    if (!field.isSecure()) return field.text();
    std::string dots;
    // One dot per code point, so a letter stored with a separate combining mark shows two.
    for (int i = codePoints(field.text()); i > 0; --i) dots += "\u2022";
    return dots;
}

void drawField(cairo_t* cr, const TextField& field, bool focused, double deviceScale) {
    Box box = fieldBox(field);
    if (box.w <= 0 || box.h <= 0) return;
    const double pad = textInset(field);
    if (field.hasBackground) {
        fillRoundedBox(cr, box, 2, {1, 1, 1, 1});
        strokeRoundedBox(cr, box, 2, focused ? Color{0.2, 0.5, 0.95, 1} : Color{0.7, 0.7, 0.7, 1}, 1);
    }
    // Set after the rim is drawn, so the clip cuts only text and caret. The cairo_restore at the
    // end undoes it, and nothing between them may return early.
    clipTo(cr, box);

    TextStyle style;
    if (!field.fontName.empty()) style.font = field.fontName;
    style.fontSize = field.fontSize > 0 ? field.fontSize : 14;
    style.align = alignOf(field.align);
    double inner = std::max(0.0, box.w - 2 * pad);
    // A one-line field gets no wrap width; its text stays on one line and its alignment is applied
    // to x below.
    if (field.isMultiline()) style.wrapWidth = inner;

    std::string text = shownText(field);
    bool placeholder = text.empty() && !field.placeholder.empty();
    const std::string& drawn = placeholder ? field.placeholder : text;
    Color color{field.color[0], field.color[1], field.color[2], field.color[3]};
    Color placeholderColor{0.55, 0.55, 0.55, 1};

    TextMeasure m = measureText(drawn, style);
    double x = box.x + pad, y = 0;
    if (field.isMultiline()) {
        y = box.y + pad;
        // Typing at the end keeps the last line in sight.
        if (focused && m.height > box.h - 2 * pad) y = box.y + box.h - pad - m.height;
    } else {
        // With nothing to draw, the height of an "M" stands in, so the caret of an empty field
        // still sits on a centred line.
        TextMeasure line = measureText(drawn.empty() ? std::string("M") : drawn, style);
        y = box.y + (box.h - line.height) / 2;
        if (style.align == TextAlign::Center) x = box.x + (box.w - m.width) / 2;
        if (style.align == TextAlign::Right) x = box.x + box.w - pad - m.width;
        // Comes last to override the alignment: when focused text is too wide, its end is pinned
        // to the right inset. At width 100 and inset 4, a text of 150 starts at -54 from the box
        // and its last letters stay visible.
        if (focused && m.width > inner) x = box.x + box.w - pad - m.width;
    }
    drawText(cr, drawn, style, placeholder ? placeholderColor : color, x, y, deviceScale);

    if (focused && field.isEditable) {
        // With a placeholder the caret is measured for an empty string, since nothing has been
        // typed yet.
        Caret caret = placeholder ? caretAtEnd("", style) : caretAtEnd(text, style);
        double cx = x + caret.x;
        if (placeholder && !field.isMultiline()) {
            // The caret of an empty line stands where typing starts; in a
            // centred line just before the placeholder, not through it.
            cx = style.align == TextAlign::Left ? box.x + pad
                 : style.align == TextAlign::Right ? box.x + box.w - pad
                                                   : std::max(box.x + pad, x - style.fontSize / 6);
        }
        // The caret takes the text's colour but is always opaque. It is one unit wide up to font
        // size 14 and grows from there, to 2 at size 28.
        cairo_set_source_rgba(cr, color.r, color.g, color.b, 1);
        cairo_rectangle(cr, cx, y + caret.y, std::max(1.0, style.fontSize / 14), caret.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace engine::platform::overlay
