// The shop screen's pictures. Sizes are in pixels, twice the units the
// screen places them in: the top bar is 40 units high.
#include "app/artwork/shopScreenArtwork.h"

#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

Paint bar(Color top, Color bottom) {
    return [=](Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{top, bottom}); };
}

Paint button(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 3);
        b->setFill(engine::LinearGradient{top, bottom});
        b->setStroke(kWhite, 2);
        if (!mark.empty()) letter(g, mark, w / 2, h / 2 + 1, h * 0.5, kWhite);
    };
}

// A standing label between two sections of the card row.
Paint separator(Color colour, std::string text) {
    return [=](Group& g, double w, double h) {
        auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 12);
        b->setFill(engine::LinearGradient{colour, rgb(40, 10, 70)});
        b->setStroke(kGold, 3);
        auto t = letter(g, text, w / 2, h / 2, w * 0.5, kWhite);
        t->setRotation(-90);
    };
}

std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"shop/overlay/topbar_bg", 1140, 72, bar(rgb(70, 25, 110), rgb(35, 8, 60))},
        {"shop/overlay/topbar_btn_back", 64, 64, button(rgb(150, 90, 230), rgb(70, 30, 140), "<")},
        {"shop/overlay/topbar_btn_info", 40, 40, button(rgb(120, 90, 220), rgb(50, 25, 120), "i")},
        {"shop/overlay/topbar_btn_voucher", 140, 60, button(rgb(255, 190, 70), rgb(210, 110, 20), "")},
        {"shop/overlay/video_ad", 80, 60, button(rgb(90, 200, 255), rgb(20, 90, 200), "▶")},
        {"loyalty_internal/icon_big_none", 60, 60, button(rgb(160, 160, 170), rgb(90, 90, 100), "?")},
        // The status bubble, turned upside down under the info button: its
        // tail, drawn at the foot, then points up at the button it explains.
        {"shop/bubble_small", 300, 136, [](Group& g, double w, double h) {
             const double body = h - 20;
             auto b = engine::RoundedRect::create(&g, w / 2, body / 2, w - 4, body - 4, (body - 4) / 3);
             b->setFill(engine::LinearGradient{kWhite, rgb(225, 225, 235)});
             b->setStroke(kWhite, 2);
             polygon(g, {{w / 2 - 16, body - 5}, {w / 2 + 16, body - 5}, {w / 2, h - 1}})->setFill(rgb(225, 225, 235));
         }},
        // The multiplier badge stands between the back button and the status's
        // info button, which a wider badge would cover on a 16:9 screen.
        {"shop/badge_paymentmulti", 164, 64, button(rgb(255, 110, 60), rgb(190, 40, 20), "")},
        {"shop/paymentmulti_icon", 44, 44, button(kGold, kDeepGold, "%")},
    };
    for (const char* locale : {"de", "en"}) {
        list.push_back({std::string("shop/devider_chips/devider_") + locale, 60, 440,
                        separator(rgb(200, 150, 40), "CHIPS")});
        list.push_back({std::string("shop/devider_jokers/devider_") + locale, 60, 440,
                        separator(rgb(200, 60, 60), "JOKER")});
    }
    return list;
}

}  // namespace

bool drawShopScreenArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

}  // namespace artwork
