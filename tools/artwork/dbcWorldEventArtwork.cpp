#include "tools/artwork/dbcWorldEventArtwork.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

namespace {

// A teaser plate with its word near the top: the contributor card or the
// reward takes the middle.
Paint plateTitled(Paint plate, std::string word) {
    return [=](engine::Group& g, double w, double h) {
        plate(g, w, h);
        letter(g, word, w / 2, 28, 13, kWhite);
    };
}

// The pay-in currency: the world event is paid in the calendar's stars, so
// its currency picture (named after a shamrock) shows the wallet's gold star.
void shamrock(engine::Group& g, double w, double h) {
    const double r = std::min(w, h) / 2;
    auto star = polygon(g, starPoints(w / 2, h / 2, r * 0.96, r * 0.42));
    star->setFill(engine::LinearGradient{rgb(255, 230, 110), kDeepGold});
    star->setStroke(rgb(150, 80, 0), std::max(1.0, w * 0.04));
}

void chipsPile(engine::Group& g, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.25 + 0.125 * i), y = h * (0.7 - 0.12 * (i % 2) - (i == 2 ? 0.2 : 0));
        auto chip = engine::Ellipse::create(&g, x, y, w * 0.32, h * 0.36);
        chip->setFill(engine::LinearGradient{kGold, kDeepGold});
        chip->setStroke(kWhite, std::max(1.5, h * 0.03));
    }
    chipMark(g, w / 2, h * 0.45, h * 0.12, kWhite);
}

// The chest's body ends just under the page's bar, leaving the space below
// it for the milestones' labels.
void chest(engine::Group& g, double w, double h) {
    // The body ends above the progress bar, which runs along the chest's foot.
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.435, w - 6, h * 0.45, h * 0.08);
    body->setFill(engine::LinearGradient{rgb(150, 95, 50), rgb(90, 50, 25)});
    body->setStroke(kGold, std::max(2.0, h * 0.03));
    box(g, w / 2, h * 0.28, w - 6, h * 0.12, engine::LinearGradient{kGold, kDeepGold});
    box(g, w / 2, h * 0.465, w * 0.08, h * 0.39, engine::LinearGradient{kGold, kDeepGold});
}

// The rules page's small chest, about as tall as it is wide: a domed lid
// over its body, with the gold seam and lock, so that it reads as a chest
// at the size of the page's other pictures.
void smallChest(engine::Group& g, double w, double h) {
    const double line = std::max(1.5, h * 0.03);
    auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.3, w - 6, h * 0.4, h * 0.16);
    lid->setFill(engine::LinearGradient{rgb(175, 115, 60), rgb(120, 70, 35)});
    lid->setStroke(kGold, line);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.7, w - 6, h * 0.5, h * 0.08);
    body->setFill(engine::LinearGradient{rgb(150, 95, 50), rgb(90, 50, 25)});
    body->setStroke(kGold, line);
    box(g, w / 2, h * 0.48, w - 6, h * 0.07, engine::LinearGradient{kGold, kDeepGold});
    auto lock = engine::RoundedRect::create(&g, w / 2, h * 0.56, w * 0.16, h * 0.22, w * 0.03);
    lock->setFill(engine::LinearGradient{kGold, kDeepGold});
    lock->setStroke(rgb(120, 70, 20), line * 0.7);
}

void plusMinus(engine::Group& g, double w, double h, bool plus) {
    wordedDisc(rgb(120, 210, 90), rgb(40, 130, 40), "")(g, w, h);
    strokes(g, {{w * 0.3, h / 2}, {w * 0.7, h / 2}}, kWhite, w * 0.12);
    if (plus) strokes(g, {{w / 2, h * 0.3}, {w / 2, h * 0.7}}, kWhite, w * 0.12);
}

void cross(engine::Group& g, double w, double h) {
    wordedDisc(rgb(240, 90, 80), rgb(170, 30, 30), "")(g, w, h);
    strokes(g, {{w * 0.33, h * 0.33}, {w * 0.67, h * 0.67}}, kWhite, w * 0.1);
    strokes(g, {{w * 0.67, h * 0.33}, {w * 0.33, h * 0.67}}, kWhite, w * 0.1);
}

void check(engine::Group& g, double w, double h) {
    wordedDisc(rgb(120, 220, 100), rgb(40, 140, 40), "")(g, w, h);
    strokes(g, {{w * 0.28, h * 0.52}, {w * 0.45, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, w * 0.1);
}

void glow(engine::Group& g, double w, double h) { sparkleGlow(rgb(255, 230, 120))(g, w, h); }

// The bar's trough, and its mask: white where the fill may show, inside
// the trough's rim (the mask is put on at half its pixel size).
void barTrough(engine::Group& g, double w, double h) {
    auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2);
    b->setFill(engine::LinearGradient{rgb(40, 60, 40), rgb(70, 100, 60)});
    b->setStroke(kGold, std::max(2.0, h * 0.1));
}

void barMask(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    const double inner = h * 0.4;
    engine::RoundedRect::create(&g, w / 2, h / 2, w - h * 0.35, inner, inner / 2)->setFill(kWhite);
}

// The rules page: over each of its three text columns a picture of what
// the column says: everyone pays stars into the pot, the goal reached gives
// everyone a reward, a bigger pay-in a bigger share.
Paint rulesPanel(Paint panel) {
    return [=](engine::Group& g, double w, double h) {
        panel(g, w, h);
        const double side = h * 0.26, y = h * 0.42;
        auto at = [&](int column) { return w / 2 + (column - 1) * w / 3; };
        // 1: shamrocks dropping into the chest.
        {
            engine::Group& c = *engine::Group::create(&g);
            c.setPosition(at(0) - side * 0.45, y - side * 0.28);
            smallChest(c, side * 0.9, side * 0.72);
            for (int i = 0; i < 3; ++i) {
                engine::Group& leaf = *engine::Group::create(&g);
                leaf.setPosition(at(0) - side * 0.4 + i * side * 0.3, y - side * 0.55 + (i % 2) * side * 0.12);
                shamrock(leaf, side * 0.22, side * 0.22);
            }
        }
        // 2: the goal's chips with its check mark.
        {
            engine::Group& c = *engine::Group::create(&g);
            c.setPosition(at(1) - side * 0.6, y - side * 0.35);
            chipsPile(c, side * 1.2, side * 0.7);
            engine::Group& mark = *engine::Group::create(&g);
            mark.setPosition(at(1) + side * 0.25, y - side * 0.6);
            check(mark, side * 0.4, side * 0.4);
        }
        // 3: three piles of rising height.
        for (int i = 0; i < 3; ++i) {
            const double pile = side * (0.35 + 0.25 * i);
            engine::Group& c = *engine::Group::create(&g);
            c.setPosition(at(2) - side * 0.75 + i * side * 0.5, y + side * 0.45 - pile);
            for (int k = 0; k <= i; ++k) {
                auto chip = engine::Ellipse::create(&c, side * 0.2, pile - side * 0.1 - k * side * 0.22, side * 0.4, side * 0.18);
                chip->setFill(engine::LinearGradient{kGold, kDeepGold});
                chip->setStroke(kWhite, std::max(1.5, side * 0.02));
            }
        }
    };
}

// Shown size in points; the picture has twice as many pixels.
Picture at(std::string name, int w, int h, Paint paint) { return {"worlddonate/" + std::move(name), 2 * w, 2 * h, std::move(paint)}; }

}  // namespace

bool drawWorldDonationPictures(const std::filesystem::path& pack) {
    const engine::Color teal = rgb(40, 150, 110), night = rgb(15, 60, 45);
    // Opaque: what lies under the overlay (the top bar, a banner) must not show through.
    const Paint panel = gradientPlate(rgb(60, 140, 95), rgb(20, 70, 45), kGold, 0.06);
    std::vector<Picture> pictures = {
        at("background", 520, 310, panel),
        at("help_layer_bg", 520, 300, rulesPanel(panel)),
        at("close_btn", 32, 32, cross),
        at("info_btn", 32, 32, wordedDisc(rgb(90, 180, 240), rgb(30, 100, 180), "i")),
        at("shamrock_display", 130, 30, gradientPlate(rgb(20, 50, 35, 0.9), rgb(10, 30, 20, 0.9), kGold, 0.5)),
        at("shamrock", 22, 22, shamrock),
        at("chips", 76, 44, chipsPile),
        at("light_flare_coins", 50, 50, glow),
        at("light_flare_box", 90, 90, glow),
        at("box", 240, 100, chest),
        at("bar_bg", 250, 20, barTrough),
        {"worlddonate/bar_mask", 500, 100, barMask},
        at("display", 240, 32, gradientPlate(rgb(20, 50, 35, 0.9), rgb(10, 30, 20, 0.9), kGold, 0.5)),
        at("minus_btn", 28, 28, [](engine::Group& g, double w, double h) { plusMinus(g, w, h, false); }),
        at("plus_btn", 28, 28, [](engine::Group& g, double w, double h) { plusMinus(g, w, h, true); }),
        at("btn", 130, 30, gradientPlate(rgb(130, 215, 90), rgb(50, 140, 40), kWhite, 0.45)),
        at("checkmark", 22, 22, check),
        at("x_icon", 22, 22, cross),
        at("badge_de", 90, 22, wordedOn(gradientPlate(teal, night, kGold, 0.5), "Gemeinsam", kWhite, 0.55)),
        at("badge_en", 90, 22, wordedOn(gradientPlate(teal, night, kGold, 0.5), "Together", kWhite, 0.55)),
    };
    return drawAll(pack, pictures);
}

bool drawDbcWorldEventContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const engine::Color teal = rgb(40, 170, 190);
    const engine::Color navy = rgb(20, 50, 110);
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        ok &= drawAll(events / "dbc-spring20-worlddonate",
                      {{"lobbyteaser_" + locale, 109, 200,
                        plateTitled(gradientPlate(teal, navy, kGold, 0.04), en ? "World event" : "Weltevent")}});
        ok &= drawAll(events / "dbc-spring20-worlddonate" / "text",
                      // As wide as the tile's face allows, so the longest line fits
                      // at a size that reads without squeezing its letters.
                      {{"teaser_text_last_hour_" + locale, 100, 20,
                        wordedOn({}, en ? "Last hour's best" : "Beste der Stunde", kGold, 0.5)},
                       {"teaser_text_yesterday_" + locale, 100, 20,
                        wordedOn({}, en ? "Yesterday's best" : "Beste von gestern", kGold, 0.5)}});
        // The reached goal's tile: a deep amber, so that its white title and
        // the reward's white line read on it (pale gold washed them out).
        ok &= drawAll(events / "dbc-spring20-worlddonate-won",
                      {{"lobbyteaser_" + locale, 109, 200,
                        plateTitled(gradientPlate(rgb(200, 120, 20), rgb(110, 50, 10), kGold, 0.04),
                                    en ? "Goal reached!" : "Ziel erreicht!")}});
    }
    return ok;
}

}  // namespace artwork
