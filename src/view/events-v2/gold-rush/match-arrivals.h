#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"

namespace channelrace::gold {

// The match-making layer's arrivals: the player's row at once, then the
// other diggers one by one on a 500 ms tick, the rest together on the last
// tick ((timeLeft - 3) x 2 ticks), and the countdown 200 ms after it. Draws
// come from the engine's seeded random. Its timers end with the object, so
// a new showing (a new object) stops the old one's.
class MatchArrivals {
public:
    static constexpr int kPlayers = 8;
    static constexpr std::int64_t kTickMs = 500, kCountdownDelayMs = 200, kLateMinMs = 50, kLateMaxMs = 200;

    // left: true for the player's team.
    using OnAdd = std::function<void(bool left, const UserStat& member)>;

    MatchArrivals(TeamDef left, TeamDef right, const std::string& ownId, double timeLeft, OnAdd onAdd,
                  std::function<void()> onCountdown);

    int totalTicks() const { return totalTicks_; }
    int counted() const { return counted_; }

private:
    void tick();
    void addOne();
    bool addFrom(const TeamDef& team, bool left);

    TeamDef left_, right_;
    std::set<std::string> shown_;
    OnAdd onAdd_;
    std::function<void()> onCountdown_;
    int totalTicks_ = 0, ticks_ = 0, counted_ = 1;
    engine::Handle tick_{};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace channelrace::gold
