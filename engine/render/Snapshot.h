#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Group.h"

namespace engine {

class Picture;

// A flattened picture of a group, shown like an image: it can be anchored,
// scaled, rotated, faded, masked, tinted and given fill effects, which then
// work on the one picture instead of on each object in it.
//
// What it shows is drawn from its own `group()` (not part of the display
// tree; its origin is the centre of the snapshot's box) into a picture the
// size of the box, at the resolution the snapshot is drawn at. The picture
// is made again whenever something in that group changes, so callers can
// add more objects into the group later, or after invalidate().
//
// The snapshot is a group that draws its picture instead of children;
// objects inserted into the snapshot itself are drawn on top of it.
class Snapshot : public Group {
public:
    // An empty snapshot of `width` x `height` content units.
    static std::shared_ptr<Snapshot> create(Group* parent, double width, double height);
    // A snapshot of `object` as it looks now: the box is the box around what
    // it shows, the snapshot takes its place in its parent, and the object
    // moves into the snapshot's group where it keeps its place on screen.
    // Null for a removed object or one that shows nothing.
    static std::shared_ptr<Snapshot> capture(const std::shared_ptr<DisplayObject>& object);
    Snapshot(Key, double width, double height);
    ~Snapshot() override;

    DisplayKind kind() const override { return DisplayKind::Snapshot; }

    const std::shared_ptr<Group>& group() const { return content_; }
    // Makes the picture again at the next draw even when nothing changed.
    void invalidate();

    // The picture at `pixelsPerUnit` (the display's content scale when 0),
    // made when it is missing, out of date or of another resolution.
    std::shared_ptr<Picture> picture(double pixelsPerUnit = 0);
    // The picture as last made (null before the first draw).
    const std::shared_ptr<Picture>& bakedPicture() const { return baked_; }
    // Whether the next draw makes the picture again: its group changed, or
    // invalidate() asked. The group lies outside the tree, so a renderer
    // that redraws only what changed asks this.
    bool needsBake() const;
    // Every snapshot that exists now.
    static const std::vector<const Snapshot*>& all();
    std::uint64_t bakeCount() const { return bakes_; }

    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    Bounds localBounds() const override;
    Bounds contentBounds() const override;
    bool hitsLocal(Point local) const override;

protected:
    void onRemoved() override;

private:
    std::shared_ptr<Group> content_;
    double width_, height_;
    std::shared_ptr<Picture> baked_;
    double bakedScale_ = 0;
    std::uint64_t bakedSignature_ = 0;
    std::uint64_t bakes_ = 0;
    bool invalid_ = true;
};

}  // namespace engine
