/*
 * Builds a text field from a background image, a native input, an error badge and an error
 * message, and checks addresses by a simple rule. create does all the building, so the other
 * methods can rely on the parts being there. Showing an error swaps the placeholder for the
 * message and empties the input; hiding it brings the placeholder back. The owner calls destroy to
 * stop the badge's timer and detach the input's listener. registrationAddressRule stands apart and
 * uses no field state.
 */
#include "src/view/email-registration/components/registrationField.h"

#include <cstddef>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

namespace {
// The personal-jackpot theme's first text colour.
constexpr const char* kInputColour = "E784EF";
}  // namespace

registrationField::Vo registrationField::createComponentVo(std::string placeHolderText, bool isSecure,
                                                           engine::platform::TextInputListener inputCallback,
                                                           std::string inputType) {
    return {std::move(placeHolderText), isSecure, std::move(inputCallback), std::move(inputType)};
}

std::shared_ptr<registrationField> registrationField::create(const Vo& vo, const std::string& bg,
                                                             const std::string& errorBadgePath) {
    auto field = std::make_shared<registrationField>(Key{}, vo);
    // Empty paths stand for the login form's own images.
    field->build(bg.empty() ? "login/login_input" : bg,
                 errorBadgePath.empty() ? "login/login_error_badge" : errorBadgePath);
    return field;
}

registrationField::registrationField(Key, Vo vo) : vo_(std::move(vo)) {}

void registrationField::build(const std::string& bg, const std::string& badgePath) {
    view_ = engine::Group::create();
    view_->setName("registrationField");
    tweens_ = TWEEN->createTweenGroup();
    background_ = kit::_newImg(view_, bg);
    badge_ = kit::_newImg(view_, badgePath);
    // Puts the badge right against the background's left edge: with widths 200 and 20 its middle
    // stands at -110.
    badge_->setPosition(-(background_->width() / 2 + badge_->width() / 2), 1);
    badge_->setVisible(false);
    // The message is kept 20 narrower than the background. When nothing is left of that width, the
    // input's width is used instead.
    const double messageW = std::max(0.0, background_->width() - 20);
    message_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 14, .font = FNT->bold(),
                                                          .color = "ED4B80", .maxWidth = messageW > 0 ? messageW : kInputW,
                                                          .maxHeight = 22, .align = "left"});
    message_->group()->setVisible(false);

    input_ = kit::NativeField::create(view_, kInputW, kInputH);
    auto& f = *input_->field();
    f.hasBackground = false;
    f.returnKey = "done";
    f.fontName = FNT->bold();
    f.fontSize = 14;
    const kit::Rgb c = kit::Utils::hex2rgb(kInputColour);
    f.color[0] = c.r;
    f.color[1] = c.g;
    f.color[2] = c.b;
    f.placeholder = vo_.placeHolderText;
    // A secure field is a password field whatever its input type says. An unknown type leaves the
    // input's kind unset.
    if (vo_.isSecure) f.setInputKind(engine::platform::TextInputKind::Password);
    else if (vo_.inputType == "email") f.setInputKind(engine::platform::TextInputKind::Email);
    else if (vo_.inputType == "phone") f.setInputKind(engine::platform::TextInputKind::Phone);
    if (vo_.inputCallback) f.setListener(vo_.inputCallback);

    // The badge swings 10 to the right and back every second, shown or not.
    std::weak_ptr<engine::DisplayObject> weakBadge = badge_;
    // Taken after the badge is placed, as every swing starts from this position.
    const double restX = badge_->x();
    // The group owns the timer, so the callback holds the group weakly to avoid a circle.
    auto tweens = std::weak_ptr<TweenGroup>(tweens_);
    tweens_->timer(kSwingMs, [weakBadge, restX, tweens] {
        auto badge = weakBadge.lock();
        auto group = tweens.lock();
        if (!badge || !group) return;
        // A swing lasts as long as the timer's period, so the last one may not have quite ended.
        // Starting from the rest position keeps small leftovers from adding up.
        badge->setX(restX);
        group->to(badge, {.x = restX + 10, .timeMs = kSwingMs, .easing = engine::easing::byName("continuousLoop")});
    }, 0);
}

// An empty message shows the error with the text set before. The placeholder and the typed text
// are both cleared, so that neither stands together with the message.
void registrationField::showErrorMessage(const std::string& message) {
    if (!message.empty()) message_->setText(message);
    badge_->setVisible(true);
    message_->group()->setVisible(true);
    input_->field()->placeholder.clear();
    resetInput();
}

// What the user had typed is not restored, as showErrorMessage has emptied it. The message keeps
// its text for a later call without one.
void registrationField::hideErrorMessage() {
    badge_->setVisible(false);
    message_->group()->setVisible(false);
    input_->field()->placeholder = vo_.placeHolderText;
}

// The message's visibility is the error state itself; no separate flag has to be kept in step.
bool registrationField::isErrorShown() const { return message_->group()->isVisible(); }

std::string registrationField::text() const { return input_->text(); }

void registrationField::resetInput() { input_->field()->setText(""); }

void registrationField::destroy() {
    tweens_->cancelAll();
    // The listener goes before the input does, so removing the input can't call back into the
    // owner.
    input_->field()->setListener({});
    // The input goes with the view's parent; off screen at once all the same.
    input_->removeSelf();
}

namespace {

// Plain ASCII ranges, so the result doesn't depend on the locale and bytes of accented letters
// don't count.
bool isAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool isAddressChar(char c) { return isAlnum(c) || c == '.' || c == '%' || c == '+' || c == '-'; }

}  // namespace

// One pass and no recursion, whatever the length (a regular expression
// engine recurses per character and backtracks): each "@" with an address
// character before it looks along the run of address characters after it
// for a "." at least one character in with two letters or digits behind.
// The runs after two "@" never overlap, as "@" ends a run.
bool registrationAddressRule(std::string_view text) {
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (at == 0 || !isAddressChar(text[at - 1])) continue;
        std::size_t end = at + 1;
        while (end < text.size() && isAddressChar(text[end])) ++end;
        // Starting two after the "@" leaves a character before the dot, so "a@.com" fails. The
        // bound dot + 2 < end keeps both characters behind the dot inside the run.
        for (std::size_t dot = at + 2; dot + 2 < end; ++dot) {
            if (text[dot] == '.' && isAlnum(text[dot + 1]) && isAlnum(text[dot + 2])) return true;
        }
    }
    return false;
}
