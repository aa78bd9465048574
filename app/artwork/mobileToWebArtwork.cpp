// The mobile-to-web screens' pictures: a plate behind the texts; the
// teaser's has a browser window at its right, where its texts leave room.
#include "app/artwork/mobileToWebArtwork.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Group;

void plate(Group& g, double w, double h) { bannerPlate(rgb(40, 90, 170), rgb(20, 30, 90))(g, w, h); }

void teaser(Group& g, double w, double h) {
    plate(g, w, h);
    auto window = engine::RoundedRect::create(&g, w * 0.82, h * 0.42, w * 0.26, h * 0.4, 8);
    window->setFill(rgb(240, 240, 255, 0.9));
    window->setStroke(kGold, 3);
    box(g, w * 0.82, h * 0.25, w * 0.26, h * 0.06, rgb(90, 110, 200));
    // The page the player lands on: an address bar, two lines of text, the
    // code field and its button, so the window reads as the code web site.
    box(g, w * 0.84, h * 0.25, w * 0.18, h * 0.03, rgb(250, 250, 255));
    box(g, w * 0.82, h * 0.34, w * 0.2, h * 0.025, rgb(150, 155, 190));
    box(g, w * 0.80, h * 0.39, w * 0.16, h * 0.025, rgb(150, 155, 190));
    auto field = engine::RoundedRect::create(&g, w * 0.82, h * 0.47, w * 0.2, h * 0.065, 4);
    field->setFill(rgb(255, 255, 255));
    field->setStroke(rgb(120, 130, 180), 1.5);
    auto send = engine::RoundedRect::create(&g, w * 0.82, h * 0.555, w * 0.12, h * 0.05, 4);
    send->setFill(rgb(90, 180, 60));
}

}  // namespace

bool drawMobileToWebPictures(const std::filesystem::path& content) {
    bool ok = true;
    for (const auto& [layer, paint] : {std::pair<std::string, Paint>{"mobile-2-web-1", teaser},
                                       std::pair<std::string, Paint>{"mobile-2-web-2", plate}}) {
        ok &= drawAll(content / "app_production/popup" / layer,
                      {{"info_bg_de", 440, 260, paint}, {"info_bg_en", 440, 260, paint}});
    }
    return ok;
}

}  // namespace artwork
