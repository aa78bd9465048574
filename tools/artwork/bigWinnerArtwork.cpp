#include "tools/artwork/bigWinnerArtwork.h"

#include <algorithm>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"
#include "tools/artwork/sideBarPanelArtwork.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kPurple = rgb(70, 20, 110);
const engine::Color kNight = rgb(20, 6, 40);
const engine::Color kFire = rgb(230, 80, 20);
const engine::Color kEmber = rgb(90, 10, 10);

void check(Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(rgb(60, 170, 40));
    strokes(g, {{w * 0.25, h * 0.55}, {w * 0.45, h * 0.75}, {w * 0.78, h * 0.28}}, kWhite, std::max(2.0, w / 10));
}

// A dark frame with a glowing rim all round, its face opaque so that the
// screen behind the overview does not show through the table; the win
// layer's amount box stands over its lower edge and hides that part of it.
void rim(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.06);
    frame->setFill(engine::LinearGradient{rgb(30, 14, 22), rgb(12, 6, 14)});
    frame->setStroke(engine::LinearGradient{kFire, rgb(150, 40, 10)}, 8);
}

void dot(engine::Color colour, Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(colour);
}

Paint dotOf(engine::Color colour) {
    return [colour](Group& g, double w, double h) { dot(colour, g, w, h); };
}

// A bar piece: a rounded strip in a gradient.
Paint strip(engine::Color top, engine::Color bottom) {
    return [top, bottom](Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 3)->setFill(engine::LinearGradient{top, bottom});
    };
}

// A highlight bar's piece: a pill with fully round ends, so the bar's inner
// end reads as an end and not as a strip cut at the column's rim.
Paint pill(engine::Color top, engine::Color bottom) {
    return [top, bottom](Group& g, double w, double h) {
        engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)->setFill(engine::LinearGradient{top, bottom});
    };
}

void cup(Group& g, double w, double h) {
    polygon(g, {{w * 0.2, h * 0.1}, {w * 0.8, h * 0.1}, {w * 0.65, h * 0.6}, {w * 0.35, h * 0.6}})->setFill(kGold);
    box(g, w / 2, h * 0.75, w * 0.12, h * 0.3, kDeepGold);
    box(g, w / 2, h * 0.9, w * 0.5, h * 0.1, kGold);
}

// Inside the card's middle 110 units, which is all the side bar shows of it.
void boltIn(Group& g, double w, double h, engine::Color colour) {
    const double l = w * 0.12, r = w * 0.88, span = r - l;
    polygon(g, {{l, h * 0.5},
                {l + span * 0.4, h * 0.2},
                {l + span * 0.45, h * 0.45},
                {r, h * 0.3},
                {l + span * 0.6, h * 0.7},
                {l + span * 0.55, h * 0.5}})
        ->setFill(colour);
}

void bolt(Group& g, double w, double h) { boltIn(g, w, h, rgb(255, 240, 120)); }

// The teaser's bolt passes behind its gold title: a deep, half-clear orange
// that the gold letters stand out from.
void teaserBolt(Group& g, double w, double h) { boltIn(g, w, h, rgb(200, 60, 20, 0.55)); }

// The teaser's title on two lines, left of the info button that stands on
// the logo's upper right corner: the first line, level with the button,
// stands further left so its last letter keeps clear of it.
Paint twoLines(std::string first, std::string second) {
    return [first, second](Group& g, double w, double h) {
        fitWidth(*letter(g, first, w * 0.38, h * 0.36, h * 0.24, kGold), w * 0.6);
        fitWidth(*letter(g, second, w * 0.45, h * 0.66, h * 0.24, kGold), w * 0.7);
    };
}

// Rules between the overview's ten rows: the picture is shown centred at half
// size (240 units high), its rows 14.65 units apart from 33 units above the
// centre, so each rule lies half a row above and below a row's values. The
// rules end a little past the bonus values, clear of the olymp's note at the
// lower right.
void lines(Group& g, double w, double h) {
    for (int i = 0; i <= 10; ++i) {
        const double units = -33 - 14.65 / 2 + 14.65 * i;
        box(g, w / 2, h * (units + 120) / 240, w * 0.62, 2, rgb(255, 140, 60, 0.35));
    }
}

void ringFrame(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
    ring->setFill(rgb(0, 0, 0, 0));
    ring->setStroke(kGold, 4);
}

// A column's panel: the overview lays two of them, the right one mirrored,
// 14 units over each other in the middle, so the plate leaves that band
// (13.6 units of the picture at its scale of 1.03, 14 pixels) clear on its
// inner side and the two plates meet there.
void columnPanel(Group& g, double w, double h) {
    const double inner = 14;
    gradientPlate(kPurple, kNight, kGold, 0.06)(g, w - inner, h);
}

// The default pack's overview: headline, columns, bars, cup and button.
bool drawOverviewPictures(const std::filesystem::path& pack) {
    // The headline's words fill its picture's height: the overview puts its
    // stroke half the picture's height below the words. They stand on a
    // plate of their own, which hides the dimmed top bar's rim behind them.
    return drawAll(pack, {{"headline_en", 440, 52, wordedOn(gradientPlate(kPurple, kNight, kGold, 0.45), "BIGGEST WINNER", kGold, 0.62)},
                          {"headline_de", 440, 52, wordedOn(gradientPlate(kPurple, kNight, kGold, 0.45), "GRÖSSTER GEWINNER", kGold, 0.56)},
                          {"headline_stroke", 480, 12, strip(kGold, kDeepGold)},
                          {"headline_blob", 36, 36, dotOf(rgb(255, 240, 170))},
                          {"headline_blob_trail", 60, 12, strip(rgb(255, 240, 170, 0.2), rgb(255, 240, 170, 0.8))},
                          // As high as the title and ten rows with a margin under the last.
                          {"background_lft", 300, 350, columnPanel},
                          // Deep green, so the ladder's light green values read on it.
                          {"highlighter_complete_lft", 24, 26, pill(rgb(30, 80, 20), rgb(15, 50, 10))},
                          {"highlighter_complete_rgt", 240, 26, pill(rgb(30, 80, 20), rgb(15, 50, 10))},
                          {"highlighter_next_lft", 24, 30, pill(rgb(255, 170, 40), rgb(200, 90, 10))},
                          {"highlighter_next_rgt", 240, 30, pill(rgb(255, 170, 40), rgb(200, 90, 10))},
                          // Small enough to sit inside the column's rounded corner, clear of its rim.
                          {"ico_cup", 26, 26, cup},
                          {"button", 280, 70, gradientPlate(rgb(90, 200, 60), rgb(30, 120, 20), kWhite, 0.4)}});
}

// The avatar's ring, drawn where the overview puts the picture in the frame:
// the olymp frame holds it 7 units (14 pixels) below its middle under a
// wreath of leaves, the inferno frame 1 unit right of its middle (the frame
// itself stands 1 unit left of the picture).
Paint avatarFrame(bool olymp) {
    return [olymp](Group& g, double w, double h) {
        const double r = 29, cx = olymp ? w / 2 : w / 2 + 2, cy = olymp ? h / 2 + 14 : h / 2;
        auto ring = engine::Circle::create(&g, cx, cy, r);
        ring->setFill(rgb(0, 0, 0, 0));
        ring->setStroke(kGold, 4);
        if (!olymp) return;
        for (int i = 0; i < 4; ++i) {
            for (const double side : {-1.0, 1.0}) {
                auto leaf = engine::Ellipse::create(&g, cx + side * (8 + 7 * i), cy - r - 2 + 4 * i, 10, 5);
                leaf->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
                leaf->setRotation(side * (20 + 15 * i));
            }
        }
    };
}

// The framed packs' overview: lines, bolts, headings, dots, the avatar frame.
bool drawFramedOverviewPictures(const std::filesystem::path& pack, engine::Color top, engine::Color bottom, bool olymp) {
    return drawAll(
        pack,
        {{"lines", 800, 480, lines},
         {"thunder_01", 200, 80, bolt},
         {"thunder_02", 200, 80, bolt},
         {"header_en", 360, 80, wordedOn(gradientPlate(top, bottom, kGold, 0.4), "BIGGEST WINNER", kGold, 0.32)},
         {"header_de", 360, 80, wordedOn(gradientPlate(top, bottom, kGold, 0.4), "GRÖSSTER GEWINNER", kGold, 0.28)},
         {"win_en", 140, 30, wordedOn({}, "WIN", kWhite, 0.7)},
         {"win_de", 140, 30, wordedOn({}, "GEWINN", kWhite, 0.7)},
         {"bonus_en", 140, 30, wordedOn({}, "BONUS", kWhite, 0.7)},
         {"bonus_de", 140, 30, wordedOn({}, "BONUS", kWhite, 0.7)},
         {"highlighter_complete_lft", 150, 30, strip(rgb(255, 170, 40), rgb(200, 60, 10))},
         {"dot_blue", 20, 300, strip(rgb(40, 120, 220), rgb(20, 60, 140))},
         {"dot_green", 16, 16, dotOf(rgb(120, 230, 60))},
         {"dot_selected", 20, 20, dotOf(rgb(255, 255, 255))},
         {"avatar_frame", 64, olymp ? 92 : 64, avatarFrame(olymp)},
         {"button", 280, 70, gradientPlate(top, bottom, kGold, 0.4)}});
}

}  // namespace

bool drawBigWinnerPack(const std::filesystem::path& folder, const std::string& images) {
    const bool inferno = images != "bigwinner";
    const engine::Color top = inferno ? kFire : kPurple, bottom = inferno ? kEmber : kNight;
    const auto pack = folder / images;
    bool ok = drawAll(
        pack / "winlayer",
        // Low enough that, lifted with the bonus, it stays under the top bar.
        {{"headline_en", 400, 80, wordedOn(gradientPlate(top, bottom, kGold, 0.4), "BIG WIN!", kGold)},
         {"headline_de", 400, 80, wordedOn(gradientPlate(top, bottom, kGold, 0.4), "GROSSER GEWINN!", kGold)}});
    if (!inferno) {
        return ok && drawOverviewPictures(pack) &&
               drawAll(pack / "winlayer",
                       {{"center_display", 400, 110, gradientPlate(rgb(10, 10, 30), kNight, kGold, 0.25)},
                        {"ico_check", 48, 48, check}});
    }
    // At the win layer's 0.7 it holds the headline on its top rim and the
    // step panels, and its bottom rim ends above the bonus line over the
    // amount box the bonus brings in; the overview stretches it to the
    // height of its ladder.
    ok &= drawAll(pack, {{"frame", 960, 334, rim}});
    ok &= drawFramedOverviewPictures(pack, top, bottom, images == "bigwinnerolymp");
    // The inferno overview's intro, played from its pack.
    if (images == "bigwinnerinferno") ok &= writeTones(pack, {{"intro", 220, 440, 0.6}});
    if (images == "bigwinnerolymp") {
        ok &=
            drawAll(pack, {{"achtung-box", 172, 140, gradientPlate(rgb(190, 60, 25), rgb(110, 25, 10), kGold, 0.2)}});
        ok &= drawAll(
            pack / "abstieg",
            {{"rays", 500, 500, dotOf(rgb(255, 230, 150, 0.25))},
             {"layer-en", 420, 220, wordedOn(gradientPlate(top, bottom, kGold, 0.1), "Climb down", kWhite, 0.15)},
             {"layer-de", 420, 220, wordedOn(gradientPlate(top, bottom, kGold, 0.1), "Abstieg", kWhite, 0.15)},
             {"headline-en", 360, 70, wordedOn({}, "CAREFUL!", kGold, 0.6)},
             {"headline-de", 360, 70, wordedOn({}, "ACHTUNG!", kGold, 0.6)},
             {"cta", 280, 70, gradientPlate(rgb(90, 200, 60), rgb(30, 120, 20), kWhite, 0.4)}});
    }
    return ok && drawAll(pack / "winlayer",
                         {{"display_small", 200, 64, gradientPlate(rgb(10, 10, 30), kNight, rgb(45, 200, 223), 0.3)},
                          // A line between the step panels and the amount box, on a
                          // dark plate of its own: the chip stacks rise behind it. Its
                          // words keep a margin inside the plate's rims.
                          {"bonus_en", 300, 36,
                           wordedOn(gradientPlate(kEmber, kNight, kFire, 0.3), "YOUR BONUS", kGold, 0.55)},
                          {"bonus_de", 300, 36,
                           wordedOn(gradientPlate(kEmber, kNight, kFire, 0.3), "DEIN BONUS", kGold, 0.55)},
                          // A chip at either end, as on the common amount box, so the
                          // bonus reads as chips.
                          {"amount_display", 560, 130,
                           withEndChips(gradientPlate(kEmber, kNight, kFire, 0.3), 26, 0.42, 0.5, 63)},
                          {"amount_highlighter", 560, 130,
                           gradientPlate(rgb(255, 200, 120, 0.1), rgb(255, 120, 40, 0.05), rgb(255, 220, 120), 0.3)}});
}

bool drawBigWinnerAppArtwork(const std::filesystem::path& res) {
    // The themed win layers tick the reached step with the default theme's
    // mark, which their own packs do not carry.
    return drawAll(res / "bigwinner" / "winlayer", {{"ico_check", 48, 48, check}});
}

bool drawBigWinnerContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    const auto ingame = events / "big-winner" / "ingame";
    // The banner's next step (centred 30 left of the middle, 38 below the
    // top) is chips: a chip stands left of it, clear of long amounts.
    const auto withChip = [](Paint plate) -> Paint {
        return [plate](engine::Group& g, double w, double h) {
            plate(g, w, h);
            const double d = 18;
            auto chip = engine::Group::create(&g);
            chip->setPosition(w / 2 - 80 - d / 2, 38 - d / 2);
            casinoChip(*chip, d, d);
        };
    };
    return drawAll(events / "big-winner" / "notification",
                   {{"big-winner", 300, 56, withChip(bannerPlate(kPurple, kNight))}}) &&
           // A dark ember plate: the banner's orange title and grey time label
           // read on it as they do on the default's night plate.
           drawAll(events / "chip-olymp" / "notification",
                   {{"big-winner", 300, 56, withChip(bannerPlate(rgb(95, 22, 10), rgb(38, 8, 4)))}}) &&
           drawAll(ingame, {{"bg", 136, 300, sideBarPanel(gradientPlate(kPurple, kNight, kGold, 0.05))},
                            {"logo/logo", 100, 60, twoLines("Biggest", "Winner")},
                            {"logo/logo_de", 100, 60, twoLines("Größter", "Gewinner")},
                            {"logo/logo_en", 100, 60, twoLines("Biggest", "Winner")},
                            // As wide as the next step's panel, inside the card's gold rim.
                            {"bg_count", 96, 40, gradientPlate(rgb(20, 10, 40), kNight, kGold, 0.3)},
                            {"btn_event", 100, 34, gradientPlate(rgb(90, 200, 60), rgb(30, 120, 20), kWhite, 0.4)},
                            // At 22 across it keeps clear of the card's rim and of the bar above the card.
                            {"btn_info", 22, 22, wordedDisc(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                            {"blitz", 136, 300, teaserBolt},
                            {"timer-bg", 44, 44, dotOf(rgb(30, 20, 50))},
                            {"timer-icon", 22, 22, ringFrame},
                            // Inside the card's gold rim (the card shows 110 across, its rim the outer 5).
                            {"display", 96, 54, gradientPlate(rgb(10, 10, 30), kNight, rgb(45, 200, 223), 0.3)},
                            {"event_flag/event_flag", 30, 44,
                             withEmblem(gradientPlate(kPurple, kNight, kGold, 0.1), Emblem::Trophy, 0.3)}});
}

}  // namespace artwork
