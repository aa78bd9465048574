/*
 * Writes the pictures of the treasure path event into events/ftue/ingame below the content folder.
 * Two small factories supply the painting: one gives a flat colour, the other a violet banner
 * plate with gold text. A single drawAll call pairs them with names and sizes, and its result is
 * the return value.
 */
#include "app/artwork/treasurePathArtwork.h"

#include "app/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {

namespace {

Paint fill(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, colour); };
}

// Keeps the bare pointer, not a copy, and reads it only when the picture is painted, so the text
// must outlive the returned Paint. String literals, as passed below, do.
Paint labelled(const char* text, double size) {
    return [text, size](engine::Group& g, double w, double h) {
        bannerPlate(engine::Color{0.45, 0.2, 0.7, 1}, engine::Color{0.2, 0.05, 0.4, 1})(g, w, h);
        letter(g, text, w / 2, h / 2, size, kGold);
    };
}

}  // namespace

bool drawTreasurePathContent(const std::filesystem::path& contentFolder) {
    const auto ingame = contentFolder / "events" / "ftue" / "ingame";
    const engine::Color purple{0.35, 0.12, 0.6, 1};
    // Names are relative to the ingame folder, so "logo/logo" lands in a subfolder of it. An empty
    // label leaves the plain plate, and bar_bg_top has alpha 0, so that picture exists but shows
    // nothing.
    return drawAll(ingame, {{"bg", 136, 300, labelled("", 12)},
                            {"logo/logo", 100, 44, labelled("Treasure Path", 12)},
                            {"logo/logo_en", 100, 44, labelled("Treasure Path", 12)},
                            {"logo/logo_de", 100, 44, labelled("Schatzpfad", 12)},
                            {"info_btn", 30, 30, labelled("i", 16)},
                            {"btn", 100, 44, labelled("", 12)},
                            {"bar_fill", 96, 18, fill(kGold)},
                            {"bar_mask", 96, 18, fill(engine::Color{1, 1, 1, 1})},
                            {"bar_reflection", 96, 8, fill(engine::Color{1, 1, 1, 0.3})},
                            {"countdown_bg", 96, 40, fill(purple)},
                            {"bar_bg_bottom", 100, 26, fill(engine::Color{0.1, 0.05, 0.2, 1})},
                            {"bar_bg_top", 100, 26, fill(engine::Color{0, 0, 0, 0})},
                            {"chest", 70, 56, fill(kDeepGold)},
                            {"arrow", 30, 40, fill(kGold)},
                            {"event_flag/event_flag", 30, 44, labelled("TP", 16)}});
}

}  // namespace artwork
