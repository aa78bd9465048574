#include "app/artwork/dbcEditionPacksArtwork.h"

#include "app/artwork/ArtworkKit.h"
#include "app/artwork/calendarSoundsArtwork.h"
#include "app/artwork/dbcRaffleArtwork.h"
#include "app/artwork/dbcSpringArtwork.h"

namespace artwork {

bool drawDbcEditionPack(const std::filesystem::path& folder, const std::string& pack) {
    if (pack == "dbcxmas19") {
        // The winter calendar draws with the spring's frame: its stand-ins,
        // the manager's sounds (in the pack here) and the five jingles.
        bool ok = drawDbcSpringPack(folder, pack);
        ok &= drawDbcRafflePictures(folder / pack);
        ok &= drawAll(folder / pack / "calendar" / "elf",
                      {{"elf_counter", 60, 48, bannerPlate(rgb(60, 150, 70), rgb(20, 80, 30))}});
        // The winter fills its bar with five sliding half-size tiles of this.
        ok &= drawAll(folder / pack / "cookiefactory",
                      {{"bar_fill", 80, 32, bannerPlate(rgb(255, 220, 120), rgb(230, 140, 40))}});
        auto tones = calendarManagerTones();
        for (const char* intro : {"xmas_intro02", "xmas_intro03", "xmas_intro04_hohoho", "xmas_intro04"}) {
            tones.push_back({intro, 500, 800, 1.0});
        }
        return ok && writeTones(folder / pack / "sounds", tones);
    }
    return drawAll(folder / pack, {{"marker", 64, 64, wordedOn(bannerPlate(rgb(90, 140, 220), rgb(30, 50, 120)), pack,
                                                               kWhite, 0.2)}});
}

}  // namespace artwork
