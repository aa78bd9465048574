// A WebSocket client for the server's tests: every wait is bounded, so a server that stays silent
// fails a test instead of hanging it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace testserver::testing {

struct WsFrame {
  bool binary = false;
  std::string data;
};

struct WsConnect {
  WsConnect(std::uint16_t p, std::string t, bool secure = false, std::string ca = {},
            std::string offered = "hixie-75")
      : port(p), target(std::move(t)), tls(secure), caFile(std::move(ca)), protocol(std::move(offered)) {}

  std::uint16_t port;
  std::string target;                // e.g. "/socket.io/?EIO=4&transport=websocket&userId=u1"
  bool tls;
  std::string caFile;                // with tls: trusted CA (empty: the system's store)
  std::string protocol;              // offered sub-protocol; empty offers none
  std::string host = "127.0.0.1";
};

class WsClient {
 public:
  WsClient();
  ~WsClient();
  WsClient(const WsClient&) = delete;
  WsClient& operator=(const WsClient&) = delete;

  // Empty on success, else the reason it failed.
  std::string connect(const WsConnect& how);
  [[nodiscard]] std::string agreedProtocol() const;

  // The next frame from the server; nullopt when the time is up or the connection ended.
  std::optional<WsFrame> next(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void send(const std::string& text);
  // True once the connection ended; waits up to timeout for it.
  bool waitClosed(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // True when the server ended it with a WebSocket close frame (not a cut connection).
  [[nodiscard]] bool closedCleanly() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace testserver::testing
