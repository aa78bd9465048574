#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/ColorKit.h"

namespace kit {

// What createTextOption and the text parts of buttons take.
struct TextOption {
    std::string text = {};  // already translated
    double size = 14;
    std::string font = "Lato-Regular";
    ColorSpec color = {};
    double x = 0, y = 0;
    std::optional<std::string> shadowColor = {};
    double shadowAlpha = 1, shadowSizeX = 1, shadowSizeY = 1;
    std::optional<std::string> glowColor = {};
    double glowSize = 6, glowStrength = 1;
    std::optional<double> maxWidth = {}, maxHeight = {};  // shrunk to fit
    std::optional<double> maxAreaWidth = {};              // wraps within
    std::string align = "center";                         // "left", "center", "right"
    double anchorX = 0.5, anchorY = 0.5;
    std::optional<double> width = {}, height = {};        // a fixed box
    double rotation = 0;
    bool debug = false;  // draws the text's box
    int maxLines = 0;    // a wrapped text cut to this many lines with an ellipsis; 0: all
};

// A text with its extra layers (shadow, glow, outline copies) in one group.
// Callers insert and move `group`; setText changes every layer.
class TextObject {
public:
    TextObject(std::shared_ptr<engine::Group> group, std::shared_ptr<engine::Text> field);

    const std::shared_ptr<engine::Group>& group() const { return group_; }
    // The front text.
    const std::shared_ptr<engine::Text>& field() const { return field_; }
    // The text as set, also when it is drawn cut short.
    const std::string& text() const;
    void setText(const std::string& text);
    // The size of every layer; shrinking to fit is kept.
    void setFontSize(double size);
    // The shown size (scale of the group included).
    double getWidth() const;
    double getHeight() const;
    void setAlpha(double alpha);
    // Shrinking to fit is kept across setText. A one-line text that would
    // shrink below half its size to fit the width keeps half its size and is
    // cut with an ellipsis instead; field()->text() is what is shown.
    void setMaxSize(std::optional<double> maxWidth, std::optional<double> maxHeight);
    std::optional<double> maxWidth() const { return maxWidth_; }
    std::optional<double> maxHeight() const { return maxHeight_; }
    // A wrapped text longer than `lines` lines is cut with an ellipsis
    // (0: never); kept across setText.
    void setMaxLines(int lines);
    void addLayer(std::shared_ptr<engine::Text> layer);

private:
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Text> field_;
    std::vector<std::shared_ptr<engine::Text>> layers_;
    std::optional<double> maxWidth_, maxHeight_;
    int maxLines_ = 0;
    std::string whole_;  // the text as set, before any cut
    void fit();
    void show(const std::string& text);
};

namespace Utils {

// The text of `options`, inserted into parent when given.
std::shared_ptr<TextObject> createTextOption(engine::Group* parent, const TextOption& options);
// Outlined text: copies in borderHex around the text (strength = their alpha).
std::shared_ptr<TextObject> createBorderTextOption(const TextOption& options, const ColorSpec& fg,
                                                   const std::string& borderHex, double alpha = 1,
                                                   double thickness = 1);
// Glowing text: a blurred copy in glowHex under it.
std::shared_ptr<TextObject> createGlowTextOption(const TextOption& options, const std::string& fgHex,
                                                 const std::string& glowHex, double glowSizeX = 10,
                                                 double glowSizeY = 7, double glowAlpha = 0.4);
// Text with a copy in shadowHex offset by (offset, offset).
std::shared_ptr<TextObject> createDropShadowText(const TextOption& options, const std::string& shadowHex,
                                                 double alpha = 0.5, double offset = 1);
// A text built letter by letter (each a text object of its own, placed by
// the measured advances plus spacing); onCreateLetter sees each letter.
std::shared_ptr<engine::Group> buildLetterText(const std::string& text, const std::string& font, double size,
                                               const std::string& hexColor,
                                               const std::function<void(engine::Text& letter)>& onCreateLetter = {},
                                               double spacing = 0);
// Shrinks the text until it fits (never grows it); each keeps the limit the
// other one set, so a text fitted to both stays inside its box.
void scaleText(TextObject& text, double maxWidth);
void scaleTextHeight(TextObject& text, double maxHeight);

// Layers the text builders share: a copy of the options' text in `color`
// offset by (dx, dy), and a blur that makes such a copy a glow.
std::shared_ptr<engine::Text> textLayer(const TextOption& options, const ColorSpec& color, double alpha = 1,
                                        double dx = 0, double dy = 0);
void blurLayer(engine::Text& layer, double sizeX, double sizeY);
// A copy of the front text of `text` (its string, size, alignment and
// anchor) in `font`, for a layer added under it.
std::shared_ptr<engine::Text> copyOfFront(const TextObject& text, const std::string& font, const ColorSpec& color,
                                          double alpha, double dx, double dy);

// Upper case by the rules of the current locale ("straße" -> "STRASSE", "é" -> "É").
std::string toUpper(const std::string& text);

}  // namespace Utils
}  // namespace kit
