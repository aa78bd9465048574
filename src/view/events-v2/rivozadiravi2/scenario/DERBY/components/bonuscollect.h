#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The step rewards of a game along the track: one socket per reward in the
// infield, the next reward ahead of the player's horse waiting on the track,
// and the rewards the horse passed flying into their sockets one after
// another.
class DerbyBonusCollect {
public:
    static constexpr double kSocketSpacing = 30;
    static constexpr std::int64_t kFlightMs = 800;

    struct Socket {
        double progress = 0;
        int step = 0;
        bool activated = false;
        StepReward reward;
        std::shared_ptr<engine::DisplayObject> socketView;
        std::shared_ptr<engine::Group> trackIcon;  // while it waits on the track or flies
        bool iconShown = false;
    };
    struct Icon {
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<engine::DisplayObject> icon;
    };

    // `points` is the track's table, filled right after.
    DerbyBonusCollect(const DerbySetup& setup, std::shared_ptr<const std::vector<DerbyTrackPoint>> points);
    ~DerbyBonusCollect();
    DerbyBonusCollect(const DerbyBonusCollect&) = delete;
    DerbyBonusCollect& operator=(const DerbyBonusCollect&) = delete;

    void show();
    void updateProgress(int step);
    void reset();
    Icon createIcon(const StepReward& reward) const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::vector<Socket>& sockets() const { return sockets_; }

private:
    DerbySetup setup_;
    std::shared_ptr<const std::vector<DerbyTrackPoint>> points_;
    std::vector<Socket> sockets_;
    std::shared_ptr<engine::Group> view_, column_, trackLayer_;
    std::shared_ptr<TweenGroup> tweens_;

    void collect(std::size_t index, int step);
    void showOnTrack(Socket& socket);
    void activate(Socket& socket);
};
