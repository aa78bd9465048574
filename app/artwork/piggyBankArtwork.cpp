// The piggy bank's pictures. Sizes are in pixels, twice the units the bar
// piece and the bank screens place them in: the pig is 50 units wide.
#include "app/artwork/piggyBankArtwork.h"

#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPink = rgb(250, 150, 185);
const Color kDeepPink = rgb(205, 85, 130);

// The pig seen from the side, facing right, with `coins` coins showing in
// its belly window; a full pig glows gold around its outline.
Paint pig(int coins, bool full) {
    return [=](Group& g, double w, double h) {
        const double cx = w * 0.46, cy = h * 0.52;
        if (full) {
            auto glow = engine::Ellipse::create(&g, cx, cy, w * 0.98, h * 0.96);
            glow->setFill(engine::RadialGradient{rgb(255, 230, 120, 0.9), rgb(255, 200, 60, 0)});
        }
        for (double x : {-0.22, -0.06, 0.1, 0.24}) box(g, cx + w * x, h * 0.82, w * 0.09, h * 0.2, kDeepPink);
        auto body = engine::Ellipse::create(&g, cx, cy, w * 0.72, h * 0.62);
        body->setFill(engine::LinearGradient{kPink, kDeepPink});
        body->setStroke(rgb(150, 50, 90), 2);
        polygon(g, {{cx + w * 0.12, cy - h * 0.26}, {cx + w * 0.24, cy - h * 0.44}, {cx + w * 0.26, cy - h * 0.2}})
            ->setFill(kDeepPink);
        auto snout = engine::Ellipse::create(&g, cx + w * 0.38, cy + h * 0.02, w * 0.14, h * 0.22);
        snout->setFill(kPink);
        snout->setStroke(rgb(150, 50, 90), 2);
        for (double y : {-0.04, 0.06}) engine::Circle::create(&g, cx + w * 0.4, cy + h * y, w * 0.012)->setFill(kDeepPink);
        engine::Circle::create(&g, cx + w * 0.22, cy - h * 0.1, w * 0.025)->setFill(rgb(40, 20, 30));
        // The coin slot on the back and the belly window with its coins.
        box(g, cx - w * 0.02, cy - h * 0.27, w * 0.16, h * 0.04, rgb(90, 30, 60));
        auto window = engine::RoundedRect::create(&g, cx - w * 0.04, cy + h * 0.06, w * 0.38, h * 0.26, h * 0.08);
        window->setFill(rgb(90, 30, 60, 0.6));
        for (int i = 0; i < coins; ++i) {
            auto coin = engine::Circle::create(&g, cx - w * 0.18 + w * 0.07 * i, cy + h * 0.1 - h * 0.04 * (i % 2), w * 0.04);
            coin->setFill(engine::LinearGradient{kGold, kDeepGold});
        }
    };
}

// A long gold beam fading to its tip, pointing up.
void ray(Group& g, double w, double h) {
    // From the picture's middle up only: its bright foot stays behind the
    // pig and nothing of it reaches down into the caption under the pig.
    auto beam = polygon(g, {{w * 0.4, h / 2}, {w * 0.6, h / 2}, {w * 0.52, 0}, {w * 0.48, 0}});
    beam->setFill(engine::LinearGradient{rgb(255, 240, 160, 0), rgb(255, 220, 90, 0.9)});
}

// A four-pointed white glint.
void glint(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    polygon(g, {{cx, 0}, {cx + w * 0.1, cy - h * 0.1}, {w, cy}, {cx + w * 0.1, cy + h * 0.1}, {cx, h},
                {cx - w * 0.1, cy + h * 0.1}, {0, cy}, {cx - w * 0.1, cy - h * 0.1}})
        ->setFill(kWhite);
}

void shadow(Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h / 2, w, h)->setFill(engine::RadialGradient{rgb(0, 0, 0, 0.6), rgb(0, 0, 0, 0)});
}

Paint pill(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)->setFill(engine::LinearGradient{top, bottom});
    };
}

void infoButton(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::LinearGradient{rgb(120, 90, 220), rgb(50, 25, 120)});
    disc->setStroke(kWhite, 2);
}

}  // namespace

bool drawPiggyBankArtwork(const std::filesystem::path& res) {
    const std::vector<Picture> pictures = {
        {"bottombar-v2/piggybank/pig_empty_01", 100, 84, pig(0, false)},
        {"bottombar-v2/piggybank/pig_empty_02", 100, 84, pig(1, false)},
        {"bottombar-v2/piggybank/pig_empty_03", 100, 84, pig(2, false)},
        {"bottombar-v2/piggybank/pig_medium_01", 100, 84, pig(3, false)},
        {"bottombar-v2/piggybank/pig_medium_02", 100, 84, pig(4, false)},
        {"bottombar-v2/piggybank/pig_full", 100, 84, pig(5, true)},
        {"piggybank/light_ray_01", 240, 600, ray},
        {"piggybank/light_ray_02", 160, 640, ray},
        {"common-v2/misc/sparkle", 32, 32, glint},
        {"common-v2/chip_shadow_fg", 100, 4, shadow},
        {"common-v2/barbg", 100, 16, pill(rgb(30, 10, 50), rgb(70, 40, 100))},
        {"common-v2/bar_fill", 100, 16, pill(kGold, kDeepGold)},
        {"piggybank/panel", 800, 560, bannerPlate(rgb(120, 40, 110), rgb(50, 10, 60))},
        {"piggybank/btn_info", 60, 60, infoButton},
    };
    return drawAll(res, pictures);
}

}  // namespace artwork
