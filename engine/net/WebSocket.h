#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

enum class SocketState { Connecting, Open, Closing, Closed };

const char* socketStateName(SocketState state);

struct SocketEvent {
    enum class Kind { Open, Message, Close, Error };
    Kind kind = Kind::Open;
    bool binary = false;  // Message: a binary frame
    std::string data;     // Message: the frame's payload
    int closeCode = 0;    // Close: the peer's close code; 1006 when the connection was lost
    std::string reason;   // Close: the peer's reason; Error: what went wrong
};

// How long a connection may take to open (connect, TLS handshake and
// upgrade together) and to close (from our close frame to the peer's answer),
// on the engine's clock. After either the connection is cut and its close
// event (code 1006) delivered.
struct SocketTimeouts {
    std::int64_t openMs = 10000;
    std::int64_t closeMs = 5000;
};

// A WebSocket client connection (ws:// or wss://). It starts connecting when
// made and never reconnects by itself. Its events arrive on the event loop,
// never from inside the constructor or a call on it; after an error a close
// event follows. A frame that breaks the protocol gives an error event naming
// the fault and a close with the matching close code (1002, 1007 or 1009).
// Destroying the object closes the connection and calls nothing back.
class WebSocket {
public:
    using Listener = std::function<void(const SocketEvent&)>;

    // `protocols` go into Sec-WebSocket-Protocol.
    WebSocket(std::string uri, std::vector<std::string> protocols, Listener listener, SocketTimeouts timeouts = {});
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    SocketState state() const;
    const std::string& uri() const;
    // The sub-protocol the server agreed on; empty when none or not yet open.
    std::string protocol() const;

    // Queue a frame; false (and dropped) unless the connection is open.
    bool sendText(std::string_view text);
    // The same for a frame the peer answers (a protocol ping): until the next
    // frame arrives or the connection ends, the socket counts as pending I/O,
    // so a headless loop does not let virtual time run past the answer.
    bool sendTextAwaitingAnswer(std::string_view text);
    bool sendBinary(std::string_view bytes);
    // Starts the closing handshake (or abandons a connection still being
    // made); the close event follows.
    void close(int code = 1000, std::string_view reason = {});

    // True while some socket is connecting.
    static bool anyConnecting();
    // Frames received by every socket of the process so far.
    static std::uint64_t framesReceived();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
