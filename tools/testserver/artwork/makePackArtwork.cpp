// Draws the test server's feature packs that are drawn rather than kept in
// git: pictures, atlas texts, skeleton data and sounds. Run at build time:
//
//   make_pack_artwork <folder> [pack]
//
// writes <folder>/<pack>/... (every pack, or the one named), which the build
// zips into the test server's packs. The name "appfiles" writes instead,
// into the app's resource folder, what these features take from the app:
// the calendar manager's sounds among the shared sounds
// (assets/sounds/sfx/dbcspring20/sounds/...), the live-draw banner's
// announcement (assets/sounds/sfx/dbcspring/sounds/announcement.mp3) and the
// briefcase table's mask.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artwork/dbcSpringPicturesArtwork.h"
#include "tools/testserver/artwork/bonusBazarArtwork.h"
#include "tools/artwork/bigWinnerArtwork.h"
#include "tools/testserver/artwork/bankVaultPackArtwork.h"
#include "tools/testserver/artwork/briefcaseArtwork.h"
#include "tools/artwork/calendarSoundsArtwork.h"
#include "tools/testserver/artwork/dbcRaffleArtwork.h"
#include "tools/testserver/artwork/dbcEditionPacksArtwork.h"
#include "tools/artwork/dbcSpringArtwork.h"
#include "tools/testserver/artwork/derbyEventArtwork.h"
#include "tools/testserver/artwork/goldRushEventArtwork.h"
#include "tools/testserver/artwork/dondWinterArtwork.h"
#include "tools/testserver/artwork/jackpotJourneyPackArtwork.h"
#include "tools/testserver/artwork/slotRaceChannelArtwork.h"
#include "tools/testserver/artwork/spinCupArtwork.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_pack_artwork <folder> [pack]\n");
        return 2;
    }
    engine::installTextMetrics();
    // One pack per build step, so two steps never draw the same folder.
    const std::string only = argc == 3 ? argv[2] : "";
    bool ok = true;
    // The spring calendar's pack, and the same pictures for its easter and
    // carnival sub-themes, whose pack names follow the sub-theme.
    for (const char* pack : {"dbcspring", "dbceaster", "dbccarnival"}) {
        if (!only.empty() && only != pack) continue;
        ok &= artwork::drawDbcSpringPack(argv[1], pack);
        ok &= artwork::drawDbcRafflePictures(std::filesystem::path(argv[1]) / pack);
    }
    if (only.empty() || only == "jackpotjourney") ok &= artwork::drawJackpotJourneyPack(argv[1]);
    if (only.empty() || only == "spincup") ok &= artwork::drawSpinCupPack(argv[1]);
    if (only.empty() || only == "dealnodeal") ok &= artwork::drawBriefcasePack(argv[1]);
    if (only.empty() || only == "dondwinter") ok &= artwork::drawDondWinterPack(argv[1]);
    if (only.empty() || only == "dondhalloween") ok &= artwork::drawDondHalloweenPack(argv[1]);
    if (only.empty() || only == "bonusbazar1") ok &= artwork::drawBonusBazarPack(argv[1]);
    for (const char* images : {"bigwinner", "bigwinnerinferno", "bigwinnerolymp"}) {
        if (only.empty() || only == images) ok &= artwork::drawBigWinnerPack(argv[1], images);
    }
    if (only.empty() || only == "bankvaultwiesnzauber") ok &= artwork::drawBankVaultPack(argv[1]);
    for (const char* pack : {"dbcxmas19", "dbchalloween19", "dbcsummer19", "dbcxmas18"}) {
        if (only.empty() || only == pack) ok &= artwork::drawDbcEditionPack(argv[1], pack);
    }
    if (only.empty() || only == "eventslotrace") ok &= artwork::drawChannelSlotRacePack(argv[1]);
    for (const char* pack : {"derbyevent", "derbyeventxmas18"}) {
        if (only.empty() || only == pack) ok &= artwork::drawDerbyEventPack(argv[1], pack);
    }
    if (only.empty() || only == "goldrushevent") ok &= artwork::drawGoldRushEventPack(argv[1]);
    if (only == "appfiles") {
        const std::filesystem::path resources = argv[1];
        ok &= artwork::writeCalendarManagerSounds(resources / "assets" / "sounds" / "sfx");
        ok &= artwork::writeLiveDrawBannerSound(resources / "assets" / "sounds" / "sfx");
        ok &= artwork::writeClassicSharedSounds(resources / "assets" / "sounds" / "sfx");
        ok &= artwork::drawBriefcaseTableMask(resources);
        ok &= artwork::drawDerbyEventMasks(resources);
        ok &= artwork::drawGoldRushEventMasks(resources);
        // The donation teasers of the xmas18 and winter calendars draw from the
        // calendar's folder before its pack is there; these stand in meanwhile.
        for (const char* pack : {"dbcxmas18", "dbcxmas19"})
            ok &= artwork::drawDbcDonationTeaserPictures(resources / "assets" / "res" / pack);
    }
    return ok ? 0 : 1;
}
