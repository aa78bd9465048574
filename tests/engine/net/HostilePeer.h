#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A loopback server on a thread of its own that plays a broken or hostile
// peer for one connection: it accepts, then runs a script on the connection.
class HostilePeer {
public:
    class Connection {
    public:
        virtual ~Connection() = default;
        // The request head (up to the blank line); empty when the peer left.
        virtual std::string readHead() = 0;
        virtual void write(std::string_view bytes) = 0;
        // Answers a WebSocket upgrade request that readHead() gave.
        virtual void acceptUpgrade(const std::string& head) = 0;
        // Keeps the connection open, unanswered, until the peer goes away.
        virtual void holdOpen() = 0;
    };
    using Script = std::function<void(Connection&)>;

    explicit HostilePeer(Script script);
    ~HostilePeer();  // cuts the connection and joins the thread
    HostilePeer(const HostilePeer&) = delete;
    HostilePeer& operator=(const HostilePeer&) = delete;

    std::uint16_t port() const;
    // True once the script has returned or the client went away.
    bool finished() const;
    // True once the client closed the connection (or the peer stopped).
    bool clientLeft() const;
    // Everything the client sent after the head, as far as the script read it.
    std::string received() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A WebSocket frame as a server sends it: FIN and opcode in the first byte
// (as given), the payload length, and the payload, unmasked unless asked.
std::string serverFrame(unsigned char firstByte, std::string_view payload, bool masked = false);
