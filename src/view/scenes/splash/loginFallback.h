#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class LoginEmailComponent;
class LoginAlternativeComponent;
namespace kit {
class TextObject;
}

// The fallback login on the splash: e-mail login with the forgotten-password
// road, and the other logins (guest, Facebook, Google). Keeps one view at a
// time. Its record {email} outlives the view: destroy keeps a typed e-mail
// in it, and an error that arrives after the view is gone shows the
// fallback again with it. A password is never kept or prefilled.
class LoginFallback {
public:
    static constexpr double kComponentY = -62;
    static constexpr double kSuccessLift = 15;

    LoginFallback();
    ~LoginFallback();
    LoginFallback(const LoginFallback&) = delete;
    LoginFallback& operator=(const LoginFallback&) = delete;

    void init(const nlohmann::json& params);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();
    const nlohmann::json& params() const { return params_; }

    // What tests reach.
    const std::shared_ptr<LoginEmailComponent>& email() const { return email_; }
    const std::shared_ptr<LoginAlternativeComponent>& alternative() const { return alternative_; }
    const std::shared_ptr<kit::TextObject>& errorLine() const { return errorLine_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> errorLine_;
    std::shared_ptr<LoginEmailComponent> email_;
    std::shared_ptr<LoginAlternativeComponent> alternative_;
    nlohmann::json params_;  // null while no record was given or made
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void onError(const std::string& text);
    void onSwitch(const std::string& state);
    void hideError();
};
