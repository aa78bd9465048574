// The payment bar's and the after-purchase layers' pictures. Sizes are in
// pixels, twice the units the screens place them in: the bar is 150 units
// long, its goal points stand up to 133 units from its left end.
#include "app/artwork/paymentBarArtwork.h"

#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

Paint rounded(Color top, Color bottom, Color stroke, double strokeWidth) {
    return [=](Group& g, double w, double h) {
        auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2.5);
        b->setFill(engine::LinearGradient{top, bottom});
        if (strokeWidth > 0) b->setStroke(stroke, strokeWidth);
    };
}

Paint fill(Color top, Color bottom) {
    return [=](Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{top, bottom}); };
}

// White where the fill shows: the bar's inside, within a black frame.
void paymentBarMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    auto inside = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, (h - 8) / 2);
    inside->setFill(kWhite);
}

void checkmark(Group& g, double w, double h) {
    auto c = engine::Ellipse::create(&g, w / 2, h / 2, w - 4, h - 4);
    c->setFill(engine::LinearGradient{rgb(120, 220, 90), rgb(30, 140, 40)});
    c->setStroke(kWhite, 2);
    strokes(g, {{w * 0.28, h * 0.52}, {w * 0.44, h * 0.68}, {w * 0.74, h * 0.34}}, kWhite, 4);
}

// A night-purple stage with a golden glow in its middle.
void stage(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(60, 20, 100), rgb(20, 5, 40)});
    auto glow = engine::Ellipse::create(&g, w / 2, h * 0.45, w * 0.7, h * 0.6);
    glow->setFill(engine::RadialGradient{Color{kGold.r, kGold.g, kGold.b, 0.35}, Color{kGold.r, kGold.g, kGold.b, 0}});
}

std::vector<Picture> pictures() {
    return {
        // Wider than the widest screen the app lays out (2340 by 1080 is
        // 694 units across), so the bar reaches both edges there too.
        {"shop/bottom_bar", 1440, 80, fill(rgb(55, 18, 90), rgb(25, 6, 45))},
        {"shop/paymentbar/paymentbar_backgroundform", 300, 28, rounded(rgb(30, 10, 55), rgb(60, 25, 95), kGold, 2)},
        {"shop/paymentbar/fillbar", 300, 20, fill(kGold, kDeepGold)},
        {"shop/paymentbar/fillbar_pink", 300, 20, fill(rgb(255, 120, 200), rgb(200, 40, 140))},
        {"shop/paymentbar/paymentbar_mask", 304, 32, paymentBarMask},
        {"shop/paymentbar/checkmark_btn", 36, 36, checkmark},
        {"shop/paymentbar/btn_voucher", 140, 60, rounded(rgb(255, 190, 70), rgb(210, 110, 20), kWhite, 2)},
        {"purchased_layer/background", 1140, 640, stage},
        {"purchased_layer/backgroundbar", 700, 130, rounded(rgb(40, 12, 70, 0.85), rgb(20, 5, 40, 0.85), kGold, 2)},
        {"purchased_layer/backgroundbar2", 800, 128, rounded(rgb(40, 12, 70, 0.85), rgb(20, 5, 40, 0.85), kGold, 2)},
        {"purchased_layer/nextreward_bg", 560, 90, rounded(rgb(90, 30, 140), rgb(45, 10, 80), kGold, 2)},
    };
}

}  // namespace

bool drawPaymentBarArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

}  // namespace artwork
