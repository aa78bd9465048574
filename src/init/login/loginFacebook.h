#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/init/login/loginAnswer.h"

// Facebook: the sign-in through the platform's Facebook plug-in, then either
// the connection of the identity to the current account or the login into
// the account that owns it.
class LoginFacebook {
public:
    std::string getLoginType() const;
    std::vector<std::string> getDefaultFacebookPermissions() const;

    // With a token (the given one, else the one held in memory) the Facebook
    // login follows; without one the sign-in opens and a signed-in identity
    // is connected. callback(RELOGIN_FACEBOOK | CONNECTED_FACEBOOK |
    // LOGIN_ERROR). A sign-in that never answers leaves the call waiting.
    void connect(LoginAnswer callback, const std::string& token = {});
    // Forgets the held token; a "facebook" auto-login record keeps token "".
    void clearLoginData();

private:
    LoginAnswer waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void signIn();
    void facebookLogin(const std::string& token);
    void facebookConnect();
    void finish(int state, const nlohmann::json& reply);
};

extern engine::Global<LoginFacebook> loginFacebook;
