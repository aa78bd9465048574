/*
 * Holds a text with its style and paints, and measures it on demand. Changes of text or style go
 * through changed(), which drops the cached measure; changes of paint only mark the object,
 * because measuring reads nothing but text and style. The fill is kept twice, as the Paint the
 * caller gave and as the TextPaint inside the look, and setFill() and setLook() update both.
 */
#include "engine/display/Text.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"

namespace engine {
namespace {

// The text module's paint for a display paint; what a text cannot show
// (radial gradients, pictures) draws white, as a plain text does.
TextPaint textPaintOf(const Paint& paint) {
    if (const auto* c = std::get_if<Color>(&paint)) return TextPaint::solid(*c);
    if (const auto* g = std::get_if<LinearGradient>(&paint))
        return TextPaint::gradient(g->color1, g->color2, g->direction);
    return TextPaint::solid(Color{});
}

Paint paintOf(const TextPaint& paint) {
    // A second colour is what marks a gradient.
    if (paint.color2) return LinearGradient{paint.color1, *paint.color2, paint.direction};
    return paint.color1;
}

bool usableFontSize(double size, std::string_view text) {
    if (std::isfinite(size) && size > 0) return true;
    log::warn(fmt::format("font size {} for the text \"{}\" is not a positive number; ignored", size,
                          text.substr(0, 40)));
    return false;
}

}  // namespace

std::shared_ptr<Text> Text::create(Group* parent, TextOptions o) {
    TextStyle style;
    style.font = std::move(o.font);
    // An unusable size leaves the default of TextStyle. The check quotes o.text in its warning, so
    // it must run before the text is moved out below.
    if (usableFontSize(o.fontSize, o.text)) style.fontSize = o.fontSize;
    style.align = o.align;
    style.wrapWidth = o.width;
    style.boxHeight = o.height;
    auto text = std::make_shared<Text>(Key{}, std::move(o.text), std::move(style));
    text->setPosition(o.x, o.y);
    if (parent) parent->insert(text);
    return text;
}

Text::Text(Key, std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

void Text::changed() {
    measureValid_ = false;
    markChanged();
}

void Text::setText(std::string text) {
    // Forgotten even when the shown text stays the same: after "Hel…" stood for "Hello",
    // setText("Hel…") makes wholeText() return "Hel…".
    whole_.reset();
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setShortenedText(std::string shown, std::string whole) {
    if (whole == shown) {
        setText(std::move(shown));
        return;
    }
    whole_ = std::move(whole);
    // whole_ is already updated, and since it is not drawn, nothing needs a new layout.
    if (shown == text_) return;
    text_ = std::move(shown);
    changed();
}

void Text::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    changed();
}

// Like the other single-property setters, edits a copy and leaves the comparison to setStyle().
void Text::setFont(std::string font) {
    TextStyle s = style_;
    s.font = std::move(font);
    setStyle(s);
}

void Text::setFontSize(double size) {
    if (!usableFontSize(size, text_)) return;
    TextStyle s = style_;
    s.fontSize = size;
    setStyle(s);
}

void Text::setAlign(TextAlign align) {
    TextStyle s = style_;
    s.align = align;
    setStyle(s);
}

void Text::setWrapWidth(double w) {
    if (!std::isfinite(w)) return;
    TextStyle s = style_;
    // Negative widths become 0, which means no wrapping.
    s.wrapWidth = std::max(0.0, w);
    setStyle(s);
}

void Text::setLetterSpacing(double spacing) {
    if (!std::isfinite(spacing)) return;
    TextStyle s = style_;
    s.letterSpacing = spacing;
    setStyle(s);
}

void Text::setFill(Paint paint) {
    if (paint == fill_) return;
    fill_ = std::move(paint);
    look_.fill = textPaintOf(fill_);
    markChanged();
}

void Text::setLook(TextLook look) {
    Paint fill = paintOf(look.fill);
    // Comparing the looks alone is not enough. A radial gradient is mirrored in look_ as solid
    // white, so a white look can equal look_ while fill_ still holds the gradient and has to be
    // replaced.
    if (look == look_ && fill == fill_) return;
    look_ = std::move(look);
    fill_ = std::move(fill);
    markChanged();
}

void Text::setOutline(std::optional<TextOutline> outline) {
    if (outline == look_.outline) return;
    look_.outline = std::move(outline);
    markChanged();
}

void Text::setGlow(std::optional<TextGlow> glow) {
    if (glow == look_.glow) return;
    look_.glow = std::move(glow);
    markChanged();
}

void Text::setShadow(std::optional<TextShadow> shadow) {
    if (shadow == look_.shadow) return;
    look_.shadow = std::move(shadow);
    markChanged();
}

void Text::setFillColor(double r, double g, double b, double a) { setFill(Color{r, g, b, a}); }

const TextMeasure& Text::measure() const {
    TextMetrics& metrics = textMetrics();
    // The address of the metrics is part of the cache key, so installing another TextMetrics
    // object forces a new measure. The returned reference is to the cache, which the next
    // measuring overwrites.
    if (!measureValid_ || measuredWith_ != &metrics) {
        measured_ = metrics.measure(text_, style_);
        measuredWith_ = &metrics;
        measureValid_ = true;
    }
    return measured_;
}

}  // namespace engine
