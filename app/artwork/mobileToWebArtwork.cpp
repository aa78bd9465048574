// The mobile-to-web screens' pictures: a plate behind the texts; the
// teaser's has a browser window at its right, where its texts leave room.
#include "app/artwork/mobileToWebArtwork.h"

#include <string>
#include <utility>
#include <vector>

#include "app/artwork/ArtworkKit.h"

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
