/*
 * Sends the page's pay-in and collect requests and guards each with its own running flag. finish
 * raises the flag and wraps the caller's callback; the wrapper lowers the flag when the answer
 * comes.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventRequests.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.h"

namespace dbc::worldevent {

WorldEventRequests::Done WorldEventRequests::finish(Running WorldEventRequests::*slot, Done done) {
    (this->*slot) = Running{loginSession->token(), true};
    std::weak_ptr<bool> alive = alive_;
    const auto session = loginSession->token();
    return [this, alive, session, slot, done = std::move(done)](const CallResult& result) {
        // The token is checked before `this` is touched, as the object may be gone. An answer from
        // an earlier login leaves the flags alone, so it cannot clear one raised since.
        if (alive.expired() || !LoginSession::isLive(session)) return;
        (this->*slot).on = false;
        if (done) done(result);
    };
}

bool WorldEventRequests::payIn(int amount, Done done) {
    if (amount < PayInAmount::kStep || payingIn()) return false;
    engine::log::info("dbc: paying " + std::to_string(amount) + " into the world event");
    calendar_.donateWorldEvent(amount, finish(&WorldEventRequests::payIn_, std::move(done)));
    return true;
}

bool WorldEventRequests::collect(Done done) {
    if (collecting()) return false;
    calendar_.collectWorldEventMilestone(finish(&WorldEventRequests::collect_, std::move(done)));
    return true;
}

}  // namespace dbc::worldevent
