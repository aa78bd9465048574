/*
 * Offers the text builders with plain parameters in place of a full TextOption, and rows of
 * differently styled texts. The single-text functions fill in or copy a TextOption and pass it to
 * the builders of TextKit. Glows and shadows are copies put beneath the front through addLayer,
 * which makes them follow later setText calls. createStyledText and createMultiText both end in
 * row(), which places the parts side by side and centres them.
 */
#include "utils/kit/TextVariants.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "utils/kit/Globals.h"

namespace kit::Utils {
namespace {

// Lays the parts out left to right from x = 0, then moves the row so that
// it is centred on the group's origin.
MultiText row(engine::Group* parent, std::vector<TextOption> parts) {
    MultiText result{_newGrp(parent), {}};
    double x = 0;
    for (auto& part : parts) {
        // Anchored at its left edge, each part begins where the last one ended. An anchorX or x
        // given by the caller is overwritten, while y is kept.
        part.anchorX = 0;
        part.x = x;
        auto text = createTextOption(result.group.get(), part);
        // Read after createTextOption has fitted the part, so one shrunk by its maxWidth takes up
        // only its shown width.
        x += text->getWidth();
        result.parts.push_back(std::move(text));
    }
    // The total width is known only now. Parts 30 and 50 wide stood at 0 and 30 and move by 40 to
    // -40 and -10.
    for (auto& text : result.parts) text->group()->setX(text->group()->x() - x / 2);
    return result;
}

}  // namespace

std::shared_ptr<TextObject> createText(engine::Group* parent, const std::string& text, double size,
                                       const std::string& hexColor, const std::string& font,
                                       const std::optional<std::string>& shadowHex, double anchorX, double anchorY,
                                       std::optional<double> width, double x, double y,
                                       std::optional<double> maxWidth, std::optional<double> maxHeight) {
    TextOption o;
    o.text = text;
    o.size = size;
    o.color = hexColor;
    o.font = font;
    o.shadowColor = shadowHex;
    o.anchorX = anchorX;
    o.anchorY = anchorY;
    o.maxAreaWidth = width;
    o.x = x;
    o.y = y;
    o.maxWidth = maxWidth;
    o.maxHeight = maxHeight;
    return createTextOption(parent, o);
}

MultiText createStyledText(engine::Group* parent, const std::string& text, double size, const std::string& hexColor,
                           const std::string& regularFont, const std::string& boldFont,
                           const std::optional<std::string>& shadowHex, double x, double y) {
    static constexpr std::string_view kOpen = "<style", kClose = "</style>";
    std::vector<TextOption> parts;
    auto add = [&](std::string piece, const std::string& font, const std::string& colour) {
        // Empty pieces turn up when a tag starts the text or two spans touch; no text object is
        // made for them.
        if (piece.empty()) return;
        TextOption o;
        o.text = std::move(piece);
        o.size = size;
        o.font = font;
        o.color = colour;
        o.shadowColor = shadowHex;
        parts.push_back(std::move(o));
    };
    std::size_t at = 0;
    while (at < text.size()) {
        auto open = text.find(kOpen, at);
        auto tagEnd = open == std::string::npos ? std::string::npos : text.find('>', open);
        // Without a further tag, or with one that lacks its ">", the rest is shown as it stands in
        // the regular font.
        if (tagEnd == std::string::npos) {
            add(text.substr(at), regularFont, hexColor);
            break;
        }
        add(text.substr(at, open - at), regularFont, hexColor);
        // What lies between the tag's name and its ">" is the colour. With open at 2 and tagEnd at
        // 15 that is 15 - 2 - 6 = 7 characters, a blank and six hex digits; the blank is then
        // removed.
        std::string colour = text.substr(open + kOpen.size(), tagEnd - open - kOpen.size());
        colour.erase(std::remove(colour.begin(), colour.end(), ' '), colour.end());
        auto close = text.find(kClose, tagEnd);
        // A span that is left unclosed runs to the end of the text, and the loop ends with it.
        auto spanEnd = close == std::string::npos ? text.size() : close;
        add(text.substr(tagEnd + 1, spanEnd - tagEnd - 1), boldFont, colour.empty() ? hexColor : colour);
        at = close == std::string::npos ? text.size() : close + kClose.size();
    }
    auto result = row(parent, std::move(parts));
    result.group->setPosition(x, y);
    return result;
}

// row() works on its own copy, so the caller's options keep their anchors and positions.
MultiText createMultiText(const std::vector<TextOption>& parts) { return row(nullptr, parts); }

std::shared_ptr<TextObject> createBorderText(const std::string& text, const std::string& font, double size,
                                             const std::string& fgHex, const std::string& borderHex, double alpha) {
    return createBorderTextOption(TextOption{.text = text, .size = size, .font = font}, fgHex, borderHex, alpha);
}

std::shared_ptr<TextObject> createGlowText(const std::string& text, const std::string& font, double size,
                                           const ColorSpec& fill, const ColorSpec& glow, double glowSizeX,
                                           double glowSizeY, double glowAlpha) {
    TextOption o{.text = text, .size = size, .font = font, .color = fill};
    auto object = createTextOption(nullptr, o);
    auto layer = textLayer(o, glow, glowAlpha);
    blurLayer(*layer, glowSizeX, glowSizeY);
    object->addLayer(layer);
    return object;
}

std::shared_ptr<TextObject> createGlowTextOption2(const TextOption& options, const std::string& glowHex, double size,
                                                  double alpha) {
    TextOption o = options;
    o.glowColor.reset();
    auto object = createTextOption(nullptr, o);
    auto layer = textLayer(o, glowHex, alpha);
    blurLayer(*layer, size, size);
    object->addLayer(layer);
    return object;
}

std::shared_ptr<TextObject> createDropShadow(const std::string& text, const std::string& font, double size,
                                             const std::string& shadowHex, double alpha, double offset) {
    return createDropShadowText(TextOption{.text = text, .size = size, .font = font}, shadowHex, alpha, offset);
}

std::shared_ptr<engine::Text> addDropShadowToTextfield(TextObject& text, const std::string& font,
                                                       const std::string& hexColor, double alpha, double offset) {
    // The copy repeats what the front shows now. The caller gets it for further styling, while
    // text holds it too and updates its string.
    auto layer = copyOfFront(text, font, hexColor, alpha, offset, offset);
    text.addLayer(layer);
    return layer;
}

std::shared_ptr<engine::Text> addGlowToTextfield(TextObject& text, const std::string& font,
                                                 const std::string& hexColor, double alpha) {
    auto layer = copyOfFront(text, font, hexColor, alpha, 0, 0);
    // The blur follows the font size: 20 gives a spread of 6.
    const double spread = text.field()->style().fontSize * 0.3;
    blurLayer(*layer, spread, spread);
    text.addLayer(layer);
    return layer;
}

}  // namespace kit::Utils
