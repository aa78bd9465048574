// The jackpot journey's pack of the test server. Sizes are in pixels, twice
// the units.
#include "app/artwork/jackpotJourneyPackArtwork.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

const engine::Color kSea = rgb(20, 70, 120), kDeepSea = rgb(10, 30, 70), kSand = rgb(220, 190, 120);

// Fixes the gold rim and the last number for the panels, so callers choose just the gradient.
Paint plate(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.08); }

Paint word(engine::Color top, engine::Color bottom, const char* text) {
    return wordedOn(gradientPlate(top, bottom, kGold, 0.3), text, kWhite, 0.4);
}

// The outline is a star whose two radii nearly match, which makes it look almost round: at 36 by
// 36 they are 18 and about 16.4. Taking the smaller side keeps it inside a picture that isn't
// square.
void disc(engine::Group& g, double w, double h, engine::Color colour) {
    polygon(g, starPoints(w / 2, h / 2, std::min(w, h) / 2, std::min(w, h) / 2.2))->setFill(colour);
}

// A sea with an island and a dotted trail, the map's nodes along it.
void map(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, kSea);
    polygon(g, {{w * 0.15, h * 0.7}, {w * 0.35, h * 0.25}, {w * 0.7, h * 0.2}, {w * 0.88, h * 0.6}, {w * 0.5, h * 0.88}})
        ->setFill(kSand);
    // The bends follow the node positions in kMapFile, which are in units, half the pixels. On the
    // 800 by 480 map the middle bend is at (360, 192), and node 2 at (180, 100) falls on pixel
    // (360, 200). Moving a node means moving its bend as well.
    strokes(g, {{w * 0.25, h * 0.65}, {w * 0.45, h * 0.4}, {w * 0.7, h * 0.55}}, rgb(150, 60, 30), 6);
}

// Creates the parent folders first, since opening a stream doesn't make them; a folder that can't
// be created throws instead of returning false. An existing file is replaced, and binary mode
// keeps the line ends as they are in the text.
bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Positions on the map picture, in units.
const char* const kMapFile = R"({
  "mapNames": ["jackpot-journey", "jackpot-journey2"],
  "maps": [
    {"name": "jackpot-journey",
     "nodes": {"1": {"x": 100, "y": 160, "adjacentNodes": [2]},
               "2": {"x": 180, "y": 100, "adjacentNodes": [1, 3]},
               "3": {"x": 280, "y": 130, "adjacentNodes": [2]}}}
  ]
}
)";

}  // namespace

bool drawJackpotJourneyPack(const std::filesystem::path& folder) {
    const auto pack = folder / "jackpotjourney";
    const auto selection = pack / "map_selection_layer";
    // A paint takes just the group and the size, so the lambdas are there to supply disc's fourth
    // argument, the colour. The mask is 20 pixels smaller each way than the 260 by 340 map cards.
    bool ok = drawAll(selection, {
        {"jj_bg_full", 1040, 600, plate(rgb(40, 110, 170), kDeepSea)},
        {"jj_compass_bg", 400, 400, [](engine::Group& g, double w, double h) { disc(g, w, h, rgb(90, 150, 200)); }},
        {"jj_bg_info", 260, 340, plate(rgb(240, 220, 170), rgb(200, 170, 110))},
        {"jj_bg_map_active", 260, 340, plate(rgb(60, 160, 90), rgb(20, 90, 50))},
        {"jj_bg_map_inactive", 260, 340, plate(rgb(120, 120, 130), rgb(60, 60, 70))},
        {"jj_maske_bg", 240, 320, gradientPlate(kWhite, kWhite, kWhite, 0.08)},
        {"joker_btn", 200, 56, gradientPlate(rgb(250, 170, 40), rgb(200, 90, 10), kWhite)},
        {"jj_haken", 60, 60, word(rgb(60, 200, 90), rgb(20, 120, 40), "OK")},
        {"jj_lock", 60, 70, word(rgb(200, 200, 210), rgb(110, 110, 120), "LOCK")},
        {"jj_ico_unlockmap", 36, 36, [](engine::Group& g, double w, double h) { disc(g, w, h, kWhite); }},
        {"reward_joker", 80, 80, word(rgb(230, 60, 60), rgb(140, 20, 20), "J")},
    });
    // Slashes in these names lead into subfolders of the pack, so the map picture ends up below
    // the same maps folder as mapConfigs.json.
    ok &= drawAll(pack, {{"btn_close", 56, 56, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
                         {"end_layer/btn", 220, 60, gradientPlate(rgb(80, 200, 90), rgb(30, 120, 40), kWhite)},
                         {"maps/jackpot-journey/map", 800, 480, map}});
    ok &= drawAll(pack / "help", {
        {"jj_helplayer_bg_mar20", 520, 290, plate(rgb(40, 110, 170), kDeepSea)},
        {"jj_helplayer_panel_mar20", 1000, 440, plate(rgb(240, 220, 170), rgb(200, 170, 110))},
        {"btn_close", 56, 56, word(rgb(230, 60, 60), rgb(140, 20, 20), "X")},
        {"jj_helplayer_arrow_lft_mar20", 50, 70, word(kGold, kDeepGold, "<")},
        {"jj_helplayer_arrow_rgt_mar20", 50, 70, word(kGold, kDeepGold, ">")},
        {"page1_elemlft", 160, 120, word(rgb(60, 160, 90), rgb(20, 90, 50), "MAP")},
        {"page1_elemrgt", 160, 120, word(rgb(60, 120, 200), rgb(20, 60, 130), "TASKS")},
        {"page2_elemlft", 160, 120, word(kGold, kDeepGold, "STARS")},
        {"page2_elemrgt", 160, 120, word(rgb(200, 80, 160), rgb(120, 30, 90), "CHEST")},
    });
    // The write stands before the && so that the configuration is still written when a picture has
    // failed; the other way round, a false flag would skip it.
    return writeText(pack / "maps" / "mapConfigs.json", kMapFile) && ok;
}

}  // namespace artwork
