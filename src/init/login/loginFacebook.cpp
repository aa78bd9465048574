/*
 * Logs in with a Facebook token or, without one, opens the sign-in and links the identity to the
 * current account. A given or stored token goes straight to facebookLogin; a fresh one from the
 * plug-in is stored and goes to facebookConnect, which falls back to facebookLogin for two error
 * codes. The caller's callback waits in waiting_ through all of this. finish ends the attempt,
 * storing the session and auto-login record or clearing the token; a cancelled sign-in alone
 * answers without it.
 */
#include "src/init/login/loginFacebook.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/signin/Facebook.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/autoLoginRecord.h"
#include "src/init/login/loginReply.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"

engine::Global<LoginFacebook> loginFacebook;

namespace {
nlohmann::json errorParams(const nlohmann::json& reply) {
    // 0 stands for a reply without an error code.
    return {{"error", loginreply::firstErrorCode(reply).value_or(0)}};
}
}  // namespace

std::string LoginFacebook::getLoginType() const { return LOGIN_TYPE_FACEBOOK; }

std::vector<std::string> LoginFacebook::getDefaultFacebookPermissions() const { return {"public_profile", "email"}; }

void LoginFacebook::connect(LoginAnswer callback, const std::string& token) {
    waiting_ = std::move(callback);
    // The caller's token wins over the stored one; only if both are empty does the sign-in start.
    const std::string accessToken = !token.empty() ? token : dataManager->getFacebookToken();
    if (!accessToken.empty()) {
        facebookLogin(accessToken);
    } else {
        signIn();
    }
}

void LoginFacebook::signIn() {
    engine::platform::Facebook* plugin = deviceConfig->getFacebookPlugin();
    if (!plugin || !plugin->present()) {
        // Without the plug-in no sign-in can answer: fail now rather than wait for
        // ever, and leave a mark, since the player asked for it and sees nothing.
        engine::trace::emit("signin", {{"provider", "facebook"}, {"call", "login"}, {"available", false}});
        engine::log::warn("the Facebook sign-in is not available here");
        finish(LOGIN_ERROR, nullptr);
        return;
    }
    plugin->login(
        [this, alive = std::weak_ptr<int>(alive_)](const engine::platform::FacebookEvent& event) {
            // Events of another type, and phases not named below, leave the callback waiting.
            if (alive.expired() || event.type != "session") return;
            if (event.phase == "login") {
                // Stored first, because facebookConnect reads the token back from dataManager.
                dataManager->setFacebookToken(event.token);
                facebookConnect();
            } else if (event.phase == "loginFailed") {
                clearLoginData();
                finish(LOGIN_ERROR, nullptr);
            } else if (event.phase == "loginCancelled") {
                // Cancelling does not go through finish, so the stored token and record stay as
                // they were, and no alert appears when nobody waits.
                auto done = std::move(waiting_);
                waiting_ = {};
                if (done) done(LOGIN_ERROR, nullptr);
            }
        },
        getDefaultFacebookPermissions());
}

void LoginFacebook::facebookLogin(const std::string& token) {
    firebaseManager->trackEvent("facebook_login_success_backend_start");
    nlohmann::json message = {{"accessToken", token}, {"age", true}};
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    connectionManager->facebookLogin(
        message,
        [this, alive = std::weak_ptr<int>(alive_), token](const nlohmann::json& reply) {
            if (alive.expired()) return;
            firebaseManager->trackEvent("facebook_login_complete");
            // Must come before finish, which writes the stored token into the auto-login record;
            // the token may have come from the caller and not be stored yet.
            dataManager->setFacebookToken(token);
            finish(RELOGIN_FACEBOOK, reply);
        },
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            firebaseManager->trackEvent("facebook_login_backend_error", errorParams(reply));
            clearLoginData();
            finish(LOGIN_ERROR, reply);
        });
}

void LoginFacebook::facebookConnect() {
    const std::string token = dataManager->getFacebookToken();
    firebaseManager->trackEvent("facebook_connect_success_backend_start");
    nlohmann::json message = {{"accessToken", token}};
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    if (auto sessionId = dataManager->getSessionID(); !sessionId.empty()) message["sessionId"] = sessionId;
    connectionManager->facebookConnect(
        message,
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            firebaseManager->trackEvent("facebook_connect_complete");
            appsflyerManager->trackFacebookConnected();
            finish(CONNECTED_FACEBOOK, reply);
        },
        [this, alive = std::weak_ptr<int>(alive_), token](const nlohmann::json& reply) {
            if (alive.expired()) return;
            const auto code = loginreply::firstErrorCode(reply);
            // The callback is still waiting, so the second request answers it: code 111 followed
            // by a good login ends in RELOGIN_FACEBOOK, not in CONNECTED_FACEBOOK.
            if (code == 111 || code == 6) {
                // The identity belongs to another account, or the session is gone: log into that account.
                firebaseManager->trackEvent("facebook_connect_new_session", errorParams(reply));
                dataManager->clear(true);
                // Uses the captured token, so the login does not depend on what clear does to the
                // stored one.
                facebookLogin(token);
                return;
            }
            firebaseManager->trackEvent("facebook_connect_backend_error", errorParams(reply));
            if (code == 110) clearLoginData();
            finish(LOGIN_ERROR, reply);
        });
}

void LoginFacebook::finish(int state, const nlohmann::json& reply) {
    auto done = std::move(waiting_);
    waiting_ = {};
    // Only these three states count as success; any other is reported to the caller as
    // LOGIN_ERROR.
    if (state == LOGIN_OK || state == RELOGIN_FACEBOOK || state == CONNECTED_FACEBOOK) {
        // A reply that is no object leaves the saved session alone.
        if (reply.is_object()) dataManager->saveServiceUser(reply, true);
        autologin::writeWithToken(LOGIN_TYPE_FACEBOOK, dataManager->getFacebookToken());
        if (done) done(state, reply);
        return;
    }
    clearLoginData();
    if (!reply.is_null()) googleAnalyticsManager->trackErrorWithData("Facebook Login ", reply);
    if (done) {
        done(LOGIN_ERROR, reply);
    } else {
        // Nobody waits for the result, so the player is told here instead.
        engine::platform::alerts().show(kit::S_("connection.server_error"), kit::S_("connection.server_error_fb"),
                                        {"OK"}, {});
    }
}

void LoginFacebook::clearLoginData() {
    dataManager->setFacebookToken({});
    // The record keeps its type but loses its token, and only when Facebook was the last login; an
    // e-mail record stays untouched.
    if (autologin::type() == LOGIN_TYPE_FACEBOOK) autologin::writeWithToken(LOGIN_TYPE_FACEBOOK, {});
}
