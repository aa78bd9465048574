#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

// The row of other logins under the fallback's e-mail form: Facebook, a
// fresh guest, and Google while "google_sign_in" is on. Keeps one view at a
// time: init replaces an earlier one.
class LoginAlternativeComponent : public std::enable_shared_from_this<LoginAlternativeComponent> {
public:
    using ErrorFn = std::function<void(const std::string& text)>;
    using ClickFn = std::function<void()>;

    static std::shared_ptr<LoginAlternativeComponent> create();

    // params are not used; onClick is optional.
    void init(const nlohmann::json& params, ErrorFn onError, ClickFn onClick = {});
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const kit::Interface::TextButton& facebookButton() const { return facebook_; }
    const kit::Interface::TextButton& guestButton() const { return guest_; }
    // view null while Google sign-in is off.
    const kit::Interface::TextButton& googleButton() const { return google_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoginAlternativeComponent(Key) {}

private:
    std::shared_ptr<engine::Group> view_;
    kit::Interface::TextButton facebook_, guest_, google_;
    ErrorFn onError_;
    ClickFn onClick_;

    void plainHandler(int state);
    void facebookHandler(int state);
    void clicked();
};
