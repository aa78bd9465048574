/*
 * Moves the marker by rotating an inner group about the ring's centre: the marker sits at (0,
 * -radius) in that group, so turning the group carries it along the track.
 */
#include "src/view/ui/components/progressRing2.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Transition.h"

ProgressRing2::ProgressRing2(double radius, double width) : group_(engine::Group::create()), turn_(engine::Group::create()) {
    auto track = engine::Circle::create(group_.get(), 0, 0, radius);
    track->setFillColor(0, 0, 0, 0);
    track->setStroke(engine::Color{1, 1, 1, 0.3}, width);
    group_->insert(turn_);
    auto marker = engine::Circle::create(turn_.get(), 0, -radius, width * 1.2);
    marker->setFillColor(1, 0.85, 0.25);
}

ProgressRing2::~ProgressRing2() {
    if (run_) engine::transition::cancel(run_);
}

void ProgressRing2::update(double degrees, std::int64_t timeMs) {
    if (destroyed_) return;
    if (run_) engine::transition::cancel(run_);
    // Every run starts from the top again, wherever the cancelled one had brought the marker.
    turn_->setRotation(0);
    run_ = engine::transition::to(turn_, {.rotation = degrees, .timeMs = timeMs > 0 ? timeMs : 0});
}

void ProgressRing2::destroy() {
    // A repeated call does nothing, and update ignores calls from here on.
    if (destroyed_) return;
    destroyed_ = true;
    if (run_) engine::transition::cancel(run_);
    run_ = {};
    group_->removeSelf();
}

double ProgressRing2::progressRingAngle() const { return turn_->rotation(); }
