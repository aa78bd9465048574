#include "app/artwork/welcomeFlowArtwork.h"

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

// A round head over a rounded body with waving arms, in the picture's upper
// two thirds: the games list's teaser shows it low on its tile, and the
// bubble hangs under it, so its feet stay 18 below the picture's middle.
void character(engine::Group& g, double w, double h) {
    const engine::Color skin = rgb(250, 205, 160), coat = rgb(60, 140, 220), rim = rgb(30, 40, 90);
    // Heights of the figure's parts as shares of the picture, its width scaled alike.
    constexpr double kScale = 0.72, kTop = 0.02;
    const auto y = [&](double share) { return h * (kTop + (share - 0.103) * kScale); };
    const double u = w * kScale;
    auto body = engine::RoundedRect::create(&g, w / 2, y(0.7), u * 0.6, h * 0.5 * kScale, u * 0.2);
    body->setFill(coat);
    body->setStroke(rim, 3);
    for (const double side : {-1.0, 1.0}) {
        auto arm = engine::RoundedRect::create(&g, w / 2 + side * u * 0.36, y(0.58), u * 0.14, h * 0.34 * kScale, u * 0.07);
        arm->setFill(coat);
        arm->setStroke(rim, 3);
        arm->setRotation(side * 25);
    }
    auto head = engine::Circle::create(&g, w / 2, y(0.26), u * 0.22);
    head->setFill(skin);
    head->setStroke(rim, 3);
}

}  // namespace

bool drawWelcomeFlowArtwork(const std::filesystem::path& res) {
    return drawAll(res, {{"welcome-flow/character", 100, 140, character}});
}

}  // namespace artwork
