// The road to vegas' end-of-run pictures: a night backdrop, a hanging sign,
// a worded headline and badge per language and a close mark.
#include "app/artwork/roadToVegasEndArtwork.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Group;

void backdrop(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{.color1 = rgb(171, 55, 97), .color2 = rgb(51, 29, 61)});
    for (int i = 0; i < 12; ++i) {
        polygon(g, starPoints(w * (0.06 + 0.08 * i), h * (0.1 + 0.05 * (i % 4)), 5, 2))->setFillColor(1, 1, 0.8, 0.8);
    }
}

// A road sign on two posts: the posts stand on the screen's bottom edge, the
// board above them, so the sign does not read as a block cut by the edge.
void sign(Group& g, double w, double h) {
    const double board = h * 0.7;
    for (const double x : {w * 0.25, w * 0.75})
        box(g, x, board + (h - board) / 2, w * 0.06, h - board, rgb(110, 50, 25));
    gradientPlate(rgb(250, 200, 60), rgb(200, 130, 20), rgb(120, 40, 20))(*Group::create(&g), w, board);
}

void closeMark(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    ring->setFillColor(0.2, 0.1, 0.25);
    ring->setStroke(kWhite, 3);
    strokes(g, {{w * 0.3, h * 0.3}, {w * 0.7, h * 0.7}}, kWhite, 4);
    strokes(g, {{w * 0.7, h * 0.3}, {w * 0.3, h * 0.7}}, kWhite, 4);
}

// The layer stands every picture at the screen's centre: the headline's
// plate fills the top of its picture and the badge's disc the bottom of its
// own, so the two lie one above the other, clear of each other.
Paint atTop(Paint paint, double height) {
    return [paint = std::move(paint), height](Group& g, double w, double) {
        paint(*Group::create(&g), w, height);
    };
}

Paint atBottom(Paint paint, double height) {
    return [paint = std::move(paint), height](Group& g, double w, double h) {
        auto part = Group::create(&g);
        part->setPosition(0, h - height);
        paint(*part, w, height);
    };
}

}  // namespace

bool drawRoadToVegasEndPictures(const std::filesystem::path& content) {
    const std::string base = "jj_help_layer_endR2V_";
    std::vector<Picture> pictures{{base + "background_feb20_en", 480, 320, backdrop},
                                  {base + "sign_feb20_en", 240, 160, sign},
                                  {base + "xbtn_feb20_en", 40, 40, closeMark}};
    for (const auto& [locale, headline, badge] :
         {std::tuple<const char*, const char*, const char*>{"en", "THE ROAD HAS ENDED", "SOON!"},
          {"de", "DIE REISE IST ZU ENDE", "BALD!"}}) {
        pictures.push_back({base + "headline_feb20_" + locale, 360, 240,
                            atTop(wordedOn(bannerPlate(rgb(90, 30, 110), rgb(40, 10, 60)), headline, kGold), 60)});
        pictures.push_back({base + "badge_feb20_" + locale, 140, 240,
                            atBottom(wordedOn(gradientPlate(rgb(230, 40, 80), rgb(140, 20, 50), kGold, 0.5), badge,
                                              kWhite, 0.2),
                                     140)});
    }
    return drawAll(content / "app_production/popup/jackpot-journey", pictures);
}

}  // namespace artwork
