// The chip insurance's pictures. Sizes are in pixels, twice the units the
// screen and the banner place them in: the panel is 400 units wide.
#include "app/artwork/insuranceArtwork.h"

#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

Paint headline(std::string text) {
    return [=](Group& g, double w, double h) {
        bannerPlate(rgb(40, 150, 90), rgb(10, 80, 40))(g, w, h);
        letter(g, text, w / 2, h / 2, h * 0.45, kWhite);
    };
}

// A shield with a check mark.
void shield(Group& g, double w, double h) {
    polygon(g, {{w * 0.5, h * 0.05}, {w * 0.92, h * 0.2}, {w * 0.85, h * 0.62}, {w * 0.5, h * 0.95},
                {w * 0.15, h * 0.62}, {w * 0.08, h * 0.2}})
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
    strokes(g, {{w * 0.3, h * 0.5}, {w * 0.45, h * 0.66}, {w * 0.72, h * 0.34}}, kWhite, w * 0.08);
}

void chip(Group& g, double w, double h) {
    auto c = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
    c->setFill(engine::LinearGradient{kGold, kDeepGold});
    c->setStroke(kWhite, w * 0.06);
}

}  // namespace

bool drawInsuranceArtwork(const std::filesystem::path& res) {
    const std::vector<Picture> pictures = {
        {"insurance/overlay/bg", 800, 560, bannerPlate(rgb(30, 110, 80), rgb(10, 45, 35))},
        {"insurance/overlay/headline_de", 520, 100, headline("CHIPVERSICHERUNG")},
        {"insurance/overlay/headline_en", 520, 100, headline("CHIP INSURANCE")},
        {"insurance/overlay/active", 140, 160, shield},
        {"insurance/overlay/amountbg", 400, 90, bannerPlate(rgb(20, 60, 45), rgb(5, 30, 20))},
        // The glosses' masks, each the size of the plate it shines on.
        {"insurance/overlay/bg_mask", 800, 560, maskBox(4, 0.08)},
        {"insurance/overlay/amountbg_mask3", 400, 90, maskBox(2, 0.3)},
        {"common-v2/bigchip", 160, 160, chip},
        {"insurance/notification/insurance", 960, 116, bannerPlate(rgb(30, 110, 80), rgb(10, 45, 35))},
    };
    return drawAll(res, pictures);
}

}  // namespace artwork
