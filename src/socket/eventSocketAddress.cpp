/*
 * Builds the socket address of an event by checking the parsed base for scheme and host, then
 * appending the query to the base text as it was given.
 */
#include "src/socket/eventSocketAddress.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "src/socket/SocketIOClass.h"

namespace {
constexpr const char* kSocketQuery = "/?EIO=4&transport=websocket&userId=";
}

std::string eventSocketAddress(const std::string& base, const nlohmann::json& userId, std::string_view context) {
    std::string error;
    const auto url = engine::net::Url::parse(base, &error);
    std::string refused;
    // The parse result is tested first because the later branches dereference it.
    if (!url) refused = "it is no address (" + error + ")";
    else if (url->scheme != "wss") refused = "it is not wss";
    else if (!appConfig->isAllowedHost(url->host)) refused = "its host is not one of the app's";
    if (!refused.empty()) {
        engine::log::warn(std::string(context) + ": no socket opens at the event's address: " + refused);
        return {};
    }
    return base + kSocketQuery + socketQueryValue(userId);
}
