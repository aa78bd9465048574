/*
 * Draws one calendar edition's pack under folder / pack, chosen by comparing the pack's name. The
 * winter pack has a branch of its own that builds on the spring pack, adds houses, skeletons and
 * sounds, and returns early. Other names share the tail, where at most one edition's painter runs
 * before a marker picture is drawn.
 */
#include "app/artwork/dbcEditionPacksArtwork.h"

#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"
#include "app/artwork/calendarSoundsArtwork.h"
#include "app/artwork/dbcHalloweenArtwork.h"
#include "app/artwork/dbcSummerArtwork.h"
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
        // The winter's houses, open and closed, and Santa's skeleton of each day.
        std::vector<Picture> active, inactive;
        std::vector<std::string> days;
        // Pictures and skeletons share the day number, counted from 1 without padding: n = 7 gives
        // house_day7 in both house folders and day7.json.
        for (int n = 1; n <= 32; ++n) {
            const std::string name = "house_day" + std::to_string(n);
            active.push_back({name, 200, 250, wordedOn(gradientPlate(rgb(200, 60, 60), rgb(110, 30, 30), kGold),
                                                       std::to_string(n), kWhite, 0.3)});
            inactive.push_back({name, 200, 250, wordedOn(gradientPlate(rgb(120, 130, 150), rgb(60, 70, 90), kWhite),
                                                         std::to_string(n), kWhite, 0.3)});
            days.push_back("day" + std::to_string(n) + ".json");
        }
        ok &= drawAll(folder / pack / "house" / "active", active);
        ok &= drawAll(folder / pack / "house" / "inactive", inactive);
        ok &= drawStandInSkeleton(folder / pack / "animations", "Santa_all.atlas", days,
                                  {"idle", "unlock", "unlock_king"}, rgb(220, 40, 40));
        // The winter fills its bar with five sliding half-size tiles of this.
        ok &= drawAll(folder / pack / "cookiefactory",
                      {{"bar_fill", 80, 32, bannerPlate(rgb(255, 220, 120), rgb(230, 140, 40))}});
        // Starts from the manager's tones and appends the intros, each a one-second glide from 500
        // to 800 Hz, so a single call writes them all.
        auto tones = calendarManagerTones();
        for (const char* intro : {"xmas_intro02", "xmas_intro03", "xmas_intro04_hohoho", "xmas_intro04"}) {
            tones.push_back({intro, 500, 800, 1.0});
        }
        // The sounds are written only if every picture and skeleton before them succeeded.
        return ok && writeTones(folder / pack / "sounds", tones);
    }
    // Each test is true for a pack of another name, which skips the painter and leaves ok as it
    // was; only the matching name calls its painter.
    bool ok = pack != "dbchalloween19" || drawDbcHalloweenPack(folder / pack);
    ok &= pack != "dbcsummer19" || drawDbcSummerPack(folder / pack);
    ok &= pack != "dbcxmas18" || drawDbcXmas18Pack(folder / pack);
    // A name that matches no edition still gets this marker, with the pack's name written on it; a
    // failed painter leaves it undrawn.
    return ok && drawAll(folder / pack, {{"marker", 64, 64, wordedOn(bannerPlate(rgb(90, 140, 220), rgb(30, 50, 120)), pack,
                                                               kWhite, 0.2)}});
}

}  // namespace artwork
