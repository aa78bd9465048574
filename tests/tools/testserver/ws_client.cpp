/*
 * Offers blocking calls over an asynchronous Boost.Beast WebSocket, with all handlers run on the
 * calling thread. connect() opens the socket, does the TLS and WebSocket handshakes in turn and
 * keeps the connection only when all of them succeeded. After that a read stays pending, and its
 * handler queues frames until next() takes them. Handlers make progress only while next(), send()
 * or waitClosed() pumps the io_context, and these three need a successful connect() first.
 * agreedProtocol() and closedCleanly() may be called without one.
 */
#include "ws_client.h"

#include <deque>
#include <utility>  // before Asio: its awaitable header uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace testserver::testing {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;
using error_code = boost::system::error_code;

namespace {

// Hides whether the stream is plain or TLS, so the calls after connect() need a single code path.
struct Connection {
  virtual ~Connection() = default;
  virtual void startRead() = 0;
  virtual void asyncSend(const std::string& text, bool& done) = 0;
  std::deque<WsFrame> frames;
  bool reading = false;
  // Set by any read error, a normal close included; error then tells which it was.
  bool closed = false;
  error_code error;
  std::string protocol;
};

template <class Stream>
struct ConnectionOf final : Connection {
  template <class... Args>
  explicit ConnectionOf(Args&&... args) : ws(std::forward<Args>(args)...) {}

  void startRead() override {
    // Beast allows one outstanding read per stream, so a repeated call while one is pending does
    // nothing.
    if (reading || closed) return;
    reading = true;
    ws.async_read(buffer, [this](error_code ec, std::size_t) {
      reading = false;
      if (ec) {
        closed = true;
        error = ec;
        return;
      }
      frames.push_back({ws.got_binary(), beast::buffers_to_string(buffer.data())});
      // Without this the next message would be appended to the one just queued.
      buffer.consume(buffer.size());
      startRead();
    });
  }

  void asyncSend(const std::string& text, bool& done) override {
    ws.text(true);
    // A failed write sets done as well, so the waiting caller is released either way.
    ws.async_write(net::buffer(text), [&done](error_code, std::size_t) { done = true; });
  }

  websocket::stream<Stream> ws;
  beast::flat_buffer buffer;
};

}  // namespace

struct WsClient::Impl {
  net::io_context io;
  ssl::context tls{ssl::context::tls_client};
  // Declared last and so destroyed first: its stream refers to both io and tls.
  std::unique_ptr<Connection> connection;

  // Runs handlers until done() or the time is up.
  template <class Done>
  void runUntil(Done done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return;
      // An io_context that ran out of work stays stopped, and would return at once from the next
      // run without this.
      io.restart();
      // Returns 0 without waiting when nothing is pending: then nothing can change done().
      if (io.run_one_for(deadline - now) == 0 && io.stopped()) return;
    }
  }

  template <class Stream>
  std::string handshake(websocket::stream<Stream>& ws, const WsConnect& how, Connection& conn) {
    // The decorator edits the upgrade request before it is sent, which is the place to offer a
    // sub-protocol.
    ws.set_option(websocket::stream_base::decorator([protocol = how.protocol](websocket::request_type& req) {
      if (!protocol.empty()) req.set(beast::http::field::sec_websocket_protocol, protocol);
    }));
    websocket::response_type response;
    error_code ec;
    ws.handshake(response, how.host + ":" + std::to_string(how.port), how.target, ec);
    if (ec) return "websocket handshake: " + ec.message();
    conn.protocol = std::string(response[beast::http::field::sec_websocket_protocol]);
    return {};
  }
};

WsClient::WsClient() : impl_(std::make_unique<Impl>()) {}
WsClient::~WsClient() = default;

std::string WsClient::connect(const WsConnect& how) {
  error_code ec;
  tcp::socket socket(impl_->io);
  // The TCP connection goes to the loopback address whatever how.host says; that name serves the
  // Host header, SNI and the certificate check.
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), how.port), ec);
  if (ec) return "connect: " + ec.message();
  if (!how.tls) {
    auto conn = std::make_unique<ConnectionOf<beast::tcp_stream>>(std::move(socket));
    if (auto error = impl_->handshake(conn->ws, how, *conn); !error.empty()) return error;
    impl_->connection = std::move(conn);
    return {};
  }
  // The verify settings have to be in the context before the stream is built, because a new
  // OpenSSL session takes them over at creation.
  impl_->tls.set_verify_mode(ssl::verify_peer);
  if (how.caFile.empty()) {
    impl_->tls.set_default_verify_paths();
  } else {
    impl_->tls.load_verify_file(how.caFile, ec);
    if (ec) return "CA file: " + ec.message();
  }
  impl_->tls.set_verify_callback(ssl::host_name_verification(how.host));
  auto conn = std::make_unique<ConnectionOf<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket), impl_->tls);
  auto& stream = conn->ws.next_layer();
  // The server name travels in the first handshake message, so it is set before the handshake
  // starts.
  SSL_ctrl(stream.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
           const_cast<char*>(how.host.c_str()));
  stream.handshake(ssl::stream_base::client, ec);
  if (ec) return "TLS handshake: " + ec.message();
  if (auto error = impl_->handshake(conn->ws, how, *conn); !error.empty()) return error;
  impl_->connection = std::move(conn);
  return {};
}

std::string WsClient::agreedProtocol() const { return impl_->connection ? impl_->connection->protocol : ""; }

std::optional<WsFrame> WsClient::next(std::chrono::milliseconds timeout) {
  auto& conn = *impl_->connection;
  conn.startRead();
  // Queued frames win over a closed connection: after two frames and a close, two calls return the
  // frames and the third returns nullopt at once.
  impl_->runUntil([&] { return !conn.frames.empty() || conn.closed; }, timeout);
  if (conn.frames.empty()) return std::nullopt;
  auto frame = std::move(conn.frames.front());
  conn.frames.pop_front();
  return frame;
}

void WsClient::send(const std::string& text) {
  auto& conn = *impl_->connection;
  bool done = false;
  // Beast answers pings and close frames from within a read, so one is kept pending during the
  // write too.
  conn.startRead();
  conn.asyncSend(text, done);
  impl_->runUntil([&] { return done; }, std::chrono::seconds(10));
}

bool WsClient::waitClosed(std::chrono::milliseconds timeout) {
  auto& conn = *impl_->connection;
  conn.startRead();
  impl_->runUntil([&] { return conn.closed; }, timeout);
  return conn.closed;
}

bool WsClient::closedCleanly() const {
  return impl_->connection && impl_->connection->error == websocket::error::closed;
}

}  // namespace testserver::testing
