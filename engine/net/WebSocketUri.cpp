#include "engine/net/WebSocketUri.h"

#include <cctype>
#include <charconv>

namespace engine::net {

std::optional<WebSocketUri> parseWebSocketUri(std::string_view uri, std::string& error) {
    WebSocketUri out;
    auto scheme = uri.find("://");
    if (scheme == std::string_view::npos) {
        error = "not a ws:// or wss:// address";
        return std::nullopt;
    }
    std::string name;
    for (char c : uri.substr(0, scheme)) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "wss") {
        out.secure = true;
    } else if (name != "ws") {
        error = "not a ws:// or wss:// address";
        return std::nullopt;
    }
    std::string_view rest = uri.substr(scheme + 3);
    auto pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    if (pathStart != std::string_view::npos) {
        std::string_view target = rest.substr(pathStart);
        auto fragment = target.find('#');
        if (fragment != std::string_view::npos) target = target.substr(0, fragment);
        out.target = std::string(target);
        if (out.target.empty() || out.target.front() != '/') out.target.insert(out.target.begin(), '/');
    }
    if (authority.find('@') != std::string_view::npos) {
        error = "user names in a socket address are not supported";
        return std::nullopt;
    }
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "bad IPv6 address";
            return std::nullopt;
        }
        out.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                error = "bad address";
                return std::nullopt;
            }
            portText = after.substr(1);
        }
    } else {
        auto colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty()) {
        error = "no host in the address";
        return std::nullopt;
    }
    out.port = out.secure ? 443 : 80;
    if (!portText.empty()) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535) {
            error = "bad port in the address";
            return std::nullopt;
        }
        out.port = static_cast<std::uint16_t>(value);
        out.defaultPort = value == (out.secure ? 443u : 80u);
    }
    return out;
}

}  // namespace engine::net
