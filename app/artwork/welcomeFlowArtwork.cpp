#include "app/artwork/welcomeFlowArtwork.h"

#include "app/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

// A round head over a rounded body with waving arms.
void character(engine::Group& g, double w, double h) {
    const engine::Color skin = rgb(250, 205, 160), coat = rgb(60, 140, 220), rim = rgb(30, 40, 90);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.7, w * 0.6, h * 0.5, w * 0.2);
    body->setFill(coat);
    body->setStroke(rim, 3);
    for (const double side : {-1.0, 1.0}) {
        auto arm = engine::RoundedRect::create(&g, w / 2 + side * w * 0.36, h * 0.58, w * 0.14, h * 0.34, w * 0.07);
        arm->setFill(coat);
        arm->setStroke(rim, 3);
        arm->setRotation(side * 25);
    }
    auto head = engine::Circle::create(&g, w / 2, h * 0.26, w * 0.22);
    head->setFill(skin);
    head->setStroke(rim, 3);
}

}  // namespace

bool drawWelcomeFlowArtwork(const std::filesystem::path& res) {
    return drawAll(res, {{"welcome-flow/character", 100, 140, character}});
}

}  // namespace artwork
