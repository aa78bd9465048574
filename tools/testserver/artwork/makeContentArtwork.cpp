// Draws the content server's stand-in pictures (the games' thumbnails) with
// the engine's renderer. Run at build time:
//
//   make_content_artwork <content folder>
//
// writes <folder>/games-live/<slug>/thumbnail.png and the like, where the
// test server hands them out under "app_production/".
#include <cstdio>

#include "tools/testserver/artwork/biggestWinArtwork.h"
#include "tools/testserver/artwork/boardgameArtwork.h"
#include "tools/testserver/artwork/briefcaseArtwork.h"
#include "tools/testserver/artwork/dondWinterArtwork.h"
#include "tools/testserver/artwork/dbcCardArtwork.h"
#include "tools/testserver/artwork/bankVaultArtwork.h"
#include "tools/testserver/artwork/bonusBazarArtwork.h"
#include "tools/testserver/artwork/elevatorArtwork.h"
#include "tools/artwork/bigWinnerArtwork.h"
#include "tools/testserver/artwork/goldenHourArtwork.h"
#include "tools/artwork/bingoArtwork.h"
#include "tools/artwork/ballDropArtwork.h"
#include "tools/testserver/artwork/dbcBannerArtwork.h"
#include "tools/testserver/artwork/dbcClassicPrizesArtwork.h"
#include "tools/testserver/artwork/derbyArtwork.h"
#include "tools/artwork/dbcWorldEventArtwork.h"
#include "tools/testserver/artwork/dbcDonationArtwork.h"
#include "tools/testserver/artwork/realMoneyArtwork.h"
#include "tools/artwork/legacyEventsArtwork.h"
#include "tools/testserver/artwork/featureSuperTeasersArtwork.h"
#include "tools/testserver/artwork/legacyScreensArtwork.h"
#include "tools/artwork/lobbyArtwork.h"
#include "tools/testserver/artwork/offersArtwork.h"
#include "tools/testserver/artwork/pacmanArtwork.h"
#include "tools/testserver/artwork/scrapbookArtwork.h"
#include "tools/testserver/artwork/ramsesBugIngameArtwork.h"
#include "tools/testserver/artwork/scrapbookEditionsArtwork.h"
#include "tools/testserver/artwork/eventHelpArtwork.h"
#include "tools/testserver/artwork/shopTombolaArtwork.h"
#include "tools/testserver/artwork/revarevsTreasureIngameArtwork.h"
#include "tools/testserver/artwork/treasureCardPrizesArtwork.h"
#include "tools/testserver/artwork/treasurePathArtwork.h"
#include "tools/testserver/artwork/spinRewardsArtwork.h"
#include "tools/testserver/artwork/spinCupArtwork.h"
#include "tools/artwork/scrapbookTeasersArtwork.h"
#include "tools/testserver/artwork/webPagesArtwork.h"
#include "engine/render/Renderer.h"

// The exit code tells the build how it went: 0 when each drawer reported success, 1 when at least
// one reported failure, 2 when the arguments were wrong and nothing was drawn.
int main(int argc, char** argv) {
    // argc counts the program's own name too, so 2 means exactly one folder was given. A folder
    // path with an unquoted space arrives as two arguments and ends here with the usage line.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_content_artwork <content folder>\n");
        return 2;
    }
    // Runs once, ahead of the first drawer, because some pictures carry words, such as the legacy
    // teasers' plates.
    engine::installTextMetrics();
    bool ok = artwork::drawContentArtwork(argv[1]);
    // &= evaluates its right side even when ok is already false, so one failed drawer does not
    // keep the later ones from running; && would skip them. A failure also sticks: true & false
    // gives false, and false & true stays false.
    ok &= artwork::drawOffersContent(argv[1]);
    ok &= artwork::drawTreasurePathContent(argv[1]);
    ok &= artwork::drawSpinRewardsContent(argv[1]);
    ok &= artwork::drawBoardgameContent(argv[1]);
    ok &= artwork::drawBriefcaseContent(argv[1]);
    ok &= artwork::drawDondWinterContent(argv[1]);
    // Neither this function nor the calendar card's below has an include above bearing its name,
    // so an include that looks unused may be the one declaring them.
    ok &= artwork::drawDondHalloweenContent(argv[1]);
    ok &= artwork::drawCalendarCardContent(argv[1]);
    // Within this call a failed folder ends the remaining legacy teasers, but the drawers below
    // still run.
    ok &= artwork::drawLegacyScreensContent(argv[1]);
    ok &= artwork::drawLegacyEventsContent(argv[1]);
    ok &= artwork::drawFeatureSuperTeasersContent(argv[1]);
    ok &= artwork::drawScrapbookTeasersContent(argv[1]);
    ok &= artwork::drawDbcBannerContent(argv[1]);
    ok &= artwork::drawDbcClassicPrizesContent(argv[1]);
    ok &= artwork::drawBankVaultContent(argv[1]);
    ok &= artwork::drawBonusBazarContent(argv[1]);
    ok &= artwork::drawElevatorContent(argv[1]);
    ok &= artwork::drawBigWinnerContent(argv[1]);
    ok &= artwork::drawGoldenHourContent(argv[1]);
    ok &= artwork::drawBingoContent(argv[1]);
    ok &= artwork::drawBallDropContent(argv[1]);
    ok &= artwork::drawDerbyTeaserContent(argv[1]);
    ok &= artwork::drawDbcWorldEventContent(argv[1]);
    ok &= artwork::drawSpinCupContent(argv[1]);
    ok &= artwork::drawDbcDonationContent(argv[1]);
    ok &= artwork::drawRealMoneyContent(argv[1]);
    ok &= artwork::drawPacManContent(argv[1]);
    ok &= artwork::drawScrapbookContent(argv[1]);
    ok &= artwork::drawScrapbookEditionsContent(argv[1]);
    ok &= artwork::drawRamsesBugIngameContent(argv[1]);
    ok &= artwork::drawEventHelpContent(argv[1]);
    ok &= artwork::drawRevarevsTreasureIngameContent(argv[1]);
    ok &= artwork::drawShopTombolaContent(argv[1]);
    ok &= artwork::drawBiggestWinContent(argv[1]);
    ok &= artwork::drawTreasureCardPrizesContent(argv[1]);
    // A further drawer needs its include above and its own ok &= line before the return, otherwise
    // its result never reaches the exit code.
    ok &= artwork::drawWebPagesContent(argv[1]);
    // By now ok says only that something failed, not which drawer. Pictures written before or
    // after a failure stay in the folder, as nothing here removes them.
    return ok ? 0 : 1;
}
