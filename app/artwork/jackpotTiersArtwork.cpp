// The pictures of the jackpot tier choice, the jackpot winners overlay, the
// legacy jackpot layers and the locked game's header. Sizes are in pixels,
// twice the units the views place them in: the tier rows stand 50 units
// apart, so their boxes (44 high) keep clear of each other, of the divider
// above them and of the back button below.
#include "app/artwork/jackpotTiersArtwork.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

Paint line(Color colour) {
    return [=](Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{colour, colour}); };
}

// A soft round glow, for the highlights laid over a face.
Paint glow(Color colour) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
        shape->setFill(engine::RadialGradient{colour, Color{colour.r, colour.g, colour.b, 0}});
    };
}

// Scattered chips, seen from above, each wholly inside the picture (a chip
// on the edge would show cut by a straight line). Faint: the tiers' rows
// stand on them, and bright chips there read as coins flying over the rows.
void coins(Group& g, double w, double h) {
    const double largest = std::min(w, h) * 0.08 + 2;
    for (int i = 0; i < 24; ++i) {
        const double x = largest + (w - 2 * largest) * ((i * 37) % 100) / 100.0;
        const double y = largest + (h - 2 * largest) * ((i * 61) % 100) / 100.0;
        auto chip = engine::Circle::create(&g, x, y, std::min(w, h) * (0.05 + (i % 3) * 0.015));
        chip->setFill(i % 2 ? rgb(255, 200, 60, 0.18) : rgb(220, 60, 80, 0.18));
        chip->setStroke(rgb(180, 120, 20, 0.25), 2);
    }
}

// A bucket brimming with chips. The layer stands it in the screen's corner,
// across the panel's rim, so the bucket keeps to the picture's inner upper
// part: it stands inside the panel's corner, not over its frame.
void bucket(Group& g, double w, double h) {
    polygon(g, {{w * 0.34, h * 0.44}, {w * 0.94, h * 0.44}, {w * 0.86, h * 0.73}, {w * 0.42, h * 0.73}})
        ->setFill(engine::LinearGradient{rgb(200, 60, 60), rgb(110, 20, 30)});
    for (int i = 0; i < 5; ++i) {
        auto chip = engine::Ellipse::create(&g, w * (0.42 + 0.11 * i), h * (0.41 - (i % 2) * 0.05), w * 0.16, h * 0.07);
        chip->setFill(kGold);
        chip->setStroke(kDeepGold, 2);
    }
}

// A pointing hand: a palm and one finger to the left, where the row it
// stands beside ends in its button.
void hand(Group& g, double w, double h) {
    const Color skin = rgb(255, 214, 170), rim = rgb(150, 90, 50);
    auto finger = engine::RoundedRect::create(&g, w * 0.32, h * 0.4, w * 0.6, h * 0.24, h * 0.12);
    finger->setFillColor(skin.r, skin.g, skin.b);
    finger->setStroke(rim, 3);
    auto palm = engine::RoundedRect::create(&g, w * 0.72, h * 0.56, w * 0.5, h * 0.8, w * 0.2);
    palm->setFillColor(skin.r, skin.g, skin.b);
    palm->setStroke(rim, 3);
}

// A padlock.
void lock(Group& g, double w, double h) {
    auto shackle = engine::RoundedRect::create(&g, w / 2, h * 0.35, w * 0.6, h * 0.6, w * 0.3);
    shackle->setFillColor(0, 0, 0, 0);
    shackle->setStroke(rgb(220, 220, 230), 5);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.7, w * 0.9, h * 0.55, 6);
    body->setFill(engine::LinearGradient{kGold, kDeepGold});
}

// A strip of bulbs down the side of a layer.
void bulbs(Group& g, double w, double h, bool lit) {
    for (int i = 0; i < 8; ++i) {
        const bool on = (i % 2 == 0) == lit;
        auto bulb = engine::Circle::create(&g, w / 2, h * (0.06 + 0.125 * i), w * 0.35);
        bulb->setFill(on ? kGold : rgb(120, 80, 40));
        bulb->setStroke(kDeepGold, 2);
    }
}

Color tierColour(const std::string& tier) {
    if (tier == "mega") return rgb(200, 40, 140);
    if (tier == "super") return rgb(60, 110, 220);
    if (tier == "turbo") return rgb(230, 120, 30);
    return rgb(150, 50, 190);
}

std::vector<Picture> tierPictures() {
    const std::string folder = "jackpot-v2/activate/";
    const Color grey = rgb(120, 120, 130), dark = rgb(60, 60, 70);
    std::vector<Picture> list = {
        // The layer's own panel, opaque, from the title to the back
        // button: the slot's bar and ladder stay out of sight behind it.
        {folder + "bg_coin", 1040, 620,
         [](Group& g, double w, double h) {
             auto panel = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 40);
             panel->setFill(engine::LinearGradient{rgb(50, 16, 80), rgb(22, 6, 40)});
             panel->setStroke(kGold, 4);
             // The faint coins around the rows only, at their old size.
             auto middle = Group::create(&g);
             middle->setPosition((w - 760) / 2, (h - 300) / 2);
             coins(*middle, 760, 300);
         }},
        {folder + "bg_bucket", 240, 280, bucket},
        {folder + "divider", 520, 6, line(rgb(255, 215, 140, 0.8))},
        {folder + "btn_cancel", 360, 70, gradientPlate(rgb(150, 150, 170), rgb(80, 80, 100), kWhite, 0.45)},
        {folder + "hand", 100, 80, hand},
        {folder + "icon_jackpot", 260, 84, wordedOn(gradientPlate(rgb(255, 80, 200), rgb(150, 20, 120), kGold), "JACKPOT", kWhite)},
        {folder + "btn_normal", 170, 70, gradientPlate(rgb(110, 210, 90), rgb(30, 130, 40), kWhite, 0.45)},
        {folder + "btn_highlight", 170, 70, glow(rgb(255, 255, 220, 0.8))},
        {folder + "btn_inactive", 170, 70, gradientPlate(rgb(60, 160, 70), rgb(20, 90, 30), rgb(200, 255, 200), 0.45)},
        {folder + "btn_disabled", 170, 70, gradientPlate(grey, dark, rgb(190, 190, 190), 0.45)},
        {folder + "icon_lock", 40, 48, lock},
    };
    for (const std::string tier : {"mega", "super", "turbo", "jackpot"}) {
        std::string word = tier;
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        const Color colour = tierColour(tier);
        const Color deep{colour.r * 0.5, colour.g * 0.5, colour.b * 0.5, 1};
        list.push_back({folder + "label_" + tier, 130, 50, wordedOn(gradientPlate(colour, deep, kGold, 0.45), word, kWhite, 0.4)});
        list.push_back({folder + "label_" + tier + "_disabled", 130, 50, wordedOn(gradientPlate(grey, dark, kWhite, 0.45), word, kWhite, 0.4)});
        // A chip at either end of the box: the amount between them counts chips.
        list.push_back({folder + "bg_box_" + tier, 300, 88,
                        withEndChips(gradientPlate(rgb(40, 14, 70), rgb(20, 6, 40), colour, 0.2), 10, 0.3)});
        list.push_back({folder + "bg_box_" + tier + "_disabled", 300, 88,
                        withEndChips(gradientPlate(rgb(50, 50, 60), rgb(25, 25, 30), grey, 0.2), 10, 0.3)});
    }
    return list;
}

std::vector<Picture> winnersPictures() {
    const std::string folder = "jackpotbet/info/";
    std::vector<Picture> list = {
        // Short enough that the list, hidden 148 units below where it shows,
        // lies wholly below the mask's bottom edge.
        {folder + "expanded_tab", 600, 296, gradientPlate(rgb(60, 24, 100), rgb(30, 10, 60), kGold, 0.06)},
        {folder + "separator_primary", 580, 6, line(rgb(255, 215, 140, 0.9))},
        {folder + "separator_secondary", 540, 4, line(rgb(255, 255, 255, 0.35))},
        // As wide as the panel: the latest winner's avatar at its left and the
        // show-more button at its right end both stand on it; as high as the
        // avatar, which would stick out of a lower bar. A deep gold, so the
        // winner's white name, amount and date read on it.
        {folder + "yellowbar", 720, 76, gradientPlate(rgb(215, 150, 25), rgb(150, 85, 10), rgb(255, 225, 140), 0.2)},
        {folder + "button", 140, 50, gradientPlate(rgb(110, 210, 90), rgb(30, 130, 40), kWhite, 0.45)},
    };
    // The ordinary and the joker look share the panel's shape: 180 units
    // high, so that the view, 45 units below the screen's centre, keeps the
    // game's icon on its top edge below the top bar and the winners' bar on
    // its bottom edge within the screen.
    list.push_back({"jackpotbet/info/mainui", 720, 360, gradientPlate(rgb(110, 50, 170), rgb(40, 14, 80), kGold, 0.06)});
    list.push_back({"jackpotbet-joker/info/mainui", 720, 360, gradientPlate(rgb(60, 150, 80), rgb(20, 60, 30), kGold, 0.06)});
    return list;
}

// A chip either side of a centred amount line, at `y` of the height, its
// centre `apart` pixels left and right of the middle, `d` across.
Paint chipsBeside(Paint base, std::vector<double> ys, std::vector<double> aparts, std::vector<double> ds) {
    return [=](Group& g, double w, double h) {
        base(g, w, h);
        for (std::size_t i = 0; i < ys.size(); ++i) {
            for (const double side : {-1.0, 1.0}) {
                auto at = Group::create(&g);
                at->setPosition(w / 2 + side * aparts[i] - ds[i] / 2, h * ys[i] - ds[i] / 2);
                casinoChip(*at, ds[i], ds[i]);
            }
        }
    };
}

std::vector<Picture> legacyPictures() {
    const Color purple = rgb(110, 40, 170), deep = rgb(40, 10, 70);
    // The two info panels carry no word of their own: the layers write their
    // amounts and lines across the panel's middle.
    std::vector<Picture> list = {
        // Tall enough for the thumbnail, the amount, three lines and the
        // play button under them, all inside its rim with room below the
        // button; the tower's three amounts and its button likewise.
        // The amounts are bare numbers in chips: chips flank each amount's line
        // (the single amount 12 units below the middle, the tower's three at
        // -33, 11 and 55), far enough out for a rising amount a digit longer.
        {"jackpot/prizepot-layer", 700, 590, chipsBeside(gradientPlate(purple, deep, kGold, 0.08), {319.0 / 590}, {104}, {30})},
        {"jackpot/jackpot-tower-start", 700, 600,
         chipsBeside(gradientPlate(purple, deep, kGold, 0.08), {234.0 / 600, 322.0 / 600, 410.0 / 600}, {104, 86, 74},
                     {30, 26, 22})},
        {"jackpot/prizepot-layer-lights-1", 40, 420, [](Group& g, double w, double h) { bulbs(g, w, h, true); }},
        {"jackpot/prizepot-layer-lights-2", 40, 420, [](Group& g, double w, double h) { bulbs(g, w, h, false); }},
        // The won amount counts up 45 units below the middle; the word under it
        // says it is chips, above the collect button.
        {"jackpot/jackpot_won_bg", 760, 520,
         [](Group& g, double w, double h) {
             gradientPlate(rgb(90, 30, 140), rgb(30, 8, 50), kGold, 0.08)(g, w, h);
             letter(g, "CHIPS", w / 2, h * 410 / 520, 30, kGold);
         }},
        {"jackpot/jackpot_won_over", 760, 520, glow(rgb(255, 220, 120, 0.6))},
        {"jackpot/jackpot_won_btn", 260, 70, gradientPlate(rgb(110, 210, 90), rgb(30, 130, 40), kWhite, 0.45)},
    };
    // A legacy jackpot's picture is named after its slug's second part.
    for (const char* part : {"gold", "silver", "bronze"}) {
        list.push_back({std::string("jackpot/jp_") + part, 320, 160,
                        wordedOn(gradientPlate(kGold, kDeepGold, kWhite, 0.25), std::string("JP ") + part, kWhite, 0.25)});
    }
    // The locked feature's header: its padlock, inside the rim at the left,
    // and the name of what it locks.
    list.push_back({"unlockGame/bg_r2v_lock", 560, 120, [](Group& g, double w, double h) {
                        wordedOn(gradientPlate(rgb(60, 24, 100), rgb(25, 8, 45), kGold, 0.25), "AB NACH VEGAS", kGold,
                                 0.3)(g, w, h);
                        auto padlock = Group::create(&g);
                        padlock->setPosition(h * 0.3, h * 0.2);
                        lock(*padlock, h * 0.45, h * 0.55);
                    }});
    return list;
}

// The winners list's window, in units around the masked group's origin (the
// panel's centre): white down to the shown list's bottom edge, 79 units below
// the centre, where the hidden list's top edge lies, so the hidden list stays
// unseen; the mask ends there too.
void winnersListMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    const double bottom = h / 2 + 79;
    box(g, w / 2, bottom / 2, w, bottom, kWhite);
}

// A round window for the winners' avatars, shown 33 units wide.
void avatarMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(kWhite);
}

}  // namespace

bool drawJackpotWinnersMasks(const std::filesystem::path& masks) {
    // Both are read at mask scale 1, so their pixels are the view's units.
    return drawAll(masks / "jackpotbet" / "info",
                   {{"expandedtab_mask", 300, 158, winnersListMask}, {"src_player_mask", 34, 34, avatarMask}});
}

bool drawJackpotTiersArtwork(const std::filesystem::path& res) {
    bool ok = drawAll(res, tierPictures());
    ok &= drawAll(res, winnersPictures());
    ok &= drawAll(res, legacyPictures());
    return ok;
}

}  // namespace artwork
