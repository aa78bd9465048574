/*
 * Runs a scripted TCP server on the loopback interface. The constructor binds and listens on the
 * caller's thread; a worker then accepts one connection, hands it to the script, publishes what
 * was read and drains the socket until the client leaves or the destructor raises the stop flag.
 * State shared by the two threads is atomic, guarded by the mutex, or written before the worker
 * starts.
 */
#include "tests/engine/net/HostilePeer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <boost/beast/websocket/detail/hybi13.hpp>

namespace {

struct PeerConnection final : HostilePeer::Connection {
    int fd = -1;
    std::atomic<bool>* stop = nullptr;
    std::string buffer;

    // Waits for bytes; false once the client left or the peer is stopping.
    bool more() {
        while (!stop->load()) {
            pollfd p{fd, POLLIN, 0};
            // Waits in 20 ms slices, so a raised stop flag is noticed soon even when the client
            // stays silent.
            int ready = ::poll(&p, 1, 20);
            if (ready < 0) return false;
            if (ready == 0) continue;
            char chunk[4096];
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    }

    std::string readHead() override {
        while (buffer.find("\r\n\r\n") == std::string::npos) {
            if (!more()) return {};
        }
        // Steps past the blank line: for "GET / HTTP/1.1\r\n\r\n" find gives 14 and end is 18.
        // Bytes beyond it stay in buffer, from which received is filled.
        auto end = buffer.find("\r\n\r\n") + 4;
        std::string head = buffer.substr(0, end);
        buffer.erase(0, end);
        return head;
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed connection into an error instead of a SIGPIPE that would end the test
            // process.
            ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    void acceptUpgrade(const std::string& head) override {
        std::string key;
        auto at = head.find("Sec-WebSocket-Key:");
        if (at != std::string::npos) {
            auto start = head.find_first_not_of(' ', at + 18);
            key = head.substr(start, head.find("\r\n", start) - start);
        }
        boost::beast::websocket::detail::sec_ws_accept_type accept;
        boost::beast::websocket::detail::make_sec_ws_accept(accept, key);
        write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Accept: " +
              std::string(accept.data(), accept.size()) + "\r\n\r\n");
    }

    void holdOpen() override {
        while (more()) {
        }
    }
};

}  // namespace

struct HostilePeer::Impl {
    int listenFd = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> clientLeft{false};
    mutable std::mutex mutex;
    std::string received;
    std::thread thread;
};

HostilePeer::HostilePeer(Script script) : impl_(std::make_unique<Impl>()) {
    impl_->listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(impl_->listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(impl_->listenFd, 4) != 0) {
        throw std::runtime_error("the hostile peer cannot listen");
    }
    // The bind left the port at 0, so the system picked a free one; getsockname tells which.
    socklen_t len = sizeof addr;
    ::getsockname(impl_->listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    impl_->port = ntohs(addr.sin_port);
    // The thread borrows impl_ as a raw pointer, which holds because the destructor joins before
    // impl_ is destroyed.
    impl_->thread = std::thread([impl = impl_.get(), script = std::move(script)] {
        PeerConnection connection;
        connection.stop = &impl->stop;
        while (!impl->stop.load()) {
            pollfd p{impl->listenFd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                connection.fd = ::accept(impl->listenFd, nullptr, nullptr);
                break;
            }
        }
        if (connection.fd >= 0) {
            script(connection);
            std::lock_guard lock(impl->mutex);
            impl->received = connection.buffer;
        }
        // Set after received is copied, so a test that sees finished() can read the final bytes;
        // what holdOpen drains later is not added.
        impl->finished = true;
        if (connection.fd >= 0) {
            // Wait for the client to be done before closing our side.
            connection.holdOpen();
            ::close(connection.fd);
        }
        impl->clientLeft = true;
    });
}

HostilePeer::~HostilePeer() {
    // The flag must go up before the join, which would otherwise wait on a client that keeps its
    // connection open. The listening socket closes after the join because the worker may poll it
    // until then.
    impl_->stop = true;
    if (impl_->thread.joinable()) impl_->thread.join();
    ::close(impl_->listenFd);
}

std::uint16_t HostilePeer::port() const { return impl_->port; }
bool HostilePeer::finished() const { return impl_->finished; }
bool HostilePeer::clientLeft() const { return impl_->clientLeft; }

std::string HostilePeer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::string serverFrame(unsigned char firstByte, std::string_view payload, bool masked) {
    std::string frame(1, static_cast<char>(firstByte));
    unsigned char maskBit = masked ? 0x80 : 0;
    if (payload.size() < 126) {
        frame += static_cast<char>(maskBit | payload.size());
    } else {
        // 126 announces a 16-bit big-endian length: 300 bytes give 126, 0x01, 0x2C. The 64-bit
        // form is not built, so a payload must stay within 65535 bytes.
        frame += static_cast<char>(maskBit | 126);
        frame += static_cast<char>((payload.size() >> 8) & 0xFF);
        frame += static_cast<char>(payload.size() & 0xFF);
    }
    if (masked) frame += std::string(4, '\0');  // a zero mask leaves the payload as is
    frame += payload;
    return frame;
}
