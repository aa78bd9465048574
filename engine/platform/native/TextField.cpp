/*
 * Holds the state of one native text field or box and turns typing, deleting, return and taps into
 * listener events. Typed input is split into code points, filtered by the field's kind and
 * appended at the end of the text; there is no caret. The shared TextInput hears of a typed change
 * before the listener does. It also holds the focus and the cover, so whether a field is shown
 * depends on both objects.
 */
#include "engine/platform/native/TextField.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/native/TextInput.h"

namespace engine::platform {
namespace {

// Splits UTF-8 into code points with their byte spans; a malformed byte is
// taken as one character of its own.
struct CodePoint {
    char32_t value;
    std::size_t begin, length;
};

std::vector<CodePoint> decode(const std::string& s) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length. For the euro sign, E2 82 AC, 0xE2 >> 4
        // is 14, so three bytes; the mask 0x7F >> 3 keeps 2, and two steps of six bits make
        // 0x20AC.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the string counts as one byte, which keeps the loop
        // below inside the string.
        if (i + len > s.size()) len = 1;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

// Joiners, variation selectors and the keycap mark count too, or a dropped emoji would leave its
// invisible parts in the text. Of a keycap "1" the digit stays, being an ordinary character.
bool isEmoji(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0x2300 && c <= 0x23FF) || c == 0x200D || c == 0xFE0F || c == 0x20E3 ||
           (c >= 0xE0020 && c <= 0xE007F) || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

bool accepts(TextInputKind kind, bool multiline, char32_t c) {
    // Settled before the kind is looked at, so a multi-line number box takes line breaks as well.
    if (c == '\n' || c == '\r') return multiline;
    if (c < 0x20 || c == 0x7F) return false;
    switch (kind) {
        case TextInputKind::Number: return c >= '0' && c <= '9';
        case TextInputKind::Phone: return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#';
        case TextInputKind::NoEmoji: return !isEmoji(c);
        default: return true;
    }
}

int countCodePoints(const std::string& s) { return static_cast<int>(decode(s).size()); }

}  // namespace

std::shared_ptr<TextField> TextField::createField(double x, double y, double width, double height) {
    auto field = std::make_shared<TextField>(Passkey{}, false, x, y, width, height);
    // Set before added(), which reports the field as created, so the backend already finds this
    // key.
    field->returnKey = "done";
    textInput().added(field);
    return field;
}

std::shared_ptr<TextField> TextField::createBox(double x, double y, double width, double height) {
    auto box = std::make_shared<TextField>(Passkey{}, true, x, y, width, height);
    textInput().added(box);
    return box;
}

TextField::TextField(Passkey, bool multiline, double x, double y, double width, double height)
    : multiline_(multiline), x_(x), y_(y), width_(width), height_(height) {}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    changed("text");
}

void TextField::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    changed("position");
}

void TextField::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed("size");
}

void TextField::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (!visible) textInput().dropFocusOf(this);
    changed("visible");
}

bool TextField::isShown() const { return visible_ && !textInput().isCovered(); }

bool TextField::hasFocus() const { return textInput().focused().get() == this; }

void TextField::removeSelf() {
    if (removed_) return;
    textInput().dropFocusOf(this);
    removed_ = true;
    // A closure may hold the field's own pointer; letting it go breaks that cycle.
    listener_ = nullptr;
    tapListener_ = nullptr;
    changed("removed");
}

void TextField::emit(const TextInputEvent& event) {
    if (removed_ || !listener_) return;
    // A copy: the listener may replace itself or remove the field.
    auto listener = listener_;
    runtime().guard("text input", [&] { listener(event); });
}

void TextField::changed(const char* what) { textInput().changed(*this, what); }

void TextField::typeCharacters(const std::string& utf8) {
    if (removed_ || !isEditable) return;
    for (const CodePoint& cp : decode(utf8)) {
        if (!accepts(kind_, multiline_, cp.value)) continue;
        TextInputEvent event;
        event.phase = "editing";
        // Read afresh for each character, because the listener may have set another text after the
        // one before.
        event.oldText = text_;
        event.startPosition = countCodePoints(text_);
        event.newCharacters = utf8.substr(cp.begin, cp.length);
        text_ += event.newCharacters;
        event.text = text_;
        changed("text");
        emit(event);
        if (removed_) return;
    }
}

void TextField::deleteBackward(int count) {
    if (removed_ || !isEditable || count <= 0) return;
    auto points = decode(text_);
    int n = std::min<int>(count, static_cast<int>(points.size()));
    if (n == 0) return;
    TextInputEvent event;
    event.phase = "editing";
    event.oldText = text_;
    event.startPosition = static_cast<int>(points.size()) - n;
    event.numDeleted = n;
    // Cuts at a code point's first byte, never inside one. With "né€" and a count of 2, the cut is
    // at byte 1: "n" stays and startPosition is 1.
    text_.erase(points[points.size() - static_cast<std::size_t>(n)].begin);
    event.text = text_;
    changed("text");
    emit(event);
}

void TextField::pressReturn() {
    if (removed_) return;
    if (multiline_) {
        typeCharacters("\n");
        return;
    }
    TextInputEvent event;
    event.phase = "submitted";
    event.text = text_;
    emit(event);
}

void TextField::tap() {
    // Checked again here, since a focus listener run by tapField() may just have hidden or removed
    // the field.
    if (removed_ || !isShown() || !tapListener_) return;
    auto listener = tapListener_;  // a copy, as for the input listener
    runtime().guard("text field tap", [&] { listener(); });
}

}  // namespace engine::platform
