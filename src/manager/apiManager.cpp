/*
 * Posts service calls to the server, paces them per path, and sorts each answer into success,
 * failure, retry or alert. The request methods hand a message to start(), which wraps it in one
 * shared Call; post() sends or queues it, and send() brings the answer to onAnswer(). Retries go
 * back through post() with the same Call, so they count towards the pace as well. Calls that spend
 * skip the pace and are not repeated after a transport failure. Answers check alive_ before
 * touching the manager, and the Call's login token stops a retry once that login has ended.
 */
#include "src/manager/apiManager.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/loginSession.h"

engine::Global<ApiManager> apiManager;

namespace {
constexpr const char* kRoad = "api";
constexpr const char* kCategory = "api";
constexpr int kAlertFromFailure = 3;
constexpr std::int64_t kRetryDelayMs = 1000;
}  // namespace

// Shared by whatever holds the call at the time: the waiting queue, the request's callback, the
// retry timer or an alert. The same object lasts through all tries, which is how retryCount adds
// up.
struct ApiManager::Call {
    std::string path;
    nlohmann::json message;
    ReplyFn onComplete;
    ReplyFn onError;
    int retryCount = 0;  // this call's own
    bool bareReplies = false;
    bool spends = false;  // sent once
    SpendCalls::Id spend = 0;
    // A retry posts only within the login the call was made in.
    LoginSession::Token session = loginSession->token();
};

// Per path: when its last posts went out (within the window) and the calls
// that wait for the window to move on.
struct ApiManager::Pace {
    struct Path {
        std::deque<double> posted;
        std::deque<std::shared_ptr<Call>> waiting;
        bool releaseSet = false;
        bool warned = false;
    };
    std::map<std::string, Path> paths;

    // Post times are in ascending order, so the old ones are all at the front. A post exactly one
    // window old is dropped too; that is the moment releaseLater() aims for, so a slot is free
    // when its timer fires.
    static void forget(Path& path, double now) {
        while (!path.posted.empty() && path.posted.front() <= now - kPaceWindowMs) path.posted.pop_front();
    }
};

ApiManager::ApiManager() : pace_(std::make_unique<Pace>()) {}
// Defined here because deleting pace_ needs the full Pace type.
ApiManager::~ApiManager() = default;

void ApiManager::request(const std::string& name, ReplyFn onComplete, ReplyFn onError, const nlohmann::json& data) {
    requestWith(name, std::move(onComplete), std::move(onError), data, false);
}

void ApiManager::requestAcceptingBareReplies(const std::string& name, ReplyFn onComplete, ReplyFn onError,
                                             const nlohmann::json& data) {
    requestWith(name, std::move(onComplete), std::move(onError), data, true);
}

void ApiManager::requestWith(const std::string& name, ReplyFn onComplete, ReplyFn onError, const nlohmann::json& data,
                             bool bareReplies) {
    nlohmann::json message = servicewire::idsMessage();
    if (data.is_object()) {
        // The fields of data go in after the ids, so a field with the same name as an id replaces
        // it.
        for (const auto& [key, value] : data.items()) message[key] = value;
    } else if (!data.is_null()) {
        engine::log::warn("service " + name + ": the operation fields are not a table and are not sent");
    }
    start(name, message, std::move(onComplete), std::move(onError), bareReplies);
}

void ApiManager::requestAnonym(const std::string& name, ReplyFn onComplete, ReplyFn onError,
                               const nlohmann::json& data) {
    start(name, data, std::move(onComplete), std::move(onError));
}

void ApiManager::start(const std::string& name, const nlohmann::json& message, ReplyFn onComplete, ReplyFn onError,
                       bool bareReplies) {
    if (!servicewire::isSafeServicePath(name)) {
        engine::log::error("refused to call the service path \"" + name + "\"");
        // A refused path reports back before start() returns, with null in place of a reply.
        if (onError) onError(nullptr);
        return;
    }
    auto call = std::make_shared<Call>(Call{name, message, std::move(onComplete), std::move(onError), 0});
    call->bareReplies = bareReplies;
    call->spends = spendcalls::isSpend(name);
    post(call);
}

void ApiManager::post(const std::shared_ptr<Call>& call) {
    if (call->spends) return send(call);
    auto& path = pace_->paths[call->path];
    const double now = engine::runtime().getTimer();
    Pace::forget(path, now);
    // A new call must not overtake those already waiting, so it joins the queue even when a slot
    // has just come free.
    if (path.waiting.empty() && path.posted.size() < kPaceBurst) {
        path.posted.push_back(now);
        return send(call);
    }
    if (!path.warned) {
        path.warned = true;
        engine::log::warn("service " + call->path + ": asked more than " + std::to_string(kPaceBurst) +
                          " times a minute; the next posts wait their turn");
    }
    path.waiting.push_back(call);
    if (!path.releaseSet) releaseLater(call->path);
}

void ApiManager::releaseLater(const std::string& name) {
    auto& path = pace_->paths[name];
    path.releaseSet = true;
    const double due = path.posted.empty() ? 0 : path.posted.front() + kPaceWindowMs;
    // Rounded up so the timer is not set for a moment before the oldest post leaves the window: a
    // wait of 30000.4 ms becomes 30001.
    const auto wait = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(due - engine::runtime().getTimer())));
    // The timer goes with this manager (its owner).
    engine::runtime().performWithDelay(alive_, wait, [this, name](const engine::TimerEvent&) { releaseWaiting(name); });
}

void ApiManager::releaseWaiting(const std::string& name) {
    auto& path = pace_->paths[name];
    // Cleared first, so that releaseLater() or a later post() can set the next timer.
    path.releaseSet = false;
    const double now = engine::runtime().getTimer();
    Pace::forget(path, now);
    while (!path.waiting.empty() && path.posted.size() < kPaceBurst) {
        auto call = std::move(path.waiting.front());
        path.waiting.pop_front();
        // A call of an ended login posts nothing.
        if (!LoginSession::isLive(call->session)) continue;
        path.posted.push_back(now);
        send(call);
    }
    if (!path.waiting.empty()) releaseLater(name);
}

void ApiManager::send(const std::shared_ptr<Call>& call) {
    engine::log::info("INFO: Calling Web Service: " + call->path);
    std::weak_ptr<int> alive = alive_;
    auto request = servicewire::buildRequest(call->path, call->message, servicewire::kServiceTimeoutMs);
    request.sendOnce = call->spends;
    if (call->spends) call->spend = spendCalls->begin(call->path);
    (void)engine::net::request(std::move(request),
                               [this, alive, call](const engine::net::HttpResult& result) {
                                   // Ended before the check on the manager, so the spend does not
                                   // stay open when the manager is gone.
                                   if (call->spends) spendCalls->end(call->spend);
                                   if (alive.expired()) return;
                                   onAnswer(call, result);
                               });
}

void ApiManager::onAnswer(const std::shared_ptr<Call>& call, const engine::net::HttpResult& result) {
    std::weak_ptr<int> alive = alive_;
    // A cancelled call ends here and runs neither callback.
    if (servicewire::isCancelled(result)) {
        servicewire::traceAnswer(kRoad, call->path, result.status, std::nullopt, "cancelled");
        return;
    }
    if (servicewire::isTransportFailure(result)) {
        servicewire::traceAnswer(kRoad, call->path, result.status, std::nullopt, "transport");
        // The server may have booked the spend even though no answer came, so sending it again
        // could charge twice; the unknown outcome is handed to spendCalls instead.
        if (call->spends) {
            engine::log::warn("service " + call->path + ": no answer; it is not sent again, its outcome is unknown");
            firebaseManager->trackEvent("service_error", {{"status", "transport"}, {"service", call->path}}, kCategory);
            spendCalls->answerOutcomeUnknown(call->path, call->session, call->onError);
            return;
        }
        // The first and second failure set a retry after 1000 ms; the third shows the alert, whose
        // callback starts the count again from 0. The caller hears nothing meanwhile.
        if (++call->retryCount >= kAlertFromFailure) {
            servicealerts::showServiceUnavailable([this, alive, call] {
                if (alive.expired() || !LoginSession::isLive(call->session)) return;
                call->retryCount = 0;
                post(call);
            });
            return;
        }
        engine::runtime().performWithDelay(call->session, kRetryDelayMs,
                                           [this, alive, call](const engine::TimerEvent&) {
                                               if (!alive.expired()) post(call);
                                           });
        return;
    }
    // The body of a 500 is not read, so onError gets null even if the server sent a record.
    if (result.status == 500) {
        servicewire::traceAnswer(kRoad, call->path, result.status, std::nullopt, "failure");
        firebaseManager->trackEvent("request_error_500", {{"service", call->path}}, kCategory);
        if (call->onError) call->onError(nullptr);
        return;
    }

    auto reply = servicewire::decodeReply(result.body);
    // A few services answer with a bare list or text: for their callers a
    // value without any status counts as success, as a record without
    // `status` does.
    if (!reply && call->bareReplies && !servicewire::isHttpError(result)) {
        auto bare = engine::json::parse(result.body);
        if (bare && (bare->is_array() || bare->is_string())) {
            servicewire::traceAnswer(kRoad, call->path, result.status, std::nullopt, "success");
            if (call->onComplete) call->onComplete(*bare);
            return;
        }
    }
    auto status = reply ? servicewire::replyStatus(*reply) : std::nullopt;
    // Tells a reply without a status, such as {"chips": 5}, which can be a success, from one whose
    // status cannot be read, which falls through to the failure below.
    bool hasStatus = reply && reply->contains("status");
    if (status == 406) {
        servicewire::traceAnswer(kRoad, call->path, result.status, status, "maintenance");
        firebaseManager->trackEvent("service_maintenance", {{"service", call->path}}, kCategory);
        // Neither callback runs now: the call is kept and posted again from the alert, if the
        // login it was made in is still live.
        servicealerts::showMaintenance([this, alive, call] {
            if (alive.expired() || !LoginSession::isLive(call->session)) return;
            call->retryCount = 0;
            post(call);
        });
        return;
    }
    if (reply && (status == 200 || !hasStatus) && !servicewire::isHttpError(result)) {
        servicewire::traceAnswer(kRoad, call->path, result.status, status, "success");
        if (call->onComplete) call->onComplete(*reply);
        return;
    }
    servicewire::traceAnswer(kRoad, call->path, result.status, status, "failure");
    nlohmann::json statusParam = reply ? (*reply)["status"] : nlohmann::json("emptydata");
    firebaseManager->trackEvent("service_error", {{"status", statusParam}, {"service", call->path}}, kCategory);
    // The caller gets the server's own record when there was one, and null when the body could not
    // be decoded, so onError must cope with both.
    if (call->onError) call->onError(reply ? *reply : nlohmann::json());
}
