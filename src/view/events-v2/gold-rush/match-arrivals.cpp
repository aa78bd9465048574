/*
 * Spreads the reveal of both teams' members over the wait before a game, with one repeating timer
 * and random draws. The constructor reports the player and starts the timer; tick() then lets in
 * others until its last run schedules the remaining ones and the countdown. The owner hears of it
 * all through two callbacks.
 */
#include "src/view/events-v2/gold-rush/match-arrivals.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/json/JsonRead.h"

namespace channelrace::gold {

namespace {

// Half-second ticks of at most ten years either way (a start already past
// counts below none).
constexpr engine::json::Range kTicks{-2 * engine::json::range::kSeconds.max, 2 * engine::json::range::kSeconds.max};

}  // namespace

// With timeLeft 10, (10 - 3) x 2 gives 14: fourteen ticks count up and the fifteenth, at 7.5 s, is
// the last. onAdd can run before the constructor returns, so whatever it uses must be ready.
MatchArrivals::MatchArrivals(TeamDef left, TeamDef right, const std::string& ownId, double timeLeft, OnAdd onAdd,
                             std::function<void()> onCountdown)
    : left_(std::move(left)),
      right_(std::move(right)),
      onAdd_(std::move(onAdd)),
      onCountdown_(std::move(onCountdown)),
      totalTicks_(static_cast<int>(engine::json::wholeNumber(std::floor((timeLeft - 3) * 2), 0, kTicks))) {
    const auto own = left_.stats.find(ownId);
    if (own != left_.stats.end()) {
        shown_.insert(ownId);
        if (onAdd_) onAdd_(true, own->second);
    }
    tick_ = engine::runtime().performWithDelay(std::weak_ptr<const void>(alive_), kTickMs,
                                               [this](const engine::TimerEvent&) { tick(); }, 0);
}

void MatchArrivals::tick() {
    // Both steps read what was missing when the tick began.
    const int remaining = kPlayers - counted_;
    if (ticks_ >= totalTicks_) {
        engine::runtime().cancelTimer(tick_);
        const std::weak_ptr<const void> owner = alive_;
        for (int i = 0; i < remaining; ++i) {
            ++counted_;
            const auto delay = engine::runtime().random().integer(kLateMinMs, kLateMaxMs);
            engine::runtime().performWithDelay(owner, delay, [this](const engine::TimerEvent&) { addOne(); });
        }
        engine::runtime().performWithDelay(owner, kCountdownDelayMs, [this](const engine::TimerEvent&) {
            if (onCountdown_) onCountdown_();
        });
    }
    // Nothing is added here when one digger is missing, which keeps at least one for the last
    // tick. This draw runs on that tick too; a call too many shows no one, since addFrom() skips
    // those in shown_.
    if (remaining > 1 && engine::runtime().random().fraction() <= 0.5) {
        ++counted_;
        addOne();
    }
    ++ticks_;
}

bool MatchArrivals::addFrom(const TeamDef& team, bool left) {
    for (const auto& [userId, stat] : team.stats) {
        if (shown_.count(userId)) continue;
        shown_.insert(userId);
        if (onAdd_) onAdd_(left, stat);
        return true;
    }
    return false;
}

// Tries the left team on half the draws, otherwise the right; a team with nobody new passes the
// turn to the other.
void MatchArrivals::addOne() {
    const bool pickLeft = engine::runtime().random().fraction() < 0.5;
    if (pickLeft && addFrom(left_, true)) return;
    if (addFrom(right_, false)) return;
    addFrom(left_, true);
}

}  // namespace channelrace::gold
