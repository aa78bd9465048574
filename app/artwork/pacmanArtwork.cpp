/*
 * Draws one event's pictures in three drawAll calls, for the info layer, the in-game background
 * and the event flag, and reports their joint success.
 */
#include "app/artwork/pacmanArtwork.h"

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawPacManContent(const std::filesystem::path& contentFolder) {
    const auto folder = contentFolder / "events" / "rivozadiravi2-pacman";
    const engine::Color night = rgb(20, 24, 80), deep = rgb(8, 8, 40), maze = rgb(40, 90, 230);
    // Shared by three pictures, from 568 by 320 down to 30 by 44: a Paint gets its width and
    // height only when run.
    const Paint page = gradientPlate(night, deep, maze);
    bool ok = drawAll(folder / "infolayer",
                      {{"bg", 568, 320, page},
                       {"db_btn_close", 40, 40, wordedOn(gradientPlate(rgb(230, 60, 60), rgb(150, 20, 20), kWhite), "X", kWhite)},
                       {"db_btn_cta", 160, 50, wordedOn(gradientPlate(rgb(250, 210, 40), rgb(220, 140, 0), kWhite), "", kWhite)},
                       {"db_infolayer_img1", 120, 100, wordedOn(gradientPlate(maze, night, kGold), "Spin", kWhite)},
                       {"db_infolayer_img2", 120, 100, wordedOn(gradientPlate(maze, night, kGold), "Gems", kWhite)},
                       {"db_infolayer_img3", 120, 100, wordedOn(gradientPlate(maze, night, kGold), "Overtake", kWhite)}});
    // With &= this call runs even after a failure above, where && would skip it, and one false
    // keeps ok false.
    ok &= drawAll(folder / "ingame", {{"bg", 136, 300, wordedOn(page, "PAC-MAN", kGold, 0.06)}});
    ok &= drawAll(folder / "ingame" / "event_flag", {{"event_flag", 30, 44, wordedOn(page, "PM", kGold, 0.3)}});
    return ok;
}

}  // namespace artwork
