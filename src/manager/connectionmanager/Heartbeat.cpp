// The heartbeat's sender, timer and pause, and its failure table.
#include "src/manager/connectionmanager/Heartbeat.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"

namespace {

// Builds and posts the heartbeat request, on a repeating timer or on demand, and turns its two
// kinds of answer into a status for the caller. Timer ticks and both public senders meet in
// doHeartBeat, which remembers the login session and lets an answer through only while that
// session and this object still exist, or when the answer itself ends the session. A good reply is
// applied to the stores before the update check decides when the caller hears of it. Errors are
// sorted by status and first error code, and some open a login screen instead of calling back.
constexpr const char* kService = "heartbeat";
constexpr const char* kContext = "heartbeat reply";

// The status and the first error's code of an error reply (null when absent).
std::optional<std::int64_t> firstErrorCode(const nlohmann::json& reply) {
    // No errors, or a code that is not a number, gives an empty optional, which equals none of the
    // codes in the failure table, so such a reply ends in its last branch.
    const auto& errors = engine::json::getArray(reply, "errors", kContext);
    if (errors.empty()) return std::nullopt;
    if (!engine::json::field(errors.front(), "code").is_number()) return std::nullopt;
    return engine::json::getInt(errors.front(), "code", 0, kContext);
}

// Shares the trace channel of the reply steps, so 39 and 40 carry on the numbering that ends at 38
// in applyReply.
void step(int n) {
    if (engine::trace::enabled()) engine::trace::emit("heartbeat", {{"step", n}});
}

// The timer's heartbeats pass no callback, so an empty one has to be accepted here.
void call(const Heartbeat::HeartbeatCallback& callback, std::optional<int> status, const nlohmann::json& reply) {
    if (callback) callback(status, reply);
}

}  // namespace

Heartbeat::Heartbeat() = default;

// Cancelling covers the timer only. Answers still on their way are held back because alive_
// expires with this object.
Heartbeat::~Heartbeat() {
    if (timer_) engine::runtime().cancelTimer(timer_);
}

// Valid only because each Heartbeat is the base part of a ConnectionManager. The destructor must
// not use it, as the derived part is already gone by then.
ConnectionManager& Heartbeat::self() { return static_cast<ConnectionManager&>(*this); }

void Heartbeat::makeHeartbeat(HeartbeatCallback callback) {
    engine::log::debug("connectionManager.makeHeartbeat");
    doHeartBeat(std::move(callback), false);
}

void Heartbeat::heartBeatInit(HeartbeatCallback callback) {
    engine::log::debug("connectionManager.heartBeatInit");
    doHeartBeat(std::move(callback), true);
}

void Heartbeat::startHeartbeat() {
    // Without this a second start would overwrite the handle and leave the first timer ticking
    // with nothing to cancel it.
    stopHeartbeat();
    std::weak_ptr<int> alive = alive_;
    timer_ = engine::runtime().performWithDelay(
        kHeartbeatIntervalMs,
        [this, alive](const engine::TimerEvent&) {
            // Tested before this is touched, since the tick may come after the object's end.
            if (!alive.expired()) makeHeartbeat();
        },
        0);
}

void Heartbeat::stopHeartbeat() {
    if (!timer_) return;
    engine::runtime().cancelTimer(timer_);
    timer_ = {};
}

// Checked only when sending: the timer keeps ticking, and the answer to a request already posted
// is still applied.
void Heartbeat::pauseHeartbeat() { paused_ = true; }
void Heartbeat::resumeHeartbeat() { paused_ = false; }

bool Heartbeat::isHeartbeatRunning() const { return timer_ && engine::runtime().isTimerActive(timer_); }

// isLogin lets the request pass while logged out, adds chat to the body, and later leaves out the
// second change event after the callback.
void Heartbeat::doHeartBeat(HeartbeatCallback callback, bool isLogin) {
    if (paused_) return;
    if (!isLogin && self().hasLoggedOut.value_or(false)) return;

    // Stored before the body is built, so a fresh id already travels with this request. An empty
    // id leaves the stored one in place.
    if (!deviceConfig->isSimulator() && deviceConfig->getPlatform() == "ios") {
        auto id = engine::platform::nativePlugin().getIdentifierForAdvertising();
        if (id && !id->empty()) dataManager->setAdvertisingId(*id);
    }

    nlohmann::json body = servicewire::idsMessage();
    body["version"] = dataManager->getVersion();
    body["configRevision"] = dataManager->getConfigRevision();
    body["screen"] = dataManager->getLastScreen();
    if (const auto& advertisingId = dataManager->getAdvertisingId()) body["advertisingId"] = *advertisingId;
    body["lobby"] = realVuzidiManager.exists() && realVuzidiManager->isRealVuzidiVisible() ? "real" : "social";
    if (isLogin) body["chat"] = 1;

    ++heartbeatRequests;
    std::weak_ptr<int> alive = alive_;
    // Both answer handlers need the one callback, which can be moved only once, so they share it.
    auto shared = std::make_shared<HeartbeatCallback>(std::move(callback));
    // The answer is the asking login's: after its end none of its steps may
    // run, nor a call go out with the ended session's id.
    const auto session = loginSession->token();
    // The lifetime test comes first because even an answer that ends the session must not reach a
    // destroyed object.
    auto current = [alive, session](bool endsTheSession) {
        if (alive.expired()) return false;
        if (LoginSession::isLive(session) || endsTheSession) return true;
        engine::log::debug("the heartbeat answer of an ended login is dropped");
        return false;
    };
    self().doRequestServiceTakingReply(
        kService, body,
        [this, current, shared, isLogin, session](nlohmann::json&& reply) {
            if (current(false)) onHeartbeatReply(std::move(reply), *shared, isLogin, session);
        },
        // A lost session ends the login before this callback: its report and
        // the caller's answer belong to that very end.
        [this, current, shared, isLogin](const nlohmann::json& reply) {
            if (current(servicewire::isSessionLost(reply))) onHeartbeatError(reply, *shared, isLogin);
        });
}

void Heartbeat::onHeartbeatReply(nlohmann::json&& reply, const HeartbeatCallback& callback, bool isLogin,
                                 const LoginSession::Token& session) {
    // Must precede the update check, so that the stores are current even while a reminder holds
    // the caller back.
    applyReply(reply, isLogin);
    step(39);
    auto finish = [this, callback, isLogin](const nlohmann::json& answered) {
        step(40);
        call(callback, 1, answered);
        if (!isLogin) self()._dispatchChangeEvent();
    };
    if (!updateReminderDue(reply)) {
        finish(reply);
        return;
    }
    // Only a reminder may let the app go on later: then the reply is kept
    // for the caller.
    std::weak_ptr<int> alive = alive_;
    // The reply parameter is gone once this method returns, so the waiting continuation owns the
    // reply through this pointer.
    auto kept = std::make_shared<nlohmann::json>(std::move(reply));
    _handleUpdate(*kept, [alive, session, kept, finish] {
        if (!alive.expired() && LoginSession::isLive(session)) finish(*kept);
    });
}

void Heartbeat::onHeartbeatError(const nlohmann::json& reply, const HeartbeatCallback& callback, bool isLogin) {
    const std::string prefix = isLogin ? "Init" : "Main";
    if (!reply.is_object()) {
        firebaseManager->trackEvent("heartbeat_error_empty");
        call(callback, std::nullopt, nullptr);
        return;
    }
    auto status = servicewire::replyStatus(reply);
    auto code = firstErrorCode(reply);
    // An absent status or code compares unequal, so a 403 with code 7 or with no code falls
    // through to the unknown error and status 3.
    if (status == 403 && code == 6) {
        firebaseManager->trackEvent("heartbeat_error_session_invalid");
        engine::log::error(prefix + " Heartbeat 403 Code 6 (session invalid)");
        call(callback, 2, reply);
    } else if (status == 404 && code == 2) {
        firebaseManager->trackEvent("heartbeat_error_missing_param");
        engine::log::error(prefix + " Heartbeat 404 Code 2 (missing param)");
        call(callback, 2, reply);
    } else if (status == 400 && code == 115) {
        // This branch does not call back; the banned login takes the place of the current scene.
        uiManager->showSplash();
        uiManager->removeCurrentScene();
        uiManager->showBannedLogin();
    } else if (status == 400 && code == 4) {
        firebaseManager->trackEvent("heartbeat_error_user_not_found");
        engine::log::error(prefix + " Heartbeat 400 Code 4 (user not found)");
        const auto uniqueId = engine::json::field(deviceConfig->getDeviceInfo(), "uniqueId");
        if (uniqueId.is_string()) {
            apteligentManager->logBreadcrump("deviceInfo.uniqueId " + uniqueId.get<std::string>());
        }
        const auto& userId = dataManager->userField("userId");
        // Text is taken as it is because dump() would put quotes around it; a numeric id 123
        // becomes "123", and null becomes empty text.
        std::string userText = userId.is_string() ? userId.get<std::string>() : userId.is_null() ? "" : userId.dump();
        apteligentManager->logBreadcrump("USER-ID " + userText);
        uiManager->showSplash();
        uiManager->showFallbackLogin(nullptr);
    } else {
        // When no status could be read, the raw field is reported instead, null if it is missing.
        nlohmann::json params = {{"status", status ? nlohmann::json(*status) : engine::json::field(reply, "status")}};
        firebaseManager->trackEvent("heartbeat_error_unknown", params);
        call(callback, 3, reply);
    }
}
