#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"
#include "engine/display/Property.h"

namespace engine {

class EventDispatcher;

// What the renderer keeps of an object between frames: the box of what its
// subtree draws, in its own units, and where that box stood on the last
// frame drawn. Any change of the object or below it marks both stale.
struct PaintMemo {
    Bounds drawn = Bounds::empty();  // valid while drawnValid
    Bounds shown = Bounds::empty();  // frame pixels
    Bounds lost = Bounds::empty();   // where children taken out since stood
    bool drawnValid = false;
    bool changed = true;         // the object's own look or place changed
    bool subtreeChanged = true;  // something here or below changed
};

// What a drawing module switches on instead of casting blindly. Snapshot
// and Emitter are groups too (see isGroupKind).
enum class DisplayKind {
    Group,
    Container,
    Rect,
    RoundedRect,
    Circle,
    Ellipse,
    Line,
    Polygon,
    Image,
    Sprite,
    Text,
    Snapshot,  // engine::Snapshot: a group drawn as one picture
    Emitter,   // engine::particles::ParticleEmitter: a group that draws its particles
};

// Kinds whose objects are engine::Group and hold children.
bool isGroupKind(DisplayKind kind);
// Rect, RoundedRect, Circle, Ellipse, Line, Polygon: engine::Shape.
bool isShapeKind(DisplayKind kind);

// A node of the display tree. Objects are always shared: they are made by the
// static create() of their class, a group owns its children, and the parent
// is a plain back pointer. removeSelf() detaches the object, marks it and its
// subtree removed and fires finalize listeners once; a removed object stays a
// valid, inert C++ object for whoever still holds it.
//
// Position (x, y) is where the anchor point sits in the parent. The object's
// own box spans [-anchorX * width, (1 - anchorX) * width] (likewise for y)
// around it; anchors outside 0..1 are legal. Plain groups have no box and
// ignore anchors. Rotation is in degrees, clockwise on screen.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    virtual DisplayKind kind() const = 0;

    // --- Transform and look ---------------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double anchorX() const { return anchorX_; }
    double anchorY() const { return anchorY_; }
    void setAnchor(double ax, double ay);
    void setAnchorX(double v);
    void setAnchorY(double v);
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setXScale(double v);  // negative mirrors, 0 is legal
    void setYScale(double v);
    void setScale(double sx, double sy);
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);  // clamped to 0..1
    bool isVisible() const { return visible_; }
    void setVisible(bool v);
    // Takes touches even while invisible or at alpha 0.
    bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool v);
    const std::string& name() const { return name_; }
    void setName(std::string name);

    // The object's own size, unscaled. Groups answer the size of their
    // children scaled by their own scale, and setting it rescales the group;
    // shapes and images change their box. Texts are measured and ignore it.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double w) = 0;
    virtual void setHeight(double h) = 0;

    // Numeric properties by id, for transitions; nothing when this kind of
    // object has no such property (a mask offset without a mask).
    virtual std::optional<double> property(Prop prop) const;
    virtual bool setProperty(Prop prop, double value);

    // --- Tree -----------------------------------------------------------------
    Group* parent() const { return parent_; }
    void removeSelf();
    bool isRemoved() const { return removed_; }
    // Raises to the top of / lowers to the bottom of its parent.
    void toFront();
    void toBack();
    // Runs once when the object (or an ancestor) is removed; not when it is
    // moved to another group.
    Handle addFinalizeListener(std::function<void()> fn);

    // --- Geometry ---------------------------------------------------------------
    Matrix localTransform() const;
    // Local coordinates to content coordinates, through every ancestor.
    Matrix worldTransform() const;
    // The object's own box in local coordinates (empty for plain groups).
    virtual Bounds localBounds() const;
    // The box around what the object shows, in content coordinates.
    virtual Bounds contentBounds() const;
    Point localToContent(Point local) const;
    // The origin when a zero scale on the way collapses the transform.
    Point contentToLocal(Point content) const;
    // Whether a point in local coordinates lies on the object's own shape.
    virtual bool hitsLocal(Point local) const;

    // --- Input and events -------------------------------------------------------
    // Touch and tap listeners return true when they handled the event, which
    // stops it; false passes it to what lies below.
    Handle addTouchListener(std::function<bool(const TouchEvent&)> fn);
    Handle addTapListener(std::function<bool(const TapEvent&)> fn);
    // A touch held still on the object (see input::setLongPressMs); a
    // listener that returns true takes the touch's tap too.
    Handle addLongPressListener(std::function<bool(const LongPressEvent&)> fn);
    bool removeListener(Handle handle);  // touch, tap, long press or finalize
    bool hasTouchListeners() const;
    bool hasTapListeners() const;
    bool hasLongPressListeners() const;
    bool deliverTouch(const TouchEvent& event);
    bool deliverTap(const TapEvent& event);
    bool deliverLongPress(const LongPressEvent& event);
    // The object as a plain event dispatcher with synchronous dispatchEvent.
    EventDispatcher& events();

    // --- Rarely used looks (mask, fill effect, blend mode, tint) ----------------
    // Null until one is set; see Mask.h and FillEffect.h.
    const DisplayExtras* extras() const { return extras_.get(); }
    DisplayExtras& mutableExtras();

    // --- For the renderer ---------------------------------------------------------
    // Grows whenever something drawn about this object changes.
    std::uint64_t revision() const { return revision_; }
    void markChanged();
    PaintMemo& paintMemo() const { return paintMemo_; }

protected:
    // Lets only subclasses' create() build objects.
    struct Key {
        explicit Key() = default;
    };
    DisplayObject();

    // Subclasses add their removal work (groups remove their children).
    virtual void onRemoved() {}
    // A group's children were added, taken out or reordered, while the
    // group itself looks and stands as before.
    void markChildrenChanged();

private:
    friend class Group;
    struct Listeners;

    double x_ = 0, y_ = 0, anchorX_ = 0.5, anchorY_ = 0.5;
    double xScale_ = 1, yScale_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, hitTestable_ = false, removed_ = false;
    std::string name_;
    Group* parent_ = nullptr;
    std::uint64_t revision_ = 1;
    mutable PaintMemo paintMemo_;
    std::unique_ptr<DisplayExtras> extras_;
    std::unique_ptr<Listeners> listeners_;
    // What the parent last measured this object covering, in the parent's
    // units, and whether the parent has it among the children to measure
    // again (Group::childrenBounds).
    Bounds coveredInParent_ = Bounds::empty();
    bool coveragePending_ = false;

    void markRemoved();
};

// Grows with every change anywhere in the display tree, so a renderer knows
// when nothing at all needs drawing.
std::uint64_t displayRevision();
// Display objects in memory now, and the most there were at once since the
// program started (a screen that builds a row per entry of a long list shows here).
std::size_t displayObjectsAlive();
std::size_t mostDisplayObjectsAlive();

}  // namespace engine
