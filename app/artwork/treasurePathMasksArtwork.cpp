#include "app/artwork/treasurePathMasksArtwork.h"

#include "app/artwork/ArtworkKit.h"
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
    return drawAll(masks, {{"ftue/chest_mask", 160, 160, ovalMask}, {"ftue/chest_big_mask", 280, 260, ovalMask}});
}

}  // namespace artwork
