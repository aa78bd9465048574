#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// Falling snow over an area of width x height whose top edge is the origin
// of `view`. The owner calls makeSnow() on every frame; each call may let a
// flake start at the top, which falls with a little drift to the bottom
// edge on a sub-group of the owner's tween group and is removed there, so
// the owner's clean-up ends every flake with its own animations. Any owner
// with a tween group will do: an offer layout, an overlay, a teaser.
class SnowFlakesClass {
public:
    static constexpr int kMaxFlakes = 60;

    SnowFlakesClass(const std::shared_ptr<TweenGroup>& ownerTweens, double width, double height);

    void makeSnow();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    int flakesFalling() const;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    double width_, height_;
    int frames_ = 0;
};
