/*
 * Creates a guest account through the quick sign-up call and prepares its next automatic login. A
 * successful reply is saved as the session, then the e-mail the server gave is stored with the
 * build's password, and the caller hears last. Logging into an existing guest is left to
 * loginEmail, which receives the callback directly, so waiting_ serves the sign-up alone.
 */
#include "src/init/login/loginQuick.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/autoLoginRecord.h"
#include "src/init/login/loginEmail.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/native/nativeLibs.h"

#ifndef GLIMMORA_QUICK_PLAY_PASSWORD
#error "GLIMMORA_QUICK_PLAY_PASSWORD is a build setting (src/cmake/app_shell_login.cmake)"
#endif

engine::Global<LoginQuick> loginQuick;

const std::string& LoginQuick::quickPlayPassword() {
    static const std::string password = GLIMMORA_QUICK_PLAY_PASSWORD;
    return password;
}

std::string LoginQuick::getLoginType() const { return LOGIN_TYPE_QUICK; }

void LoginQuick::signup(LoginAnswer callback) {
    waiting_ = std::move(callback);
    nlohmann::json message = {{"password", quickPlayPassword()}, {"age", true}};
    // Optional fields are left out of the message when unknown, not sent empty.
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    if (deviceConfig->isAndroidDevice()) {
        const auto cookie = nativeLibs->getInstantAppCookie();
        // Level and chips are tested separately, so one can be sent without the other.
        if (cookie.level) message["instantAppLevel"] = *cookie.level;
        if (cookie.chips) message["instantAppChips"] = *cookie.chips;
    }
    // Uses `this` without a check of its own; both handlers must test `alive` before calling it.
    auto finish = [this](int state, const nlohmann::json& reply) {
        auto done = std::move(waiting_);
        waiting_ = {};
        if (done) done(state, reply);
    };
    connectionManager->quickSignupCall(
        message,
        [alive = std::weak_ptr<int>(alive_), finish](const nlohmann::json& reply) {
            if (alive.expired()) return;
            dataManager->saveServiceUser(reply, true);
            const std::string email =
                engine::json::getString(engine::json::field(reply, "user"), "email", {}, "quickSignup user");
            // Session and record are written before finish, so the callback can already rely on
            // both.
            autologin::writeWithPassword(LOGIN_TYPE_QUICK, email, quickPlayPassword());
            finish(FIRST_START, nullptr);
        },
        [alive = std::weak_ptr<int>(alive_), finish](const nlohmann::json& reply) {
            if (alive.expired()) return;
            googleAnalyticsManager->trackErrorWithData("QuickSignup or Login", reply);
            finish(LOGIN_ERROR, reply);
        });
}

void LoginQuick::login(const std::string& password, const std::string& email, LoginAnswer callback) {
    loginEmail->login(password, email, std::move(callback));
}
