// Accepts TCP connections on one loopback port and hands each to a session.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "log.h"
#include "net.h"

namespace testserver {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  using OnAccept = std::function<void(tcp::socket)>;

  // Binds 127.0.0.1:port (0 picks a free port) and listens; throws boost::system::system_error.
  Listener(net::io_context& io, std::uint16_t port, OnAccept onAccept, LogFn log);

  [[nodiscard]] std::uint16_t port() const { return port_; }
  void start();
  void close();

 private:
  void accept();

  tcp::acceptor acceptor_;
  OnAccept onAccept_;
  LogFn log_;
  std::uint16_t port_ = 0;
};

}  // namespace testserver
