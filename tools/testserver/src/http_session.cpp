/*
 * Runs one accepted connection, plain or TLS, as a chain of asynchronous steps: read the header,
 * read the body, handle, deliver, write, then the header of the next request while the connection
 * is kept alive. A request is routed to the control endpoint, a WebSocket session, the POST
 * replies or the content store. The Services object is shared by the sessions and held by
 * reference, so it has to outlive them.
 */
#include "http_session.h"

#include <atomic>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "control.h"
#include "grown_lists.h"
#include "text_util.h"
#include "ws_session.h"

namespace testserver {

namespace {

// A longer body makes the parser fail with body_limit, which onReadError answers with 413.
constexpr std::size_t kBodyLimit = 64 * 1024 * 1024;

// Connections are numbered in the order they were accepted, for the request log.
std::uint64_t nextConnectionNumber() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

// Has to be owned by a shared_ptr before run(), because the handlers call shared_from_this(). The
// pending handler's `self` is what keeps the session alive; a path that starts no further
// operation ends it.
template <class Stream>
class HttpSession final : public std::enable_shared_from_this<HttpSession<Stream>> {
 public:
  HttpSession(Stream stream, Services& services)
      : stream_(std::move(stream)),
        services_(services),
        timer_(stream_.get_executor()),
        connection_(nextConnectionNumber()) {}

  void run() {
    if constexpr (kIsTls<Stream>) {
      // Limits the handshake only: a client that connects and stays silent is cut off after 30
      // seconds. The limit is lifted afterwards, so a delayed reply or an idle kept-alive
      // connection is not cut by it.
      beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
      stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](error_code ec) {
        if (ec) {
          self->services_.log(fmt::format("TLS handshake failed: {}", ec.message()));
          return;
        }
        beast::get_lowest_layer(self->stream_).expires_never();
        self->readHeader();
      });
    } else {
      readHeader();
    }
  }

 private:
  void readHeader() {
    // A parser reads a single message, so each request gets a new one, with its body limit set
    // again. `buffer_` stays, as it may already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(kBodyLimit);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](error_code ec, std::size_t) { self->onHeader(ec); });
  }

  void onHeader(error_code ec) {
    if (ec) return onReadError(ec);
    // The app's HTTP client waits for "100 Continue" before it sends a large body.
    if (iequals(toStd(parser_->get()[http::field::expect]), "100-continue")) {
      // Shared with the handler because async_write keeps only a reference to the message, which
      // has to live until the write is done. The body is read after that, from the handler.
      auto proceed = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
      http::async_write(stream_, *proceed, [self = this->shared_from_this(), proceed](error_code wec, std::size_t) {
        if (wec) return self->close();
        self->readBody();
      });
      return;
    }
    readBody();
  }

  void readBody() {
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](error_code ec, std::size_t) {
                       if (ec) return self->onReadError(ec);
                       self->handle(self->parser_->release());
                     });
  }

  void onReadError(error_code ec) {
    // Only errors of the HTTP parser's own category can get an answer. Socket errors, and a peer
    // that stopped in the middle of a message, just close the connection.
    const bool malformed = ec.category() == http::make_error_code(http::error::bad_method).category() &&
                           ec != http::error::partial_message;
    if (isDisconnect(ec) || !malformed) {
      return close();
    }
    services_.log(fmt::format("bad request: {}", ec.message()));
    HttpReply bad;
    bad.http = ec == http::error::body_limit ? 413 : 400;
    bad.body = fmt::format(R"({{"status":{},"error":"bad request"}})", bad.http);
    // Parsing stopped inside the message, so the bytes that follow cannot be read as a new
    // request.
    keepAlive_ = false;
    write(bad, false, 11);
  }

  void handle(Request req) {
    // The stream moves to the WebSocket session, so nothing here may touch `stream_` afterwards.
    if (websocket::is_upgrade(req)) {
      runWebSocket(std::move(stream_), std::move(req), services_);
      return;
    }
    keepAlive_ = req.keep_alive();
    const unsigned version = req.version();
    const auto target = splitTarget(toStd(req.target()));
    const bool head = req.method() == http::verb::head;

    // Answered before the recording below, so a test's own control calls do not show up among the
    // app's requests.
    if (target.path.compare(0, kControlPrefix.size(), kControlPrefix) == 0) {
      const auto answer = handleControl(services_, toStd(req.method_string()), toStd(req.target()), req.body());
      HttpReply reply;
      reply.http = answer.http;
      reply.body = answer.body;
      return deliver(std::move(reply), head, version);
    }

    RecordedRequest record{std::string(req.method_string()), std::string(req.target()), target.path, {},
                           req.body(), Clock::now(), kIsTls<Stream>, connection_};
    for (const auto& field : req) record.headers.emplace_back(field.name_string(), field.value());
    // Recorded before the answer is chosen, so a request whose reply is delayed or dropped is
    // listed too.
    services_.requests.add(std::move(record));

    switch (req.method()) {
      case http::verb::post:
        // A reply from here goes out as it is: it passes neither the reply book nor the
        // bookkeeping and rewriting below.
        if (auto booking = services_.purchases.answer(target.path, req.body(), services_.replies)) {
          return deliver(std::move(*booking), false, version);
        }
        {
          // The order matters: dice, scenario, wallet and boosters work on the reply before the
          // hostile rewrite, so its made-up values do not enter the server's own counts. Spend
          // faults come last, on the rewritten reply.
          auto reply = services_.replies.next(target.path, req.body());
          services_.dice.afterReply(target.path, req.body(), reply, services_.replies);
          noteCompetitionScenario(target.path, reply);
          services_.purchases.noteWallet(reply.body);
          services_.boosters.afterReply(target.path, reply, services_.replies,
                                        services_.replies.nowMs() / 1000);
          reply.body = services_.hostile.rewrite(reply.body, target.path);
          services_.spendFaults.apply(target.path, reply, services_.log);
          return deliver(std::move(reply), false, version);
        }
      case http::verb::get:
      case http::verb::head: {
        std::optional<std::string_view> ifNoneMatch;
        if (const auto it = req.find(http::field::if_none_match); it != req.end()) ifNoneMatch = toStd(it->value());
        // A grown list's copies carry marked picture addresses: each serves its original picture.
        return deliver(services_.content.serve(withoutCopyMark(target.path), ifNoneMatch), head, version);
      }
      default: {
        HttpReply reply;
        reply.http = 405;
        reply.body = R"({"status":405,"error":"method not allowed"})";
        reply.headers.emplace_back("Allow", "GET, HEAD, POST");
        return deliver(std::move(reply), head, version);
      }
    }
  }

  void noteCompetitionScenario(std::string_view path, const HttpReply& reply) {
    if (path != "/rivozadiravi2/initial") return;
    // Parsed without exceptions. A body that is no JSON object, or a "scenario" that is missing or
    // no text, passes on an empty string.
    const auto body = nlohmann::json::parse(reply.body, nullptr, false);
    const auto scenario = body.is_object() ? body.value("scenario", nlohmann::json()) : nlohmann::json();
    services_.noteCompetitionScenario(scenario.is_string() ? scenario.get<std::string>() : std::string());
  }

  void deliver(HttpReply reply, bool head, unsigned version) {
    if (reply.delayMs > 0) {
      const auto delay = std::chrono::milliseconds(reply.delayMs);
      // Cleared before the reply is handed to the timer, since deliver() runs again afterwards:
      // with 1500 the first pass waits and the second drops or writes. Left set, it would wait
      // again without end.
      reply.delayMs = 0;
      timer_.expires_after(delay);
      timer_.async_wait([self = this->shared_from_this(), reply = std::move(reply), head, version](error_code ec) mutable {
        if (ec) return self->close();
        self->deliver(std::move(reply), head, version);
      });
      return;
    }
    if (reply.drop) return close();
    write(reply, head, version);
  }

  void write(const HttpReply& reply, bool head, unsigned version) {
    auto res = std::make_shared<http::response<http::string_body>>();
    res->version(version);
    res->result(static_cast<unsigned>(reply.http));
    res->set(http::field::server, "testserver");
    if (!reply.noBody) res->set(http::field::content_type, reply.contentType);
    for (const auto& [name, value] : reply.headers) {
      // A rule's "Connection: close" ends the connection after this answer.
      if (beast::iequals(name, "Connection") && beast::iequals(value, "close")) keepAlive_ = false;
      // set() replaces a field of the same name, so a reply's own Content-Type wins over the one
      // above, and of two headers with one name the later stays.
      res->set(name, value);
    }
    if (head) {
      // A HEAD answer states the length of the body but sends none.
      res->content_length(reply.body.size());
    } else if (!reply.noBody) {
      res->body() = reply.body;
      res->prepare_payload();
    }
    res->keep_alive(keepAlive_);
    // The next read starts only once this write is done, so answers leave one at a time and in the
    // order of their requests.
    http::async_write(stream_, *res, [self = this->shared_from_this(), res](error_code ec, std::size_t) {
      if (ec || !self->keepAlive_) return self->close();
      self->readHeader();
    });
  }

  // Ends the connection without a TLS close_notify: for a drop that is the point, and after an
  // answer the client has all it needs.
  void close() {
    // Errors are ignored because the client may be gone already; the socket is closed even when
    // the shutdown fails.
    error_code ignored;
    auto& socket = beast::get_lowest_layer(stream_).socket();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  // Declared before `timer_`, which takes its executor from this member during construction.
  Stream stream_;
  Services& services_;
  net::steady_timer timer_;
  std::uint64_t connection_ = 0;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool keepAlive_ = true;
};

}  // namespace

void runPlainSession(tcp::socket socket, Services& services) {
  std::make_shared<HttpSession<PlainStream>>(PlainStream(std::move(socket)), services)->run();
}

void runTlsSession(tcp::socket socket, ssl::context& tls, Services& services) {
  std::make_shared<HttpSession<TlsStream>>(TlsStream(std::move(socket), tls), services)->run();
}

}  // namespace testserver
