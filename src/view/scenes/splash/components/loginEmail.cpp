/*
 * Shows the e-mail login as three sub-views inside one view: the login form, the
 * forgotten-password form and the mail-sent notice. init builds all of them and then calls
 * switchView, which decides what is visible, native fields included, and tells the owner. Sign in
 * and send pass the typed text on to the login process or the connection manager, and failures
 * return through handleError as localized text. Field events keep keyboard_ informed of the
 * focused field, and a short timer then moves the stage for it. After destroy, view_ and keyboard_
 * are null, which late callbacks check.
 */
#include "src/view/scenes/splash/components/loginEmail.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/platform/native/TextInput.h"
#include "engine/transition/Easing.h"
#include "src/init/appLoginStates.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kButtonW = 100, kButtonH = 35;
constexpr double kInputMidW = 245, kFieldW = 205, kFieldH = 22;
constexpr double kButtonsY = 85;
// These sub-views sit this much lower than the login form; build lifts their buttons by the same
// amount to make up for it.
constexpr double kLowerBy = 30;  // the forgotten-password and mail-sent sub-views

// Tries the theme's own entry, then the default button colour, then white, so the result is never
// empty.
std::string themeHex(const char* id) {
    if (auto hex = themeManager->getDesignText(id); hex && !hex->empty()) return *hex;
    const std::string fallback = themeManager->getDefaultButtonHexColor();
    return fallback.empty() ? "ffffff" : fallback;
}

// Left buttons take the forget colour and size 11, right ones the login
// colour and size 12; sign in and send also the login text colour.
kit::Interface::TextButton makeButton(engine::Group& parent, const std::string& slug, bool left, bool lightText,
                                      bool twoLines, std::function<void()> onTap) {
    const std::string label = kit::Utils::toUpper(kit::S_(slug));
    const std::string colour = themeHex(left ? "emailcomponent_forget_button_color" : "emailcomponent_login_button_color");
    // One branch alone is evaluated, so onTap is moved once although both name it.
    auto button = twoLines ? kit::Utils::getGeneric2LineButton(label, kButtonW, std::move(onTap), colour, kButtonH, 11)
                           : kit::Utils::getGenericButton(label, kButtonW, std::move(onTap), colour, kButtonH,
                                                          left ? 11 : 12);
    if (lightText) {
        // Without a theme entry the label keeps the colour the generic button gave it.
        if (auto hex = themeManager->getDesignText("emailcomponent_login_text_color"); hex && !hex->empty()) {
            button.textfield->field()->setFill(kit::Utils::toPaint(kit::ColorSpec(*hex)));
        }
    }
    parent.insert(button.view);
    // The height suits a sub-view at y = 0; build sets it anew for the lowered ones.
    button.view->setPosition(left ? -60 : 60, kButtonsY);
    button.view->setName(slug);
    return button;
}

// Reads a code from a whole number, a floating-point number or a decimal string: 223 and "223"
// both give 223, while "22x" gives nothing because strtol stops at the x.
std::optional<long> codeOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<long>();
    if (value.is_number()) return engine::json::wholeNumber(value.get<double>());
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        // strtol would read an empty string as 0 with end at the terminator, and the check below
        // would accept that as a code.
        if (s.empty()) return std::nullopt;
        char* end = nullptr;
        const long n = std::strtol(s.c_str(), &end, 10);
        if (end && *end == '\0') return n;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<LoginEmailComponent> LoginEmailComponent::create() {
    return std::make_shared<LoginEmailComponent>(Key{});
}

void LoginEmailComponent::init(const nlohmann::json& params, ErrorFn onError, SwitchFn onSwitchView,
                               ClickFn onClickButton) {
    // Must come first: destroy clears onSwitch_ and onClick_ and would wipe the new callbacks if
    // it ran after them.
    destroy();
    onError_ = std::move(onError);
    onSwitch_ = std::move(onSwitchView);
    onClick_ = std::move(onClickButton);
    keyboard_ = std::make_unique<kit::Utils::KeyboardFollower>(2);
    // The group has to exist before switchView, which cancels tweens on it straight away.
    tweens_ = TWEEN->createTweenGroup();
    std::string email;
    if (params.is_object() && params.contains("email") && params["email"].is_string()) email = params["email"];
    build(email);
    // This already calls onSwitchView with VIEW_LOGIN, so the owner hears from the component
    // before init returns.
    switchView(VIEW_LOGIN, false);
}

// All sub-views and fields are made up front and later just shown or hidden, so typed text
// outlasts a switch between them.
void LoginEmailComponent::build(const std::string& email) {
    view_ = engine::Group::create();
    view_->setName("loginEmail");
    auto weak = weak_from_this();
    auto call = [weak](void (LoginEmailComponent::*fn)()) {
        return [weak, fn] {
            if (auto self = weak.lock()) ((*self).*fn)();
        };
    };
    // The lambda keeps the bare pointer, so state must be a constant that outlives the button.
    auto go = [weak](const char* state, bool animated) {
        return [weak, state, animated] {
            if (auto self = weak.lock(); self && self->view_) self->switchView(state, animated);
        };
    };

    loginView_ = engine::Group::create(view_.get());
    email_ = addInput(*loginView_, "login.input.email", 0, true, false);
    email_->field()->setText(email);
    password_ = addInput(*loginView_, "login.input.password", 40, false, true);
    toForget_ = makeButton(*loginView_, "login.retrieve_password", true, false, true, go(VIEW_FORGET, true));
    signIn_ = makeButton(*loginView_, "login.label_signin", false, true, false, call(&LoginEmailComponent::onLoginPress));

    forgetView_ = engine::Group::create(view_.get());
    forgetView_->setY(kLowerBy);
    forgetEmail_ = addInput(*forgetView_, "login.input.forgetEmail", 0, true, false);
    back_ = makeButton(*forgetView_, "login.back_button", true, false, false, go(VIEW_LOGIN, true));
    send_ = makeButton(*forgetView_, "login.label_sendmail", false, true, false, call(&LoginEmailComponent::onSendPress));
    // 55 inside a sub-view lowered by 30 puts the buttons at 85, level with those of the login
    // form.
    back_.view->setY(kButtonsY - kLowerBy);
    send_.view->setY(kButtonsY - kLowerBy);

    successView_ = engine::Group::create(view_.get());
    successView_->setY(kLowerBy);
    kit::Utils::createTextOption(successView_.get(), {.text = kit::S_("login.resendpassword_success_line1"),
                                                      .size = 14, .font = FNT->bold(), .color = "ffffff",
                                                      .y = 0, .shadowColor = "000000", .maxWidth = 300});
    kit::Utils::createTextOption(successView_.get(), {.text = kit::S_("login.resendpassword_success_line2"),
                                                      .size = 12, .font = FNT->bold(), .color = "fcddb1",
                                                      .y = 22, .shadowColor = "000000", .maxWidth = 300});
    successBack_ = makeButton(*successView_, "login.back_button", true, false, false, go(VIEW_LOGIN, true));
    // Resend mails nothing itself: it reopens the form, whose send button does.
    resend_ = makeButton(*successView_, "login.resend_button", false, false, false, go(VIEW_FORGET, false));
    successBack_.view->setY(kButtonsY - kLowerBy);
    resend_.view->setY(kButtonsY - kLowerBy);
}

std::shared_ptr<kit::NativeField> LoginEmailComponent::addInput(engine::Group& parent, const char* name, double y,
                                                                bool isEmail, bool secure) {
    auto input = engine::Group::create(&parent);
    // The field's frame, named so that a run taps the field by it.
    input->setName(name);
    input->setY(y);
    auto left = kit::_newImg(input, isEmail ? "login/input_left_active" : "login/input_left");
    auto mid = kit::_newImg(input, "login/input_mid");
    mid->setWidth(kInputMidW);
    auto right = kit::_newImg(input, "login/input_right");
    // The ends are placed by their centres against the stretched middle, which spans -122.5 to
    // 122.5. A left end 10 wide would stand at -127.5.
    left->setX(-kInputMidW / 2 - left->width() / 2);
    right->setX(kInputMidW / 2 + right->width() / 2);
    auto icon = kit::_newImg(input, isEmail ? "login/input_ico_mail" : "login/input_ico_key");
    icon->setX(-kInputMidW / 2 + 8);
    // The field sits right of the icon.
    auto anchor = engine::Group::create(input.get());
    anchor->setX(15);
    auto field = kit::NativeField::create(anchor, kFieldW, kFieldH);
    auto& f = *field->field();
    f.hasBackground = false;
    f.returnKey = "done";
    f.fontName = FNT->regular();
    f.placeholder = kit::S_(isEmail ? "login.placeholder_email" : "login.placeholder_password");
    if (secure) f.setInputKind(engine::platform::TextInputKind::Password);
    else if (isEmail) f.setInputKind(engine::platform::TextInputKind::Email);
    listen(field, isEmail);
    // A tap on the field's box (its icon and rounded ends, around the
    // native field) gives the field the keyboard, as a tap on the field does.
    std::weak_ptr<kit::NativeField> weakField = field;
    for (const auto& part : {left, mid, right, icon}) {
        part->setHitTestable(true);
        part->addTapListener([weakField](const engine::TapEvent&) {
            if (auto target = weakField.lock()) engine::platform::textInput().setFocus(target->field());
            return true;
        });
    }
    return field;
}

// Keeps keyboard_ in step with the field's focus. All handlers look the component and the field up
// again when they run, since either may be gone by then.
void LoginEmailComponent::listen(const std::shared_ptr<kit::NativeField>& field, bool focusOnTap) {
    std::weak_ptr<LoginEmailComponent> weak = weak_from_this();
    std::weak_ptr<kit::NativeField> weakField = field;
    if (focusOnTap) {
        // A tap on a field that kept the keyboard brings no "began".
        field->field()->setTapListener([weak, weakField] {
            if (auto self = weak.lock(); self && self->keyboard_) self->keyboard_->setFocused(weakField.lock());
        });
    }
    field->field()->setListener([weak, weakField](const engine::platform::TextInputEvent& e) {
        auto self = weak.lock();
        if (!self || !self->keyboard_) return;
        auto& keyboard = *self->keyboard_;
        if (e.phase == "began") {
            keyboard.setFocused(weakField.lock());
        } else if (e.phase == "ended") {
            // Clears the focus just when this field still holds it. If the player moves from
            // address to password and the password's "began" comes first, the address field's late
            // "ended" must not undo it.
            if (keyboard.focused() == weakField.lock()) keyboard.setFocused(nullptr);
        } else if (e.phase == "submitted") {
            // The return key hides the keyboard.
            engine::platform::textInput().setFocus(nullptr);
            keyboard.setFocused(nullptr);
            kit::Utils::androidMoveStageAboveKeyboard(nullptr);
            deviceConfig->hideSystemStatusBarUI();
        }
        // The focus is read when the timer fires, not now. An "ended" followed by another field's
        // "began" within the delay thus moves the stage for the new field instead of dropping it
        // in between.
        self->tweens_->timer(kKeyboardFollowMs, [weak] {
            if (auto me = weak.lock(); me && me->keyboard_) {
                kit::Utils::androidMoveStageAboveKeyboard(me->keyboard_->focused().get());
            }
        });
    });
}

void LoginEmailComponent::destroy() {
    // The keyboard is released before the tweens are cancelled: should that bring an "ended" at
    // once, the timer it starts is cancelled below. Resetting keyboard_ makes the field listeners
    // ignore later events.
    if (keyboard_) {
        engine::platform::textInput().setFocus(nullptr);
        keyboard_->stop();
        keyboard_.reset();
    }
    onSwitch_ = {};
    onClick_ = {};
    if (tweens_) tweens_->cancelAll();
    // The fields are removed and reset one by one before the view goes; from here on the input
    // getters return empty strings.
    for (auto* field : {&email_, &password_, &forgetEmail_}) {
        if (*field) (*field)->removeSelf();
        field->reset();
    }
    if (view_) view_->removeSelf();
    view_.reset();
    loginView_.reset();
    forgetView_.reset();
    successView_.reset();
}

std::string LoginEmailComponent::getEmailInput() const { return email_ ? email_->text() : std::string(); }
std::string LoginEmailComponent::getPasswordInput() const { return password_ ? password_->text() : std::string(); }

// Fades both groups at the same time from a known state, whatever visibility and alpha they had.
// out is hidden once transparent, and whenIn runs when in is fully shown.
void LoginEmailComponent::crossFade(const std::shared_ptr<engine::Group>& out, const std::shared_ptr<engine::Group>& in,
                                    std::function<void()> whenIn) {
    out->setVisible(true);
    in->setVisible(true);
    out->setAlpha(1);
    in->setAlpha(0);
    tweens_->to(out, {.alpha = 0, .timeMs = kFadeMs, .easing = engine::easing::inCirc,
                      .onComplete = [](engine::DisplayObject& o) { o.setVisible(false); }});
    tweens_->to(in, {.alpha = 1, .timeMs = kFadeMs, .easing = engine::easing::inCirc,
                     .onComplete = [whenIn = std::move(whenIn)](engine::DisplayObject&) { whenIn(); }});
}

void LoginEmailComponent::switchView(const std::string& state, bool animated) {
    if (!view_) return;
    // Set before anything is shown, because the callbacks below compare it with the view they were
    // made for.
    state_ = state;
    // A fade still running from an earlier switch would go on changing alpha and could hide a view
    // this call shows.
    tweens_->cancel(loginView_);
    tweens_->cancel(forgetView_);
    // Back to a common start: a fade cut off at alpha 0.4, say, would otherwise leave its view
    // half transparent.
    for (const auto& v : {loginView_, forgetView_, successView_}) {
        v->setVisible(false);
        v->setAlpha(1);
    }
    // The native fields go at once and return when the new view is in place, after the fade if
    // there is one.
    for (const auto& f : {email_, password_, forgetEmail_}) f->setShown(false);
    std::weak_ptr<LoginEmailComponent> weak = weak_from_this();
    if (state == VIEW_LOGIN) {
        auto showFields = [weak] {
            // The fade may finish after another switch or after destroy; the fields are then left
            // alone.
            if (auto self = weak.lock(); self && self->view_ && self->state_ == VIEW_LOGIN) {
                self->email_->setShown(true);
                self->password_->setShown(true);
            }
        };
        if (animated) crossFade(forgetView_, loginView_, showFields);
        else {
            loginView_->setVisible(true);
            showFields();
        }
    } else if (state == VIEW_FORGET) {
        // Carries the address over from the login form. If that is empty, whatever was typed here
        // earlier stays.
        if (!email_->text().empty()) forgetEmail_->field()->setText(email_->text());
        auto showField = [weak] {
            if (auto self = weak.lock(); self && self->view_ && self->state_ == VIEW_FORGET) {
                self->forgetEmail_->setShown(true);
            }
        };
        if (animated) crossFade(loginView_, forgetView_, showField);
        else {
            forgetView_->setVisible(true);
            showField();
        }
    } else {
        // Any state other than the two above lands here, and animated has no effect on it.
        successView_->setVisible(true);
    }
    // Called last, with the new state already set. The copy matters because the owner may call
    // destroy from it, which clears onSwitch_ while it runs.
    if (auto onSwitch = onSwitch_) onSwitch(state);
}

// With either field empty no login is started, yet the tap still counts as a click for the owner.
void LoginEmailComponent::onLoginPress() {
    const std::string email = email_->text(), password = password_->text();
    if (!email.empty() && !password.empty()) {
        std::weak_ptr<LoginEmailComponent> weak = weak_from_this();
        loginProcess->emailLogin(email, password, [weak](int state) {
            // The state number converts to JSON, so errorText reads it the same way as a code in a
            // server reply.
            if (auto self = weak.lock()) self->handleError(state);
        });
    }
    clicked();
}

void LoginEmailComponent::onSendPress() {
    // Copied into the reply handler, so a later edit of the field does not change which address is
    // carried over.
    const std::string address = forgetEmail_->text();
    if (!address.empty()) {
        std::weak_ptr<LoginEmailComponent> weak = weak_from_this();
        connectionManager->sendPasswordEmail(
            address,
            [weak, address](const nlohmann::json&) {
                auto self = weak.lock();
                // The component can outlive its view, so a live pointer alone does not mean there
                // are fields to fill.
                if (!self || !self->view_) return;
                // Gives the login form the address the mail went to, unless the player has already
                // typed one there.
                if (self->email_->text().empty()) self->email_->field()->setText(address);
                self->switchView(VIEW_FORGET_SUCCESS, false);
            },
            [weak](const nlohmann::json& reply) {
                if (auto self = weak.lock()) self->handleError(reply);
            });
    }
    clicked();
}

// Copied before the call for the same reason as in switchView: destroy clears onClick_.
void LoginEmailComponent::clicked() {
    if (auto onClick = onClick_) onClick();
}

// Takes a bare code or an object with an "errors" list, of which the first entry counts:
// {"errors":[{"code":"223"},{"code":222}]} gives the text for 223. Null gives an empty text; a
// value without a readable code, such as an empty list, gives the connection error.
std::string LoginEmailComponent::errorText(const nlohmann::json& error) {
    if (error.is_null()) return {};
    std::optional<long> code = codeOf(error);
    if (!code && error.is_object()) {
        const auto it = error.find("errors");
        if (it != error.end() && it->is_array() && !it->empty() && (*it)[0].is_object()) {
            const auto& first = (*it)[0];
            if (first.contains("code")) code = codeOf(first["code"]);
        }
    }
    if (!code) return kit::S_("profile.alert_title_conn_error");
    switch (*code) {
        case 223: return kit::S_("login.alert_forgot_email_not_known");
        case 222: return kit::S_("login.alert_forgot_email_not_valid");
        case 212: return kit::S_("login.alert_reg_invalid_name");
        case 100:
        // LOGIN_ERROR must differ from the numbers above, as equal case labels do not compile.
        case LOGIN_ERROR: return kit::S_("login.alert_login_failed");
        default: return kit::S_("profile.alert_title_conn_error");
    }
}

void LoginEmailComponent::handleError(const nlohmann::json& error) {
    const std::string text = errorText(error);
    // Emptied just while the login form is the current view, so a refused password mail leaves a
    // typed password in place. The null check covers a reply that comes after destroy.
    if (state_ == VIEW_LOGIN && password_) password_->field()->setText("");
    engine::log::info("loginEmail: login or password mail refused");
    if (auto onError = onError_) onError(text);
}
