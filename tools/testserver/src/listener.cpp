/*
 * Opens a loopback acceptor in the constructor and, from start() on, keeps one accept pending: its
 * handler passes a new socket to the callback, then queues the next accept.
 */
#include "listener.h"

#include <fmt/format.h>

namespace testserver {

Listener::Listener(net::io_context& io, std::uint16_t port, OnAccept onAccept, LogFn log)
    : acceptor_(io), onAccept_(std::move(onAccept)), log_(std::move(log)) {
  const tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), port);
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(net::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(net::socket_base::max_listen_connections);
  port_ = acceptor_.local_endpoint().port();
}

void Listener::start() { accept(); }

void Listener::close() {
  error_code ignored;
  acceptor_.close(ignored);
}

void Listener::accept() {
  // The captured pointer keeps the listener alive while an accept is pending, so a shared_ptr must
  // own it before start(). After close() the handler returns without queuing another.
  acceptor_.async_accept([self = shared_from_this()](error_code ec, tcp::socket socket) {
    if (ec == net::error::operation_aborted || !self->acceptor_.is_open()) return;
    if (ec) {
      self->log_(fmt::format("accept failed: {}", ec.message()));
    } else {
      error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      self->onAccept_(std::move(socket));
    }
    self->accept();
  });
}

}  // namespace testserver
