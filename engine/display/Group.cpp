/*
 * Keeps the ordered children of a group and a cached box of what they cover. Inserting, detaching
 * and reordering change the list; coverage changes mark the cache stale here and in each ancestor
 * whose extent depends on it. childrenBounds then repairs the cache on demand, measuring only the
 * noted children when they merely grew and all of them otherwise. The pending list holds raw
 * pointers, so a child must leave it before it leaves the group.
 */
#include "engine/display/Group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/display/TextMetrics.h"

namespace engine {
namespace {

// What a child covers, in its parent's coordinates: plain groups their
// children, a snapshot its box and what lies on it.
Bounds coveredInParent(const DisplayObject& child) {
    Bounds own;
    switch (child.kind()) {
        case DisplayKind::Group:
        case DisplayKind::Emitter: own = static_cast<const Group&>(child).childrenBounds(); break;
        case DisplayKind::Snapshot:
            own = child.localBounds();
            own.include(static_cast<const Group&>(child).childrenBounds());
            break;
        // A Container is measured here by its own box alone, so children reaching past its edges
        // do not widen the parent's box.
        default: own = child.localBounds(); break;
    }
    return child.localTransform().apply(own);
}

// Kinds whose extent in their parent is made of their children's.
bool coverageFollowsChildren(DisplayKind kind) {
    // Must name the same kinds that coveredInParent measures through childrenBounds. One left out
    // would not pass changes up, and its ancestors would keep a stale box.
    return kind == DisplayKind::Group || kind == DisplayKind::Emitter || kind == DisplayKind::Snapshot;
}

// Whether `now` holds all of `before`: the child only grew, so the kept box
// grows by it and nothing else needs measuring.
bool grewFrom(const Bounds& now, const Bounds& before) {
    if (before.isEmpty()) return true;
    // A child going from 0..10 to -2..12 grew. One going to 5..15 did not: its old left edge may
    // be what held the kept box at 0.
    return !now.isEmpty() && now.xMin <= before.xMin && now.yMin <= before.yMin && now.xMax >= before.xMax &&
           now.yMax >= before.yMax;
}

}  // namespace

std::shared_ptr<Group> Group::create(Group* parent) {
    auto group = std::make_shared<Group>(Key{});
    if (parent) parent->insert(group);
    return group;
}

Group::Group(Key) {}

Group::~Group() {
    // Children that outlive their group must not point back at it.
    for (auto& c : children_) {
        if (c->parent_ == this) c->parent_ = nullptr;
    }
}

bool Group::insert(const std::shared_ptr<DisplayObject>& c) { return insert(kOnTop, c); }

bool Group::insert(std::size_t index, const std::shared_ptr<DisplayObject>& c) {
    if (!c) return false;
    if (c->isRemoved()) {
        log::warn("refused to insert a removed display object into a group");
        return false;
    }
    // Walks from this group up to the root. Finding the child there means the insertion would
    // close a loop, and walks along parent_ would never end.
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (p == c.get()) {
            log::warn("refused to insert a group into itself or into one of its own children");
            return false;
        }
    }
    // Detaching comes before clamping because the child may already be in this group. With three
    // children, moving the first to index 3 leaves two in the list, so the index becomes 2.
    // Indices therefore count without the moved child.
    if (c->parent_) c->parent_->detach(*c);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), c);
    c->parent_ = this;
    // A box measured in the former parent's units means nothing here. Starting from empty, the
    // child passes grewFrom and is simply added to the kept box.
    c->coveredInParent_ = Bounds::empty();
    c->coveragePending_ = false;
    c->markChanged();
    markChildrenChanged();
    return true;
}

int Group::indexOf(const DisplayObject& object) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &object) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<DisplayObject> Group::findByName(std::string_view n) const {
    // Direct children are all tried before any subgroup, so a near match wins over a deeper one
    // that lies earlier in the order.
    for (auto& c : children_) {
        if (c->name() == n) return c;
    }
    for (auto& c : children_) {
        if (isGroupKind(c->kind())) {
            if (auto found = static_cast<const Group&>(*c).findByName(n)) return found;
        }
    }
    return nullptr;
}

void Group::removeChildren() {
    // A copy, because removeSelf takes each child out of children_ during the loop.
    auto doomed = children_;
    for (auto& c : doomed) c->removeSelf();
}

void Group::detach(DisplayObject& c) {
    int i = indexOf(c);
    if (i < 0) return;
    // The caller keeps `c` alive while it is taken out.
    children_.erase(children_.begin() + i);
    c.parent_ = nullptr;
    // The renderer no longer reaches the child through this group, so the place it last occupied
    // on the frame is handed over to be redrawn.
    paintMemo().lost.include(c.paintMemo().shown);
    c.paintMemo().shown = Bounds::empty();
    c.coveragePending_ = false;
    // Empties the pending list, which may still point at the child, and asks for a full measure,
    // since the box can shrink when a child goes.
    dropChildrenBox();
    markChildrenChanged();
}

void Group::noteCoverageChange(DisplayObject& child) {
    ChildrenBox& b = box_;
    // The cache is already stale and this child is covered, by the full measure or by its place in
    // the list. The ancestors were told when that happened.
    if (!b.valid && (b.rescan || child.coveragePending_)) return;
    if (!b.rescan) {
        child.coveragePending_ = true;
        b.pending.push_back(&child);
    }
    b.valid = false;
    // The note climbs only while a group's extent depends on its children, so it stops at a
    // Container.
    if (parent_ && coverageFollowsChildren(kind())) parent_->noteCoverageChange(*this);
}

void Group::dropChildrenBox() {
    ChildrenBox& b = box_;
    // Read before valid is cleared: a box that was already stale has been announced to the
    // ancestors.
    bool knew = !b.valid;
    // The flag and the list entry must go together. A flag left set would make noteCoverageChange
    // skip the child's next change while the box is stale.
    for (DisplayObject* p : b.pending) p->coveragePending_ = false;
    b.pending.clear();
    b.rescan = true;
    b.valid = false;
    if (!knew && parent_ && coverageFollowsChildren(kind())) parent_->noteCoverageChange(*this);
}

void Group::moveChild(DisplayObject& c, bool toFront) {
    int i = indexOf(c);
    if (i < 0) return;
    // Already in place: nothing to draw again (layers that keep themselves
    // on top ask for this every frame).
    if (i == (toFront ? static_cast<int>(children_.size()) - 1 : 0)) return;
    // Keeps the child alive while it is out of the list.
    auto held = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    if (toFront) {
        children_.push_back(std::move(held));
    } else {
        children_.insert(children_.begin(), std::move(held));
    }
    // Only the pixels under the moved child change.
    c.markChanged();
}

void Group::onRemoved() {
    // Walks a copy, so the loop holds even if children_ changes while the children are being
    // marked. The children stay in the group; only their state changes.
    auto held = children_;
    for (auto& c : held) c->markRemoved();
}

Bounds Group::childrenBounds() const {
    ChildrenBox& b = box_;
    if (b.metricsEpoch != textMetricsEpoch()) {
        // Texts measure otherwise now: nothing kept holds.
        b.metricsEpoch = textMetricsEpoch();
        b.valid = false;
        b.rescan = true;
    }
    if (b.valid) return b.box;
    // Measuring may reach code that marks objects changed; those notes land
    // in a fresh list and are not lost.
    std::vector<DisplayObject*> pending;
    pending.swap(b.pending);
    for (DisplayObject* c : pending) {
        c->coveragePending_ = false;
        // Once a full measure is due, the remaining entries only need their flags cleared.
        if (b.rescan) continue;
        Bounds now = coveredInParent(*c);
        if (!grewFrom(now, c->coveredInParent_)) {
            b.rescan = true;  // it shrank or moved: the kept box may be too large
            continue;
        }
        c->coveredInParent_ = now;
        // Growth needs no look at the siblings: a kept box of 0..10 with a child now covering
        // 5..15 becomes 0..15.
        b.box.include(now);
    }
    if (b.rescan) {
        // Notes that arrived while the pending children were measured are dropped, since the full
        // pass covers every child.
        for (DisplayObject* p : b.pending) p->coveragePending_ = false;
        b.pending.clear();
        // Cleared before the walk, because noteCoverageChange returns at once while it is set and
        // a change noted during measuring would be lost.
        b.rescan = false;
        b.box = Bounds::empty();
        for (auto& c : children_) {
            c->coveragePending_ = false;
            c->coveredInParent_ = coveredInParent(*c);
            b.box.include(c->coveredInParent_);
        }
    }
    // If a child was noted during the measuring, the box is returned but stays stale, and the next
    // call measures that child again.
    b.valid = b.pending.empty();
    return b.box;
}

double Group::width() const {
    Bounds box = childrenBounds();
    // Mirroring does not make the size negative: children spanning 50 at xScale -2 answer 100.
    return box.isEmpty() ? 0 : box.width() * std::abs(xScale());
}

double Group::height() const {
    Bounds box = childrenBounds();
    return box.isEmpty() ? 0 : box.height() * std::abs(yScale());
}

void Group::setWidth(double w) {
    Bounds box = childrenBounds();
    // Children without any width cannot be scaled to one, and dividing by it would give an
    // infinite scale.
    if (box.isEmpty() || box.width() <= 0 || !std::isfinite(w)) return;
    // The scale keeps its sign, so a mirrored group stays mirrored: 50 wide at xScale -1, set to
    // 100, gives -2.
    setXScale(std::copysign(w / box.width(), xScale()));
}

void Group::setHeight(double h) {
    Bounds box = childrenBounds();
    if (box.isEmpty() || box.height() <= 0 || !std::isfinite(h)) return;
    setYScale(std::copysign(h / box.height(), yScale()));
}

Bounds Group::contentBounds() const {
    Bounds box = Bounds::empty();
    // Each child is boxed in content coordinates by itself, which fits closer under rotation than
    // turning one common box.
    for (auto& c : children_) box.include(c->contentBounds());
    if (box.isEmpty()) {
        // A group that shows nothing answers a zero-size box at its origin, not an empty one, so
        // callers still get a position.
        Point at = localToContent({0, 0});
        return {at.x, at.y, at.x, at.y};
    }
    return box;
}

bool Group::hitsLocal(Point) const { return false; }

// --- Container ---------------------------------------------------------------

std::shared_ptr<Container> Container::create(Group* parent, double w, double h) {
    auto container = std::make_shared<Container>(Key{}, w, h);
    if (parent) parent->insert(container);
    return container;
}

// Negative sizes become 0 here, while the setters below refuse them and keep the old size.
Container::Container(Key key, double w, double h) : Group(key), width_(std::max(0.0, w)), height_(std::max(0.0, h)) {}

void Container::setWidth(double w) {
    if (!std::isfinite(w) || w < 0 || w == width_) return;
    width_ = w;
    markChanged();
}

void Container::setHeight(double h) {
    if (!std::isfinite(h) || h < 0 || h == height_) return;
    height_ = h;
    markChanged();
}

Bounds Container::localBounds() const { return DisplayObject::localBounds(); }

// Uses only the container's own box, unlike Group: overhanging children do not count, and a
// container without children still has its extent.
Bounds Container::contentBounds() const { return worldTransform().apply(localBounds()); }

}  // namespace engine
