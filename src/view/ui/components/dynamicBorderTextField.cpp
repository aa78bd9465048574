/*
 * Resolves the fill and outline paints once, at construction, and lays them over a kit text; later
 * calls change only its string, width limit or number. The last number set is kept as the start of
 * the next count.
 */
#include "src/view/ui/components/dynamicBorderTextField.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "utils/kit/NumberKit.h"

namespace {

engine::Rgba rgba(const std::string& hex) {
    auto c = kit::Utils::hex2rgb(hex);
    return {c.r, c.g, c.b, 1};
}

// A plain colour wins over a gradient, and the fallback serves when neither is given. A direction
// that does not parse runs down.
engine::TextPaint paintOf(const std::optional<std::string>& hex, const std::optional<kit::GradientPaint>& gradient,
                          const std::string& fallback) {
    if (hex) return engine::TextPaint::solid(rgba(*hex));
    if (gradient) {
        auto direction = engine::parseGradientDirection(gradient->direction).value_or(engine::GradientDirection::Down);
        return engine::TextPaint::gradient(rgba(gradient->color1), rgba(gradient->color2), direction);
    }
    return engine::TextPaint::solid(rgba(fallback));
}

std::string numberText(double value) {
    return kit::Utils::formatNumber(std::round(value));
}

}  // namespace

BorderTextField::BorderTextField(const Options& options) : numberMode_(options.numberMode) {
    text_ = kit::Utils::createTextOption(nullptr, options.text);
    auto& field = text_->field();
    engine::TextLook look = field->look();
    look.fill = paintOf(options.textHex, options.textGradient, "ffffff");
    // The outline never fades out fully: an alpha of 0 becomes 0.1. Scale only picks between two
    // widths, so 1.5 and 3 both give 1.5.
    look.outline = engine::TextOutline{paintOf(options.borderHex, options.borderGradient, "000000"),
                                       std::clamp(options.borderAlpha, 0.1, 1.0), options.scale > 1 ? 1.5 : 1.0};
    field->setLook(look);
}

void BorderTextField::scaleText(double maxWidth) { text_->setMaxSize(maxWidth, std::nullopt); }

void BorderTextField::text(const std::string& value) { text_->setText(value); }

// The score keeps its fraction; only the text is rounded, so 2.5 shows as 3.
void BorderTextField::setScore(double value) {
    score_ = value;
    text_->setText(numberText(value));
}

// The target is stored before the count ends, so score() already returns it and a second call
// starts from there.
void BorderTextField::showScore(double target, std::int64_t durationMs) {
    const double start = score_;
    score_ = target;
    kit::Utils::showScore2(text_, target, start, durationMs);
}

std::shared_ptr<BorderTextField> createTextField(const BorderTextField::Options& options) {
    return std::make_shared<BorderTextField>(options);
}
