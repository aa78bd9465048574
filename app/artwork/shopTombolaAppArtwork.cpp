/*
 * Draws one picture, a pointing hand built from two rounded rectangles, and hands it to drawAll to
 * be written under the given folder.
 */
#include "app/artwork/shopTombolaAppArtwork.h"

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

// A fist with a raised finger, pointing up.
void hand(engine::Group& g, double w, double h) {
    const engine::Color skin = rgb(250, 205, 160), rim = rgb(150, 90, 50);
    auto palm = engine::RoundedRect::create(&g, w / 2, h * 0.68, w * 0.7, h * 0.5, w * 0.18);
    palm->setFill(skin);
    palm->setStroke(rim, 3);
    // The finger comes after the palm so that it covers the palm's rim where they meet: at height
    // 100 it spans 7 to 57, the palm 43 to 93.
    auto finger = engine::RoundedRect::create(&g, w * 0.42, h * 0.32, w * 0.22, h * 0.5, w * 0.11);
    finger->setFill(skin);
    finger->setStroke(rim, 3);
}

}  // namespace

bool drawShopTombolaAppArtwork(const std::filesystem::path& res) {
    return drawAll(res, {{"welcome-flow/duv/duv_hand_point2", 80, 100, hand}});
}

}  // namespace artwork
