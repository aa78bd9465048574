/*
 * Draws the pictures of one event into three folders below the content folder: its info layer, its
 * in-game side panel and its flag. The three local painters take a rim and a back colour and
 * return a Paint that lays down the plate first and its symbol on top. drawAll gets them in tables
 * of name, size and painter, and its results are joined into one success flag.
 */
#include "tools/testserver/artwork/pacmanArtwork.h"

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

// The help's three steps drawn, not named, so they read in every language:
// a slot's reels showing sevens, a cut gem, and a runner passing another.
Paint reels(engine::Color rim, engine::Color back) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(rim, back, kGold)(g, w, h);
        for (int i = 0; i < 3; ++i) {
            // The centres lie 0.22 of the width apart and a cell is 0.19 wide, so at 120 wide the
            // gaps are 3.6.
            const double x = w * (0.28 + 0.22 * i);
            auto cell = engine::RoundedRect::create(&g, x, h / 2, w * 0.19, h * 0.56, 4);
            cell->setFill(kWhite);
            letter(g, "7", x, h / 2, h * 0.36, rgb(220, 30, 40));
        }
    };
}

Paint gem(engine::Color rim, engine::Color back) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(rim, back, kGold)(g, w, h);
        // The half width comes from the height, so a wider plate does not stretch the stone: at
        // 120 x 100 it spans x 28 to 92.
        const double cx = w / 2, top = h * 0.22, mid = h * 0.4, bottom = h * 0.8, half = h * 0.32;
        polygon(g, {{cx - half, mid}, {cx - half * 0.55, top}, {cx + half * 0.55, top}, {cx + half, mid}, {cx, bottom}})
            ->setFill(rgb(40, 200, 110));
        // The lighter top facet shares the outline's upper edge and must come second, or the green
        // body would cover it.
        polygon(g, {{cx - half * 0.55, top}, {cx + half * 0.55, top}, {cx + half * 0.3, mid}, {cx - half * 0.3, mid}})
            ->setFill(rgb(150, 250, 190));
    };
}

Paint overtake(engine::Color rim, engine::Color back) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(rim, back, kGold)(g, w, h);
        const double r = h * 0.14;
        engine::Circle::create(&g, w * 0.3, h * 0.58, r)->setFill(rgb(150, 150, 170));
        engine::Circle::create(&g, w * 0.6, h * 0.42, r)->setFill(kGold);
        // The arrow shares the gold runner's height and starts just past it: at 120 x 100 the disc
        // ends at x 86 and the arrow begins at 86.4.
        polygon(g, {{w * 0.72, h * 0.3}, {w * 0.88, h * 0.42}, {w * 0.72, h * 0.54}})->setFill(kWhite);
        box(g, w * 0.45, h * 0.72, w * 0.5, h * 0.03, kWhite);
    };
}

}  // namespace

bool drawPacManContent(const std::filesystem::path& contentFolder) {
    const auto folder = contentFolder / "events" / "rivozadiravi2-pacman";
    const engine::Color night = rgb(20, 24, 80), deep = rgb(8, 8, 40), maze = rgb(40, 90, 230);
    // The painter holds colours but no size, so the tall side panel and the small flag can share
    // it.
    const Paint page = gradientPlate(night, deep, maze);
    bool ok = drawAll(folder / "infolayer",
                      // Clear of the screen's edges; the button, 130 below the
                      // centre and 50 high, stands in the page's tab.
                      {{"bg", 520, 318, tabbedPage(night, deep, maze, 296, 200)},
                       {"db_btn_close", 40, 40, wordedOn(gradientPlate(rgb(230, 60, 60), rgb(150, 20, 20), kWhite), "X", kWhite)},
                       {"db_btn_cta", 160, 44, wordedOn(gradientPlate(rgb(250, 210, 40), rgb(220, 140, 0), kWhite), "", kWhite)},
                       {"db_infolayer_img1", 120, 100, reels(maze, night)},
                       {"db_infolayer_img2", 120, 100, gem(maze, night)},
                       {"db_infolayer_img3", 120, 100, overtake(maze, night)}});
    // Joining with &= still draws the remaining folders after a failure, and the result stays
    // false.
    ok &= drawAll(folder / "ingame", {{"bg", 136, 300, sideBarPanel(wordedOn(page, "PAC-MAN", kGold, 0.06))}});
    ok &= drawAll(folder / "ingame" / "event_flag", {{"event_flag", 30, 44, wordedOn(page, "PM", kGold, 0.3)}});
    return ok;
}

}  // namespace artwork
