// The lobby teaser frame's pictures. Sizes are in pixels, twice the units the
// frame places them in: a teaser is 109 units wide and 200 high.
#include "app/artwork/teaserArtwork.h"

#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// The frame picture stands 2 units below the teaser's centre and the dots'
// row 16 units above the picture's bottom edge. The ring's inner edge follows
// the teaser picture's edges (109 by 200 units around the centre), so the
// picture fills the window evenly: half a unit over it at the top, a unit at
// the sides, half a unit below it at the foot, where the games-list countdown
// writes down to the picture's bottom edge. Its inner corners are round enough
// to cover a picture's own rounded corners. Pixels are twice the units; the
// window's centre is 4 pixels above the picture's.
constexpr double kCentreY = 252, kInnerTop = 99.5, kInnerFoot = 100.5, kInnerHalfWidth = 53.5, kStroke = 5,
                 kInnerCorner = 10;

// A golden ring around a clear window.
void frame(Group& g, double w, double) {
    const double top = kCentreY - 2 * (kInnerTop + kStroke / 2), foot = kCentreY + 2 * (kInnerFoot + kStroke / 2);
    auto ring = engine::RoundedRect::create(&g, w / 2, (top + foot) / 2, 4 * kInnerHalfWidth + 2 * kStroke,
                                            foot - top, 2 * (kInnerCorner + kStroke / 2));
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kGold, 2 * kStroke);
}

Paint pill(Color fill) {
    return [=](Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)->setFill(fill);
    };
}

// White where the teaser shows, reaching under the ring all round so no
// lobby shows between the picture and the ring.
void windowMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 12)->setFillColor(1, 1, 1);
}

}  // namespace

bool drawTeaserArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    const std::vector<Picture> pictures = {
        {"events/lobbyteaser-frame", 236, 512, frame},
        {"events/lobbyteaser-bc-bg", 120, 20, pill(rgb(20, 10, 40, 0.8))},
        // Narrower than the teaser picture, so the countdown's strip lies
        // inside the frame's ring, with room round the longest countdown.
        {"events/lobbyteaser_bc_bg_shadow", 196, 28, pill(rgb(0, 0, 0, 0.6))},
    };
    return drawAll(res, pictures) && drawAll(masks / "events-v2", {{"lobbyteaser_mask", 226, 408, windowMask}});
}

}  // namespace artwork
