// WebSocket connections over Boost.Beast, driven by one io_context that the
// event loop polls: no threads of our own, every handler runs inside poll().
#include "engine/net/WebSocket.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/IoPump.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetTrace.h"
#include "engine/net/TlsTrust.h"
#include "engine/net/WebSocketUri.h"

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;

// The code RFC 6455 keeps for a connection that ended without a close frame; it is reported to the
// listener and not sent to a peer.
constexpr int kLostCode = 1006;

// A TCP stream whose WebSocket teardown ends at once. Beast would otherwise
// wait, after the close frames or a protocol fault, for the peer to close its
// side (or to answer TLS close_notify), which a broken peer never does.
class PromptTcpStream : public beast::tcp_stream {
public:
    using beast::tcp_stream::tcp_stream;
};

// Errors are ignored because the socket may already be closed or was never connected.
void cutNow(PromptTcpStream& stream) {
    error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream.socket().close(ignored);
}

// Beast finds this overload through the stream's type when it ends a connection. The handler is
// posted and not called directly, since an asynchronous operation must not run its handler before
// the starting call has returned. It gets success, so the cut does not hide the reason the
// connection ended.
template <class Handler>
void async_teardown(beast::role_type, PromptTcpStream& stream, Handler&& handler) {
    cutNow(stream);
    asio::post(stream.get_executor(), beast::bind_front_handler(std::forward<Handler>(handler), error_code{}));
}

// Goes straight to the TCP stream below, so no close_notify is sent or awaited.
template <class Handler>
void async_teardown(beast::role_type role, beast::ssl_stream<PromptTcpStream>& stream, Handler&& handler) {
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

// The close code that answers a protocol fault, as Beast sent it to the peer.
int closeCodeFor(const error_code& ec) {
    // Bad text or a bad close payload gives 1007, a message over the size limit 1009, any other
    // fault 1002.
    if (ec == websocket::error::bad_frame_payload || ec == websocket::error::bad_close_payload) return 1007;
    if (ec == websocket::error::message_too_big || ec == websocket::error::buffer_overflow) return 1009;
    return 1002;
}

// The two size errors are tested by name beside Beast's general condition, so that they too are
// reported as faults and not as a lost connection.
bool isProtocolFault(const error_code& ec) {
    return ec == websocket::condition::protocol_violation || ec == websocket::error::message_too_big ||
           ec == websocket::error::buffer_overflow;
}

}  // namespace

// What both kinds of connection share: state, listener and event delivery.
struct WebSocket::Impl : std::enable_shared_from_this<WebSocket::Impl> {
    Impl(WebSocketUri target, std::string uriText, std::vector<std::string> offered, Listener fn,
         SocketTimeouts limits)
        : uri(std::move(target)),
          text(std::move(uriText)),
          protocols(std::move(offered)),
          listener(std::make_shared<Listener>(std::move(fn))),
          timeouts(limits) {}
    virtual ~Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    virtual void start() = 0;
    virtual void send(bool binary, std::string data) = 0;
    virtual void close(int code, std::string reason) = 0;
    // Cuts the connection at once (reset, destruction while connecting).
    virtual void cut() = 0;
    // True while frames wait to be written or are being written.
    virtual bool sending() const { return false; }

    // Gives the opening or the closing handshake `ms` on the engine's clock;
    // after that the connection is cut and its close event delivered.
    void limitTo(std::int64_t ms, const char* what) {
        // One timer serves both handshakes, so the limit for closing replaces a limit for opening
        // that is still running.
        stopTimer();
        // The timer holds a weak reference, so a waiting time-out does not keep a finished
        // connection alive.
        std::weak_ptr<Impl> weak = weak_from_this();
        timer = runtime().performWithDelay(std::max<std::int64_t>(ms, 1), [weak, what, ms](const TimerEvent&) {
            auto self = weak.lock();
            if (!self || self->state == SocketState::Closed) return;
            // This timer has fired; the empty handle keeps finish from cancelling it again.
            self->timer = Handle{};
            // Read before the cut, which can itself set the state to Closed when no listener is
            // left.
            bool opening = self->state == SocketState::Connecting;
            self->cut();
            std::string why = std::string(what) + " took longer than " + std::to_string(ms) + " ms";
            // A failed opening is an error, followed by a close event without a reason. A closing
            // handshake that takes too long was asked for by the caller, so it gives a close event
            // alone, with the explanation as its reason.
            if (opening) {
                self->finish(1006, "", why);
            } else {
                self->finish(1006, why, std::nullopt);
            }
        });
    }

    void stopTimer() {
        if (timer) runtime().cancelTimer(timer);
        timer = Handle{};
    }

    // The owner is gone: nothing is called back any more.
    void detachListener() { listener.reset(); }

    void emit(SocketEvent event) {
        auto fn = listener;  // the call may destroy the owner and with it our reference
        // Empty after detachListener or finish, or when the owner passed no function.
        if (!fn || !*fn) return;
        runtime().guard("socket", [&] { (*fn)(event); });
    }

    // Ends the connection once, with an error event first when it was lost.
    void finish(int code, std::string reason, std::optional<std::string> error) {
        // Several paths can report the same end, such as the time-out and then the handler of the
        // operation it aborted. The first one wins and the rest do nothing.
        if (state == SocketState::Closed) return;
        // Set before any event goes out, so a listener that asks for the state or tries to send
        // from its callback already finds the socket closed.
        state = SocketState::Closed;
        awaitingAnswer = false;
        stopTimer();
        trace::socketEvent(text, error ? "error" : "close", error ? *error : reason);
        if (error) {
            SocketEvent e;
            e.kind = SocketEvent::Kind::Error;
            e.reason = *error;
            emit(std::move(e));
        }
        // If the listener destroyed its socket during the error event, the destructor has detached
        // it and this close event goes nowhere.
        SocketEvent e;
        e.kind = SocketEvent::Kind::Close;
        e.closeCode = code;
        e.reason = std::move(reason);
        emit(std::move(e));
        // Releases whatever the listener captured, even when the owner keeps the closed socket.
        listener.reset();
    }

    WebSocketUri uri;
    std::string text;
    std::vector<std::string> protocols;
    std::shared_ptr<Listener> listener;
    SocketState state = SocketState::Connecting;
    // Set by sendTextAwaitingAnswer, cleared by the next message of any content and by finish. It
    // makes an open socket count as pending work.
    bool awaitingAnswer = false;
    // The sub-protocol the server chose; empty when it chose none.
    std::string agreed;
    SocketTimeouts timeouts;
    Handle timer;
};

namespace {

// The io_context and the live connections, polled by the event loop.
class SocketPump final : public IoPump {
public:
    SocketPump() {
        runtime().addPump(this);
        runtime().addResetHook([this] { cutAll(); });
    }
    ~SocketPump() override { runtime().removePump(this); }
    SocketPump(const SocketPump&) = delete;
    SocketPump& operator=(const SocketPump&) = delete;

    asio::io_context& io() { return io_; }

    // Kept as weak references: the socket's owner and the running handlers decide how long a
    // connection lives, not this list.
    void enrol(const std::shared_ptr<WebSocket::Impl>& impl) { live_.push_back(impl); }
    void noteFrameIn() { ++framesIn_; }
    std::uint64_t framesIn() const { return framesIn_; }

    void poll() override {
        // An io_context stops by itself when it runs out of work, and a stopped one runs no
        // handlers. Without the restart, a socket opened after a quiet time would not get going.
        if (io_.stopped()) io_.restart();
        io_.poll();
        // Done after the handlers have run, since finishing them is what lets go of the last
        // references.
        std::erase_if(live_, [](const auto& weak) { return weak.expired(); });
    }

    // Opening and closing handshakes, frames on their way out and answers
    // due await the peer; an open, idle socket does not.
    bool hasPending() const override {
        return std::any_of(live_.begin(), live_.end(), [](const auto& weak) {
            auto impl = weak.lock();
            return impl && (impl->state == SocketState::Connecting || impl->state == SocketState::Closing ||
                            impl->awaitingAnswer || (impl->state == SocketState::Open && impl->sending()));
        });
    }

    bool any(SocketState state) const {
        return std::any_of(live_.begin(), live_.end(), [state](const auto& weak) {
            auto impl = weak.lock();
            return impl && impl->state == state;
        });
    }

private:
    // A reset ends the previous app's sockets without telling anyone.
    void cutAll() {
        for (auto& weak : live_) {
            if (auto impl = weak.lock()) {
                // The listener has to go first: cut sets the state to Closed only when there is
                // none, and the aborted handlers then have nobody to report to.
                impl->detachListener();
                impl->cut();
            }
        }
    }

    asio::io_context io_;
    std::vector<std::weak_ptr<WebSocket::Impl>> live_;
    std::uint64_t framesIn_ = 0;
};

// Never destroyed: a socket held by a global holder closes after every other
// static object has gone, and its handlers still need the io_context.
SocketPump& pump() {
    static SocketPump* instance = new SocketPump;
    return *instance;
}

// {"a", "b"} becomes "a, b", the form of the sub-protocol header; no names give an empty text, and
// upgrade then leaves the header out.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

using TlsStream = beast::ssl_stream<PromptTcpStream>;

template <class Stream>
constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

// One connection, over plain TCP or TLS. Control runs from start through onConnect, the TLS
// handshake if there is one, upgrade and onHandshake to a loop of read and onRead. Each pending
// operation holds a shared reference to the connection, so it lives on until its last handler has
// run, even after the owner has gone. Outgoing frames wait in one queue, and writeNext and
// onWritten send them one by one.
template <class Stream>
class Connection final : public WebSocket::Impl {
public:
    Connection(WebSocketUri target, std::string uriText, std::vector<std::string> offered, WebSocket::Listener fn,
               SocketTimeouts limits, std::shared_ptr<ssl::context> tls)
        : Impl(std::move(target), std::move(uriText), std::move(offered), std::move(fn), limits),
          tls_(std::move(tls)),
          resolver_(pump().io()),
          ws_(makeStream()) {}

    void start() override {
        limitTo(timeouts.openMs, "opening the connection");
        auto self = shared();
        error_code ec;
        // A host that is an address literal needs no lookup. The parse error only chooses the
        // branch and is not reported.
        auto address = asio::ip::make_address(uri.host, ec);
        if (!ec) {
            tcp::endpoint endpoint(address, uri.port);
            // Posted, so that the connection attempt begins inside poll and not inside the
            // WebSocket constructor.
            asio::post(pump().io(), [self, endpoint] {
                beast::get_lowest_layer(self->ws_).async_connect(endpoint,
                                                                 [self](error_code e) { self->onConnect(e); });
            });
            return;
        }
        resolver_.async_resolve(uri.host, std::to_string(uri.port),
                                [self](error_code e, const tcp::resolver::results_type& results) {
                                    if (e) return self->onFailure("cannot resolve the host", e);
                                    // The socket may have been closed while the lookup ran, and
                                    // cancelling comes too late for a result already waiting in
                                    // the queue.
                                    if (self->state != SocketState::Connecting) return self->onAborted();
                                    beast::get_lowest_layer(self->ws_).async_connect(
                                        results, [self](error_code ce, const tcp::endpoint&) { self->onConnect(ce); });
                                });
    }

    void send(bool binary, std::string data) override {
        trace::frame(text, trace::Direction::Out, binary ? "binary" : "text", data.size());
        // Every frame goes through the queue, even when nothing is being written, so the order of
        // sending is kept.
        queue_.push_back(Out{binary, false, std::move(data)});
        writeNext();
    }

    void close(int code, std::string reason) override {
        // No close frame can be sent before the handshake. The cut aborts the running step, whose
        // handler then finds the state changed and reports the close from the loop, with code 1006
        // and not the code given here.
        if (state == SocketState::Connecting) {
            state = SocketState::Closing;
            closeCode_ = code;
            userClosed_ = true;
            cut();
            return;
        }
        // A second close, or one after the end, has no effect.
        if (state != SocketState::Open) return;
        // From here on the public send functions refuse, so no message can be queued behind the
        // close frame.
        state = SocketState::Closing;
        userClosed_ = true;
        closeCode_ = code;
        limitTo(timeouts.closeMs, "the closing handshake");
        trace::frame(text, trace::Direction::Out, "close", reason.size());
        // Queued like a message, so everything sent before the close still goes out first. The
        // code travels in closeCode_, the reason in data.
        queue_.push_back(Out{false, true, std::move(reason)});
        writeNext();
    }

    bool sending() const override { return writing_ || !queue_.empty(); }

    // Aborts whatever is running, so its handler is called with an error. It delivers no event
    // itself: with a listener present the state is left alone, and finish has to follow from the
    // caller or from the aborted handler.
    void cut() override {
        error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
        if (!listener) state = SocketState::Closed;
    }

private:
    struct Out {
        bool binary = false;
        bool closeFrame = false;
        std::string data;
    };

    std::shared_ptr<Connection> shared() { return std::static_pointer_cast<Connection>(shared_from_this()); }

    websocket::stream<Stream> makeStream() {
        if constexpr (kTls<Stream>) {
            return websocket::stream<Stream>(pump().io(), *tls_);
        } else {
            return websocket::stream<Stream>(pump().io());
        }
    }

    // For an end before the opening was complete that is no failure to report: the listener gets a
    // close event and no error.
    void onAborted() { finish(kLostCode, "closed before it opened", std::nullopt); }

    void onFailure(const char* what, const error_code& ec) {
        // After a close by the owner, the error is just the echo of the cut and is not shown as
        // one.
        if (userClosed_ || !listener) return onAborted();
        finish(kLostCode, "", std::string(what) + ": " + ec.message());
    }

    void onConnect(const error_code& ec) {
        // The state is looked at before the error, because a socket closed meanwhile arrives here
        // with an abort error that would read like a failed connection. The later handshake
        // handlers keep the same order.
        if (state != SocketState::Connecting) return onAborted();
        if (ec) return onFailure("cannot connect", ec);
        // Small frames go out at once instead of being held back by Nagle's algorithm.
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true));
        if constexpr (kTls<Stream>) {
            auto& tls = ws_.next_layer();
            error_code numeric;
            // Used as a test only: an error here means that the host is a name and not an address.
            asio::ip::make_address(uri.host, numeric);
            if (numeric) {
                // SNI for a host name (never for an address literal).
                SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                         const_cast<char*>(uri.host.c_str()));
            }
            // The chain is checked against the context's authorities and the certificate's name
            // against the host; a mismatch in either makes the handshake fail.
            tls.set_verify_mode(ssl::verify_peer);
            tls.set_verify_callback(ssl::host_name_verification(uri.host));
            auto self = shared();
            tls.async_handshake(ssl::stream_base::client, [self](error_code e) {
                if (self->state != SocketState::Connecting) return self->onAborted();
                if (e) return self->onFailure("TLS handshake failed", e);
                self->upgrade();
            });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        std::string offer = joined(protocols);
        // The lambda holds its own copy of the text because Beast calls it later, when it builds
        // the request and this function has returned.
        ws_.set_option(websocket::stream_base::decorator([offer](websocket::request_type& req) {
            if (!offer.empty()) req.set(beast::http::field::sec_websocket_protocol, offer);
        }));
        // 64 MiB for one message. A longer one ends the read with message_too_big, which the
        // listener sees as close code 1009.
        ws_.read_message_max(64 * 1024 * 1024);
        auto self = shared();
        // The Host field has brackets around an IPv6 address and names the port only when it is
        // not the default: "[::1]:8080" or just "example.com".
        std::string host = uri.host.find(':') != std::string::npos ? "[" + uri.host + "]" : uri.host;
        if (!uri.defaultPort) host += ":" + std::to_string(uri.port);
        ws_.async_handshake(response_, host, uri.target, [self](error_code e) { self->onHandshake(e); });
    }

    void onHandshake(const error_code& ec) {
        if (state != SocketState::Connecting) return onAborted();
        if (ec) return onFailure("WebSocket handshake failed", ec);
        // A missing field reads as empty, which means that the server chose no sub-protocol; that
        // is accepted even when some were offered.
        auto field = response_[beast::http::field::sec_websocket_protocol];
        agreed = std::string(field.data(), field.size());
        if (!agreed.empty() && std::find(protocols.begin(), protocols.end(), agreed) == protocols.end()) {
            // The cut comes first, so the connection is already down when the listener hears of
            // the error.
            cut();
            finish(kLostCode, "", "the server chose a sub-protocol that was not offered: " + agreed);
            return;
        }
        // State and timer are settled before the event, so the listener can send from its open
        // callback and the opening limit can no longer strike.
        state = SocketState::Open;
        stopTimer();
        trace::socketEvent(text, "open");
        SocketEvent e;
        e.kind = SocketEvent::Kind::Open;
        emit(std::move(e));
        // Begun even if the listener has just closed the socket, since the end of the closing
        // handshake is reported through the read.
        read();
        // Does nothing if the listener's own sends have already started the writing, or if nothing
        // is queued.
        writeNext();
    }

    // One read is under way at a time: onRead starts the next one after it has dealt with the
    // message.
    void read() {
        auto self = shared();
        ws_.async_read(buffer_, [self](error_code ec, std::size_t) { self->onRead(ec); });
    }

    void onRead(const error_code& ec) {
        if (ec) return onReadEnd(ec);
        SocketEvent e;
        e.kind = SocketEvent::Kind::Message;
        e.binary = ws_.got_binary();
        // The message is copied out and the buffer emptied, because the next read appends to
        // whatever the buffer still holds.
        e.data = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        awaitingAnswer = false;
        pump().noteFrameIn();
        trace::frame(text, trace::Direction::In, e.binary ? "binary" : "text", e.data.size());
        // Messages that arrive while our close is under way are still delivered; after a cut
        // without a listener they are dropped.
        if (state == SocketState::Open || state == SocketState::Closing) emit(std::move(e));
        if (state == SocketState::Closed) return;
        read();
    }

    void onReadEnd(const error_code& ec) {
        const auto& why = ws_.reason();
        if (ec == websocket::error::closed) {
            trace::frame(text, trace::Direction::In, "close", why.reason.size());
            // A close frame may come without a code; then our own is reported, which is 1000
            // unless close set another.
            int code = why.code != websocket::close_code::none ? static_cast<int>(why.code) : closeCode_;
            return finish(code, std::string(why.reason.c_str()), std::nullopt);
        }
        if (isProtocolFault(ec)) return finish(closeCodeFor(ec), "", "protocol fault: " + ec.message());
        // After our own close, a read that breaks off is an expected end and gives the code we
        // asked for, without an error event.
        if (userClosed_ || !listener) return finish(closeCode_, "", std::nullopt);
        finish(kLostCode, "", "connection lost: " + ec.message());
    }

    void writeNext() {
        // Beast allows one write at a time, so a running write sends callers away and onWritten
        // comes back for the rest.
        if (writing_ || queue_.empty() || state == SocketState::Connecting || state == SocketState::Closed) return;
        writing_ = true;
        auto self = shared();
        // The frame stays at the front of the queue until onWritten, since the write uses its
        // bytes in place. Adding to the end of a deque does not move it.
        Out& out = queue_.front();
        if (out.closeFrame) {
            websocket::close_reason why(static_cast<websocket::close_code>(closeCode_), out.data);
            ws_.async_close(why, [self](error_code ec) { self->onWritten(ec, true); });
            return;
        }
        // The text or binary mode belongs to the stream and holds until changed, so it is set
        // before each message.
        ws_.binary(out.binary);
        ws_.async_write(asio::buffer(out.data), [self](error_code ec, std::size_t) { self->onWritten(ec, false); });
    }

    void onWritten(const error_code& ec, bool wasClose) {
        writing_ = false;
        // The queue can already be empty here, when an earlier failure cleared it.
        if (!queue_.empty()) queue_.pop_front();
        if (ec) {
            // Nothing more can go out after a failed write, so the waiting frames are dropped and
            // sending turns false.
            queue_.clear();
            // The read often notices the same loss first and has then reported the end already.
            if (state == SocketState::Closed) return;
            if (userClosed_ || !listener) {
                cut();
                return finish(closeCode_, "", std::nullopt);
            }
            cut();
            return finish(kLostCode, "", "cannot send: " + ec.message());
        }
        if (wasClose) {
            // Beast read the peer's answer to our close frame; the pending read ends with "closed".
            queue_.clear();
            return;
        }
        writeNext();
    }

    // Declared before ws_, because members are built in this order and makeStream uses the
    // context. It is null for a plain connection.
    std::shared_ptr<ssl::context> tls_;
    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    std::deque<Out> queue_;
    bool writing_ = false;
    bool userClosed_ = false;
    // The code to send in our close frame, and the one reported when the peer names none.
    int closeCode_ = 1000;
};

// Each secure socket gets a context of its own, while the store of authorities behind it is
// shared.
std::shared_ptr<ssl::context> makeTlsContext() {
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    context->set_verify_mode(ssl::verify_peer);
    useTrustedAuthorities(context->native_handle());
    return context;
}

// A connection that never gets going: reports its error on the loop.
class Refused final : public WebSocket::Impl {
public:
    Refused(std::string uriText, std::vector<std::string> offered, WebSocket::Listener fn, std::string why)
        : Impl(WebSocketUri{}, std::move(uriText), std::move(offered), std::move(fn), {}), why_(std::move(why)) {}
    // Posted, so the constructor has returned before the listener hears of the error, just as with
    // a real connection. Until then the state is Connecting and counts as pending work.
    void start() override {
        auto self = shared_from_this();
        asio::post(pump().io(), [self, why = why_] { self->finish(kLostCode, "", why); });
    }
    // These can stay empty: the state goes from Connecting straight to Closed, and the posted
    // finish runs whatever is called in between.
    void send(bool, std::string) override {}
    void close(int, std::string) override {}
    void cut() override {}

private:
    std::string why_;
};

}  // namespace

const char* socketStateName(SocketState state) {
    switch (state) {
        case SocketState::Connecting: return "connecting";
        case SocketState::Open: return "open";
        case SocketState::Closing: return "closing";
        case SocketState::Closed: return "closed";
    }
    return "closed";
}

// A bad URI does not throw. The socket is built as a Refused, and the listener gets an error and
// then a close event through the loop.
WebSocket::WebSocket(std::string uri, std::vector<std::string> protocols, Listener listener, SocketTimeouts timeouts) {
    std::string error;
    auto parsed = parseWebSocketUri(uri, error);
    if (!parsed) {
        // Bytes that could break the log line are shown as "?".
        std::string shown = trace::maskUrl(uri);
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        }
        log::warn("WebSocket not opened for " + shown + ": " + error);
        impl_ = std::make_shared<Refused>(std::move(uri), std::move(protocols), std::move(listener), error);
    } else if (parsed->secure) {
        impl_ = std::make_shared<Connection<TlsStream>>(std::move(*parsed), std::move(uri), std::move(protocols),
                                                        std::move(listener), timeouts, makeTlsContext());
    } else {
        impl_ = std::make_shared<Connection<PromptTcpStream>>(std::move(*parsed), std::move(uri), std::move(protocols),
                                                              std::move(listener), timeouts, nullptr);
    }
    pump().enrol(impl_);
    trace::socketEvent(impl_->text, "connect");
    // Called here and not in the Impl constructor, because shared_from_this works only once
    // make_shared has handed over the object.
    impl_->start();
}

WebSocket::~WebSocket() {
    // Detached before anything else, so the owner gets no events from the steps below and a cut
    // marks the connection as closed. One that is already closing is left to finish under its time
    // limit.
    impl_->detachListener();
    if (impl_->state == SocketState::Open) {
        impl_->close(1000, "");  // the handlers keep the connection alive until the close is done
    } else if (impl_->state == SocketState::Connecting) {
        impl_->cut();
    }
}

SocketState WebSocket::state() const { return impl_->state; }
const std::string& WebSocket::uri() const { return impl_->text; }
std::string WebSocket::protocol() const { return impl_->agreed; }

bool WebSocket::sendText(std::string_view text) {
    // Messages are not stored for later: before the open event and after a close they are refused,
    // and the caller learns it from the result.
    if (impl_->state != SocketState::Open) return false;
    impl_->send(false, std::string(text));
    return true;
}

bool WebSocket::sendTextAwaitingAnswer(std::string_view text) {
    if (!sendText(text)) return false;
    // Set only once the message was accepted, so a refused send does not leave the event loop
    // waiting for an answer.
    impl_->awaitingAnswer = true;
    return true;
}

bool WebSocket::sendBinary(std::string_view bytes) {
    if (impl_->state != SocketState::Open) return false;
    impl_->send(true, std::string(bytes));
    return true;
}

// For example, 1005 is sent as 1000 while 3500 stays as it is. The limit of 123 comes from the 125
// bytes a control frame may carry, less two for the code.
void WebSocket::close(int code, std::string_view reason) {
    // Codes a peer may not send (1005, 1006, 1015, out of range) become a normal close.
    bool sendable = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
    // A close frame holds at most 123 bytes of reason.
    impl_->close(sendable ? code : 1000, std::string(reason.substr(0, 123)));
}

bool WebSocket::anyConnecting() { return pump().any(SocketState::Connecting); }

// Counts whole messages over all sockets since the start of the process, as each read delivers a
// complete message.
std::uint64_t WebSocket::framesReceived() { return pump().framesIn(); }

}  // namespace engine::net
