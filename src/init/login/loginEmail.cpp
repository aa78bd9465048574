/*
 * Sends the three e-mail account requests through connectionManager and turns their replies into a
 * login state for the caller. Each call puts its callback into waiting_, and answer takes it out
 * again, so one callback answers at most once. On success the local data is updated first and the
 * caller told afterwards, which lets the callback read the new state. The reply handlers hold a
 * weak pointer to alive_ and do nothing once the object is gone.
 */
#include "src/init/login/loginEmail.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/autoLoginRecord.h"
#include "src/init/login/loginReply.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"

engine::Global<LoginEmail> loginEmail;

namespace {

void alert(const char* title, const char* text) {
    engine::platform::alerts().show(kit::S_(title), kit::S_(text), {kit::S_("div.label_ok")}, {});
}

// A missing code equals none of the numbers, so a reply without one, like any unlisted code, ends
// in the general alert.
void registrationAlert(std::optional<std::int64_t> code) {
    if (code == 222) return alert("profile.alert_register_email_incorrect", "profile.alert_register_email_incorrect_text");
    if (code == 221) return alert("profile.alert_register_email_already", "profile.alert_register_email_incorrect_text");
    if (code == 211) return alert("profile.alert_register_username_short", "profile.alert_register_username_another");
    if (code == 212) return alert("profile.alert_register_username_not", "profile.alert_username_not_another");
    alert("profile.alert_register_error", "profile.alert_register_error_text");
}

// Takes the message by value and returns it extended; an empty device id leaves the key out
// instead of sending "".
nlohmann::json withDeviceId(nlohmann::json message) {
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    return message;
}

}  // namespace

std::string LoginEmail::getLoginType() const { return LOGIN_TYPE_EMAIL; }

void LoginEmail::answer(int state, const nlohmann::json& reply) {
    // The slot is emptied before the call, so a callback may start a new request whose own
    // callback then stays in place.
    auto done = std::move(waiting_);
    waiting_ = {};
    if (done) done(state, reply);
}

void LoginEmail::login(const std::string& password, const std::string& email, LoginAnswer callback) {
    waiting_ = std::move(callback);
    nlohmann::json message = withDeviceId({{"password", password}, {"email", email}});
    connectionManager->executeEmailLogin(
        message,
        [this, alive = std::weak_ptr<int>(alive_), email, password](const nlohmann::json& reply) {
            if (alive.expired()) return;
            // The typed e-mail and password are kept, and only once the server has accepted them.
            autologin::writeWithPassword(LOGIN_TYPE_EMAIL, email, password);
            dataManager->saveServiceUser(reply, true);
            // Success passes null here; the reply has already gone to saveServiceUser.
            answer(LOGIN_OK, nullptr);
        },
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            googleAnalyticsManager->trackErrorWithData("Email Login", reply);
            answer(LOGIN_ERROR, reply);
        });
}

void LoginEmail::registerQuickPlayWithEmail(const std::string& email, const std::string& name,
                                            const std::string& password, LoginAnswer onComplete,
                                            const nlohmann::json& newsletter) {
    waiting_ = std::move(onComplete);
    nlohmann::json message = withDeviceId({{"email", email}, {"username", name}, {"password", password}, {"age", true}});
    if (auto sessionId = dataManager->getSessionID(); !sessionId.empty()) message["sessionId"] = sessionId;
    // Sent only if the caller gave a value: null leaves the key out, while false is sent.
    if (!newsletter.is_null()) message["newsletter"] = newsletter;
    connectionManager->executeRegisterEmail(
        message,
        [this, alive = std::weak_ptr<int>(alive_), email, name, password](const nlohmann::json& reply) {
            if (alive.expired()) return;
            autologin::writeWithPassword(LOGIN_TYPE_EMAIL, email, password);
            // The account's session goes on, so the known user gets the two new fields instead of
            // a new session being saved.
            dataManager->setUserField("email", email);
            dataManager->setUserField("name", name);
            appsflyerManager->trackEmailConnected();
            answer(LOGIN_OK, reply);
            // Comes after the answer, so the caller has reacted before the change is announced.
            connectionManager->_dispatchChangeEvent();
        },
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            registrationAlert(loginreply::errorCode(reply));
            googleAnalyticsManager->trackErrorWithData("Email Signup", reply);
            answer(LOGIN_ERROR, reply);
        });
}

void LoginEmail::updateEmail(const std::string& email, LoginAnswer onComplete) {
    waiting_ = std::move(onComplete);
    connectionManager->updateEmail(
        email,
        [this, alive = std::weak_ptr<int>(alive_), email](const nlohmann::json& reply) {
            if (alive.expired()) return;
            dataManager->setUserField("email", email);
            answer(LOGIN_OK, reply);
            connectionManager->_dispatchChangeEvent();
        },
        [alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            // waiting_ is left as it is, so the callback stays stored until the next request
            // replaces it.
            const auto code = loginreply::errorCode(reply);
            if (code == 222) alert("profile.alert_register_email_incorrect", "profile.alert_register_email_incorrect_text");
            if (code == 221) alert("profile.alert_register_email_already", "profile.alert_register_email_try_another");
        });
}
