/*
 * Encodes service calls into POST requests and reads their answers, keeping no state of its own.
 * Paths are checked character by character, while results are judged first by transport and HTTP
 * status and then by the `status` field of the decoded body. The status helpers work on the object
 * that decodeReply hands out.
 */
#include "src/manager/connectionmanager/ServiceWire.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"

namespace servicewire {

namespace {

bool isSegmentChar(char c) {
    // Written as ASCII ranges, so the result does not depend on the locale and bytes of multi-byte
    // characters are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool isSafeServicePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return false;
    // True while the current segment has no character yet. In "a//b" the second slash finds it
    // true and the path is refused; "a/" ends with it true and is refused by the last line. Only
    // one leading slash is forgiven, so "//a" fails too.
    bool segmentEmpty = true;
    for (char c : path) {
        if (c == '/') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
        } else if (isSegmentChar(c)) {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

nlohmann::json outcomeUnknownReply() {
    return {{"outcomeUnknown", true}, {"message", kit::S_("connection.outcome_unknown")}};
}

bool isOutcomeUnknown(const nlohmann::json& reply) {
    // Only the boolean true counts; a number 1 or the text "true" does not match.
    return reply.is_object() && engine::json::field(reply, "outcomeUnknown") == nlohmann::json(true);
}

nlohmann::json idsMessage() {
    nlohmann::json message = nlohmann::json::object();
    std::string deviceId = dataManager->getDeviceId();
    std::string sessionId = dataManager->getSessionID();
    if (!deviceId.empty()) message["deviceId"] = std::move(deviceId);
    if (!sessionId.empty()) message["sessionId"] = std::move(sessionId);
    return message;
}

engine::net::HttpRequest buildRequest(std::string_view path, const nlohmann::json& message,
                                      std::optional<std::int64_t> timeoutMs) {
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    // Plain joining: no slash is added or removed between the base URL and the path.
    request.url = appConfig->serviceUrl + std::string(path);
    request.headers.add("Content-Type", "application/json; charset=UTF-8");
    // Text that is not valid UTF-8 is sent with replacement characters rather
    // than failing the call.
    request.body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.timeoutMs = timeoutMs;
    // A service call is answered where it was posted: a redirect is that call's
    // failure with its status, never a second post of the body elsewhere.
    request.followRedirects = false;
    return request;
}

bool isTransportFailure(const engine::net::HttpResult& result) {
    return result.failure == engine::net::HttpFailure::Transport ||
           result.failure == engine::net::HttpFailure::Timeout || result.status == 504;
}

bool isHttpError(const engine::net::HttpResult& result) { return result.status >= 400; }

bool isCancelled(const engine::net::HttpResult& result) {
    return result.failure == engine::net::HttpFailure::Cancelled;
}

std::optional<nlohmann::json> decodeReply(const std::string& body) {
    if (body.empty()) return std::nullopt;
    auto parsed = engine::json::parse(body);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::int64_t> replyStatus(const nlohmann::json& reply) {
    const auto& status = engine::json::field(reply, "status");
    // Checked before the read, so that a missing or textual status gives nothing instead of
    // passing for a number.
    if (!status.is_number()) return std::nullopt;
    return engine::json::getInt(reply, "status");
}

bool isSessionLost(const nlohmann::json& reply) {
    // A reply without a status also differs from 403 and returns here.
    if (replyStatus(reply) != 403) return false;
    const auto& errors = engine::json::getArray(reply, "errors", "ServiceReply");
    if (errors.empty()) return false;
    // Only the first error is looked at: a 403 whose codes are 7 and then 6 is not a lost session.
    const auto& code = engine::json::field(errors.front(), "code");
    return code.is_number() && code == 6;
}

void traceAnswer(std::string_view road, std::string_view path, int httpStatus,
                 std::optional<std::int64_t> status, std::string_view outcome) {
    // Tested first so that no JSON line is built while tracing is off.
    if (!engine::trace::enabled()) return;
    nlohmann::json line = {{"road", road}, {"path", path}, {"http", httpStatus}, {"outcome", outcome}};
    if (status) line["status"] = *status;
    engine::trace::emit("service", line);
}

}  // namespace servicewire
