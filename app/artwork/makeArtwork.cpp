// Draws the app's own stand-in artwork with the engine's renderer: the app
// background, the splash's start picture, progress bar parts and mask, its
// help button, the pictures of the login and account screens
// (loginArtwork.cpp), of the shell's screens (shellArtwork.cpp), of the
// lobby's bars (barsArtwork.cpp), of its games list (lobbyArtwork.cpp), of
// the shop (shopArtwork.cpp, bookedRewardsArtwork.cpp), of the leaderboard
// (leaderboardArtwork.cpp), of the banners (bannerArtwork.cpp) and of the
// booster shop and the video ads (adsArtwork.cpp).
// Run at build time:
//
//   make_artwork <resource folder> [<served content folder>]
//
// writes <folder>/assets/res/<name>.png and <folder>/assets/masks/*.png, and
// the pictures the content server hands out (the feedback popup's
// background, the banners' pictures) under the second folder when one is
// given.
// Pictures are drawn at twice their shown size, as resource pictures are.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/artwork/shopTombolaAppArtwork.h"
#include "app/artwork/welcomeFlowArtwork.h"
#include "tools/artwork/ArtworkKit.h"
#include "app/artwork/bannerArtwork.h"
#include "app/artwork/featureBannersArtwork.h"
#include "app/artwork/featureBannerPlatesArtwork.h"
#include "app/artwork/dailyChallengesArtwork.h"
#include "app/artwork/leagueArtwork.h"
#include "app/artwork/leagueScreensArtwork.h"
#include "app/artwork/effectsArtwork.h"
#include "app/artwork/rewardsArtwork.h"
#include "tools/artwork/loyaltyRanksArtwork.h"
#include "app/artwork/levelUpArtwork.h"
#include "app/artwork/adsArtwork.h"
#include "app/artwork/scratchCardsArtwork.h"
#include "app/artwork/barTeasersArtwork.h"
#include "app/artwork/barsArtwork.h"
#include "app/artwork/personalJackpotArtwork.h"
#include "app/artwork/pjpBarsArtwork.h"
#include "app/artwork/betSizeArtwork.h"
#include "app/artwork/bookedRewardsArtwork.h"
#include "app/artwork/realPrizeArtwork.h"
#include "app/artwork/cashierArtwork.h"
#include "app/artwork/cakedayArtwork.h"
#include "app/artwork/jackpotBetArtwork.h"
#include "app/artwork/jackpotWinsArtwork.h"
#include "app/artwork/jackpotTiersArtwork.h"
#include "app/artwork/journeyEntryArtwork.h"
#include "app/artwork/roadToVegasEntryArtwork.h"
#include "app/artwork/revarevsTreasureArtwork.h"
#include "app/artwork/easterArtwork.h"
#include "app/artwork/riskyBarArtwork.h"
#include "tools/artwork/lobbyArtwork.h"
#include "app/artwork/mainLobbyArtwork.h"
#include "app/artwork/realMoneyLobbyArtwork.h"
#include "app/artwork/magicBonusArtwork.h"
#include "app/artwork/multiWheelArtwork.h"
#include "app/artwork/leaderboardArtwork.h"
#include "app/artwork/teaserArtwork.h"
#include "app/artwork/loginArtwork.h"
#include "app/artwork/shellArtwork.h"
#include "tools/artwork/legacyEventsArtwork.h"
#include "tools/artwork/scrapbookTeasersArtwork.h"
#include "app/artwork/shopArtwork.h"
#include "app/artwork/shopScreenArtwork.h"
#include "app/artwork/paymentBarArtwork.h"
#include "app/artwork/piggyBankArtwork.h"
#include "app/artwork/insuranceArtwork.h"
#include "app/artwork/profileArtwork.h"
#include "app/artwork/mobileToWebArtwork.h"
#include "app/artwork/roadToVegasEndArtwork.h"
#include "app/artwork/treasurePathMasksArtwork.h"
#include "tools/artwork/ballDropArtwork.h"
#include "tools/artwork/bigWinnerArtwork.h"
#include "tools/artwork/bingoArtwork.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/render/Renderer.h"

namespace fs = std::filesystem;
using artwork::box;
using artwork::draw;
using artwork::polygon;
using artwork::rgb;
using engine::Color;
using engine::Group;

namespace {

// A deep night sky with a glow behind the centre, light rays and sparkles.
void background(Group& g, int w, int h, Color top, Color bottom, Color glow, unsigned seed) {
    // The box is placed by its centre, so half the size as position and the full size as extent
    // cover the whole picture. It is added first because the rays, halo and stars are half
    // transparent and need an opaque sky beneath them.
    box(g, w / 2.0, h / 2.0, w, h, engine::LinearGradient{top, bottom});
    for (int i = 0; i < 7; ++i) {
        // Seven rays fan out evenly around the middle one: i = 3 gives 0 and falls straight down,
        // while i = 0 and i = 6 give -0.48 and 0.48 radians.
        const double spread = (i - 3) * 0.16;
        // The factor 1.6 widens the fan beyond the plain angle. In a 1400 by 760 picture the last
        // ray has tan(0.48) * 760 * 1.6, about 633, so its foot is centred near x = 1333 and its
        // right corner runs some 23 past the edge.
        const double tipX = w / 2.0 + std::tan(spread) * h * 1.6;
        // Each ray is 32 wide at the top and 180 at the bottom. All seven start from the same 32,
        // so their faint whites add up there and thin out as the rays part.
        auto ray = polygon(g, {{w / 2.0 - 16, 0}, {w / 2.0 + 16, 0}, {tipX + 90, h * 1.0}, {tipX - 90, h * 1.0}});
        ray->setFill(engine::LinearGradient{{1, 1, 1, 0.07}, {1, 1, 1, 0}});
    }
    auto halo = engine::Ellipse::create(&g, w / 2.0, h * 0.42, w * 0.9, h * 0.9);
    // The outer stop repeats the glow's own red, green and blue with alpha 0, so the halo changes
    // in opacity and not in hue towards its rim.
    halo->setFill(engine::RadialGradient{glow, {glow.r, glow.g, glow.b, 0}});
    // A fixed seed repeats the same sky on each run with the same standard library. The
    // generator's numbers are set by the standard, but the distribution's way of using them is
    // not, so another library may place the stars elsewhere.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(0, 1);
    // No star in the left band: beside a slot the game's stage starts there,
    // and a star cut by its edge reads as a stray mark.
    for (int i = 0; i < 140; ++i) {
        // The three values are drawn from left to right, one declarator after the other, so their
        // order is fixed. The radius runs from 0.8 up to 3.
        const double x = across(random) * w, y = across(random) * h, r = 0.8 + across(random) * 2.2;
        const double alpha = 0.15 + across(random) * 0.5;
        // The skip comes after all four numbers of a star are drawn. Moving it up, or changing the
        // 0.14, would otherwise differ in effect: as it stands a new limit adds or drops stars at
        // the border and leaves the rest where they were. At a width of 1400 the empty band is 196
        // wide, which costs about 20 of the 140 stars on average.
        if (x < w * 0.14) continue;
        auto star = engine::Circle::create(&g, x, y, r);
        star->setFillColor(1, 0.95, 0.8, alpha);
    }
    // A floor of soft light along the bottom.
    box(g, w / 2.0, h - 60, w, 120, engine::LinearGradient{{0, 0, 0, 0}, {glow.r, glow.g, glow.b, 0.35}});
}

// The start picture: a cut gem in a warm aura.
void startPicture(Group& g, int w, int h) {
    // The gem hangs from a fixed height, not from h: its corners reach from y = 85 to y = 260,
    // which suits the 360 high picture. A picture of another height needs this number changed by
    // hand.
    const double cx = w / 2.0, cy = 165;
    auto aura = engine::Ellipse::create(&g, cx, cy, 320, 250);
    aura->setFill(engine::RadialGradient{rgb(255, 214, 120, 0.55), rgb(255, 214, 120, 0)});
    // One flat face of the gem. Its points are offsets from the gem's centre, and its two colours
    // are the ends of the gradient that fills it.
    struct Facet {
        std::vector<engine::Point> points;
        Color light, dark;
    };
    // Three faces form the crown and two the long lower part. Neighbours repeat their shared
    // corners, and {0, -40} occurs in all five, so a corner must be moved in each face that names
    // it or a gap opens between them.
    const std::vector<Facet> facets = {
        {{{-90, -40}, {-45, -80}, {0, -40}}, rgb(150, 235, 255), rgb(60, 160, 230)},
        {{{0, -40}, {-45, -80}, {45, -80}}, rgb(210, 250, 255), rgb(110, 200, 245)},
        {{{0, -40}, {45, -80}, {90, -40}}, rgb(120, 215, 255), rgb(40, 130, 220)},
        {{{-90, -40}, {0, -40}, {0, 95}}, rgb(70, 170, 240), rgb(20, 70, 170)},
        {{{0, -40}, {90, -40}, {0, 95}}, rgb(40, 120, 215), rgb(10, 40, 130)},
    };
    for (const auto& facet : facets) {
        std::vector<engine::Point> points;
        // Shifts the offsets to the picture's own coordinates: with cx = 300 and cy = 165, the
        // corner {-45, -80} lands on (255, 85).
        for (const auto& p : facet.points) points.push_back({cx + p.x, cy + p.y});
        auto shape = polygon(g, points);
        shape->setFill(engine::LinearGradient{facet.light, facet.dark});
        // The half transparent white line marks the cut edges, which the gradients alone would not
        // separate clearly.
        shape->setStroke(Color{1, 1, 1, 0.55}, 2);
    }
    std::vector<engine::Point> star;
    // The corners alternate between tips 18 from the centre and notches at 5 by 5. The outline
    // follows this order, so swapping two entries would make it cross itself. Centred on (260,
    // 103), the star sits on the crown's left face, and it is added last to lie on top.
    for (auto [x, y] : std::vector<std::pair<double, double>>{
             {0, -18}, {5, -5}, {18, 0}, {5, 5}, {0, 18}, {-5, 5}, {-18, 0}, {-5, -5}})
        star.push_back({cx - 40 + x, cy - 62 + y});
    auto sparkle = polygon(g, star);
    sparkle->setFillColor(1, 1, 1, 0.9);
    (void)h;
}

// The edition's word mark, shown under the start picture.
void logo(Group& g, int w, int h) {
    // In the 600 by 110 picture the text is placed at (300, 51), 4 above the middle, while its
    // shadow is shifted 5 downwards.
    auto word = engine::Text::create(&g, {.text = "GLIMMORA", .x = w / 2.0, .y = h / 2.0 - 4, .font = "Lato-Black", .fontSize = 72});
    word->setFill(engine::LinearGradient{rgb(255, 244, 190), rgb(232, 160, 40)});
    word->setOutline(engine::TextOutline{.paint = engine::TextPaint::solid({0.25, 0.08, 0.02, 1}), .strength = 1,
                                         .thicknessScale = 1.5});
    word->setShadow(engine::TextShadow{.color = {0, 0, 0, 0.6}, .offsetX = 0, .offsetY = 5, .blur = 4});
}

void barBackground(Group& g, int w, int h) {
    // The plate is 4 smaller than the picture each way, which leaves 2 on every side for the
    // stroke. A corner radius of half the plate's height, 16 for a 36 high picture, makes the ends
    // full half circles.
    auto plate = engine::RoundedRect::create(&g, w / 2.0, h / 2.0, w - 4, h - 4, (h - 4) / 2.0);
    plate->setFill(engine::LinearGradient{rgb(20, 8, 40, 0.9), rgb(55, 25, 85, 0.9)});
    plate->setStroke(rgb(255, 215, 140, 0.9), 3);
}

void barFill(Group& g, int w, int h) {
    // Fills the picture edge to edge with the same rounded shape and size as barMask, so the two
    // outlines agree. Change the size or radius in both.
    auto fill = engine::RoundedRect::create(&g, w / 2.0, h / 2.0, w, h, h / 2.0);
    fill->setFill(engine::LinearGradient{rgb(255, 236, 150), rgb(230, 120, 20)});
    // The shine is as long as the straight part between the round ends: 500 - 24 = 476, from x =
    // 12 to x = 488. A longer one would stick out over the curves.
    auto shine = engine::RoundedRect::create(&g, w / 2.0, h * 0.3, w - h, h * 0.3, h * 0.15);
    shine->setFillColor(1, 1, 1, 0.45);
}

void barHighlight(Group& g, int w, int h) {
    // The glow fades to alpha 0 at its rim, so it blends into the fill without a visible border.
    // Its picture is 24 high, the same as the fill.
    auto glow = engine::Ellipse::create(&g, w / 2.0, h / 2.0, w, h);
    glow->setFill(engine::RadialGradient{{1, 1, 1, 0.95}, {1, 0.95, 0.7, 0}});
}

// Opaque: the renderer reads an opaque mask by its brightness.
void barMask(Group& g, int w, int h) {
    // The black ground must come before the white shape. It gives the corners outside the shape an
    // opaque dark value, which keeps the whole mask opaque.
    box(g, w / 2.0, h / 2.0, w, h, Color{0, 0, 0, 1});
    auto shape = engine::RoundedRect::create(&g, w / 2.0, h / 2.0, w, h, h / 2.0);
    shape->setFillColor(1, 1, 1);
}

void helpButton(Group& g, int w, int h) {
    // The radius is taken from the width alone, 64 / 2 - 3 = 29, so the picture has to be square.
    // The 3 left over make room for the stroke.
    auto disc = engine::Circle::create(&g, w / 2.0, h / 2.0, w / 2.0 - 3);
    disc->setFill(engine::LinearGradient{rgb(120, 90, 220), rgb(50, 25, 120)});
    disc->setStroke(rgb(255, 215, 140), 3);
    auto mark = engine::Text::create(&g, {.text = "?", .x = w / 2.0, .y = h / 2.0, .font = "Lato-Black", .fontSize = h * 0.62});
    mark->setFillColor(1, 1, 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_artwork <resource folder> [<served content folder>]\n");
        return 2;
    }
    // Comes before the first picture, because several of them, such as logo and helpButton,
    // contain text.
    engine::installTextMetrics();
    // Pictures go below res, masks into the folder beside it. The functions called further down
    // differ in which of these they expect, and a few take root itself, so check the parameter
    // before copying a call.
    const fs::path root = argv[1];
    const fs::path res = root / "assets" / "res";
    // Collects the results. The &= operator evaluates its right side even when ok is already
    // false, so one failed picture does not keep the later ones from being drawn; && would stop at
    // the first failure.
    bool ok = true;
    // The size stands twice, once for the picture and once inside the lambda, because the paint
    // function is handed just the group. Both must match or the shapes are laid out for another
    // size.
    ok &= draw(res / "splashscreen/background.png", 1400, 760, [](Group& g) {
        background(g, 1400, 760, rgb(22, 6, 48), rgb(70, 16, 92), rgb(255, 170, 90, 0.45), 7);
    });
    ok &= draw(res / "real-vuzidi/background.png", 1400, 760, [](Group& g) {
        background(g, 1400, 760, rgb(4, 30, 36), rgb(8, 70, 60), rgb(120, 255, 200, 0.35), 11);
    });
    ok &= draw(res / "splashscreen/splash.png", 600, 360, [](Group& g) { startPicture(g, 600, 360); });
    // The word mark reads the same in every language: the German one the
    // default device locale asks for, and the English one every other
    // locale falls back to; the Zentrix edition's start shows its own.
    for (const char* name : {"splashscreen/logo_de.png", "splashscreen/logo_en.png", "splashscreen/logo_zentrix.png"}) {
        ok &= draw(res / name, 600, 110, [](Group& g) { logo(g, 600, 110); });
    }
    ok &= draw(res / "splashscreen/bar/start_bar_bg.png", 520, 36, [](Group& g) { barBackground(g, 520, 36); });
    ok &= draw(res / "splashscreen/bar/start_bar_fill.png", 500, 24, [](Group& g) { barFill(g, 500, 24); });
    ok &= draw(res / "splashscreen/bar/start_bar_highlight.png", 60, 24, [](Group& g) { barHighlight(g, 60, 24); });
    // A mask, so it goes below root and not below res.
    ok &= draw(root / "assets/masks/start_bar_mask.png", 500, 24, [](Group& g) { barMask(g, 500, 24); });
    ok &= draw(res / "splashscreen/help_btn2.png", 64, 64, [](Group& g) { helpButton(g, 64, 64); });
    ok &= artwork::drawLoginArtwork(res);
    ok &= artwork::drawShellArtwork(res);
    ok &= artwork::drawBigWinnerAppArtwork(res);
    ok &= artwork::drawBarsArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawLobbyArtwork(res);
    ok &= artwork::drawShopArtwork(res);
    ok &= artwork::drawBingoAppArtwork(res);
    ok &= artwork::drawShopScreenArtwork(res);
    ok &= artwork::drawPaymentBarArtwork(res);
    ok &= artwork::drawPiggyBankArtwork(res);
    ok &= artwork::drawInsuranceArtwork(res);
    ok &= artwork::drawProfileArtwork(res);
    ok &= artwork::drawBookedRewardsArtwork(res);
    ok &= artwork::drawRealPrizeArtwork(res);
    ok &= artwork::drawCashierArtwork(res);
    ok &= artwork::drawLeaderboardArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawAdsArtwork(res);
    ok &= artwork::drawTeaserArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawMainLobbyArtwork(res);
    ok &= artwork::drawRealMoneyLobbyArtwork(res);
    ok &= artwork::drawJackpotBetArtwork(res);
    ok &= artwork::drawJackpotWinsArtwork(res, root / "assets" / "masks");
    // Without a second folder argv[2] is a null pointer, so each call that uses it carries its own
    // argc test. A new step for served pictures needs the same test.
    if (argc == 3) ok &= artwork::drawFeedbackBackgrounds(argv[2]);
    // Adds app_production/popup and one folder per screen to the path itself, so argv[2] is the
    // folder above app_production.
    if (argc == 3) ok &= artwork::drawMobileToWebPictures(argv[2]);
    if (argc == 3) ok &= artwork::drawRoadToVegasEndPictures(argv[2]);
    if (argc == 3) ok &= artwork::drawEventHelpPictures(argv[2]);
    if (argc == 3) ok &= artwork::drawEventRewardPictures(argv[2]);
    ok &= artwork::drawBannerArtwork(res);
    if (argc == 3) ok &= artwork::drawBannerContent(argv[2]);
    if (argc == 3) ok &= artwork::drawProfileContent(argv[2]);
    ok &= artwork::drawBarTeasersArtwork(res, root / "assets" / "masks");
    if (argc == 3) ok &= artwork::drawFeatureBannerContent(argv[2]);
    ok &= artwork::drawBetSizeArtwork(res, root / "assets" / "masks");
    if (argc == 3) ok &= artwork::drawPopupContent(argv[2]);
    ok &= artwork::drawLeagueBannerArtwork(res, root / "assets" / "masks");
    if (argc == 3) ok &= artwork::drawFeatureBannerPlates(argv[2]);
    ok &= artwork::drawLeagueArtwork(res);
    ok &= artwork::drawDailyChallengesArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawCakeDayArtwork(res);
    ok &= artwork::drawScratchCardsArtwork(res);
    ok &= artwork::drawMagicBonusArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawMultiWheelArtwork(res);
    ok &= artwork::drawLevelUpArtwork(res);
    if (argc == 3) ok &= artwork::drawLevelUpContent(argv[2]);
    ok &= artwork::drawPersonalJackpotArtwork(res);
    ok &= artwork::drawPersonalJackpotMasks(root / "assets" / "masks");
    ok &= artwork::drawPJPBarsArtwork(res);
    // Takes root, unlike its neighbours, as its name covers masks and a skeleton besides pictures.
    ok &= artwork::drawPJPBarsMasksAndSkeleton(root);
    ok &= artwork::drawTreasurePathMasks(root / "assets" / "masks");
    ok &= artwork::drawBallDropMasks(root / "assets" / "masks");
    ok &= artwork::drawJackpotTiersArtwork(res);
    ok &= artwork::drawJackpotWinnersMasks(root / "assets" / "masks");
    ok &= artwork::drawRiskyBarMasks(root / "assets" / "masks");
    ok &= artwork::drawJourneyEntryArtwork(res);
    ok &= artwork::drawRoadToVegasEntryArtwork(res);
    ok &= artwork::drawRevarevsTreasureArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawEasterArtwork(root);
    ok &= artwork::drawEffectsArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawLeagueScreensArtwork(res, root / "assets" / "masks");
    ok &= artwork::drawRewardsArtwork(res);
    ok &= artwork::drawLoyaltyRanksArtwork(res);
    ok &= artwork::drawShopTombolaAppArtwork(res);
    ok &= artwork::drawWelcomeFlowArtwork(res);
    ok &= artwork::drawLegacyEventsMasks(root);
    ok &= artwork::drawLegacyTopTeaserArtwork(res);
    ok &= artwork::drawScrapbookTeasersArtwork(res);
    // A single failure anywhere gives 1, which a build step can tell from the 2 for wrong
    // arguments. Pictures written before or after the failure stay on disk.
    return ok ? 0 : 1;
}
