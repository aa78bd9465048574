#include "app/artwork/treasurePathMasksArtwork.h"

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

// White shows, black hides: an oval window a little inside the edges.
void ovalMask(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    auto oval = engine::Ellipse::create(&g, w / 2, h / 2, w - 8, h - 8);
    oval->setFillColor(1, 1, 1);
}

}  // namespace

bool drawTreasurePathMasks(const std::filesystem::path& masks) {
    // Tall enough that the rewards rising out of an opened chest (to 50 units
    // above it, 70 for the big one) show whole, not cut to a sliver.
    return drawAll(masks, {{"ftue/chest_mask", 200, 320, ovalMask}, {"ftue/chest_big_mask", 300, 400, ovalMask}});
}

}  // namespace artwork
