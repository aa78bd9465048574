#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/TextKit.h"

// An outlined text: the glyphs filled with a colour or a gradient and
// stroked around their edge. Callers insert and move `view()`, read its
// size, replace the text, shrink it to fit, and set or count a number.
class BorderTextField {
public:
    struct Options {
        kit::TextOption text = {};                      // font, size, text, align
        std::optional<std::string> textHex = {};        // fill; the gradient when absent
        std::optional<kit::GradientPaint> textGradient = {};
        std::optional<std::string> borderHex = {};      // outline; the gradient when absent
        std::optional<kit::GradientPaint> borderGradient = {};
        double borderAlpha = 1;                    // the outline's strength
        double scale = 1;                          // 1.5 thickens the outline
        bool numberMode = false;                   // shows only numbers
    };

    explicit BorderTextField(const Options& options);

    const std::shared_ptr<engine::Group>& view() const { return text_->group(); }
    const std::shared_ptr<kit::TextObject>& textObject() const { return text_; }
    double width() const { return text_->getWidth(); }
    double height() const { return text_->getHeight(); }
    double getWidth() const { return width(); }
    const std::string& getText() const { return text_->text(); }
    // Shrinks the text until it is at most maxWidth wide; kept for later texts.
    void scaleText(double maxWidth);
    void text(const std::string& value);
    // The number shown at once, or counted from the shown one over durationMs.
    void setScore(double value);
    void showScore(double target, std::int64_t durationMs);
    double score() const { return score_; }

private:
    std::shared_ptr<kit::TextObject> text_;
    double score_ = 0;
    bool numberMode_;
};

// createTextField(textOptions, textHex, borderHex, textGradient,
// borderGradient, borderAlpha, scale, numberMode) as the views call it.
std::shared_ptr<BorderTextField> createTextField(const BorderTextField::Options& options);
