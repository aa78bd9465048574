/*
 * Logs the player in with the start parameter "dl" when it holds a value other than the last one
 * sent. The caller's callback waits in waiting_ until answer hands it the login reply or null.
 */
#include "src/init/login/loginDirect.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"

engine::Global<LoginDirect> loginDirect;

void LoginDirect::answer(const nlohmann::json& reply) {
    // Moved out first, so the callback may start another login without its own callback being
    // wiped afterwards.
    auto done = std::move(waiting_);
    waiting_ = {};
    if (done) done(reply);
}

void LoginDirect::login(Done onComplete) {
    waiting_ = std::move(onComplete);
    const nlohmann::json params = engine::platform::nativePlugin().getStartingParams();
    const std::string dl = engine::json::getString(params, "dl", {}, "start parameters");
    const auto& last = connectionManager->getLastDlLogin();
    // No request is made here, and the callback runs before login returns. Once "abc" has been
    // sent, a second call with "abc" ends here with null.
    if (dl.empty() || (last && *last == dl)) {
        answer(nullptr);
        return;
    }
    // Remembered before the call so that a value is tried once per run.
    connectionManager->setLastDlLogin(dl);
    nlohmann::json message = {{"type", "directLogin"}, {"dl", dl}};
    if (auto deviceId = dataManager->getDeviceId(); !deviceId.empty()) message["deviceId"] = deviceId;
    connectionManager->directUserLogin(
        message,
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            // The captured this is valid only as long as alive_ exists; an answer that arrives
            // after the object is gone is dropped.
            if (alive.expired()) return;
            dataManager->saveServiceUser(reply, true);
            answer(reply);
        },
        [this, alive = std::weak_ptr<int>(alive_)](const nlohmann::json& reply) {
            if (alive.expired()) return;
            googleAnalyticsManager->trackErrorWithData("User Login", reply);
            answer(nullptr);
        });
}
