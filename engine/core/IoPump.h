#pragma once

namespace engine {

// A source of real I/O (HTTP transfers, sockets) that the event loop polls
// each turn. Its callbacks run inside poll(), on the loop's thread.
class IoPump {
public:
    virtual ~IoPump() = default;
    // Does whatever work is ready without blocking.
    virtual void poll() = 0;
    // True while something awaits an answer (a request in flight, a socket
    // connecting); an open, idle socket is not pending.
    virtual bool hasPending() const = 0;
};

}  // namespace engine
