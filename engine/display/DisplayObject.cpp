/*
 * Implements what display objects have in common: transform, look, geometry, listeners, removal,
 * and the change marks that tell what is stale. Most setters reject non-finite numbers, skip
 * values that change nothing and otherwise call markChanged, which raises the revisions and marks
 * paint memos up the parent chain. Access by Prop goes through the same setters or checks.
 * removeSelf detaches an object and then runs markRemoved, after which the touch, tap, long-press
 * and finalize lists take no more listeners and input is no longer delivered. Extras and listener
 * lists are allocated on first need.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/EventDispatcher.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayExtras.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"

namespace engine {
namespace {

// Raised whenever an object is marked, so two equal readings mean nothing was marked in between.
// These are plain globals without locking, so display objects must be made, changed and destroyed
// on one thread.
std::uint64_t gDisplayRevision = 1;
std::size_t gAlive = 0, gMostAlive = 0;

// The log key contains the name of the number, so each is reported once: a NaN x and a NaN y give
// two warnings, a second NaN x gives none.
bool finite(double v, const char* what) {
    if (std::isfinite(v)) return true;
    log::once(log::Level::Warn, std::string("display-nonfinite-") + what,
              fmt::format("ignored a non-finite {} on a display object", what));
    return false;
}

// Sets one number of the transform to a finite new value, marking the
// object changed only when the value moved.
void setFinite(DisplayObject& object, double& field, double v, const char* what) {
    // NaN equals nothing, so it gets past the comparison and is stopped by finite.
    if (field == v || !finite(v, what)) return;
    field = v;
    object.markChanged();
}

// Callers pass corner properties only, as anything else would fall into the default and yield y4.
// The reference points into c, so c must outlive it.
double& cornerField(CornerOffsets& c, Prop prop) {
    switch (prop) {
        case Prop::CornerX1: return c.x1;
        case Prop::CornerY1: return c.y1;
        case Prop::CornerX2: return c.x2;
        case Prop::CornerY2: return c.y2;
        case Prop::CornerX3: return c.x3;
        case Prop::CornerY3: return c.y3;
        case Prop::CornerX4: return c.x4;
        default: return c.y4;
    }
}

}  // namespace

bool isGroupKind(DisplayKind kind) {
    return kind == DisplayKind::Group || kind == DisplayKind::Container || kind == DisplayKind::Snapshot ||
           kind == DisplayKind::Emitter;
}

bool isShapeKind(DisplayKind kind) {
    switch (kind) {
        case DisplayKind::Rect:
        case DisplayKind::RoundedRect:
        case DisplayKind::Circle:
        case DisplayKind::Ellipse:
        case DisplayKind::Line:
        case DisplayKind::Polygon: return true;
        default: return false;
    }
}

bool takesCornerOffsets(const DisplayObject& object) {
    return object.kind() == DisplayKind::Image || object.kind() == DisplayKind::Snapshot;
}

bool setCornerOffsets(DisplayObject& object, const CornerOffsets& c) {
    if (!takesCornerOffsets(object)) {
        log::once(log::Level::Warn, "corner-offsets-kind", "corner offsets ignored on an object that is not a picture");
        return false;
    }
    // All eight are checked before anything is stored, so one bad number leaves the old offsets
    // whole.
    for (double v : {c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4})
        if (!finite(v, "corner offset")) return false;
    const DisplayExtras* ex = object.extras();
    CornerOffsets before = ex && ex->corners ? *ex->corners : CornerOffsets{};
    if (before == c) return true;
    // Zero offsets are stored as none, the same state as never having set them. The extras exist
    // already here, because the old offsets were not zero.
    if (c.isZero()) {
        object.mutableExtras().corners.reset();
    } else {
        object.mutableExtras().corners = c;
    }
    object.markChanged();
    return true;
}

CornerOffsets cornerOffsets(const DisplayObject& object) {
    const DisplayExtras* ex = object.extras();
    return ex && ex->corners ? *ex->corners : CornerOffsets{};
}

// For example, local bounds from -50,-25 to 50,25 with x1 = 5 and y1 = 3 give a first point of
// -45,-22, while the other three stay on the box.
std::array<Point, 4> cornerQuad(const DisplayObject& object) {
    Bounds b = object.localBounds();
    CornerOffsets c = cornerOffsets(object);
    return {Point{b.xMin + c.x1, b.yMin + c.y1}, Point{b.xMin + c.x2, b.yMax + c.y2},
            Point{b.xMax + c.x3, b.yMax + c.y3}, Point{b.xMax + c.x4, b.yMin + c.y4}};
}

std::uint64_t displayRevision() { return gDisplayRevision; }
std::size_t displayObjectsAlive() { return gAlive; }
std::size_t mostDisplayObjectsAlive() { return gMostAlive; }

// There is no default case, so a compiler can warn when a new Prop has no name here.
const char* propName(Prop prop) {
    switch (prop) {
        case Prop::X: return "x";
        case Prop::Y: return "y";
        case Prop::Alpha: return "alpha";
        case Prop::XScale: return "xScale";
        case Prop::YScale: return "yScale";
        case Prop::Rotation: return "rotation";
        case Prop::Width: return "width";
        case Prop::Height: return "height";
        case Prop::AnchorX: return "anchorX";
        case Prop::AnchorY: return "anchorY";
        case Prop::MaskX: return "maskX";
        case Prop::MaskY: return "maskY";
        case Prop::MaskScaleX: return "maskScaleX";
        case Prop::MaskScaleY: return "maskScaleY";
        case Prop::MaskRotation: return "maskRotation";
        case Prop::CornerX1: return "x1";
        case Prop::CornerY1: return "y1";
        case Prop::CornerX2: return "x2";
        case Prop::CornerY2: return "y2";
        case Prop::CornerX3: return "x3";
        case Prop::CornerY3: return "y3";
        case Prop::CornerX4: return "x4";
        case Prop::CornerY4: return "y4";
    }
    return "?";
}

// Allocated with the first listener or the first call of events(), so an object without either
// carries only a null pointer.
struct DisplayObject::Listeners {
    ListenerList<std::function<void()>> finalize;
    ListenerList<std::function<bool(const TouchEvent&)>> touch;
    ListenerList<std::function<bool(const TapEvent&)>> tap;
    ListenerList<std::function<bool(const LongPressEvent&)>> longPress;
    std::unique_ptr<EventDispatcher> events;
};

DisplayObject::DisplayObject() { gMostAlive = std::max(gMostAlive, ++gAlive); }
DisplayObject::~DisplayObject() { --gAlive; }

// Adds two things to markChildrenChanged: the object's own changed flag, and word to the parent
// that this child's coverage may differ.
void DisplayObject::markChanged() {
    paintMemo_.changed = true;
    markChildrenChanged();
    if (parent_) parent_->noteCoverageChange(*this);
}

void DisplayObject::markChildrenChanged() {
    ++revision_;
    ++gDisplayRevision;
    // A stale memo's ancestors are stale already, so the walk stops there.
    for (DisplayObject* o = this; o; o = o->parent_) {
        PaintMemo& memo = o->paintMemo_;
        // If 100 children of a freshly drawn group move in turn, the first walks on past the group
        // and the other 99 stop there. Code that makes memos valid again must not do so for an
        // ancestor while a descendant stays stale, or later changes below would stop short of it.
        if (!memo.drawnValid && memo.subtreeChanged) break;
        memo.drawnValid = false;
        memo.subtreeChanged = true;
    }
}

// --- Transform and look ---------------------------------------------------------

void DisplayObject::setX(double v) { setFinite(*this, x_, v, "x"); }

void DisplayObject::setY(double v) { setFinite(*this, y_, v, "y"); }

// Each coordinate is judged alone: with a NaN px and a finite py only y can move. When both move,
// the object is marked twice.
void DisplayObject::setPosition(double px, double py) {
    setX(px);
    setY(py);
}

void DisplayObject::setAnchorX(double v) { setFinite(*this, anchorX_, v, "anchorX"); }

void DisplayObject::setAnchorY(double v) { setFinite(*this, anchorY_, v, "anchorY"); }

void DisplayObject::setAnchor(double ax, double ay) {
    setAnchorX(ax);
    setAnchorY(ay);
}

void DisplayObject::setXScale(double v) { setFinite(*this, xScale_, v, "xScale"); }

void DisplayObject::setYScale(double v) { setFinite(*this, yScale_, v, "yScale"); }

void DisplayObject::setScale(double sx, double sy) {
    setXScale(sx);
    setYScale(sy);
}

void DisplayObject::setRotation(double degrees) { setFinite(*this, rotation_, degrees, "rotation"); }

void DisplayObject::setAlpha(double v) {
    if (!finite(v, "alpha")) return;
    // Clamping comes before the comparison, so 1.7 on an object with alpha 1 becomes 1 and marks
    // nothing. The finite check comes first because clamping does not remove a NaN.
    v = std::clamp(v, 0.0, 1.0);
    if (alpha_ == v) return;
    alpha_ = v;
    markChanged();
}

void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    markChanged();
}

void DisplayObject::setHitTestable(bool v) { hitTestable_ = v; }

void DisplayObject::setName(std::string n) { name_ = std::move(n); }

// Empty means that this object lacks the property: a mask property without a mask, or a corner
// property on an object that is not a picture. A picture without offsets answers 0.
std::optional<double> DisplayObject::property(Prop prop) const {
    switch (prop) {
        case Prop::X: return x_;
        case Prop::Y: return y_;
        case Prop::Alpha: return alpha_;
        case Prop::XScale: return xScale_;
        case Prop::YScale: return yScale_;
        case Prop::Rotation: return rotation_;
        case Prop::Width: return width();
        case Prop::Height: return height();
        case Prop::AnchorX: return anchorX_;
        case Prop::AnchorY: return anchorY_;
        case Prop::MaskX:
        case Prop::MaskY:
        case Prop::MaskScaleX:
        case Prop::MaskScaleY:
        case Prop::MaskRotation: {
            if (!extras_ || !extras_->mask) return std::nullopt;
            const Mask& m = *extras_->mask;
            if (prop == Prop::MaskX) return m.x;
            if (prop == Prop::MaskY) return m.y;
            if (prop == Prop::MaskScaleX) return m.scaleX;
            if (prop == Prop::MaskScaleY) return m.scaleY;
            return m.rotation;
        }
        case Prop::CornerX1:
        case Prop::CornerY1:
        case Prop::CornerX2:
        case Prop::CornerY2:
        case Prop::CornerX3:
        case Prop::CornerY3:
        case Prop::CornerX4:
        case Prop::CornerY4: {
            if (!takesCornerOffsets(*this)) return std::nullopt;
            CornerOffsets c = cornerOffsets(*this);
            return cornerField(c, prop);
        }
    }
    return std::nullopt;
}

bool DisplayObject::setProperty(Prop prop, double v) {
    switch (prop) {
        case Prop::X: setX(v); return true;
        case Prop::Y: setY(v); return true;
        case Prop::Alpha: setAlpha(v); return true;
        case Prop::XScale: setXScale(v); return true;
        case Prop::YScale: setYScale(v); return true;
        case Prop::Rotation: setRotation(v); return true;
        case Prop::Width: setWidth(v); return true;
        case Prop::Height: setHeight(v); return true;
        case Prop::AnchorX: setAnchorX(v); return true;
        case Prop::AnchorY: setAnchorY(v); return true;
        case Prop::MaskX:
        case Prop::MaskY:
        case Prop::MaskScaleX:
        case Prop::MaskScaleY:
        case Prop::MaskRotation: {
            // A mask is not created here, so there must be one before its numbers can be set.
            if (!extras_ || !extras_->mask || !finite(v, propName(prop))) return false;
            Mask& m = *extras_->mask;
            double& field = prop == Prop::MaskX        ? m.x
                            : prop == Prop::MaskY      ? m.y
                            : prop == Prop::MaskScaleX ? m.scaleX
                            : prop == Prop::MaskScaleY ? m.scaleY
                                                       : m.rotation;
            setFinite(*this, field, v, propName(prop));
            return true;
        }
        case Prop::CornerX1:
        case Prop::CornerY1:
        case Prop::CornerX2:
        case Prop::CornerY2:
        case Prop::CornerX3:
        case Prop::CornerY3:
        case Prop::CornerX4:
        case Prop::CornerY4: {
            if (!takesCornerOffsets(*this) || !finite(v, propName(prop))) return false;
            // Reads all eight numbers, replaces one and stores the set again, so the rules of
            // setCornerOffsets hold here too: setting the last non-zero number to 0 drops the
            // offsets.
            CornerOffsets c = cornerOffsets(*this);
            cornerField(c, prop) = v;
            return setCornerOffsets(*this, c);
        }
    }
    return false;
}

// --- Tree -------------------------------------------------------------------------

void DisplayObject::removeSelf() {
    // A second call does nothing. The object must be owned by a shared_ptr, or shared_from_this
    // throws.
    if (removed_) return;
    // The parent may hold the last reference.
    auto keep = shared_from_this();
    // Detaching comes first, so finalizers run after the parent has been told to let go.
    if (parent_) parent_->detach(*this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    if (removed_) return;
    // Set before the finalizers run, so one that calls removeSelf again returns at once and one
    // that adds a finalizer gets an empty handle.
    removed_ = true;
    markChanged();
    if (listeners_) {
        auto& finalize = listeners_->finalize;
        // Returning false lets the dispatch go on to the next finalizer, as true would mean
        // handled.
        finalize.dispatch([&](std::function<void()>& fn) {
            runtime().guard("finalize", fn);
            return false;
        });
        // Removed objects take no more input, fire no more finalizers and
        // hold no one's listeners.
        listeners_->finalize.clear();
        listeners_->touch.clear();
        listeners_->tap.clear();
        listeners_->longPress.clear();
        if (listeners_->events) listeners_->events->removeAllEventListeners();
    }
    onRemoved();
}

void DisplayObject::toFront() {
    if (parent_) parent_->moveChild(*this, true);
}

void DisplayObject::toBack() {
    if (parent_) parent_->moveChild(*this, false);
}

// Refused with an empty handle after removal, since a finalizer added then would not be called.
Handle DisplayObject::addFinalizeListener(std::function<void()> fn) {
    if (removed_) return {};
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->finalize.add(std::move(fn));
}

// --- Geometry -----------------------------------------------------------------------

Matrix DisplayObject::localTransform() const { return Matrix::compose(x_, y_, rotation_, xScale_, yScale_); }

// Parents are multiplied in from the left, so a point passes through the object's own transform
// first and the outermost one last. With a parent at x 100 and a child at x 20, both unscaled and
// unrotated, the child's origin lands at 120.
Matrix DisplayObject::worldTransform() const {
    Matrix m = localTransform();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

// The anchor is the fraction of the box that lies left of and above the local origin: width 100
// with anchorX 0.25 spans -25 to 75.
Bounds DisplayObject::localBounds() const {
    double w = width(), h = height();
    double left = -anchorX_ * w, top = -anchorY_ * h;
    return {left, top, left + w, top + h};
}

Bounds DisplayObject::contentBounds() const { return worldTransform().apply(localBounds()); }

Point DisplayObject::localToContent(Point local) const { return worldTransform().apply(local); }

// A transform without an inverse, as with a scale of 0, yields a default Point.
Point DisplayObject::contentToLocal(Point content) const {
    auto inverse = worldTransform().inverted();
    return inverse ? inverse->apply(content) : Point{};
}

bool DisplayObject::hitsLocal(Point local) const { return localBounds().contains(local); }

// --- Input and events -------------------------------------------------------------------

Handle DisplayObject::addTouchListener(std::function<bool(const TouchEvent&)> fn) {
    if (removed_) return {};
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->touch.add(std::move(fn));
}

Handle DisplayObject::addTapListener(std::function<bool(const TapEvent&)> fn) {
    if (removed_) return {};
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->tap.add(std::move(fn));
}

Handle DisplayObject::addLongPressListener(std::function<bool(const LongPressEvent&)> fn) {
    if (removed_) return {};
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->longPress.add(std::move(fn));
}

// The lists are tried in turn until one knows the handle; listeners added through events() are not
// reached from here.
bool DisplayObject::removeListener(Handle handle) {
    if (!listeners_) return false;
    return listeners_->touch.remove(handle) || listeners_->tap.remove(handle) ||
           listeners_->longPress.remove(handle) || listeners_->finalize.remove(handle);
}

bool DisplayObject::hasTouchListeners() const { return listeners_ && !listeners_->touch.empty(); }
bool DisplayObject::hasTapListeners() const { return listeners_ && !listeners_->tap.empty(); }
bool DisplayObject::hasLongPressListeners() const { return listeners_ && !listeners_->longPress.empty(); }

namespace {

// Until a listener handles the event; each runs guarded.
template <class Event>
bool dispatchGuarded(ListenerList<std::function<bool(const Event&)>>& list, const Event& event, const char* what) {
    return list.dispatch([&](std::function<bool(const Event&)>& fn) {
        // Starts as false, so a listener that fails inside guard before returning counts as not
        // having handled the event.
        bool handled = false;
        runtime().guard(what, [&] { handled = fn(event); });
        return handled;
    });
}

}  // namespace

// keep holds the object through the dispatch, since a listener may remove it and so drop the last
// other reference. The tap and long-press deliveries below do the same.
bool DisplayObject::deliverTouch(const TouchEvent& event) {
    if (!listeners_ || removed_) return false;
    auto keep = shared_from_this();
    return dispatchGuarded(listeners_->touch, event, "touch");
}

bool DisplayObject::deliverTap(const TapEvent& event) {
    if (!listeners_ || removed_) return false;
    auto keep = shared_from_this();
    return dispatchGuarded(listeners_->tap, event, "tap");
}

bool DisplayObject::deliverLongPress(const LongPressEvent& event) {
    if (!listeners_ || removed_) return false;
    auto keep = shared_from_this();
    return dispatchGuarded(listeners_->longPress, event, "long press");
}

// markRemoved empties the dispatcher but does not destroy it, so a reference taken earlier is not
// invalidated by removal.
EventDispatcher& DisplayObject::events() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    if (!listeners_->events) listeners_->events = std::make_unique<EventDispatcher>();
    return *listeners_->events;
}

// Allocates on the first call, so code that only reads should use extras() and check for null.
DisplayExtras& DisplayObject::mutableExtras() {
    if (!extras_) extras_ = std::make_unique<DisplayExtras>();
    return *extras_;
}

// --- Timers and frame listeners owned by a display object ---------------------
// Kept here so the runtime knows nothing of display objects.

namespace {

// Captures a weak pointer, so a pending timer does not keep its owner alive. The answer turns true
// when the owner is destroyed, and also when it is removed but still referenced elsewhere.
std::function<bool()> goneOnceRemoved(const DisplayObject& owner) {
    return [weak = owner.weak_from_this()] {
        auto o = weak.lock();
        return !o || o->isRemoved();
    };
}

}  // namespace

Handle Runtime::performWithDelay(const DisplayObject& owner, std::int64_t delayMs, TimerFn fn, int iterations,
                                 std::source_location where) {
    return addTimer(goneOnceRemoved(owner), delayMs, std::move(fn), iterations, where);
}

Handle Runtime::addFrameListener(const DisplayObject& owner, FrameFn fn, std::source_location where) {
    return addFrame(goneOnceRemoved(owner), std::move(fn), where);
}

}  // namespace engine
