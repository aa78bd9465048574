/*
 * Keeps a flattened picture of a group outside the display tree and draws it again only when it is
 * out of date. picture() compares the group's signature, the invalid flag and the scale with what
 * the last bake left behind. capture() moves an existing object into such a group and puts the
 * snapshot in its place. The constructor and destructor keep the list of live snapshots that all()
 * returns.
 */
#include "engine/render/Snapshot.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "engine/scene/DisplayMetrics.h"
#include "engine/render/DirectTarget.h"
#include "engine/render/Picture.h"
#include "engine/render/TreePainter.h"

namespace engine {
namespace {

// Changes anywhere in the subtree change this sum of revisions; a child
// moved out lowers it, a new one raises it.
std::uint64_t signature(const DisplayObject& object) {
    // The address is mixed in so that swapping a child for another with the same revision still
    // changes the sum. Overflow simply wraps, as the arithmetic is unsigned.
    std::uint64_t sum = object.revision() * 1000003u + reinterpret_cast<std::uintptr_t>(&object);
    if (isGroupKind(object.kind()))
        for (const auto& child : static_cast<const Group&>(object).children()) sum += signature(*child) * 31u;
    return sum;
}

std::vector<const Snapshot*>& registry() {
    static std::vector<const Snapshot*> live;
    return live;
}

}  // namespace

const std::vector<const Snapshot*>& Snapshot::all() { return registry(); }

std::shared_ptr<Snapshot> Snapshot::create(Group* parent, double width, double height) {
    auto snapshot = std::make_shared<Snapshot>(Key{}, width, height);
    if (parent) parent->insert(snapshot);
    return snapshot;
}

std::shared_ptr<Snapshot> Snapshot::capture(const std::shared_ptr<DisplayObject>& object) {
    if (!object || object->isRemoved()) return nullptr;
    Group* parent = object->parent();
    Matrix parentTransform = parent ? parent->worldTransform() : Matrix{};
    auto inverse = parentTransform.inverted();
    // A parent scaled to 0 has no inverse, so nothing is captured.
    if (!inverse) return nullptr;
    // The box in the parent's coordinates.
    Bounds box = paint::drawnBounds(*object, object->localTransform());
    if (box.isEmpty() || box.width() <= 2 || box.height() <= 2) return nullptr;
    // One unit comes off each side, so a box from 0 to 12 becomes 1 to 11; the check above keeps
    // the result from being empty.
    box = {box.xMin + 1, box.yMin + 1, box.xMax - 1, box.yMax - 1};
    auto snapshot = std::make_shared<Snapshot>(Key{}, box.width(), box.height());
    snapshot->setPosition((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    // The snapshot goes in at the object's index before the object leaves the parent, so it takes
    // over its place in the drawing order.
    if (parent) parent->insert(static_cast<std::size_t>(std::max(0, parent->indexOf(*object))), snapshot);
    snapshot->content_->insert(object);
    // Positions in the group count from the box's centre: an object at x 50 in a snapshot centred
    // at 45 gets 5.
    object->setPosition(object->x() - snapshot->x(), object->y() - snapshot->y());
    return snapshot;
}

Snapshot::Snapshot(Key key, double width, double height)
    : Group(key), content_(Group::create()), width_(std::max(0.0, width)), height_(std::max(0.0, height)) {
    setAnchor(0.5, 0.5);
    registry().push_back(this);
}

Snapshot::~Snapshot() { std::erase(registry(), this); }

void Snapshot::invalidate() {
    invalid_ = true;
    markChanged();
}

bool Snapshot::needsBake() const { return invalid_ || !baked_ || signature(*content_) != bakedSignature_; }

std::shared_ptr<Picture> Snapshot::picture(double pixelsPerUnit) {
    // Written as a negated comparison so that NaN also falls back.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = displayMetrics().contentScaleX;
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
    std::uint64_t sig = signature(*content_);
    // A scale within 2 percent reuses the picture: one baked at 2 serves 2.03 but not 2.1.
    bool sameScale = baked_ && std::abs(bakedScale_ / pixelsPerUnit - 1) < 0.02;
    if (!invalid_ && sameScale && sig == bakedSignature_) return baked_;
    int w = std::max(1, static_cast<int>(std::lround(width_ * pixelsPerUnit)));
    int h = std::max(1, static_cast<int>(std::lround(height_ * pixelsPerUnit)));
    auto picture = Picture::create(w, h);
    // The flags stay as they were, so the next call tries again.
    if (!picture) return baked_;
    cairo_t* cr = cairo_create(picture->surface());
    // The scale comes from the rounded pixel size, so the content fills the picture to its edges.
    // The translation brings the group's origin from the centre to the top left corner.
    Matrix base = Matrix::scaling(w / width_, h / height_) * Matrix::translation(width_ / 2, height_ / 2);
    if (width_ > 0 && height_ > 0) {
        paint::DirectTarget direct(cr, *picture);
        paint::CullScope cull(Bounds{0, 0, double(w), double(h)});
        paint::drawObject(cr, *content_, base, 1);
    }
    cairo_destroy(cr);
    baked_ = std::move(picture);
    bakedScale_ = pixelsPerUnit;
    bakedSignature_ = sig;
    invalid_ = false;
    ++bakes_;
    return baked_;
}

void Snapshot::setWidth(double w) {
    if (!std::isfinite(w) || std::max(0.0, w) == width_) return;
    width_ = std::max(0.0, w);
    invalid_ = true;
    markChanged();
}

void Snapshot::setHeight(double h) {
    if (!std::isfinite(h) || std::max(0.0, h) == height_) return;
    height_ = std::max(0.0, h);
    invalid_ = true;
    markChanged();
}

Bounds Snapshot::localBounds() const { return DisplayObject::localBounds(); }
Bounds Snapshot::contentBounds() const { return DisplayObject::contentBounds(); }
bool Snapshot::hitsLocal(Point local) const { return localBounds().contains(local); }

void Snapshot::onRemoved() {
    Group::onRemoved();
    // The group is not among the snapshot's children, so its objects are taken out here.
    content_->removeChildren();
}

}  // namespace engine
