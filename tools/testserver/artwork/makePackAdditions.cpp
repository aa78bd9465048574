// Draws and generates what the test server's committed packs lack. Run at
// build time, once per pack:
//
//   make_pack_additions <folder> <pack>
//
// writes <folder>/<pack>/..., which the build adds to the pack's zip after
// the pack's own files (tools/testserver/packs.cmake). A pack without
// additions gets an empty folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/testserver/artwork/packAdditions.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pack_additions <folder> <pack>\n");
        return 2;
    }
    engine::installTextMetrics();
    const std::filesystem::path folder = argv[1];
    const std::string pack = argv[2];
    std::filesystem::create_directories(folder / pack);
    bool ok = true;
    for (const auto& group : {artwork::personalJackpotPackAdditions(), artwork::racePackAdditions(),
                              artwork::journeyPackAdditions(), artwork::featurePackAdditions(),
                              artwork::pacmanPackAdditions(), artwork::shopTombolaPackAdditions(),
                              artwork::goldenHourPackAdditions(), artwork::bingoPackAdditions(),
                              artwork::thermometerPackAdditions(), artwork::ballDropPackAdditions(),
                              artwork::scratchCardPackAdditions(), artwork::match3PackAdditions(),
                              artwork::treasurePathPackAdditions(), artwork::scrapbookPackAdditions()}) {
        for (const artwork::PackAddition& addition : group) {
            if (addition.pack != pack) continue;
            ok &= artwork::drawAll(folder, addition.pictures);
            for (const tones::Tone& tone : addition.sounds) ok &= tones::write(folder, tone);
        }
    }
    return ok ? 0 : 1;
}
