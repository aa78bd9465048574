#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// Holds children in drawing order: the last child is drawn on top.
// Inserting an object that lives in another group moves it there without a
// finalize, keeping its transitions and listeners.
class Group : public DisplayObject {
public:
    static std::shared_ptr<Group> create(Group* parent = nullptr);
    explicit Group(Key);
    ~Group() override;

    DisplayKind kind() const override { return DisplayKind::Group; }

    // On top. Refused (logged) for a removed object or for an ancestor of
    // this group.
    bool insert(const std::shared_ptr<DisplayObject>& child);
    // At `index` (0 is the bottom; past the end means on top). Groups that
    // keep their children elsewhere (a scroll view's content) put them
    // there, so creating an object with such a group as its parent works.
    virtual bool insert(std::size_t index, const std::shared_ptr<DisplayObject>& child);
    static constexpr std::size_t kOnTop = static_cast<std::size_t>(-1);
    std::size_t numChildren() const { return children_.size(); }
    const std::shared_ptr<DisplayObject>& child(std::size_t index) const { return children_.at(index); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // -1 when `object` is not a child.
    int indexOf(const DisplayObject& object) const;
    // The first object of that name in the subtree, depth first.
    std::shared_ptr<DisplayObject> findByName(std::string_view name) const;
    // Removes every child (each fires its finalize listeners).
    void removeChildren();

    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;
    Bounds contentBounds() const override;
    bool hitsLocal(Point local) const override;

    // The children's box in this group's coordinates. Kept between calls:
    // only the children that changed since are measured again, so a list
    // that grows by one row costs one row.
    Bounds childrenBounds() const;

protected:
    void onRemoved() override;

private:
    friend class DisplayObject;
    std::vector<std::shared_ptr<DisplayObject>> children_;

    // The kept children's box. Invariant: a group whose box is stale and
    // whose own extent follows its children is pending in its parent, and
    // the parent's box is stale too, so a change walks up only as far as
    // the first box that already knows.
    struct ChildrenBox {
        Bounds box = Bounds::empty();
        bool valid = false;
        bool rescan = true;  // measure every child, not only the pending ones
        std::uint64_t metricsEpoch = 0;
        std::vector<DisplayObject*> pending;  // children, never owned
    };
    mutable ChildrenBox box_;

    void detach(DisplayObject& child);
    void moveChild(DisplayObject& child, bool toFront);
    // `child`'s extent in this group may have changed.
    void noteCoverageChange(DisplayObject& child);
    // The box must be measured whole again (a child left).
    void dropChildrenBox();
};

// A group of a fixed size that clips what it shows (and what it takes
// touches for) to its box. Children are placed relative to the anchor
// point, so with the default anchor (0, 0) is the centre.
class Container : public Group {
public:
    static std::shared_ptr<Container> create(Group* parent, double width, double height);
    Container(Key, double width, double height);

    DisplayKind kind() const override { return DisplayKind::Container; }
    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    Bounds localBounds() const override;
    Bounds contentBounds() const override;

private:
    double width_, height_;
};

}  // namespace engine
