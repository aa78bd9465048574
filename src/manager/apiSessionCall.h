#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// A service call through apiManager whose answers count only for the login
// that asked: after a logout neither callback runs. A failure is logged
// under `context`.
void apiSessionCall(const std::string& path, const nlohmann::json& fields,
                    std::function<void(const nlohmann::json& reply)> onReply, std::function<void()> onError,
                    const std::string& context, bool bareReplies = false);

// The same, handing the failure its reply (null when there was none), for
// callers that read the server's errors. With bareReplies a bare JSON list or
// text reaches onReply (apiManager.requestAcceptingBareReplies).
void apiSessionCallReading(const std::string& path, const nlohmann::json& fields,
                           std::function<void(const nlohmann::json& reply)> onReply,
                           std::function<void(const nlohmann::json& reply)> onFailure, const std::string& context,
                           bool bareReplies = false);
