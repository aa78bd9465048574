#include "engine/display/Text.h"

#include <cmath>

#include "engine/display/Group.h"

namespace engine {

std::shared_ptr<Text> Text::create(Group* parent, TextOptions o) {
    TextStyle style;
    style.font = std::move(o.font);
    style.fontSize = o.fontSize;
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
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    changed();
}

void Text::setFont(std::string font) {
    TextStyle s = style_;
    s.font = std::move(font);
    setStyle(s);
}

void Text::setFontSize(double size) {
    if (!std::isfinite(size) || size <= 0) return;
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
    markChanged();
}

void Text::setFillColor(double r, double g, double b, double a) { setFill(Color{r, g, b, a}); }

const TextMeasure& Text::measure() const {
    TextMetrics& metrics = textMetrics();
    if (!measureValid_ || measuredWith_ != &metrics) {
        measured_ = metrics.measure(text_, style_);
        measuredWith_ = &metrics;
        measureValid_ = true;
    }
    return measured_;
}

}  // namespace engine
