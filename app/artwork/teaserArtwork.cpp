// The lobby teaser frame's pictures. Sizes are in pixels, twice the units the
// frame places them in: a teaser is 109 units wide and 200 high.
#include "app/artwork/teaserArtwork.h"

#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// The frame picture stands 2 units below the teaser's centre and the dots'
// row 16 units above the picture's bottom edge. The ring around the teaser
// keeps the window's size; the picture reaches below it, clear, so the dots
// hang under the ring instead of running across the teaser's bottom, where
// countdowns and dates stand. Pixels are twice the units.
constexpr double kRingTop = 48, kRingHeight = 416;

// A golden ring around a clear window.
void frame(Group& g, double w, double) {
    auto ring = engine::RoundedRect::create(&g, w / 2, kRingTop + kRingHeight / 2, w - 8, kRingHeight - 8, 14);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kGold, 8);
}

Paint pill(Color fill) {
    return [=](Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)->setFill(fill);
    };
}

// White where the teaser shows, inside a black border.
void windowMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 12)->setFillColor(1, 1, 1);
}

}  // namespace

bool drawTeaserArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    const std::vector<Picture> pictures = {
        {"events/lobbyteaser-frame", 236, 512, frame},
        {"events/lobbyteaser-bc-bg", 120, 20, pill(rgb(20, 10, 40, 0.8))},
        {"events/lobbyteaser_bc_bg_shadow", 218, 28, pill(rgb(0, 0, 0, 0.6))},
    };
    return drawAll(res, pictures) && drawAll(masks / "events-v2", {{"lobbyteaser_mask", 226, 408, windowMask}});
}

}  // namespace artwork
