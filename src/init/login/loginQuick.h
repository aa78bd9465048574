#pragma once

#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "src/init/login/loginAnswer.h"

// The quick-play sign-up that makes a new guest account, and the login of
// such an account (the e-mail login with the quick-play password).
class LoginQuick {
public:
    // The password of every quick-play account of this build, a build
    // setting. It is sent by the sign-up and kept only as the credential
    // entry of the "quick" auto-login record; never logged.
    static const std::string& quickPlayPassword();

    std::string getLoginType() const;
    // callback(FIRST_START) after the session and the record {"quick",
    // server-given e-mail} are stored; callback(LOGIN_ERROR, reply).
    void signup(LoginAnswer callback);
    // The e-mail login: afterwards the record has the type "email".
    void login(const std::string& password, const std::string& email, LoginAnswer callback);

private:
    LoginAnswer waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<LoginQuick> loginQuick;
