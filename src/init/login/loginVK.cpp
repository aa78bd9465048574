/*
 * Connects a VK identity to the current account and falls back to logging into the account that
 * owns it. Control runs from connect, through the native sign-in if no complete session is held,
 * to vkConnect, and for two particular refusals on to vkLoginCall. Both requests go out through
 * sendLogin and end in finish, which stores or clears the login data and answers the callback
 * parked in waiting_. The VK token and user id are shared through vkManager.
 */
#include "src/init/login/loginVK.h"

#include <nlohmann/json.hpp>

#include "src/init/appLoginStates.h"
#include "src/init/login/autoLoginRecord.h"
#include "src/init/login/loginReply.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/vkManager.h"

engine::Global<LoginVK> loginVK;

std::string LoginVK::getLoginType() const { return LOGIN_TYPE_VK; }

void LoginVK::connect(LoginAnswer callback, const std::string& token, const std::string& userId) {
    waiting_ = std::move(callback);
    std::string useToken = token, useUserId = userId;
    // Token and user id are replaced as a pair, so a given token is not mixed with the user id of
    // another session. With token "t" and no user id, both come from vkManager.
    if (useToken.empty() || useUserId.empty()) {
        useToken = vkManager->getVkToken();
        useUserId = vkManager->getVkUserId();
    }
    if (useToken.empty() || useUserId.empty()) {
        vkManager->login(
            [this, alive = std::weak_ptr<int>(alive_)](const std::string& t, const std::string& u,
                                                       const std::string& e) {
                if (!alive.expired()) vkConnect(t, u, e);
            },
            [this, alive = std::weak_ptr<int>(alive_)] {
                // This answer bypasses finish: the values in vkManager stay as they are and no
                // error is tracked.
                if (alive.expired()) return;
                auto done = std::move(waiting_);
                waiting_ = {};
                if (done) done(LOGIN_ERROR, nullptr);
            });
        return;
    }
    vkConnect(useToken, useUserId, {});
}

// The three strings are both input and output. On false the callback has already been answered
// through finish, so the caller must just return. An empty e-mail does not count as a failure.
bool LoginVK::takeSession(bool useStored, std::string& token, std::string& userId, std::string& email) {
    if (useStored) {
        token = vkManager->getVkToken();
        userId = vkManager->getVkUserId();
        email = vkManager->getVkEmail();
    }
    if (!token.empty() && !userId.empty()) return true;
    finish(LOGIN_ERROR, nullptr);
    return false;
}

void LoginVK::sendLogin(const nlohmann::json& message, int state, const std::string& token, const std::string& userId,
                        std::function<void(const nlohmann::json&)> onError) {
    connectionManager->vkLogin(
        message,
        [this, alive = std::weak_ptr<int>(alive_), state, token, userId](const nlohmann::json& reply) {
            if (alive.expired()) return;
            // Token and user id must be set before finish, which reads the token back from
            // vkManager for the auto-login record.
            vkManager->setVkToken(token);
            vkManager->setVkUserId(userId);
            finish(state, reply);
        },
        std::move(onError));
}

void LoginVK::vkConnect(std::string token, std::string userId, std::string email) {
    if (!takeSession(token.empty() || userId.empty(), token, userId, email)) return;
    nlohmann::json message = {{"vkAccessToken", token}, {"vkUserId", userId}, {"age", true}};
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    // The session id names the current account to connect to; vkLoginCall sends none, as it logs
    // into another one.
    if (auto sessionId = dataManager->getSessionID(); !sessionId.empty()) message["sessionId"] = sessionId;
    if (!email.empty()) message["vkEmail"] = email;
    sendLogin(message, CONNECTED_VK, token, userId,
              [this, alive = std::weak_ptr<int>(alive_), token, userId, email](const nlohmann::json& reply) {
                  if (alive.expired()) return;
                  // Status and code must match as a pair: 400 with 111 or 403 with 6 leads to the
                  // login, while 400 with 6 ends as an error. waiting_ stays filled across the
                  // second request.
                  if (loginreply::is(reply, 400, 111) || loginreply::is(reply, 403, 6)) {
                      vkLoginCall(token, userId, email);
                      return;
                  }
                  finish(LOGIN_ERROR, reply);
              });
}

void LoginVK::vkLoginCall(std::string token, std::string userId, std::string email) {
    // Here a missing e-mail is enough to take all three values from vkManager. The e-mail can
    // still be empty afterwards, hence the test before it is added.
    if (!takeSession(token.empty() || userId.empty() || email.empty(), token, userId, email)) return;
    nlohmann::json message = {{"vkAccessToken", token}, {"id", userId}, {"vkUserId", userId}, {"age", true}};
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    if (!email.empty()) {
        message["email"] = email;
        message["vkEmail"] = email;
    }
    sendLogin(message, RELOGIN_VK, token, userId,
              [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
                  if (alive.expired()) return;
                  clearLoginData();
                  finish(LOGIN_ERROR, reply);
              });
}

// Takes the callback out first, so it is answered once and may start a new login. A state other
// than the three successes is reported as LOGIN_ERROR, after the VK values are cleared.
void LoginVK::finish(int state, const nlohmann::json& reply) {
    auto done = std::move(waiting_);
    waiting_ = {};
    if (state == LOGIN_OK || state == RELOGIN_VK || state == CONNECTED_VK) {
        if (reply.is_object()) dataManager->saveServiceUser(reply, true);
        autologin::writeWithToken(LOGIN_TYPE_VK, vkManager->getVkToken());
        if (done) done(state, reply);
        return;
    }
    clearLoginData();
    googleAnalyticsManager->trackErrorWithData("VK Login ", reply);
    if (done) done(LOGIN_ERROR, reply);
}

void LoginVK::clearLoginData() {
    vkManager->setVkToken({});
    vkManager->setVkUserId({});
}
