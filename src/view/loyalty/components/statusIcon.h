#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// One benefit of one rank as unlocked or locked: its picture, name and
// value (a percentage, or a check). The state-up overlay flies the icons in
// (animateIn); the state view shows them still.
class LoyaltyStatusIcon {
public:
    // Benefit statusId (1..7) of rank rankId (0..8).
    static std::shared_ptr<LoyaltyStatusIcon> createStatusIcon(int statusId, int rankId);
    ~LoyaltyStatusIcon();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool isUnlocked() const { return unlocked_; }
    // Flies in from above the screen's centre to the icon's own place, with
    // sounds and, when unlocked, a glow without end; locked, it greys.
    void animateIn(std::int64_t delayMs);
    // So named by its callers.
    void destory();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit LoyaltyStatusIcon(Key) {}

private:
    void startGlow();
    void turnGlow(double rotation);

    std::shared_ptr<engine::Group> view_, glow_;
    std::shared_ptr<engine::DisplayObject> image_, check_;
    std::shared_ptr<engine::DisplayObject> glowImages_[2];
    std::shared_ptr<TweenGroup> tween_, glowTween_;
    bool unlocked_ = false;
    bool destroyed_ = false;
};
