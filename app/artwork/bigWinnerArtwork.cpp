/*
 * Draws the big-win pictures into content folders, as lists of name, size and paint handed to
 * drawAll. The folder name given to drawBigWinnerPack decides both where a pack goes and which of
 * two sets it becomes, while drawBigWinnerContent draws the notification banners of two events in
 * the matching colours. Both return false as soon as one of their lists fails.
 */
#include "app/artwork/bigWinnerArtwork.h"

#include "app/artwork/ArtworkKit.h"

using engine::Group;

namespace artwork {
namespace {

// Purple over night colours the "bigwinner" headline, fire over ember that of the other set; night
// also darkens displays in both.
const engine::Color kPurple = rgb(70, 20, 110);
const engine::Color kNight = rgb(20, 6, 40);
const engine::Color kFire = rgb(230, 80, 20);
const engine::Color kEmber = rgb(90, 10, 10);

// The stroke is a tenth of the width but never under 2, which takes over below a width of 20; at
// 48 it is 4.8.
void check(Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(rgb(60, 170, 40));
    strokes(g, {{w * 0.25, h * 0.55}, {w * 0.45, h * 0.75}, {w * 0.78, h * 0.28}}, kWhite, std::max(2.0, w / 10));
}

// A clear frame with a glowing rim.
void rim(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, h * 0.06);
    frame->setFill(rgb(0, 0, 0, 0.35));
    frame->setStroke(kFire, 8);
}

}  // namespace

bool drawBigWinnerPack(const std::filesystem::path& folder, const std::string& images) {
    // Every name but exactly "bigwinner" selects the fire set, a misspelt one too.
    const bool inferno = images != "bigwinner";
    const engine::Color top = inferno ? kFire : kPurple, bottom = inferno ? kEmber : kNight;
    const auto pack = folder / images;
    bool ok = drawAll(
        pack / "winlayer",
        {{"headline_en", 480, 110, wordedOn(gradientPlate(top, bottom, kGold, 0.4), "BIG WIN!", kGold)},
         {"headline_de", 480, 110, wordedOn(gradientPlate(top, bottom, kGold, 0.4), "GROSSER GEWINN!", kGold)}});
    if (!inferno) {
        return ok && drawAll(pack / "winlayer",
                             {{"center_display", 400, 110, gradientPlate(rgb(10, 10, 30), kNight, kGold, 0.25)},
                              {"ico_check", 48, 48, check}});
    }
    // `&=` draws the frame even after a failed headline, while the `&&` below then skips the
    // remaining pictures.
    ok &= drawAll(pack, {{"frame", 900, 560, rim}});
    return ok && drawAll(pack / "winlayer",
                         {{"display_small", 200, 72, gradientPlate(rgb(10, 10, 30), kNight, rgb(45, 200, 223), 0.3)},
                          {"bonus_en", 360, 70, wordedOn({}, "YOUR BONUS", kGold, 0.6)},
                          {"bonus_de", 360, 70, wordedOn({}, "DEIN BONUS", kGold, 0.6)},
                          {"amount_display", 560, 150, gradientPlate(kEmber, kNight, kFire, 0.3)},
                          {"amount_highlighter", 560, 150,
                           gradientPlate(rgb(255, 200, 120, 0.1), rgb(255, 120, 40, 0.05), rgb(255, 220, 120), 0.3)}});
}

bool drawBigWinnerContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    return drawAll(events / "big-winner" / "notification", {{"big-winner", 600, 112, bannerPlate(kPurple, kNight)}}) &&
           drawAll(events / "chip-olymp" / "notification", {{"big-winner", 600, 112, bannerPlate(kFire, kEmber)}});
}

}  // namespace artwork
