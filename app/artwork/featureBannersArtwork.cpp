// The features' banner pictures: the daily challenges' plate with three
// diamond slots, the diamonds and their white flash, and the two glows.
#include "app/artwork/featureBannersArtwork.h"

#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

void dailyPlate(Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 12);
    p->setFill(engine::LinearGradient{rgb(20, 90, 150), rgb(6, 30, 70)});
    p->setStroke(kGold, 2);
    for (int i = 0; i < 3; ++i) {
        const double x = w / 2 - 180 + (i - 1) * 44, y = h / 2;
        auto slot = engine::Circle::create(&g, x, y, 17);
        slot->setFill(rgb(4, 20, 50));
        slot->setStroke(rgb(90, 140, 200), 1.5);
        // A dim diamond marks a slot still to fill, so it does not read as a
        // picture that failed to load; a won diamond covers it.
        auto mark = polygon(g, {{x, y - 12}, {x + 12, y}, {x, y + 12}, {x - 12, y}});
        mark->setFill(rgb(20, 50, 95));
        mark->setStroke(rgb(90, 140, 200, 0.8), 1);
    }
}

Paint diamond(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        auto d = polygon(g, {{w / 2, 2}, {w - 2, h / 2}, {w / 2, h - 2}, {2, h / 2}});
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(rgb(255, 255, 255, 0.8), 1);
    };
}

// A soft warm light, brightest in its middle and fading out to its edge.
void glow(Group& g, double w, double h) {
    auto light = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    light->setFill(engine::RadialGradient{rgb(255, 240, 180, 0.6), rgb(255, 240, 180, 0)});
}

}  // namespace

bool drawFeatureBannerContent(const std::filesystem::path& content) {
    return drawAll(content / "app_production" / "ingamenotification" / "daily-challenge-success",
                   {{"notification_background", 570, 58, dailyPlate},
                    {"diamond", 30, 30, diamond(rgb(120, 220, 255), rgb(20, 110, 200))},
                    {"diamondWhite", 30, 30, diamond(rgb(255, 255, 255), rgb(220, 235, 255))},
                    {"notification_light_left", 120, 58, glow},
                    {"notification_light_right", 120, 58, glow}});
}

}  // namespace artwork
