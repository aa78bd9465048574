#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// A gem on the maze: the plain picture with the marked one above it (both
// showing until its first coin state). Taken gems vanish and come back a
// second after their coin state ends.
namespace pacman {

class Gem : public std::enable_shared_from_this<Gem> {
public:
    static std::shared_ptr<Gem> create(const std::shared_ptr<TweenGroup>& parentTweens, double percent);

    void spawn();
    // Vanishes; back respawnDelayMs + 1000 ms later when the delay is above 0.
    void collect(double respawnDelayMs);
    // The player's own taken gem: the marked picture, bouncing.
    void mark(double respawnDelayMs);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& plain() const { return plain_; }
    const std::shared_ptr<engine::DisplayObject>& marked() const { return markedImage_; }
    double percent() const { return percent_; }
    bool collected = false, isMarked = false, spawned = false;
    std::string userIndex = "0";
    double endTime = 0;  // server ms

private:
    void scheduleRespawn(double delayMs);
    void respawn();

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> plain_, markedImage_;
    double percent_ = 0;
};

}  // namespace pacman
