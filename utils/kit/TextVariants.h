#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "utils/kit/TextKit.h"

// The older and compound text builders of Utils: positional forms of the
// text options, texts of several parts in one row, and shadow or glow
// copies added under a text that exists already.
namespace kit::Utils {

// Several texts side by side in one group, their baselines on one line;
// the row is centred on the group's origin.
struct MultiText {
    std::shared_ptr<engine::Group> group;
    std::vector<std::shared_ptr<TextObject>> parts;
};

// A text of `hexColor` with an optional shadow copy one point right and
// down, fitted to maxWidth and maxHeight when given.
std::shared_ptr<TextObject> createText(engine::Group* parent, const std::string& text, double size,
                                       const std::string& hexColor, const std::string& font,
                                       const std::optional<std::string>& shadowHex = {}, double anchorX = 0.5,
                                       double anchorY = 0.5, std::optional<double> width = {}, double x = 0,
                                       double y = 0, std::optional<double> maxWidth = {},
                                       std::optional<double> maxHeight = {});
// A text in the regular font whose spans "<style RRGGBB>...</style>" are in
// the bold font and that colour. An unclosed span runs to the end.
MultiText createStyledText(engine::Group* parent, const std::string& text, double size, const std::string& hexColor,
                           const std::string& regularFont, const std::string& boldFont,
                           const std::optional<std::string>& shadowHex = {}, double x = 0, double y = 0);
MultiText createMultiText(const std::vector<TextOption>& parts);

std::shared_ptr<TextObject> createBorderText(const std::string& text, const std::string& font, double size,
                                             const std::string& fgHex, const std::string& borderHex,
                                             double alpha = 1);
// A text in `fill` (a colour or a gradient) over a blurred copy in `glow`.
std::shared_ptr<TextObject> createGlowText(const std::string& text, const std::string& font, double size,
                                           const ColorSpec& fill, const ColorSpec& glow, double glowSizeX = 10,
                                           double glowSizeY = 7, double glowAlpha = 0.4);
// The options' own colour over a glow of `size` in both directions.
std::shared_ptr<TextObject> createGlowTextOption2(const TextOption& options, const std::string& glowHex,
                                                  double size = 6, double alpha = 0.6);
std::shared_ptr<TextObject> createDropShadow(const std::string& text, const std::string& font, double size,
                                             const std::string& shadowHex = "000000", double alpha = 0.5,
                                             double offset = 1);

// A copy of the text in `font` and hexColor, `offset` right and down, under
// it; it follows later setText calls. The copy is returned.
std::shared_ptr<engine::Text> addDropShadowToTextfield(TextObject& text, const std::string& font,
                                                       const std::string& hexColor, double alpha = 0.5,
                                                       double offset = 1);
// A blurred copy of the text under it, following later setText calls.
std::shared_ptr<engine::Text> addGlowToTextfield(TextObject& text, const std::string& font,
                                                 const std::string& hexColor, double alpha = 1);

}  // namespace kit::Utils
