/*
 * Draws a bar with a label on the left and a text on the right and, when editable, a native text
 * field over them. Typed and preset values meet in commit(), which normalises them, remembers
 * them, reports changes and hides the two texts while a value stands. Input events drive it:
 * editing trims and reports the text as typed, while ending or submitting commits it and runs the
 * email check. A failed check blinks an error picture laid over the bar. init() is the way in,
 * since the callbacks need weak pointers to a bar already owned by a shared pointer.
 */
#include "src/view/transaction-iban/components/amountTextBarView.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "engine/transition/Easing.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using engine::platform::TextInputKind;

namespace amountTextBarView {

namespace {

constexpr double kRightShare = 0.6, kLabelGap = 10, kLabelLeast = 20;

struct Style {
    std::string labelFont, rightFont;
    double labelSize, rightSize;
    const char* labelColour;
    const char* rightColour;
    double offsetY, margin;
};

// A type not named here gets the last style. The grey pairs differ in the right text's font and in
// the margin, 20 against 10.
Style styleOf(const std::string& type) {
    if (type == VIEW_TYPE::BIG) return {FNT->zentrixBold(), FNT->zentrixCondensedBold(), 14, 22, "ffffff", "F5A800", 0, 20};
    if (type == VIEW_TYPE::GREY || type == VIEW_TYPE::GREY_BIG) {
        return {FNT->zentrixBoldItalic(), FNT->zentrixCondensedBold(), 11, 13, "000000", "0F0F0F", 1, 20};
    }
    if (type == VIEW_TYPE::GREY_SMALL || type == VIEW_TYPE::GREY_TINY) {
        return {FNT->zentrixBoldItalic(), FNT->zentrixBoldItalic(), 11, 13, "000000", "0F0F0F", 1, 10};
    }
    return {FNT->zentrixBold(), FNT->zentrixBold(), 12, 12, "ffffff", "F5A800", 0, 20};
}

TextInputKind kindOf(const std::string& inputType) {
    if (inputType == "email") return TextInputKind::Email;
    if (inputType == "no-emoji") return TextInputKind::NoEmoji;
    return TextInputKind::Default;
}

// Null becomes "nil", which valueOf() reads as no value. A whole double loses its fraction, so
// 50.0 gives "50" while 49.5 stays "49.5"; the 1e15 limit keeps the cast to an integer exact.
std::string textOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "nil";
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        return value.dump();
    }
    return value.dump();
}

}  // namespace

Record createDataVo(std::string leftText, std::string rightText, std::string type, bool editAble, json editText,
                    std::function<void(const std::string&)> onChangeText, std::string inputType,
                    std::size_t textMaxLen) {
    return {std::move(leftText), std::move(rightText), std::move(type), editAble, std::move(editText),
            std::move(onChangeText), std::move(inputType), textMaxLen};
}

std::optional<std::string> valueOf(const json& value) {
    const std::string text = textOf(value);
    if (text.empty() || text == "0" || text == "nil") return std::nullopt;
    return text;
}

// Counts code points, not bytes, so a cut never splits a character. For "aé", three bytes long, a
// count of 1 stops at the lead byte of "é" and gives "a", and a count of 2 returns the whole text.
std::string firstCharacters(const std::string& utf8, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte belongs to the character before
        if (seen == count) return utf8.substr(0, i);
        ++seen;
    }
    return utf8;
}

Bar::Bar(Key, Record record) : record_(std::move(record)), stored_(record_.editText) {}

Bar::~Bar() {
    // Dropped first, so the teardown cannot report to an owner from inside the destructor.
    record_.onChangeText = {};
    if (view_) destroy();
}

// build() stays out of the constructor because weak_from_this() gives an empty pointer until
// make_shared has finished.
std::shared_ptr<Bar> Bar::init(Record record) {
    auto bar = std::make_shared<Bar>(Key{}, std::move(record));
    bar->build();
    return bar;
}

void Bar::build() {
    tweens_ = TWEEN->createTweenGroup();
    const Style style = styleOf(record_.type);
    view_ = kit::_newGrp();
    const std::string picture = "real-vuzidi/cash-out/bg_display_" + record_.type;
    bar_ = kit::_newImg(view_, picture);
    // Inserted after the bar and before the texts, so the error picture covers the one and leaves
    // the others readable.
    error_ = kit::_newImg(view_, picture + "_error");
    const double half = bar_->width() / 2;
    label_ = kit::Utils::createTextOption(
        view_.get(), {.text = record_.leftText, .size = style.labelSize, .font = style.labelFont,
                      .color = style.labelColour, .x = -half + style.margin, .y = style.offsetY,
                      .align = "left", .anchorX = 0});
    right_ = kit::Utils::createTextOption(
        view_.get(), {.text = record_.rightText, .size = style.rightSize, .font = style.rightFont,
                      .color = style.rightColour, .x = half - style.margin, .y = style.offsetY,
                      .align = "right", .anchorX = 1});
    fitLabels();
    if (record_.editAble) {
        auto anchor = kit::_newGrp(view_);
        field_ = kit::NativeField::create(anchor, std::max(bar_->width() - style.margin, 10.0),
                                          std::max(bar_->height() - 5, 10.0));
        auto& f = *field_->field();
        f.hasBackground = false;
        f.returnKey = "done";
        f.align = "center";
        f.fontName = style.rightFont;
        f.fontSize = style.rightSize;
        // The field keeps its width, but its height now follows the font instead of the bar.
        f.setSize(f.width(), style.rightSize + 2);
        f.setInputKind(kindOf(record_.inputType));
        std::weak_ptr<Bar> weak = weak_from_this();
        f.setListener([weak](const engine::platform::TextInputEvent& e) {
            if (auto self = weak.lock()) self->onInput(e);
        });
        // A tap on the bar gives its field the focus.
        std::weak_ptr<kit::NativeField> weakField = field_;
        bar_->setHitTestable(true);
        bar_->addTapListener([weakField](const engine::TapEvent&) {
            if (auto target = weakField.lock()) engine::platform::textInput().setFocus(target->field());
            return true;
        });
        commit(record_.editText);
    }
    attention(false);
}

// Typing "50" into an empty bar stores "50", reports it and hides the labels; committing "0" then
// clears the field, reports "" and brings them back. Committing the same value again reports
// nothing. A bar without a field ignores the call.
void Bar::commit(const json& value, bool notify) {
    if (!field_) return;
    const auto text = valueOf(value);
    field_->field()->setText(text.value_or(""));
    // The first commit compares with the record's own value, so an initial
    // "" or 0 (none) or a number (text) reports once.
    const json after = text ? json(*text) : json();
    const bool changed = stored_ != after;
    stored_ = after;
    value_ = text;
    valid_ = text.has_value();
    if (changed && notify && record_.onChangeText) record_.onChangeText(text.value_or(""));
    showLabels(!valid_);
}

// Editing reports the text but leaves stored_ untouched, so the commit at the end still compares
// with the last committed value. Submitting commits before the focus goes; should that raise an
// ended event as well, its commit finds no change and stays silent.
void Bar::onInput(const engine::platform::TextInputEvent& e) {
    if (!field_) return;
    auto& f = *field_->field();
    if (e.phase == "began") {
        f.setText(value_.value_or(""));
        focused_ = field_;
        showLabels(false);
    } else if (e.phase == "editing") {
        const std::string cut = firstCharacters(f.text(), record_.textMaxLen);
        if (cut != f.text()) f.setText(cut);
        if (record_.onChangeText) record_.onChangeText(f.text());
    } else if (e.phase == "ended") {
        commit(json(f.text()));
        emailTest();
    } else if (e.phase == "submitted") {
        commit(json(f.text()));
        hideKeyboard();
        emailTest();
    }
    std::weak_ptr<Bar> weak = weak_from_this();
    // The stage follows the keyboard after a delay, in which the bar may have died, the focus been
    // dropped or the field been removed, hence the three checks.
    tweens_->timer(kKeyboardFollowMs, [weak] {
        if (auto self = weak.lock(); self && self->focused_ && !self->focused_->field()->isRemoved()) {
            kit::Utils::androidMoveStageAboveKeyboard(self->focused_.get());
        }
    });
}

void Bar::hideKeyboard() {
    engine::platform::textInput().setFocus(nullptr);
    // Cleared so that a follow timer still pending does not lift the stage again.
    focused_.reset();
    kit::Utils::androidMoveStageAboveKeyboard(nullptr);
    deviceConfig->hideSystemStatusBarUI();
}

// Tests the text now in the field, not the committed value, and switches the error picture to
// match. Other input types and bars without a field pass.
bool Bar::emailTest() {
    if (record_.inputType != "email" || !field_) return true;
    const bool ok = kit::Utils::emailValidationCheck(field_->field()->text());
    attention(!ok);
    return ok;
}

void Bar::fitLabels() {
    if (!label_ || !right_ || !bar_) return;
    // One line each inside the bar: the right text takes what it needs up to
    // most of the bar, the label the rest, a gap apart.
    const double inner = std::max(0.0, bar_->width() - 2 * styleOf(record_.type).margin);
    right_->setMaxSize(inner * kRightShare, std::nullopt);
    // In a bar 200 wide with margins of 20, the inner width is 160 and the right text may take 96.
    // If it needs 50, the gap makes that 60 and the label gets 100.
    const double taken = right_->text().empty() ? 0 : right_->getWidth() + kLabelGap;
    label_->setMaxSize(std::max(kLabelLeast, inner - taken), std::nullopt);
}

// A new right text changes the room left for the label, so both are fitted again. No text leaves
// the bar as it is.
void Bar::changeRightText(const std::optional<std::string>& text) {
    if (text && right_) {
        right_->setText(*text);
        fitLabels();
    }
}

// No value leaves the field alone, whereas a JSON null clears it. A change is reported, unlike in
// changeInputText().
void Bar::setInputText(const std::optional<json>& text) {
    if (text) commit(*text);
}

void Bar::changeInputText(const json& text) {
    if (!field_) return;
    commit(text, false);
}

// Without showAttention the answer only tells whether a value is committed. With it, a committed
// value must also pass the email check, which may start the blinking.
bool Bar::hasValidInput(bool showAttention) {
    if (valid_ && showAttention) return emailTest();
    return valid_;
}

void Bar::attention(bool on) {
    if (!error_) return;
    tweens_->cancel(error_);
    if (!on) {
        // With no blinks left, a completion that still arrives cannot start another cycle.
        blinksLeft_ = 0;
        error_->setVisible(false);
        return;
    }
    error_->setVisible(true);
    blinksLeft_ = kBlinkCycles;
    blink();
}

// One cycle fades the error picture to 0.2 and back to 0.8, then calls this again. After the last
// cycle the picture stays visible at 0.8 until attention(false).
void Bar::blink() {
    if (blinksLeft_ <= 0 || !error_) return;
    --blinksLeft_;
    tweens_->cancel(error_);
    std::weak_ptr<Bar> weak = weak_from_this();
    tweens_->to(error_, {.alpha = 0.2, .timeMs = kBlinkHalfMs, .easing = engine::easing::outSine,
                         .onComplete = [weak](engine::DisplayObject&) {
                             auto self = weak.lock();
                             if (!self || !self->error_) return;
                             self->tweens_->to(self->error_, {.alpha = 0.8, .timeMs = kBlinkHalfMs,
                                                              .easing = engine::easing::outSine,
                                                              .onComplete = [weak](engine::DisplayObject&) {
                                                                  if (auto me = weak.lock()) me->blink();
                                                              }});
                         }});
}

void Bar::showLabels(bool shown) {
    if (label_) label_->group()->setVisible(shown);
    if (right_) right_->group()->setVisible(shown);
}

bool Bar::labelsShown() const { return label_ && label_->group()->isVisible(); }

// Tweens and timers go first, as they work on the objects removed below. Resetting view_ also
// tells the destructor that the teardown is done.
void Bar::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (field_) field_->removeSelf();
    field_.reset();
    focused_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    value_.reset();
    stored_ = nullptr;
    record_.editText = nullptr;
}

}  // namespace amountTextBarView
