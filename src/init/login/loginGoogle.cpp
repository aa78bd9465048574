/*
 * Exchanges a Google id token for a session and answers the caller once. The callback waits in
 * waiting_ until one of the two reply handlers takes it out; success stores the session and the
 * auto-login type before answering, while failure goes to the caller or, without one, to an alert.
 */
#include "src/init/login/loginGoogle.h"

#include <nlohmann/json.hpp>

#include "engine/platform/alerts/Alerts.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/autoLoginRecord.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"

engine::Global<LoginGoogle> loginGoogle;

std::string LoginGoogle::getLoginType() const { return LOGIN_TYPE_GOOGLE; }

void LoginGoogle::connect(const std::string& idToken, LoginAnswer callback) {
    waiting_ = std::move(callback);
    apiManager->request(
        API.GOOGLE_SIGN_IN,
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            // alive_ dies with the object, so an expired pointer means `this` must not be touched.
            if (alive.expired()) return;
            if (reply.is_object()) dataManager->saveServiceUser(reply, true);
            autologin::writeType(LOGIN_TYPE_GOOGLE);
            auto done = std::move(waiting_);
            // Emptied before the call, so a callback that starts another connect keeps its new
            // entry.
            waiting_ = {};
            if (done) done(LOGIN_OK, nullptr);
        },
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            // A record left by another login type survives a failed Google attempt.
            if (autologin::type() == LOGIN_TYPE_GOOGLE) autologin::remove();
            auto done = std::move(waiting_);
            waiting_ = {};
            if (done) {
                done(LOGIN_ERROR, reply);
            } else {
                engine::platform::alerts().show(kit::S_("connection.server_error"),
                                                kit::S_("connection.server_error_google"), {"OK"}, {});
            }
        },
        {{"idToken", idToken}});
}
