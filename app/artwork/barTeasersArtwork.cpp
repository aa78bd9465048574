#include "app/artwork/barTeasersArtwork.h"

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

void spinnerPlate(engine::Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 12);
    plate->setFillColor(20 / 255.0, 10 / 255.0, 40 / 255.0, 0.7);
}

void flagFrame(engine::Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 8);
    frame->setFillColor(0, 0, 0, 0);
    frame->setStroke(kGold, 4);
}

void check(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.8}, {w * 0.85, h * 0.2}}, rgb(80, 220, 90), w * 0.14);
}

// The yes and no marks that sit on small coloured buttons: white, so that they
// read on either colour.
void yesMark(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.18, h * 0.55}, {w * 0.42, h * 0.78}, {w * 0.82, h * 0.24}}, kWhite, w * 0.16);
}

void noMark(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.22, h * 0.22}, {w * 0.78, h * 0.78}}, kWhite, w * 0.16);
    strokes(g, {{w * 0.78, h * 0.22}, {w * 0.22, h * 0.78}}, kWhite, w * 0.16);
}

// A raffle ticket: a red slip in a gold rim, with a gold stub near its left
// end, so the white number and caption printed on it read. Large enough that,
// drawn at 0.4 in the top bar's strip, it holds them.
void ticket(engine::Group& g, double w, double h) {
    auto slip = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.12);
    slip->setFill(engine::LinearGradient{rgb(215, 70, 45), rgb(150, 30, 25)});
    slip->setStroke(kGold, 4);
    box(g, w * 0.06, h / 2, 4, h - 16, kGold);
}

// The carousel's window: one teaser row.
void rowMask(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    box(g, w / 2, h / 2, w - 8, h - 8, kWhite);
}

}  // namespace

bool drawBarTeasersArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    return drawAll(res, {{"common-v2/bg_loading", 90, 90, spinnerPlate},
                         {"common-v2/bg_event_flag_loading", 60, 88, spinnerPlate},
                         {"common-v2/frame_event_flag", 60, 88, flagFrame},
                         {"common/ico_check", 48, 48, check},
                         {"common/ico_yes", 40, 40, yesMark},
                         {"common/ico_no", 40, 40, noMark},
                         {"common/ticket", 260, 110, ticket},
                         {"common/fill_sparkle3blue", 40, 40, sparkleGlow(rgb(90, 170, 255))}}) &&
           drawAll(masks / "events-v2", {{"mainevent_mask", 328, 88, rowMask}});
}

}  // namespace artwork
