#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Paint.h"
#include "engine/display/TextMetrics.h"
#include "engine/text/TextLook.h"

namespace engine {

struct TextOptions {
    std::string text = {};
    double x = 0, y = 0;
    std::string font = "Lato-Regular";
    double fontSize = 14;
    double width = 0;   // wrap width; 0: no wrapping
    double height = 0;  // box height; 0: as high as the text
    TextAlign align = TextAlign::Left;
};

// A text laid out by the installed TextMetrics. Its width and height are
// the measured size and cannot be set; scale it instead.
class Text : public DisplayObject {
public:
    static std::shared_ptr<Text> create(Group* parent, TextOptions options);
    Text(Key, std::string text, TextStyle style);

    DisplayKind kind() const override { return DisplayKind::Text; }
    // What is laid out and drawn.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // A text drawn cut short (ending in an ellipsis) keeps the one it stands
    // for, so lookups by content still find it; wholeText() is that one, or
    // text() when nothing was cut. setText forgets it.
    const std::string& wholeText() const { return whole_ ? *whole_ : text_; }
    void setShortenedText(std::string shown, std::string whole);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFont(std::string font);
    void setFontSize(double size);
    void setAlign(TextAlign align);
    void setWrapWidth(double width);
    void setLetterSpacing(double spacing);

    // A colour (white by default) or a linear gradient.
    const Paint& fill() const { return fill_; }
    void setFill(Paint paint);
    void setFillColor(double r, double g, double b, double a = 1);

    // How the glyphs are painted, from the bottom up: shadow, glow, outline
    // (each optional), then the fill. look().fill always mirrors fill();
    // setLook() sets the fill from look.fill as well.
    const TextLook& look() const { return look_; }
    void setLook(TextLook look);
    void setOutline(std::optional<TextOutline> outline);
    void setGlow(std::optional<TextGlow> glow);
    void setShadow(std::optional<TextShadow> shadow);

    // Laid out again after a change of text, style or metrics.
    const TextMeasure& measure() const;
    double width() const override { return measure().width; }
    double height() const override { return measure().height; }
    void setWidth(double) override {}
    void setHeight(double) override {}

private:
    std::string text_;
    std::optional<std::string> whole_;
    TextStyle style_;
    Paint fill_ = Color{};
    TextLook look_ = {TextPaint::solid(Color{}), {}, {}, {}};
    mutable TextMeasure measured_;
    mutable const TextMetrics* measuredWith_ = nullptr;
    mutable bool measureValid_ = false;

    void changed();
};

}  // namespace engine
