#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

// A ring that runs once round in a given time: a faint track with a bright
// marker travelling clockwise from the top. The caller places and fades the
// ring's group; destroy stops the run and removes it.
class ProgressRing2 {
public:
    explicit ProgressRing2(double radius = 24, double width = 4);
    ~ProgressRing2();
    ProgressRing2(const ProgressRing2&) = delete;
    ProgressRing2& operator=(const ProgressRing2&) = delete;

    // The ring's display object.
    const std::shared_ptr<engine::Group>& init() const { return group_; }
    // Runs the marker through `degrees` of the circle within timeMs.
    void update(double degrees, std::int64_t timeMs);
    void destroy();
    // Where the marker stands, in degrees from the top.
    double progressRingAngle() const;
    bool isDestroyed() const { return destroyed_; }

private:
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::Group> turn_;
    engine::Handle run_{};
    bool destroyed_ = false;
};
