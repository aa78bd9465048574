#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/loginSession.h"

// The service calls that move chips, money or goods: they spend chips,
// jokers, tickets, credit or real money, use an item, put a win at risk, or
// collect, claim or pay out a prize or a reward, without a receipt id the
// server could tell a repeat by. This is the one place that says which calls spend: both request roads
// look a path up here, whoever posts it. Such a call goes out once per tap:
// no road reposts it after a failed transport, and the HTTP client sends it
// over a connection of its own, so that a kept-alive connection dying under
// it is not resent by the library either. A time-out, a 504 or a dropped
// connection often means the server booked it, and a second post would
// book it again. Store purchases are not here: their receipt lets the
// server refuse a repeat, so they keep their retry.
namespace spendcalls {

// The spending paths, without a leading "/".
const std::vector<std::string_view>& paths();
// Whether a path (a leading "/" ignored) is one of them.
bool isSpend(std::string_view path);

}  // namespace spendcalls

// The spending calls on their way to the server. The back key and every
// close control of an overlay ask it (UiManager::isBusy): while a spend of
// the running login is unanswered, the screen that made it stays, so that
// its answer, a refusal or "not known yet" too, is shown where it was asked
// for. Only calls of the running login count.
class SpendCalls {
public:
    using Id = std::uint64_t;

    // A spending call was posted; the screen on top then is its owner.
    Id begin(std::string_view path);
    // Its answer came (any answer, a failed transport or a cancel too).
    void end(Id id);

    // Its transport failed: the server may have booked it or not. Answers
    // onError(servicewire::outcomeUnknownReply()); then, while its login
    // lasts, tells the player that the outcome is not known yet unless the
    // screen did so itself (told()), and asks for a heartbeat, whose player
    // record brings the wallet and the inventory as the server has them.
    // The screen reloads what else shows the outcome.
    void answerOutcomeUnknown(const std::string& path, const LoginSession::Token& session,
                              const std::function<void(const nlohmann::json&)>& onError);
    // The screen of the spend being answered has said that its outcome is
    // not known yet.
    void told() { told_ = true; }

    bool anyInFlight() const;
    // The newest call in flight of the running login; 0 when none is.
    Id newestInFlight() const;
    // The paths in flight for the running login, oldest first.
    std::vector<std::string> pathsInFlight() const;
    // The path of a call in flight that was posted while `screen` was on
    // top; empty when none.
    std::string inFlightOwnedBy(const std::string& screen) const;
    // `what` of `screen` (the screen itself, or a layer of it) is torn
    // down: when a spend it made is unanswered, its answer has nowhere to
    // show, and the "spend fault:" line says so. Every control that leaves
    // asks UiManager::isBusy first, so the line marks a missed guard.
    void reportTornDown(const std::string& screen, const std::string& what) const;

private:
    struct Entry {
        std::string path;
        std::string owner;
        LoginSession::Token session;
    };
    std::map<Id, Entry> entries_;
    Id next_ = 1;
    bool told_ = false;
};

extern engine::Global<SpendCalls> spendCalls;
