#pragma once

#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "src/init/login/loginAnswer.h"

// Google: hands the id token of the native sign-in to "sso/google", which
// logs into the identity's account.
class LoginGoogle {
public:
    std::string getLoginType() const;
    // callback(LOGIN_OK) after the session and the record {"google"} are
    // stored; callback(LOGIN_ERROR, reply), removing a "google" record.
    void connect(const std::string& idToken, LoginAnswer callback);

private:
    LoginAnswer waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<LoginGoogle> loginGoogle;
