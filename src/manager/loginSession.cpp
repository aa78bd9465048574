/*
 * Ties delayed steps to the running login through a shared token and a list of timer handles. A
 * step acts only if its timer fires while the token it captured is live. Ending the session
 * cancels the timers and replaces the token, which expires the copies handed out before.
 */
#include "src/manager/loginSession.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

engine::Global<LoginSession> loginSession;

LoginSession::LoginSession() = default;

LoginSession::~LoginSession() {
    auto& rt = engine::runtime();
    for (auto timer : timers_) rt.cancelTimer(timer);
}

engine::Handle LoginSession::later(std::int64_t delayMs, std::function<void()> fn, std::source_location where) {
    // Handles of fired timers are swept out with each new step, so they do not pile up during a
    // long session.
    dropFiredTimers();
    Token token = alive_;
    auto timer = engine::runtime().performWithDelay(
        delayMs,
        [token, fn = std::move(fn)](const engine::TimerEvent&) {
            if (isLive(token) && fn) fn();
        },
        1, where);
    timers_.push_back(timer);
    return timer;
}

void LoginSession::end(std::string_view reason) {
    auto& rt = engine::runtime();
    // Counted before the timers are cancelled and the list is cleared, otherwise the trace would
    // report 0.
    const std::size_t cancelled = pendingSteps();
    for (auto timer : timers_) rt.cancelTimer(timer);
    timers_.clear();
    alive_ = std::make_shared<int>(0);
    ++generation_;
    engine::log::debug(std::string("login session ended: ") + std::string(reason));
    engine::trace::emit("session", {{"action", "end"},
                                    {"reason", std::string(reason)},
                                    {"cancelledSteps", cancelled},
                                    {"generation", generation_}});
}

std::size_t LoginSession::pendingSteps() const {
    std::size_t n = 0;
    for (auto timer : timers_) n += engine::runtime().isTimerActive(timer) ? 1 : 0;
    return n;
}

void LoginSession::dropFiredTimers() {
    std::erase_if(timers_, [](engine::Handle timer) { return !engine::runtime().isTimerActive(timer); });
}
