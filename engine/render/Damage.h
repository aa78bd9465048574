#pragma once

#include <vector>

#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"

// Which parts of the frame changed since the last one (internal to the
// drawing module).
namespace engine::paint {

// Whole-pixel boxes of a frame to draw again. Boxes that touch are merged;
// past a handful they become one box around them all.
class Damage {
public:
    explicit Damage(const Bounds& frame) : frame_(frame) {}
    void add(const Bounds& box);
    const std::vector<Bounds>& boxes() const { return boxes_; }
    double area() const;
    bool empty() const { return boxes_.empty(); }
    const Bounds& frame() const { return frame_; }

    static constexpr std::size_t kMaxBoxes = 8;

private:
    Bounds frame_;
    std::vector<Bounds> boxes_;
};

// Walks what changed under `root` since the last walk (the objects' paint
// memos say what), adds where it stood and where it stands now to `damage`,
// and notes the new places. With `everything` (the whole frame is drawn
// anyway) it only notes, and visits the whole tree. `parentToDevice` maps
// the root's parent's units to frame pixels.
void collectDamage(const DisplayObject& root, const Matrix& parentToDevice, bool everything, Damage& damage);

}  // namespace engine::paint
