// The daily challenges overview: violet diamonds over a glow, dark rows in a
// gold frame, boxes with a quest plate, a green check and a green bar.
#include "app/artwork/dailyChallengesArtwork.h"

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kViolet = rgb(170, 80, 230);
const Color kNight = rgb(30, 16, 60);
const Color kGreen = rgb(70, 200, 90);

void diamond(Group& g, double w, double h) {
    auto gem = polygon(g, {{w * 0.5, h * 0.05}, {w * 0.95, h * 0.4}, {w * 0.5, h * 0.95}, {w * 0.05, h * 0.4}});
    gem->setFill(engine::LinearGradient{rgb(230, 180, 255), kViolet});
    gem->setStroke(kWhite, 1.5);
}

void glow(Group& g, double w, double h) {
    auto halo = engine::Circle::create(&g, w / 2, h / 2, h / 2);
    halo->setFill(engine::RadialGradient{rgb(255, 220, 255, 0.8), rgb(170, 80, 230, 0)});
    halo->setXScale(w / h);
}

void gradient(Group& g, double w, double h) {
    auto back = engine::Circle::create(&g, w / 2, h / 2, h / 2);
    back->setFill(engine::RadialGradient{rgb(90, 40, 150), rgb(30, 16, 60, 0)});
    back->setXScale(w / h);
}

Paint plate(Color fill, Color rim, double radius) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, radius);
        p->setFillColor(fill.r, fill.g, fill.b, fill.a);
        p->setStroke(rim, 1);
    };
}

void frame(Group& g, double w, double h) {
    auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 6);
    p->setFillColor(0, 0, 0, 0);
    p->setStroke(kGold, 3);
}

void check(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1);
    disc->setFillColor(kGreen.r, kGreen.g, kGreen.b);
    strokes(g, {{w * 0.25, h * 0.5}, {w * 0.45, h * 0.7}, {w * 0.75, h * 0.3}}, kWhite, 2.5);
}

Paint icon(const char* label) {
    return [label](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
        disc->setFill(engine::RadialGradient{rgb(120, 70, 200), kNight});
        disc->setStroke(kGold, 2);
        letter(g, label, w / 2, h / 2, h * 0.4, kWhite);
    };
}

void sparkle(Group& g, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        auto star = polygon(g, starPoints(w / 2, h * (0.2 + 0.3 * i), w * 0.3, w * 0.1));
        star->setFillColor(1, 1, 0.8, 0.9);
    }
}

void marker(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

// Opaque: the renderer reads an opaque mask by its brightness.
void barMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    auto inner = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 4, (h - 4) / 2);
    inner->setFillColor(1, 1, 1);
}

}  // namespace

bool drawDailyChallengesArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    bool ok = drawAll(res, {{"dailychallenge/overview/bg_gradient_halfscale", 568, 320, gradient},
                            {"dailychallenge/overview/diamond_single", 60, 60, diamond},
                            {"dailychallenge/overview/diamond_backglow", 240, 120, glow},
                            {"dailychallenge/overview/text_row", 720, 44, plate(rgb(0, 0, 0, 0.5), rgb(0, 0, 0, 0), 10)},
                            // Rows lower than a game's 30-high thumbnail is over their
                            // 22.8 step, so a thumbnail keeps out of the next row, and a
                            // frame tall enough to hold the first and last thumbnails.
                            {"dailychallenge/overview/table_row", 800, 30, plate(rgb(40, 24, 80, 0.9), kViolet, 4)},
                            {"dailychallenge/overview/table_frame", 840, 172, frame},
                            {"dailychallenge/overview/ico_checker", 32, 32, check},
                            // Shown at 0.6 over the dim layer: opaque to its edges, so the
                            // lobby's words do not show between the boxes, and as wide as the
                            // widest screens, so no undimmed strips stay at their sides.
                            {"dailychallenge/overview2/bg_dailyquest", 1400, 640,
                             [](Group& g, double w, double h) {
                                 box(g, w / 2, h / 2, w, h, kNight);
                                 gradient(g, w, h);
                             }},
                            {"dailychallenge/overview2/bg_timer", 220, 72, plate(rgb(0, 0, 0, 0.6), kGold, 8)},
                            {"dailychallenge/overview2/bg_quest", 192, 184, plate(rgb(40, 24, 80, 0.95), kGold, 8)},
                            {"dailychallenge/overview2/icon_default", 100, 100, icon("?")},
                            {"dailychallenge/overview2/icon_login", 100, 100, icon("1")},
                            {"dailychallenge/overview2/icon_win", 100, 100, withChipMark(icon(""), kWhite, 0.28)},
                            {"dailychallenge/overview2/icon_levelup", 100, 100, icon("LV")},
                            {"dailychallenge/overview2/checkmark", 40, 40, check},
                            {"dailychallenge/overview2/bg_bar", 168, 20, plate(rgb(0, 0, 0, 0.7), rgb(0, 0, 0, 0), 4)},
                            {"dailychallenge/overview2/bar_fill", 160, 16, plate(kGreen, kGreen, 3)},
                            // A thin line at the fill's head, leaving the per-cent text readable.
                            {"dailychallenge/overview2/bar_indicator", 4, 24, marker},
                            // Tall enough for the title over the reels and the button under them.
                            {"dailychallenge/slot/background", 760, 500, plate(rgb(50, 20, 90), kGold, 24)},
                            {"dailychallenge/slot/sparkle_left", 60, 120, sparkle},
                            {"dailychallenge/slot/sparkle_right", 60, 120, sparkle},
                            {"dailychallenge/slot/diamond", 60, 60, diamond},
                            // Narrow enough that a marker grown to 110 % stays clear of its neighbours 110 apart.
                            {"dailychallenge/slot/marker", 196, 132, frame},
                            {"dailychallenge/slot/marker_reflect", 196, 132, plate(rgb(255, 255, 255, 0.12), rgb(0, 0, 0, 0), 6)},
                            {"dailychallenge/slot/marker_connect", 30, 12, plate(kGold, kGold, 2)},
                            // Opaque, and narrower than the star markers' line at 170 units out.
                            {"dailychallenge/slot/win_display", 600, 150, plate(rgb(20, 10, 40), kGold, 16)},
                            {"dailychallenge/itemframe", 200, 200, plate(rgb(60, 30, 110, 0.95), kGold, 20)},
                            {"dailychallenge/amount_display", 560, 150, plate(rgb(30, 14, 60, 0.95), kGold, 24)},
                            {"dailychallenge/amount_highlighter", 560, 150, plate(rgb(255, 255, 255, 0.08), rgb(255, 220, 120), 24)},
                            {"dailychallenge/amount_display_small", 320, 56, plate(rgb(0, 0, 0, 0.7), kGold, 12)}});
    ok &= drawAll(masks, {{"dailychallenge/mask_bar", 168, 20, barMask}});
    return ok;
}

}  // namespace artwork
