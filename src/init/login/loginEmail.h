#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/init/login/loginAnswer.h"

// The login with e-mail and password, the e-mail registration of the
// current account and the change of its e-mail address. The three share one
// waiting callback; a new call replaces it.
class LoginEmail {
public:
    std::string getLoginType() const;

    // callback(LOGIN_OK) after the session and the auto-login record
    // {"email", email, password} are stored; callback(LOGIN_ERROR, reply).
    void login(const std::string& password, const std::string& email, LoginAnswer callback);
    // Gives the current account an e-mail, a name and a password; the
    // session is not touched. Failures show an alert by error code.
    void registerQuickPlayWithEmail(const std::string& email, const std::string& name, const std::string& password,
                                    LoginAnswer onComplete, const nlohmann::json& newsletter);
    // onComplete(LOGIN_OK, reply) on success; a failure answers nothing and
    // shows an alert for the codes 221 and 222 only.
    void updateEmail(const std::string& email, LoginAnswer onComplete);

private:
    LoginAnswer waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void answer(int state, const nlohmann::json& reply);
};

extern engine::Global<LoginEmail> loginEmail;
