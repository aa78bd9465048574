#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/connectionmanager/ServiceWire.h"

namespace engine::net {
struct HttpResult;
}

// The request road of connectionManager's operations and of the heartbeat.
// A call is posted to the service base URL plus its path and answered once:
// onResult with a reply of status 200, onError with any other reply (or null
// when the body does not decode). Transport failures and the maintenance
// answer never reach the callbacks: the call is posted again, at once, after
// the connection alert, or after the maintenance window's button, until it
// is answered. A spending call (spendcalls::isSpend) is sent once and never
// posted again. One retry count is shared by every call of this road. Part
// of connectionManager.
class ServiceRequestCore {
public:
    using ReplyFn = servicewire::ReplyFn;

    ServiceRequestCore();
    ~ServiceRequestCore();

    // `message` is encoded as given (null posts JSON null). ignoreTimeout
    // posts the first attempt without the 20 s time-out; reposts always have
    // it. A path that is not a plain service path is refused with an error
    // line and onError(null). A spending call's failed transport is not
    // posted again but answers onError(servicewire::outcomeUnknownReply()).
    void doRequestService(const std::string& serviceName, const nlohmann::json& message, ReplyFn onResult,
                          ReplyFn onError, bool ignoreTimeout = false);
    // The same call, whose success callback takes the reply over.
    void doRequestServiceTakingReply(const std::string& serviceName, const nlohmann::json& message,
                                     servicewire::TakeReplyFn onResult, ReplyFn onError, bool ignoreTimeout = false);

    // Answers from the stored reply of `service` while it is at most
    // `seconds` (5 when absent) old in server time, before returning and
    // without posting; otherwise posts, stores a success and drops the entry
    // on failure. The key is the path alone.
    void doCachedRequest(std::optional<std::int64_t> seconds, const std::string& service,
                         const nlohmann::json& message, ReplyFn onResult, ReplyFn onError = {});

    // Path -> {timestamp, data}. Erasing a path drops its entry.
    nlohmann::json& lastCachedRequests();

    int serviceRetryCount() const;
    // Expires with this manager: callbacks that may come late hold it.
    std::weak_ptr<int> aliveToken() const { return alive_; }

private:
    struct Call;
    struct State;
    std::unique_ptr<State> core_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void post(const std::shared_ptr<Call>& call, std::optional<std::int64_t> timeoutMs);
    void onAnswer(const std::shared_ptr<Call>& call, const engine::net::HttpResult& result);
    void onTransportFailure(const std::shared_ptr<Call>& call);
    void repost(const std::shared_ptr<Call>& call);
};
