#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// The multiplier wheel's backdrop: four mirrored quarters meeting at the
// centre that pulse in diagonal pairs, a cycle every 1200 ms.
class MultiWheelBackground {
public:
    MultiWheelBackground();
    ~MultiWheelBackground();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Top left, top right, bottom left, bottom right.
    const std::shared_ptr<engine::DisplayObject>& quarter(int i) const { return quarters_[static_cast<std::size_t>(i)]; }
    int cycle() const { return cycle_; }
    void destroy();

private:
    void pulse();
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> quarters_[4];
    std::shared_ptr<TweenGroup> tween_;
    int cycle_ = 0;
};
