#pragma once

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

// A WebSocket client connection (ws:// or wss://). It starts connecting when
// made and never reconnects by itself. Its events arrive on the event loop,
// never from inside the constructor or a call on it; after an error a close
// event follows. Destroying the object closes the connection and calls
// nothing back.
class WebSocket {
public:
    using Listener = std::function<void(const SocketEvent&)>;

    // `protocols` go into Sec-WebSocket-Protocol.
    WebSocket(std::string uri, std::vector<std::string> protocols, Listener listener);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    SocketState state() const;
    const std::string& uri() const;
    // The sub-protocol the server agreed on; empty when none or not yet open.
    std::string protocol() const;

    // Queue a frame; false (and dropped) unless the connection is open.
    bool sendText(std::string_view text);
    bool sendBinary(std::string_view bytes);
    // Starts the closing handshake (or abandons a connection still being
    // made); the close event follows.
    void close(int code = 1000, std::string_view reason = {});

    // True while some socket is connecting.
    static bool anyConnecting();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
