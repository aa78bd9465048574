/*
 * Builds labels as a group that holds a front text with optional shadow, glow and outline copies
 * beneath it, and keeps them inside their limits. createTextOption makes the front text and its
 * TextObject, and the other TextObject builders start from it and hand over further copies through
 * addLayer. whole_ holds the text before any fitting; a change of text, size or limit ends in
 * fit(), which starts again from whole_, cuts it where needed and then scales the group. Front and
 * layers must show the same string, so the final cut goes through show().
 */
#include "utils/kit/TextKit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/display/TextLines.h"
#include "engine/unicode/CaseMapping.h"
#include "engine/unicode/Utf8.h"
#include "utils/kit/Globals.h"

namespace kit {

namespace {

// More characters than any label, name or paragraph of a screen holds: a
// longer text (a broken reply) is cut with an ellipsis before it is laid out,
// since laying out 100 KB freezes the app for seconds.
constexpr std::size_t kMostChars = 1000;

// Below half its size a label is no longer read: a longer one keeps that
// size and ends in an ellipsis, so a long name stays in its box and legible.
constexpr double kLeastScale = 0.5;
const char* const kEllipsis = "\u2026";

// A number cut short reads as another number ("2.147.48…"), so an amount,
// a count or a clock shrinks to fit instead: digits, with their separators,
// signs, and the currency and thin spaces that formatted amounts carry.
bool readsAsNumber(const std::string& text) {
    static const std::string_view kNonAscii[] = {"\u20ac", "\u00a0", "\u202f", "\u2009", "\u2212"};
    bool digit = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Non-ASCII signs span several UTF-8 bytes, so each is matched and skipped as a whole.
            // "1.234 €" passes, while "12 Stunden" fails at the S.
            const auto known = std::find_if(std::begin(kNonAscii), std::end(kNonAscii), [&](std::string_view s) {
                return std::string_view(text).substr(i, s.size()) == s;
            });
            if (known == std::end(kNonAscii)) return false;
            i += known->size();
            continue;
        }
        if (std::isdigit(c)) digit = true;
        else if (!std::strchr(" .,:;+-/%()x", c)) return false;
        ++i;
    }
    // Separators or signs alone, such as "-", are no number and may be cut.
    return digit;
}

std::string drawable(const std::string& text) {
    // A text has no more characters than bytes, so short ones skip the count. 600 two-byte letters
    // are 1200 bytes but stay whole.
    if (text.size() <= kMostChars || engine::utf8::length(text) <= kMostChars) return text;
    engine::log::once(engine::log::Level::Warn, "text:too long",
                      "a text of " + std::to_string(text.size()) + " bytes was cut to its first characters");
    return engine::utf8::prefix(text, kMostChars) + "\u2026";
}

}  // namespace

// field must not be null, since whole_ is read from it. Members are set up in the order the class
// declares them, so field_ already holds the pointer by then, while the parameter has been moved
// from.
TextObject::TextObject(std::shared_ptr<engine::Group> group, std::shared_ptr<engine::Text> field)
    : group_(std::move(group)), field_(std::move(field)), whole_(field_->text()) {}

const std::string& TextObject::text() const { return whole_; }

void TextObject::setText(const std::string& given) {
    // From here on text() returns this bounded string, so an overlong one comes back already cut.
    whole_ = drawable(given);
    show(whole_);
    fit();
}

void TextObject::show(const std::string& shown) {
    field_->setShortenedText(shown, whole_);
    for (auto& l : layers_) l->setShortenedText(shown, whole_);
}

void TextObject::setFontSize(double size) {
    field_->setFontSize(size);
    for (auto& l : layers_) l->setFontSize(size);
    fit();
}

// A front text 200 wide in a group at scale 0.5 counts as 100. Shadows and outlines that stick out
// are left out.
double TextObject::getWidth() const { return field_->width() * group_->xScale(); }
double TextObject::getHeight() const { return field_->height() * group_->yScale(); }
void TextObject::setAlpha(double alpha) { group_->setAlpha(alpha); }

void TextObject::setMaxSize(std::optional<double> maxWidth, std::optional<double> maxHeight) {
    maxWidth_ = maxWidth;
    maxHeight_ = maxHeight;
    fit();
}

void TextObject::setMaxLines(int lines) {
    maxLines_ = lines;
    fit();
}

void TextObject::addLayer(std::shared_ptr<engine::Text> layer) {
    // A layer made from the options carries the text before any cut.
    layer->setShortenedText(field_->text(), whole_);
    // Index 0 is the bottom of the group, so each new layer lies beneath the front text and the
    // layers added earlier.
    group_->insert(0, layer);
    layers_.push_back(std::move(layer));
}

void TextObject::fit() {
    // A wider box, a larger size or no box at all may take more of the text again.
    if (field_->text() != whole_) show(whole_);
    if (maxLines_ > 0 && field_->style().wrapWidth > 0) {
        // Cut from whole_, not from the string shown, and before any scaling: fewer lines are less
        // high, so the box may need less shrinking or none.
        const std::string cut = engine::cutToLines(whole_, field_->style(), maxLines_);
        if (cut != whole_) show(cut);
    }
    if (!maxWidth_ && !maxHeight_) return;
    const auto scaleToFit = [this] {
        double scale = 1;
        const double w = field_->width(), h = field_->height();
        // The smaller ratio wins, so both limits hold: 200 x 40 in a box of 100 x 30 gives
        // min(0.5, 0.75) = 0.5. A text that fits keeps 1 and is not enlarged.
        if (maxWidth_ && w > *maxWidth_ && w > 0) scale = std::min(scale, *maxWidth_ / w);
        if (maxHeight_ && h > *maxHeight_ && h > 0) scale = std::min(scale, *maxHeight_ / h);
        // A box of no room (a layout still without its pictures) hides the
        // text rather than mirroring it.
        return std::max(scale, 0.0);
    };
    const bool oneLine = field_->style().wrapWidth == 0 && whole_.find('\n') == std::string::npos;
    const double w = field_->width();
    // A text 400 wide with a limit of 100 would need scale 0.25 and is cut; one 160 wide takes
    // 0.625 and only shrinks. Wrapped texts and texts with line breaks are not cut here.
    if (oneLine && maxWidth_ && *maxWidth_ > 0 && w > 0 && *maxWidth_ / w < kLeastScale && !readsAsNumber(whole_)) {
        // The longest start of the text that, with the ellipsis, fits the
        // width at the least scale (none: the ellipsis alone).
        std::size_t fits = 0, tooLong = engine::utf8::length(whole_);
        // fits is a length taken to fit, tooLong one that does not. With 4 of 10 characters
        // fitting, mid runs 5, 2, 3, 4 and the loop ends at 4 and 5.
        while (tooLong - fits > 1) {
            const std::size_t mid = fits + (tooLong - fits) / 2;
            // Only the front text is tried out; show() below sets the result on the layers as
            // well.
            field_->setText(engine::utf8::prefix(whole_, mid) + kEllipsis);
            (field_->width() * kLeastScale <= *maxWidth_ ? fits : tooLong) = mid;
        }
        std::string start = engine::utf8::prefix(whole_, fits);
        // "12 Stunden" cut reads "12…", not "12 …".
        while (!start.empty() && start.back() == ' ') start.pop_back();
        show(start + kEllipsis);
    }
    // Measured after the cut: a text brought down to 200 for a limit of 100 gets 0.5.
    const double scale = scaleToFit();
    group_->setScale(scale, scale);
}

namespace Utils {

namespace {

engine::TextAlign alignOf(const std::string& align) {
    if (align == "left") return engine::TextAlign::Left;
    if (align == "right") return engine::TextAlign::Right;
    return engine::TextAlign::Center;
}

std::shared_ptr<engine::Text> makeText(const TextOption& o, const ColorSpec& color, double alpha = 1) {
    engine::TextOptions t;
    t.text = drawable(o.text);
    t.font = o.font;
    t.fontSize = o.size;
    t.align = alignOf(o.align);
    if (o.maxAreaWidth) t.width = *o.maxAreaWidth;
    // Set after maxAreaWidth, so a fixed width wins when both are given.
    if (o.width) t.width = *o.width;
    if (o.height) t.height = *o.height;
    auto text = engine::Text::create(nullptr, t);
    text->setAnchor(o.anchorX, o.anchorY);
    text->setFill(toPaint(color, alpha));
    return text;
}

}  // namespace

std::shared_ptr<engine::Text> textLayer(const TextOption& o, const ColorSpec& color, double alpha, double dx,
                                        double dy) {
    auto copy = makeText(o, color, alpha);
    // The position is relative to the group, so a shadow at offset 2 shows at 1 when fit() halves
    // the group.
    copy->setPosition(dx, dy);
    return copy;
}

void blurLayer(engine::Text& layer, double sizeX, double sizeY) {
    engine::setFillEffect(layer, "blurGaussian");
    engine::setEffectParam(layer, "horizontal.blurSize", sizeX);
    engine::setEffectParam(layer, "vertical.blurSize", sizeY);
}

std::shared_ptr<engine::Text> copyOfFront(const TextObject& text, const std::string& font, const ColorSpec& color,
                                          double alpha, double dx, double dy) {
    const auto& front = *text.field();
    TextOption o;
    // This may be a string already cut; addLayer then gives the layer whole_ as well.
    o.text = front.text();
    o.font = font.empty() ? front.style().font : font;
    o.size = front.style().fontSize;
    o.align = front.style().align == engine::TextAlign::Left    ? "left"
              : front.style().align == engine::TextAlign::Right ? "right"
                                                                : "center";
    if (front.style().wrapWidth > 0) o.maxAreaWidth = front.style().wrapWidth;
    o.anchorX = front.anchorX();
    o.anchorY = front.anchorY();
    return textLayer(o, color, alpha, front.x() + dx, front.y() + dy);
}

std::shared_ptr<TextObject> createTextOption(engine::Group* parent, const TextOption& o) {
    auto group = _newGrp(parent);
    group->setPosition(o.x, o.y);
    group->setRotation(o.rotation);
    auto field = makeText(o, o.color);
    group->insert(field);
    auto object = std::make_shared<TextObject>(group, field);
    if (o.glowColor) {
        // The glow goes in before the shadow, which therefore ends up beneath it.
        auto glow = textLayer(o, *o.glowColor, std::min(1.0, o.glowStrength), 0, 0);
        blurLayer(*glow, o.glowSize, o.glowSize);
        object->addLayer(glow);
    }
    if (o.shadowColor) object->addLayer(textLayer(o, *o.shadowColor, o.shadowAlpha, o.shadowSizeX, o.shadowSizeY));
    if (o.debug) {
        // The box is no layer: it keeps the size measured here when setText later changes the
        // text.
        auto box = engine::Rect::create(nullptr, 0, 0, field->width(), field->height());
        box->setFillColor(1, 0, 0, 0.25);
        box->setAnchor(o.anchorX, o.anchorY);
        group->insert(0, box);
    }
    if (o.maxLines > 0) object->setMaxLines(o.maxLines);
    // Runs fit() again after the line limit is known, so the height is compared with the text
    // already cut to its lines.
    object->setMaxSize(o.maxWidth, o.maxHeight);
    return object;
}

std::shared_ptr<TextObject> createBorderTextOption(const TextOption& options, const ColorSpec& fg,
                                                   const std::string& borderHex, double alpha, double thickness) {
    TextOption o = options;
    o.color = fg;
    auto object = createTextOption(nullptr, o);
    // The distance grows with the font: size 40 at thickness 1.5 gives 2 * 1.5 = 3. Below size 10
    // the floor of 0.5 takes over.
    double d = std::max(0.5, options.size / 20.0) * thickness;
    const double offsets[8][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    for (const auto& off : offsets) object->addLayer(textLayer(o, borderHex, alpha, off[0], off[1]));
    return object;
}

std::shared_ptr<TextObject> createGlowTextOption(const TextOption& options, const std::string& fgHex,
                                                 const std::string& glowHex, double glowSizeX, double glowSizeY,
                                                 double glowAlpha) {
    TextOption o = options;
    o.color = fgHex;
    // Otherwise createTextOption would add a glow of its own beside the one made below.
    o.glowColor.reset();
    auto object = createTextOption(nullptr, o);
    auto glow = textLayer(o, glowHex, glowAlpha, 0, 0);
    blurLayer(*glow, glowSizeX, glowSizeY);
    object->addLayer(glow);
    return object;
}

std::shared_ptr<TextObject> createDropShadowText(const TextOption& options, const std::string& shadowHex,
                                                 double alpha, double offset) {
    TextOption o = options;
    // Left set, it would draw the options' own shadow as well as the new one.
    o.shadowColor.reset();
    auto object = createTextOption(nullptr, o);
    object->addLayer(textLayer(o, shadowHex, alpha, offset, offset));
    return object;
}

std::shared_ptr<engine::Group> buildLetterText(const std::string& text, const std::string& font, double size,
                                               const std::string& hexColor,
                                               const std::function<void(engine::Text& letter)>& onCreateLetter,
                                               double spacing) {
    auto group = _newGrp();
    TextOption o;
    o.text = text;
    o.font = font;
    o.size = size;
    o.anchorX = 0;
    auto whole = makeText(o, hexColor);
    const auto& advances = whole->measure().advances;
    auto codePoints = engine::utf8::decode(text);
    double x = 0;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        o.text = engine::utf8::encode(codePoints[i]);
        auto letter = makeText(o, hexColor);
        letter->setX(x);
        group->insert(letter);
        if (onCreateLetter) onCreateLetter(*letter);
        // Advances measured on the whole text place the letters; one past the end of that list
        // takes its own width. Advances of 8 and 5 with spacing 1 put three letters at 0, 9 and
        // 15.
        x += (i < advances.size() ? advances[i] : letter->width()) + spacing;
    }
    return group;
}

void scaleText(TextObject& text, double maxWidth) { text.setMaxSize(maxWidth, text.maxHeight()); }
void scaleTextHeight(TextObject& text, double maxHeight) { text.setMaxSize(text.maxWidth(), maxHeight); }

std::string toUpper(const std::string& text) { return engine::unicode::toUpper(text, _locale()); }

}  // namespace Utils
}  // namespace kit
