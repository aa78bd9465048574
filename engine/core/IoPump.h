#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A descriptor the loop may sleep on, with poll(2)'s event bits.
struct IoWaitFd {
    int fd = -1;
    short events = 0;
};

// What the loop may sleep on while I/O is pending: the descriptors whose
// readiness is the next work, and the longest sleep before that work is due
// anyway (a protocol time-out, a retry).
struct IoWait {
    std::vector<IoWaitFd> fds;
    std::int64_t maxUs = -1;  // -1: no limit of the pumps' own

    void limit(std::int64_t us) { maxUs = maxUs < 0 ? us : (us < maxUs ? us : maxUs); }
};

// When a piece of pending work began: the runtime's clock, the wall clock
// (a monotonic count) and the wall time the virtual driver had held its
// clock by then, in microseconds (Runtime::pendingStamp).
struct PendingSince {
    std::int64_t appUs = 0;
    std::int64_t wallUs = 0;
    std::int64_t heldUs = 0;
};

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
    // Adds what the pending work waits on; false when the pump cannot tell
    // (work on other threads, a library that hides its sockets), and the loop
    // then checks back after a short nap.
    virtual bool describeWait(IoWait& wait) const {
        (void)wait;
        return false;
    }
    // Adds the start of each piece of work pending; false when the pump keeps
    // no such record, and the loop counts from when it first saw it pending.
    virtual bool pendingSince(std::vector<PendingSince>& starts) const {
        (void)starts;
        return false;
    }
};

}  // namespace engine
