#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/manager/loginSession.h"

namespace dbc {
class CalendarCore;
struct CallResult;
}

namespace dbc::worldevent {

// The page's pay-in and collect: one request of each at a time, a tap while
// it runs does nothing. An answer reaches `done` only while this object and
// the login that sent the request last; the pay-in hears a transport
// failure too, so the player may try again.
class WorldEventRequests {
public:
    using Done = std::function<void(const CallResult&)>;
    explicit WorldEventRequests(CalendarCore& calendar) : calendar_(calendar) {}

    // False (and nothing sent) while one runs or for an amount below 5.
    bool payIn(int amount, Done done);
    // False while one runs. `done` hears every ending, a missing answer too.
    bool collect(Done done);
    bool payingIn() const { return running(payIn_); }
    bool collecting() const { return running(collect_); }

private:
    struct Running {
        LoginSession::Token session;
        bool on = false;
    };
    CalendarCore& calendar_;
    Running payIn_;
    Running collect_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static bool running(const Running& r) { return r.on && LoginSession::isLive(r.session); }
    Done finish(Running WorldEventRequests::*slot, Done done);
};

}  // namespace dbc::worldevent
