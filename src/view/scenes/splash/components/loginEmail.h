#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Interface.h"

class TweenGroup;
namespace kit {
class NativeField;
}

// The e-mail login of the fallback login and the switch-user overlay: the
// login sub-view (e-mail, password, sign in), the forgotten-password
// sub-view (e-mail, send) and the mail-sent sub-view. Keeps one view at a
// time: init replaces an earlier one. Answers that arrive after destroy
// still reach the host's error callback.
class LoginEmailComponent : public std::enable_shared_from_this<LoginEmailComponent> {
public:
    static constexpr const char* VIEW_LOGIN = "Login";
    static constexpr const char* VIEW_FORGET = "Forget";
    static constexpr const char* VIEW_FORGET_SUCCESS = "ForgetSuccess";
    static constexpr std::int64_t kFadeMs = 200;
    static constexpr std::int64_t kKeyboardFollowMs = 300;

    using ErrorFn = std::function<void(const std::string& text)>;
    using SwitchFn = std::function<void(const std::string& state)>;
    using ClickFn = std::function<void()>;

    static std::shared_ptr<LoginEmailComponent> create();

    // params {email} (optional) fills the login e-mail field; the password
    // field always starts empty.
    void init(const nlohmann::json& params, ErrorFn onError, SwitchFn onSwitchView, ClickFn onClickButton);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::Group>& getCurrentView() const { return view_; }
    void destroy();
    const std::string& getCurrentViewState() const { return state_; }
    std::string getEmailInput() const;
    std::string getPasswordInput() const;
    void setOnErrorCallback(ErrorFn fn) { onError_ = std::move(fn); }

    // The text shown for a failed login or password mail: a number (also as
    // text) or a service reply whose first error carries the code; "" for
    // no answer at all.
    static std::string errorText(const nlohmann::json& error);

    // What the hosts and tests reach.
    const std::shared_ptr<kit::NativeField>& emailField() const { return email_; }
    const std::shared_ptr<kit::NativeField>& passwordField() const { return password_; }
    const std::shared_ptr<kit::NativeField>& forgetField() const { return forgetEmail_; }
    const kit::Interface::TextButton& forgetButton() const { return toForget_; }
    const kit::Interface::TextButton& signInButton() const { return signIn_; }
    const kit::Interface::TextButton& backButton() const { return back_; }
    const kit::Interface::TextButton& sendButton() const { return send_; }
    const kit::Interface::TextButton& successBackButton() const { return successBack_; }
    const kit::Interface::TextButton& resendButton() const { return resend_; }
    const kit::Utils::KeyboardFollower* keyboard() const { return keyboard_.get(); }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoginEmailComponent(Key) {}

private:
    std::shared_ptr<engine::Group> view_, loginView_, forgetView_, successView_;
    std::shared_ptr<kit::NativeField> email_, password_, forgetEmail_;
    kit::Interface::TextButton toForget_, signIn_, back_, send_, successBack_, resend_;
    std::shared_ptr<TweenGroup> tweens_;
    std::unique_ptr<kit::Utils::KeyboardFollower> keyboard_;
    std::string state_ = VIEW_LOGIN;
    ErrorFn onError_;
    SwitchFn onSwitch_;
    ClickFn onClick_;

    void build(const std::string& email);
    std::shared_ptr<kit::NativeField> addInput(engine::Group& parent, const char* name, double y, bool isEmail,
                                                bool secure);
    // focusOnTap: a tap, not only the start of editing, focuses the field.
    void listen(const std::shared_ptr<kit::NativeField>& field, bool focusOnTap);
    void switchView(const std::string& state, bool animated);
    void crossFade(const std::shared_ptr<engine::Group>& out, const std::shared_ptr<engine::Group>& in,
                   std::function<void()> whenIn);
    void onLoginPress();
    void onSendPress();
    void handleError(const nlohmann::json& error);
    void clicked();
};
