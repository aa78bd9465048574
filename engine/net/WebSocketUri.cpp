/*
 * Checks an address with the shared URL reader, refuses what a socket connection cannot use, and
 * copies out the parts needed to connect.
 */
#include "engine/net/WebSocketUri.h"

#include "engine/net/Url.h"

namespace engine::net {

std::optional<WebSocketUri> parseWebSocketUri(std::string_view uri, std::string& error) {
    auto url = Url::parse(uri, &error);
    if (!url) return std::nullopt;
    if ((url->scheme != "ws" && url->scheme != "wss") || !url->hasAuthority) {
        error = "not a ws:// or wss:// address";
        return std::nullopt;
    }
    if (!url->userInfo.empty()) {
        error = "user names in a socket address are not supported";
        return std::nullopt;
    }
    if (url->host.empty()) {
        error = "no host in the address";
        return std::nullopt;
    }
    WebSocketUri out;
    out.secure = url->isSecure();
    out.host = url->host;
    out.port = url->effectivePort();
    out.defaultPort = !url->port || *url->port == (out.secure ? 443 : 80);
    out.target = url->target();
    return out;
}

}  // namespace engine::net
