// What the test server saw and which sockets it holds: plain values a test can keep and compare.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testserver {

using Clock = std::chrono::system_clock;

// One HTTP request as it arrived (control calls are not recorded).
struct RecordedRequest {
  std::string method;   // "POST", "GET", "HEAD"
  std::string target;   // request target as sent, query included
  std::string path;     // decoded path without query, e.g. "/config"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  Clock::time_point time;
  bool tls = false;     // arrived on the TLS port
  std::uint64_t connection = 0;  // the connection it came on, numbered in the order accepted

  // First header of that name (case-insensitive), if any.
  [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

// A connected (or once connected) push or channel socket.
struct SocketInfo {
  std::string userId;    // the "userId" query parameter, empty when absent
  std::string sid;       // session id sent in the open packet
  std::string path;      // decoded path of the upgrade request, e.g. "/socket.io/"
  std::string target;    // upgrade request target, query included
  std::string protocol;  // sub-protocol agreed in the handshake, empty when none
  bool tls = false;
};

// One frame a client sent over its socket.
struct SocketFrame {
  std::string userId;
  std::string sid;
  bool binary = false;
  std::string data;
  Clock::time_point time;
};

// Which sockets an operation addresses: those of one user (all users when userId is empty),
// optionally only those whose path starts with pathPrefix (e.g. "/socket.io/").
struct SocketTarget {
  SocketTarget(std::string user = {}, std::string prefix = {})  // NOLINT: implicit from a user id
      : userId(std::move(user)), pathPrefix(std::move(prefix)) {}
  SocketTarget(const char* user) : userId(user) {}  // NOLINT: implicit from a user id
  std::string userId;
  std::string pathPrefix;

  [[nodiscard]] bool matches(const SocketInfo& info) const;
};

// How the server ends a socket on request.
enum class CloseKind {
  Packet,      // send the close packet "1"
  Disconnect,  // send the disconnect packet "41"
  WebSocket,   // close the WebSocket with a close frame
  Drop,        // cut the TCP connection without a word
};

}  // namespace testserver
