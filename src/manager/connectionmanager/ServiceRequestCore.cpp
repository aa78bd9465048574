/*
 * Carries one service call from its path check to its final answer. The call is packed into a
 * shared record, posted, and its HTTP result sorted into cancelled, failed transport, maintenance,
 * success or failure. A repost sends the same record again, so message and callbacks stay with it.
 * The cached variant sits on top and wraps the caller's callbacks to store or drop a reply. The
 * retry count and the cache are the state shared between calls.
 */
#include "src/manager/connectionmanager/ServiceRequestCore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Http.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/uiManager.h"

namespace {
constexpr const char* kRoad = "connection";
constexpr int kAlertFromFailure = 3;
constexpr std::int64_t kDefaultCacheSeconds = 5;
}  // namespace

// Everything needed to send the call again. It is held by shared_ptr because the HTTP callback and
// the alert buttons outlive the function that made it.
struct ServiceRequestCore::Call {
    std::string path;
    nlohmann::json message;
    servicewire::TakeReplyFn onResult;
    ReplyFn onError;
    bool spends = false;  // sent once
    SpendCalls::Id spend = 0;
    // A lost session reported for an ended login is not the next login's.
    LoginSession::Token session = loginSession->token();
};

struct ServiceRequestCore::State {
    // Transport failures since the last answer or the last press of the alert's button. Failures
    // of spending calls are not counted.
    int retryCount = 0;
    nlohmann::json cache = nlohmann::json::object();
};

ServiceRequestCore::ServiceRequestCore() : core_(std::make_unique<State>()) {}
ServiceRequestCore::~ServiceRequestCore() = default;

nlohmann::json& ServiceRequestCore::lastCachedRequests() {
    // Callers get a mutable reference and could assign another JSON type; the keyed writes and
    // erases need an object.
    if (!core_->cache.is_object()) core_->cache = nlohmann::json::object();
    return core_->cache;
}

int ServiceRequestCore::serviceRetryCount() const { return core_->retryCount; }

void ServiceRequestCore::doRequestService(const std::string& serviceName, const nlohmann::json& message,
                                          ReplyFn onResult, ReplyFn onError, bool ignoreTimeout) {
    servicewire::TakeReplyFn taking;
    if (onResult) taking = std::move(onResult);  // an empty one stays empty
    doRequestServiceTakingReply(serviceName, message, std::move(taking), std::move(onError), ignoreTimeout);
}

void ServiceRequestCore::doRequestServiceTakingReply(const std::string& serviceName, const nlohmann::json& message,
                                                     servicewire::TakeReplyFn onResult, ReplyFn onError,
                                                     bool ignoreTimeout) {
    if (!servicewire::isSafeServicePath(serviceName)) {
        engine::log::error("refused to call the service path \"" + serviceName + "\"");
        if (onError) onError(nullptr);
        return;
    }
    // The message is copied, so the caller's may go away while the call waits. The token names the
    // login that made the call, not the one current when the answer comes.
    auto call = std::make_shared<Call>(Call{serviceName, message, std::move(onResult), std::move(onError),
                                            spendcalls::isSpend(serviceName), 0, loginSession->token()});
    post(call, ignoreTimeout ? std::nullopt : std::optional<std::int64_t>(servicewire::kServiceTimeoutMs));
}

void ServiceRequestCore::post(const std::shared_ptr<Call>& call, std::optional<std::int64_t> timeoutMs) {
    apteligentManager->logBreadcrump("Calling Web Service:" + call->path);
    // The answer may come after this object is destroyed, so the weak pointer is tested before
    // `this` is used.
    std::weak_ptr<int> alive = alive_;
    auto request = servicewire::buildRequest(call->path, call->message, timeoutMs);
    request.sendOnce = call->spends;
    if (call->spends) call->spend = spendCalls->begin(call->path);
    (void)engine::net::request(std::move(request),
                               [this, alive, call](const engine::net::HttpResult& result) {
                                   // Comes before the alive check so that the entry goes even when
                                   // this object is gone, and before onAnswer so that the
                                   // callbacks no longer see this call as in flight.
                                   if (call->spends) spendCalls->end(call->spend);
                                   if (alive.expired()) return;
                                   onAnswer(call, result);
                               });
}

void ServiceRequestCore::repost(const std::shared_ptr<Call>& call) { post(call, servicewire::kServiceTimeoutMs); }

void ServiceRequestCore::onAnswer(const std::shared_ptr<Call>& call, const engine::net::HttpResult& result) {
    // Cancelled and unanswered requests are sorted out first, because neither may reset the retry
    // count. A cancelled call ends here and runs neither callback.
    if (servicewire::isCancelled(result)) {
        servicewire::traceAnswer(kRoad, call->path, result.status, std::nullopt, "cancelled");
        return;
    }
    if (servicewire::isTransportFailure(result)) {
        servicewire::traceAnswer(kRoad, call->path, result.status, std::nullopt, "transport");
        onTransportFailure(call);
        return;
    }
    if (result.status == 500) googleAnalyticsManager->trackError("Request", "Request Error 500", 0);
    core_->retryCount = 0;

    auto reply = servicewire::decodeReply(result.body);
    auto status = reply ? servicewire::replyStatus(*reply) : std::nullopt;
    // Tested before the HTTP status, so a 406 in the body opens the window even under an HTTP
    // error such as 503. A missing status compares unequal.
    if (status == 406) {
        servicewire::traceAnswer(kRoad, call->path, result.status, status, "maintenance");
        googleAnalyticsManager->trackErrorWithData("Init Maintenance", nullptr);
        std::weak_ptr<int> alive = alive_;
        servicealerts::showMaintenance([this, alive, call] {
            if (!alive.expired()) repost(call);
        });
        return;
    }
    // Both levels must agree: a body with status 200 under HTTP 500 is a failure.
    if (status == 200 && !servicewire::isHttpError(result)) {
        servicewire::traceAnswer(kRoad, call->path, result.status, status, "success");
        if (call->onResult) call->onResult(std::move(*reply));
        return;
    }
    servicewire::traceAnswer(kRoad, call->path, result.status, status, "failure");
    if (!reply) engine::log::warn("service " + call->path + " answered without a usable body");
    googleAnalyticsManager->trackErrorWithData("Request Error", reply ? *reply : nlohmann::json());
    // For a login that has already ended the logout is skipped, but onError below still runs.
    if (reply && servicewire::isSessionLost(*reply) && LoginSession::isLive(call->session)) {
        loginLinks->callLogoutError();
    }
    if (call->onError) call->onError(reply ? *reply : nlohmann::json());
}

void ServiceRequestCore::onTransportFailure(const std::shared_ptr<Call>& call) {
    if (call->spends) {
        engine::log::warn("service " + call->path + ": no answer; it is not sent again, its outcome is unknown");
        spendCalls->answerOutcomeUnknown(call->path, call->session, call->onError);
        return;
    }
    // If calls A, B and C fail in turn after an answer, A gets count 1, shows the bad-connection
    // layer and is reposted, B gets 2 and is reposted without a notice, and C gets 3 and waits for
    // the alert's button.
    int count = ++core_->retryCount;
    if (count >= kAlertFromFailure) {
        std::weak_ptr<int> alive = alive_;
        servicealerts::showServiceUnavailable([this, alive, call] {
            if (alive.expired()) return;
            core_->retryCount = 0;
            repost(call);
        });
        return;
    }
    if (count == 1) {
        googleAnalyticsManager->trackError("Request", "Bad Connection", 0);
        uiManager->showBadConnectionLayer();
    }
    repost(call);
}

void ServiceRequestCore::doCachedRequest(std::optional<std::int64_t> seconds, const std::string& service,
                                         const nlohmann::json& message, ReplyFn onResult, ReplyFn onError) {
    std::int64_t lifetime = seconds.value_or(kDefaultCacheSeconds);
    auto& cache = lastCachedRequests();
    const auto& entry = engine::json::getObject(cache, service, "lastCachedRequests");
    const auto& timestamp = engine::json::field(entry, "timestamp");
    // The limit is inclusive: an entry stamped 1000 with the default of 5 is served up to server
    // time 1005 and requested anew at 1006. Without a numeric timestamp or without data it counts
    // as missing.
    if (timestamp.is_number() && entry.contains("data") &&
        engine::json::getInt(entry, "timestamp") + lifetime >= dataManager->getServerTime()) {
        // Copied: the callback may drop or replace the entry.
        nlohmann::json stored = entry["data"];
        if (onResult) onResult(stored);
        return;
    }
    // Both lambdas hold a bare `this`, which relies on post dropping the answer once this object
    // is gone.
    doRequestService(
        service, message,
        [this, service, session = loginSession->token(), onResult = std::move(onResult)](const nlohmann::json& reply) {
            // An answer that arrives after its login ended is one player's
            // data: it is not kept for the next player's calls.
            if (LoginSession::isLive(session)) {
                // Stamped when the answer arrives, so the time spent waiting for it does not
                // shorten the entry's lifetime.
                lastCachedRequests()[service] = {{"timestamp", dataManager->getServerTime()}, {"data", reply}};
            }
            if (onResult) onResult(reply);
        },
        [this, service, onError = std::move(onError)](const nlohmann::json& reply) {
            lastCachedRequests().erase(service);
            if (onError) onError(reply);
        });
}
