#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// A login is a session: it runs from the app's start, or from the logout
// that ended the last one, to the next logout or lost session. What is
// started for one player (sequences of steps, delayed push steps, timers,
// listeners on the player's data) is tied to the session, so that nothing
// started for one login acts after it ended: not on the fallback login, not
// in the next player's session.
//
// The ways to tie something to the session; a bare timer that checks
// nothing is never the right one:
//   loginSession->later(ms, fn)   a delayed step; the session's end cancels it.
//   loginSession->token()         an owner token: hand it to a registry that
//                                 takes an OwnerToken (native bubbles, state
//                                 flags, pack loads), or capture it in a
//                                 callback and do nothing once it expired.
class LoginSession {
public:
    using Token = std::weak_ptr<const void>;

    LoginSession();
    ~LoginSession();
    LoginSession(const LoginSession&) = delete;
    LoginSession& operator=(const LoginSession&) = delete;

    // The running session's token; it expires when the session ends.
    Token token() const { return alive_; }
    static bool isLive(const Token& token) { return !token.expired(); }

    // Runs fn once after delayMs unless the session ends first.
    engine::Handle later(std::int64_t delayMs, std::function<void()> fn,
                         std::source_location where = std::source_location::current());

    // A logout or a lost session: every token of the running session
    // expires, its delayed steps are cancelled and the next session begins.
    void end(std::string_view reason);

    // Counts sessions, from 1 at the start of the run.
    std::uint64_t generation() const { return generation_; }
    // Delayed steps of the running session still to come.
    std::size_t pendingSteps() const;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::uint64_t generation_ = 1;
    std::vector<engine::Handle> timers_;

    void dropFiredTimers();
};

extern engine::Global<LoginSession> loginSession;
