#pragma once

#include <cstdint>
#include <string>

// A virtual-clock run against the test server: before each jump of the
// app's clock the server hears the app's time, sends the scripted pushes
// due by then and names the time of its next one, and the jump stops there.
// So the server's timeline (pushes, times in its answers) keeps to the app's
// clock, in the order a real-time run sees it. A server without that
// control endpoint turns the peer off, and jumps go unbounded.
class ServerClockPeer {
public:
    explicit ServerClockPeer(std::string serverUrl);

    // Runtime::JumpBound: the furthest time (us) the jump may reach.
    std::int64_t bound(std::int64_t nowUs, std::int64_t targetUs);

private:
    std::string url_;
    bool off_;
};
