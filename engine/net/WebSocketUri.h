#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// The parts of a ws:// or wss:// URI a connection needs, read by the one URL
// reader (which refuses spaces and control characters in host and target).
struct WebSocketUri {
    bool secure = false;
    std::string host;  // without brackets for an IPv6 literal
    std::uint16_t port = 0;
    bool defaultPort = true;
    std::string target = "/";  // path and query
};

std::optional<WebSocketUri> parseWebSocketUri(std::string_view uri, std::string& error);

}  // namespace engine::net
