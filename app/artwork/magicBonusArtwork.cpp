// The pictures of the magic bonus. Sizes are in pixels, twice the units the
// views place them in: the bar's buttons are about 36 units wide, the wheel
// is 380 units across with its amounts 115 units from the centre.
#include "app/artwork/magicBonusArtwork.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// Draws the magic bonus's bar buttons, wheel overlay pieces and clipping masks. Plain functions
// paint pictures with a fixed look, while the ones returning a Paint take the colours, word or
// field count that differ between pictures. The function at the end lists the pictures with name
// and pixel size and hands them to drawAll, first for the resource folder, then for the masks.
// Shapes are painted in the order they are created, so backgrounds come before marks.
const Color kPurple = rgb(120, 40, 170), kDeepPurple = rgb(60, 10, 100), kMagenta = rgb(230, 60, 180);

void coin(Group& g, double w, double h) {
    auto outer = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    outer->setFill(engine::LinearGradient{kGold, kDeepGold});
    outer->setStroke(rgb(150, 90, 10), 3);
    chipMark(g, w / 2, h / 2, h * 0.2, rgb(150, 90, 10));
}

void sandClock(Group& g, double w, double h) {
    // One outline passes through the centre twice, which gives two triangles meeting at a point,
    // the glass's waist. The caps below are drawn afterwards and reach from 0.02 to 0.12 of the
    // height, so they cover the glass's flat edge at 0.1; the lower cap mirrors this.
    polygon(g, {{w * 0.15, h * 0.1}, {w * 0.85, h * 0.1}, {w / 2, h / 2}, {w * 0.85, h * 0.9}, {w * 0.15, h * 0.9},
                {w / 2, h / 2}})
        ->setFill(engine::LinearGradient{rgb(255, 240, 200), rgb(240, 180, 60)});
    box(g, w / 2, h * 0.07, w, h * 0.1, kDeepPurple);
    box(g, w / 2, h * 0.93, w, h * 0.1, kDeepPurple);
}

void boost(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::LinearGradient{rgb(90, 220, 255), rgb(20, 110, 200)});
    polygon(g, {{w * 0.55, h * 0.12}, {w * 0.28, h * 0.55}, {w * 0.48, h * 0.55}, {w * 0.42, h * 0.88},
                {w * 0.72, h * 0.42}, {w * 0.52, h * 0.42}})
        ->setFill(kWhite);
}

// A wheel of `fields` wedges in alternating colours with a gold rim.
Paint wheelFace(int fields, double rim) {
    // The gold disc lies under the wedges, and the part they leave free is the rim. For the 760
    // wheel with a rim of 20 the wedges reach 360 and the disc 379, so 19 pixels of gold show. The
    // number of fields should be even: with an odd one the last field and field 0 would be
    // neighbours of the same colour.
    return [=](Group& g, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = w / 2 - rim;
        auto back = engine::Circle::create(&g, cx, cy, w / 2 - 1);
        back->setFill(engine::LinearGradient{kGold, kDeepGold});
        for (int i = 0; i < fields; ++i) {
            std::vector<engine::Point> points{{cx, cy}};
            for (int s = 0; s <= 6; ++s) {
                // The -0.5 centres field 0 on angle zero, which sine for x and cosine for y place
                // straight down; later fields follow anticlockwise. With 20 fields each is 18
                // degrees wide: field 0 runs from -9 to 9, and field 5 is centred on the right.
                // Step 6 of one field gives the same angle as step 0 of the next, so no gap opens
                // between them. The 6.0 matters, as whole-number division would drop the steps.
                const double a = (i + s / 6.0 - 0.5) * 2 * std::numbers::pi / fields;
                points.push_back({cx + std::sin(a) * r, cy + std::cos(a) * r});
            }
            polygon(g, points)->setFill(i % 2 ? kPurple : kMagenta);
        }
        // Comes last to cover the point where the wedges meet. On the 760 wheel its radius is 91
        // pixels, about 46 units, which keeps clear of the amounts 115 units out.
        auto hub = engine::Circle::create(&g, cx, cy, w * 0.12);
        hub->setFill(engine::LinearGradient{kGold, kDeepGold});
    };
}

void ring(Group& g, double w, double h) {
    auto frame = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 5);
    // The circle stands 5 pixels inside the edge so that half of the 8-wide line fits outside it.
    // The clear fill leaves the middle open.
    frame->setFillColor(0, 0, 0, 0);
    frame->setStroke(kGold, 8);
}

void spark(Group& g, double w, double h) {
    polygon(g, starPoints(w / 2, h / 2, w * 0.5, w * 0.1))->setFill(kWhite);
}


Paint videoButton(std::string word) {
    return [=](Group& g, double w, double h) {
        // The corner grows with the height: at 44 high it is 17.6 on a face 40 high, nearly a full
        // half circle.
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.4);
        face->setFill(engine::LinearGradient{rgb(120, 230, 90), rgb(30, 150, 40)});
        face->setStroke(kWhite, 3);
        letter(g, word, w / 2, h / 2, h * 0.42, kWhite);
    };
}

void drawer(Group& g, double w, double h) {
    auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 16);
    face->setFill(engine::LinearGradient{kDeepPurple, rgb(25, 5, 45)});
    face->setStroke(kGold, 4);
}

// The piles lie at the drawer's two ends, which on a 16:9 screen reach a
// fifth of the picture past its edges: the stacks stand in the middle
// three fifths, so none is cut by the screen's edge.
void chips(Group& g, double w, double h) {
    for (int i = 0; i < 4; ++i) {
        // Stacks alternate between three and four chips, built from the bottom up so that each
        // chip overlaps the one beneath.
        for (int j = 0; j < 3 + i % 2; ++j) {
            // Column centres run from 0.31 to 0.691 of the width and a chip is 0.16 wide, so the
            // stacks cover 0.23 to 0.771, inside the middle three fifths of 0.2 to 0.8. A change
            // to the step or the chip width has to keep within that. The fourth chip's top edge is
            // at 0.85 - 0.51 - 0.1 = 0.24 of the height.
            auto chip = engine::Ellipse::create(&g, w * (0.31 + 0.127 * i), h * 0.85 - j * h * 0.17, w * 0.16, h * 0.2);
            chip->setFill(i % 2 ? kGold : rgb(200, 40, 60));
            chip->setStroke(kDeepGold, 2);
        }
    }
}

void highlight(Group& g, double w, double h) {
    auto e = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    e->setFill(engine::RadialGradient{Color{1, 1, 0.8, 0.9}, Color{1, 1, 0.8, 0}});
}

void pointer(Group& g, double w, double h) {
    // The tip lies on the picture's bottom edge, at 28, 72 for the 56 by 72 picture, so the
    // image's lower end is the exact spot it points at.
    polygon(g, {{w * 0.1, 0}, {w * 0.9, 0}, {w / 2, h}})->setFill(engine::LinearGradient{kWhite, kGold});
}

void light(Group& g, double w, double h) {
    // The ellipse takes the picture's own proportions, so the same function gives a round glow at
    // 140 by 140 and a tall beam at 80 by 160.
    auto e = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    e->setFill(engine::RadialGradient{Color{1, 0.95, 0.7, 0.8}, Color{1, 0.95, 0.7, 0}});
}

void logo(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.3);
    plate->setFill(engine::LinearGradient{kMagenta, kDeepPurple});
    plate->setStroke(kGold, 5);
    letter(g, "MAGIC BONUS", w / 2, h / 2, h * 0.32, kGold);
}

Paint badge(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        auto face = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
        face->setFill(engine::LinearGradient{top, bottom});
        letter(g, mark, w / 2, h / 2, h * 0.55, kWhite);
    };
}

void closeButton(Group& g, double w, double h) {
    auto face = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    face->setFill(engine::LinearGradient{rgb(240, 80, 90), rgb(170, 20, 40)});
    face->setStroke(kWhite, 3);
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, 5);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, 5);
}

// Masks: white where the picture shows.
void roundMask(Group& g, double w, double h) {
    // Opaque black has to fill the whole picture first, so the corners outside the circle are
    // black and not transparent. The circle then stops 2 pixels short of the edge: at 128 its
    // radius is 62.
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2)->setFill(kWhite);
}

}  // namespace

bool drawMagicBonusArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    const std::vector<Picture> pictures = {
        {"bottombar-v3/mb_coin", 64, 64, coin},
        {"bottombar-v3/mb_clock", 28, 36, sandClock},
        {"common/mb_boost", 36, 36, boost},
        {"bottombar-v3/mb_wheel", 72, 72, wheelFace(12, 3)},
        {"bottombar-v3/mb_overlay", 80, 80, ring},
        {"bottombar-v3/mb_spark1", 40, 40, spark},
        {"common/btn_waitingtime_de", 120, 44, videoButton("VIDEO")},
        {"common/btn_waitingtime_en", 120, 44, videoButton("VIDEO")},
        {"magicbonuswheel/wheel", 760, 760, wheelFace(20, 20)},
        // Wider than the widest screen, so its rounded ends never show
        // inside a wide screen, with the dimmed lobby beyond them.
        {"magicbonuswheel/drawer", 1440, 110, drawer},
        {"magicbonuswheel/chips", 160, 120, chips},
        {"magicbonuswheel/field_highlight", 120, 44, highlight},
        {"magicbonuswheel/pointer", 56, 72, pointer},
        {"magicbonuswheel/pointer_light", 140, 140, light},
        {"magicbonuswheel/spot_light", 80, 160, light},
        {"magicbonuswheel/mbw_logo_de", 420, 140, logo},
        {"magicbonuswheel/mbw_logo_en", 420, 140, logo},
        {"magicbonuswheel/chip", 60, 60, coin},
        {"magicbonuswheel/premium_icon", 40, 40, badge(kGold, kDeepGold, "P")},
        {"magicbonuswheel/loyalty_icon", 40, 40, withEmblem(badge(rgb(90, 200, 255), rgb(30, 90, 200), ""), Emblem::Crown, 0.3)},
        {"magicbonuswheel/btn_close", 60, 60, closeButton},
    };
    // The && stops at the first failure: when drawAll returns false for the pictures, the masks
    // are not drawn at all. The mask names carry no folder because it is already joined to the
    // root passed in.
    return drawAll(res, pictures) &&
           drawAll(masks / "bottombar-v3", {{"mb_clock_mask", 128, 128, roundMask},
                                            {"pennacor_mb_clock_mask", 128, 128, roundMask},
                                            {"coin_mask", 128, 128, roundMask},
                                            {"mb_mask", 72, 72, roundMask}});
}

}  // namespace artwork
