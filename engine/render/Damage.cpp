#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TreePainter.h"

namespace engine::paint {
namespace {

Bounds wholePixels(const Bounds& b) {
    return {std::floor(b.xMin), std::floor(b.yMin), std::ceil(b.xMax), std::ceil(b.yMax)};
}

// The object's place on the frame inside the clip of the containers around
// it: nothing while it draws nothing.
Bounds placeOf(const DisplayObject& object, const Matrix& m, const Bounds& clip) {
    if (std::abs(m.determinant()) < 1e-12) return Bounds::empty();
    return deviceBox(object, m).intersection(clip);
}

// What the children of `object` are cut to.
Bounds childClip(const DisplayObject& object, const Matrix& m, const Bounds& clip) {
    if (object.kind() != DisplayKind::Container) return clip;
    return clip.intersection(m.apply(object.localBounds()));
}

// Notes the place of the object and of everything under it, as they stand.
void note(const DisplayObject& object, const Matrix& m, const Bounds& clip) {
    PaintMemo& memo = object.paintMemo();
    memo.shown = placeOf(object, m, clip);
    memo.lost = Bounds::empty();
    memo.changed = false;
    memo.subtreeChanged = false;
    if (!isGroupKind(object.kind())) return;
    const Bounds inner = childClip(object, m, clip);
    for (const auto& child : static_cast<const Group&>(object).children())
        note(*child, m * child->localTransform(), inner);
}


void collect(const DisplayObject& object, const Matrix& m, const Bounds& clip, Damage& damage) {
    PaintMemo& memo = object.paintMemo();
    if (memo.changed) {
        damage.add(memo.shown);
        note(object, m, clip);
        damage.add(memo.shown);
        return;
    }
    if (!memo.subtreeChanged) return;
    if (!object.isVisible() || !(object.alpha() > 0)) {
        // Hidden before and now: nothing under it showed or shows.
        note(object, m, clip);
        return;
    }
    damage.add(memo.lost);
    memo.lost = Bounds::empty();
    if (isGroupKind(object.kind())) {
        const Bounds inner = childClip(object, m, clip);
        for (const auto& child : static_cast<const Group&>(object).children())
            collect(*child, m * child->localTransform(), inner, damage);
    }
    memo.shown = placeOf(object, m, clip);
    memo.subtreeChanged = false;
}

}  // namespace

void Damage::add(const Bounds& box) {
    Bounds b = wholePixels(box).intersection(frame_);
    if (b.isEmpty() || b.width() <= 0 || b.height() <= 0) return;
    // Merging may make a box that touches others: merge until none does.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
            if (!it->intersects(b)) continue;
            b.include(*it);
            boxes_.erase(it);
            merged = true;
            break;
        }
    }
    boxes_.push_back(b);
    if (boxes_.size() > kMaxBoxes) {
        Bounds all = Bounds::empty();
        for (const Bounds& x : boxes_) all.include(x);
        boxes_.assign(1, all);
    }
}

double Damage::area() const {
    double sum = 0;
    for (const Bounds& b : boxes_) sum += b.width() * b.height();
    return sum;
}

void collectDamage(const DisplayObject& root, const Matrix& parentToDevice, bool everything, Damage& damage) {
    Matrix m = parentToDevice * root.localTransform();
    if (everything) {
        note(root, m, damage.frame());
        return;
    }
    collect(root, m, damage.frame(), damage);
    // A snapshot's group lies outside the tree, so its changes reach no
    // memo: a snapshot that will bake again is drawn again where it stands.
    for (const Snapshot* snapshot : Snapshot::all()) {
        if (!snapshot->isRemoved() && snapshot->needsBake()) damage.add(snapshot->paintMemo().shown);
    }
}

}  // namespace engine::paint
