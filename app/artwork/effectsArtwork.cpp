// The shared effects' pictures. Sizes are in pixels, twice the units the
// screens place them in.
#include "app/artwork/effectsArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// A see-through bubble with a light spot, rising in the progress bars.
void bubble(Group& g, double w, double h) {
    auto b = engine::Ellipse::create(&g, w / 2, h / 2, w - 4, h - 4);
    b->setFill(rgb(255, 255, 255, 0.18));
    b->setStroke(rgb(255, 255, 255, 0.7), 2);
    engine::Ellipse::create(&g, w * 0.35, h * 0.32, w * 0.22, h * 0.16)->setFill(rgb(255, 255, 255, 0.8));
}

// A ring with a bright head and a fading tail, turned by the loaders.
// The info bar's fill shows only as a progress line along the bar's upper
// edge: the bar's texts (task, stage, time) stand on the bar's middle and
// stay readable at any progress, and the bar stands on the screen's bottom
// edge, where a line along its lower edge would read as cut off.
void infoBarFillMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    const double line = h * 0.16;
    engine::RoundedRect::create(&g, w / 2, line / 2 + h * 0.06, w * 0.98, line, line / 2)->setFill(kWhite);
}

void rotator(Group& g, double w, double h) {
    const double r = std::min(w, h) / 2 - 6;
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * std::numbers::pi * i / 24;
        auto dot = engine::Circle::create(&g, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, 3 + 3.0 * i / 24);
        dot->setFill(rgb(255, 230, 150, 0.15 + 0.85 * i / 24));
    }
}

void loaderBackground(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 4);
    disc->setFill(engine::RadialGradient{rgb(70, 30, 110, 0.95), rgb(20, 8, 40, 0.95)});
    disc->setStroke(kGold, 4);
}

void amountGlow(Group& g, double w, double h) {
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    glow->setFill(engine::RadialGradient{rgb(255, 240, 170, 0.9), rgb(255, 200, 60, 0)});
}

// The pulsing highlight over an amount box: a warm, half-transparent glow,
// so the pale counter drawn over its middle keeps its contrast.
void amountHighlight(Group& g, double w, double h) {
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    glow->setFill(engine::RadialGradient{rgb(255, 160, 60, 0.35), rgb(255, 130, 40, 0)});
}

// The amount box reaches higher above its centre than below it: owners lay
// a caption above the count (the new-year gift's sits 27 above the centre),
// which needs the plate's top well above it, while the collect button shown
// below the box must stay clear of its lower rim. The count and the end chips
// keep to the picture's centre.
void amountBox(Group& g, double w, double h) {
    constexpr double kClearBelow = 6;
    auto plate = engine::Group::create(&g);
    gradientPlate(rgb(60, 20, 90), rgb(25, 5, 45), kGold, 0.45)(*plate, w, h - kClearBelow);
    withEndChips(nullptr, 26, 0.42, 0.5, 63)(g, w, h);
}

void profileFrame(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 5);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kGold, 8);
    auto inner = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 10);
    inner->setFillColor(0, 0, 0, 0);
    inner->setStroke(kDeepGold, 2);
}

void chargeBar(Group& g, double w, double h, double share) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, h / 2 - 1)->setFill(rgb(20, 20, 60));
    if (share > 0) {
        const double fill = (w - 6) * share;
        engine::RoundedRect::create(&g, 3 + fill / 2, h / 2, fill, h - 6, (h - 6) / 2)
            ->setFill(engine::LinearGradient{rgb(255, 240, 90), rgb(230, 150, 0)});
    }
}

}  // namespace

bool drawEffectsArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    bool ok = drawAll(res, {
                               {"particle/sparkle", 48, 48, sparkleGlow(rgb(255, 245, 200))},
                               {"particle/sparcleorange", 48, 48, sparkleGlow(rgb(255, 150, 40))},
                               {"particle/fill_bubbles", 40, 40, bubble},
                               {"particle/fill_bubbles2", 28, 28, bubble},
                               {"gameloading/spark1", 40, 40, sparkleGlow(rgb(255, 220, 120))},
                               {"gameloading/spark2", 32, 32, sparkleGlow(rgb(180, 230, 255))},
                               {"gameloading/loader_rotator", 120, 120, rotator},
                               {"featureloader/loader_circle_animation_bg", 180, 180, loaderBackground},
                               // The shared chip win counts chips in this box: a chip at
                               // either end says so, clear of the centred count.
                               {"common-v2/misc/amount_display", 560, 162, amountBox},
                               {"common-v2/misc/amount_highlighter", 560, 162, amountHighlight},
                               {"mainbar-v3/profile_frame", 100, 100, profileFrame},
                               {"common-v2/fx/light_small-add", 120, 120, amountGlow},
                               {"loyalty_internal/bar_ico_points", 32, 32, wordedDisc(rgb(220, 160, 255), rgb(100, 30, 150), "P")},
                           });
    // The PAC-MAN flag's charge bar, one picture per quarter, as wide as the
    // flag it lies on (30 units).
    for (int share : {0, 25, 50, 75, 100}) {
        ok &= draw(res / ("pacman/db_eventflag_bar" + std::to_string(share) + ".png"), 56, 14, [share](Group& g) {
            chargeBar(g, 56, 14, share / 100.0);
        });
    }
    ok &= drawAll(masks, {
                             {"roadtovegas/challange_bg_mask", 880, 628, maskBox(0, 0.05)},
                             {"roadtovegas/info_bar_fill_mask", 1400, 40, infoBarFillMask},
                             // the loyalty gift's turning rays stay inside its panel
                             {"loyalty/gift_mask_bg", 840, 560, maskBox(0, 0.06)},
                             {"loyalty/deal_bg_mask", 120, 220, maskBox(0, 0.06)},
                             // the profile's bars, their fills cut to the bars' round ends
                             {"profile/profile_bar_mask", 200, 28, maskBox(0, 0.5)},
                             {"profile/profile_levelbar_mask", 300, 30, maskBox(0, 0.5)},
                         });
    return ok;
}

}  // namespace artwork
