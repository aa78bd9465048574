/*
 * Posts service calls through apiManager and lets their answers count only while the login that
 * asked is still live. Both public functions end in sessionCall, which takes the login token at
 * the start, wraps the two callbacks in a check of that token and picks the apiManager entry by
 * Road. apiSessionCall is the form for callers that do not need the failed reply: it drops the
 * reply and hands on the bare event.
 */
#include "src/manager/apiSessionCall.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/apiManager.h"
#include "src/manager/loginSession.h"

void apiSessionCall(const std::string& path, const nlohmann::json& fields,
                    std::function<void(const nlohmann::json& reply)> onReply, std::function<void()> onError,
                    const std::string& context, bool bareReplies) {
    apiSessionCallReading(path, fields, std::move(onReply),
                          [onError = std::move(onError)](const nlohmann::json&) {
                              if (onError) onError();
                          },
                          context, bareReplies);
}

namespace {

enum class Road { Plain, BareReplies };

void sessionCall(const std::string& path, const nlohmann::json& fields,
                 std::function<void(const nlohmann::json& reply)> onReply,
                 std::function<void(const nlohmann::json& reply)> onFailure, const std::string& context, Road road) {
    // The token is taken when the call is made, not when the answer comes, so an answer that
    // arrives during a later login is still measured against the login that asked.
    const auto session = loginSession->token();
    auto onSuccess = [session, path, onReply = std::move(onReply)](const nlohmann::json& reply) {
        if (!LoginSession::isLive(session)) return engine::log::debug(path + " of an ended login dropped");
        if (onReply) onReply(reply);
    };
    auto onError = [session, path, context, onFailure = std::move(onFailure)](const nlohmann::json& reply) {
        // This check comes before the warning, so a failure that belongs to an ended login leaves
        // no log line either.
        if (!LoginSession::isLive(session)) return;
        engine::log::warn(context + ": " + path + " failed");
        if (onFailure) onFailure(reply);
    };
    switch (road) {
        case Road::BareReplies:
            return apiManager->requestAcceptingBareReplies(path, std::move(onSuccess), std::move(onError), fields);
        case Road::Plain: return apiManager->request(path, std::move(onSuccess), std::move(onError), fields);
    }
}

}  // namespace

void apiSessionCallReading(const std::string& path, const nlohmann::json& fields,
                           std::function<void(const nlohmann::json& reply)> onReply,
                           std::function<void(const nlohmann::json& reply)> onFailure, const std::string& context,
                           bool bareReplies) {
    sessionCall(path, fields, std::move(onReply), std::move(onFailure), context,
                bareReplies ? Road::BareReplies : Road::Plain);
}
