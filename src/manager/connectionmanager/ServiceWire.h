#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/HttpTypes.h"

// What both request roads to the game server share: how a service call is
// put on the wire and how its answer is read.
namespace servicewire {

// The caller's callbacks: the decoded reply, or null when there is none.
using ReplyFn = std::function<void(const nlohmann::json&)>;
// A success callback that takes the decoded reply over: the road has no
// further use for it, so its parts can be moved on instead of copied.
using TakeReplyFn = std::function<void(nlohmann::json&& reply)>;

constexpr std::int64_t kServiceTimeoutMs = 20000;

// The failure reply a spending call (src/manager/connectionmanager/
// SpendCalls.h) gets when its transport failed: the server may or may not
// have booked it. Its "message" tells the player so, for the screens that
// show a refusal's message.
nlohmann::json outcomeUnknownReply();
bool isOutcomeUnknown(const nlohmann::json& reply);

// A service path: an optional leading "/" and segments of letters, digits,
// "_" and "-" joined by "/". Rejects ".", "..", empty segments, "?" and "#",
// so that a name from server or event data cannot leave the service API.
bool isSafeServicePath(std::string_view path);

// The message with the two ids of the player's session, each left out
// while dataManager holds none.
nlohmann::json idsMessage();

// POST of the encoded message to the service base URL followed by the path
// as it stands, following no redirect. No time-out leaves the HTTP client's
// default.
engine::net::HttpRequest buildRequest(std::string_view path, const nlohmann::json& message,
                                      std::optional<std::int64_t> timeoutMs);

// No answer at all, or the gateway's time-out (HTTP 504).
bool isTransportFailure(const engine::net::HttpResult& result);
bool isCancelled(const engine::net::HttpResult& result);
// An HTTP error status: the call failed whatever its body says.
bool isHttpError(const engine::net::HttpResult& result);

// The decoded body when it is a JSON object; nothing for an empty body,
// text that is not JSON, or JSON that is not an object.
std::optional<nlohmann::json> decodeReply(const std::string& body);
// The reply's `status`; nothing when absent or not a number.
std::optional<std::int64_t> replyStatus(const nlohmann::json& reply);
// Status 403 whose first error has code 6.
bool isSessionLost(const nlohmann::json& reply);

// A "service" trace line: road, path, HTTP and reply status, outcome.
void traceAnswer(std::string_view road, std::string_view path, int httpStatus,
                 std::optional<std::int64_t> status, std::string_view outcome);

}  // namespace servicewire
