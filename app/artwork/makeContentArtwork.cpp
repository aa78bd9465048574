// Draws the content server's stand-in pictures (the games' thumbnails) with
// the engine's renderer. Run at build time:
//
//   make_content_artwork <content folder>
//
// writes <folder>/games-live/<slug>/thumbnail.png and the like, where the
// test server hands them out under "app_production/".
#include <cstdio>

#include "app/artwork/biggestWinArtwork.h"
#include "app/artwork/boardgameArtwork.h"
#include "app/artwork/briefcaseArtwork.h"
#include "app/artwork/dondWinterArtwork.h"
#include "app/artwork/dbcCardArtwork.h"
#include "app/artwork/bankVaultArtwork.h"
#include "app/artwork/bonusBazarArtwork.h"
#include "app/artwork/elevatorArtwork.h"
#include "app/artwork/bigWinnerArtwork.h"
#include "app/artwork/goldenHourArtwork.h"
#include "app/artwork/bingoArtwork.h"
#include "app/artwork/ballDropArtwork.h"
#include "app/artwork/dbcBannerArtwork.h"
#include "app/artwork/dbcClassicPrizesArtwork.h"
#include "app/artwork/derbyArtwork.h"
#include "app/artwork/dbcWorldEventArtwork.h"
#include "app/artwork/dbcDonationArtwork.h"
#include "app/artwork/realMoneyArtwork.h"
#include "app/artwork/legacyEventsArtwork.h"
#include "app/artwork/featureSuperTeasersArtwork.h"
#include "app/artwork/legacyScreensArtwork.h"
#include "app/artwork/lobbyArtwork.h"
#include "app/artwork/offersArtwork.h"
#include "app/artwork/pacmanArtwork.h"
#include "app/artwork/scrapbookArtwork.h"
#include "app/artwork/ramsesBugIngameArtwork.h"
#include "app/artwork/scrapbookEditionsArtwork.h"
#include "app/artwork/eventHelpArtwork.h"
#include "app/artwork/shopTombolaArtwork.h"
#include "app/artwork/revarevsTreasureIngameArtwork.h"
#include "app/artwork/treasureCardPrizesArtwork.h"
#include "app/artwork/treasurePathArtwork.h"
#include "app/artwork/spinRewardsArtwork.h"
#include "app/artwork/spinCupArtwork.h"
#include "app/artwork/scrapbookTeasersArtwork.h"
#include "app/artwork/webPagesArtwork.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    // Exactly one folder is accepted. Unlike make_artwork there is no optional second one, so an
    // extra argument ends the run with 2 before anything is drawn.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_content_artwork <content folder>\n");
        return 2;
    }
    // Set up once, ahead of all the drawing, as in make_artwork.
    engine::installTextMetrics();
    // The first result starts the tally, and each later call is joined to it with &=. That
    // operator does not short-circuit, so every set is attempted even after one has failed, and a
    // single run attempts everything.
    bool ok = artwork::drawContentArtwork(argv[1]);
    // Each call gets the same content folder as it came from the command line, with no subfolder
    // added here. The place of a picture below it is therefore decided in the function that draws
    // it.
    ok &= artwork::drawOffersContent(argv[1]);
    ok &= artwork::drawTreasurePathContent(argv[1]);
    ok &= artwork::drawSpinRewardsContent(argv[1]);
    ok &= artwork::drawBoardgameContent(argv[1]);
    ok &= artwork::drawBriefcaseContent(argv[1]);
    ok &= artwork::drawDondWinterContent(argv[1]);
    ok &= artwork::drawDondHalloweenContent(argv[1]);
    ok &= artwork::drawCalendarCardContent(argv[1]);
    ok &= artwork::drawLegacyScreensContent(argv[1]);
    ok &= artwork::drawLegacyEventsContent(argv[1]);
    ok &= artwork::drawFeatureSuperTeasersContent(argv[1]);
    ok &= artwork::drawScrapbookTeasersContent(argv[1]);
    ok &= artwork::drawDbcBannerContent(argv[1]);
    ok &= artwork::drawDbcClassicPrizesContent(argv[1]);
    ok &= artwork::drawBankVaultContent(argv[1]);
    ok &= artwork::drawBonusBazarContent(argv[1]);
    ok &= artwork::drawElevatorContent(argv[1]);
    // The big winner's pictures are split between two tools: this call serves the content folder,
    // while make_artwork calls drawBigWinnerAppArtwork for the resource folder. Bingo and the shop
    // tombola are divided the same way, so after a change to both halves both tools have to run.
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
    ok &= artwork::drawWebPagesContent(argv[1]);
    // The exit code tells that something failed but not which set: 0 means that all calls returned
    // true, 1 that at least one returned false. To find the culprit, look at the single results.
    return ok ? 0 : 1;
}
