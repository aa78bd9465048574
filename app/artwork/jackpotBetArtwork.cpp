// The pictures of the jackpot bet overlays. Sizes are in pixels, twice the
// units the views place them in: the bet buttons stand 30 units apart and
// are 26 high, the frame holds four of them under its title.
#include "app/artwork/jackpotBetArtwork.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// A rounded face with a top-to-bottom gradient and a rim.
Paint face(Color top, Color bottom, Color rim, double cornerShare = 0.45) {
    return [=](Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * cornerShare);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(rim, 4);
    };
}

// A face with a word on it.
Paint worded(Paint base, std::string text, Color colour, double share = 0.42) {
    return [=](Group& g, double w, double h) {
        base(g, w, h);
        letter(g, text, w / 2, h / 2, h * share, colour);
    };
}

// An arrow pointing right, to the button beside it.
void arrow(Group& g, double w, double h) {
    polygon(g, {{0, h * 0.2}, {w * 0.72, h * 0.2}, {w * 0.72, 0}, {w, h / 2}, {w * 0.72, h}, {w * 0.72, h * 0.8}, {0, h * 0.8}})
        ->setFill(engine::LinearGradient{rgb(255, 120, 60), rgb(200, 30, 40)});
}

// A mound of chip stacks seen from the front, tallest in the middle: the
// overlay shows only its upper part above the header, so the stacks' tops
// must read as chips piled up rather than as loose discs.
void chips(Group& g, double w, double h) {
    const int heights[] = {4, 6, 7, 8, 7, 6, 4};
    const double chipW = w * 0.15, chipH = h * 0.15, step = h * 0.09;
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.11 + 0.13 * i);
        for (int j = 0; j < heights[i]; ++j) {
            auto chip = engine::Ellipse::create(&g, x, h * 0.9 - j * step, chipW, chipH);
            chip->setFill(i % 2 ? engine::LinearGradient{rgb(255, 225, 110), kDeepGold}
                                : engine::LinearGradient{rgb(235, 70, 90), rgb(150, 20, 40)});
            chip->setStroke(i % 2 ? rgb(150, 90, 10) : rgb(255, 235, 235), 2);
        }
    }
}

// Five small stars in a row.
void stars(Group& g, double w, double h) {
    for (int s = 0; s < 5; ++s) {
        std::vector<engine::Point> points;
        const double cx = w * (0.1 + 0.2 * s), cy = h / 2, size = h * (s == 2 ? 0.48 : 0.34);
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
            const double r = (i % 2 == 0 ? 1 : 0.42) * size;
            points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        polygon(g, points)->setFill(kGold);
    }
}

// A round close button with a cross.
void closeButton(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    disc->setFill(engine::LinearGradient{rgb(240, 80, 80), rgb(150, 20, 30)});
    disc->setStroke(kWhite, 3);
    strokes(g, {{w * 0.32, h * 0.32}, {w * 0.68, h * 0.68}}, kWhite, 6);
    strokes(g, {{w * 0.68, h * 0.32}, {w * 0.32, h * 0.68}}, kWhite, 6);
}

std::vector<Picture> pictures(const std::string& folder, Color deep, Color light) {
    const Color rim = kGold;
    std::vector<Picture> list = {
        {folder + "mainframe", 480, 380, face(light, deep, rim, 0.08)},
        {folder + "bg_chips", 400, 160, chips},
        {folder + "normal_button", 300, 52, face(rgb(90, 140, 220), rgb(30, 60, 140), rgb(200, 220, 255))},
        {folder + "jackpot_button", 300, 52, face(rgb(255, 210, 80), rgb(220, 110, 20), rim)},
        {folder + "jackpot_button_locked", 300, 52, face(rgb(150, 150, 160), rgb(80, 80, 90), rgb(200, 200, 200))},
        // A row left free: a line of stars as an ornament, no face that asks for a tap.
        {folder + "emptycell", 300, 52, stars},
        {folder + "arrow", 180, 48, arrow},
        {folder + "close_button", 64, 64, closeButton},
        {folder + "stars", 400, 60, stars},
        {folder + "3xjackpot_bg", 560, 110, face(rgb(60, 20, 90, 0.9), rgb(20, 6, 40, 0.9), rim, 0.2)},
    };
    for (const char* style : {"super", "turbo", "mega", "jackpot"}) {
        // Tall enough that the outlined title keeps off the top rim. The joker
        // look's title is a word without a unit, so a small chip at either end
        // of its short amount says it counts chips; the ordinary look's longer
        // amounts fill the line and the min-bet line under them names chips.
        Paint plate = face(light, deep, rim, 0.25);
        if (folder == "jackpotbet-joker/") plate = withEndChips(plate, 10, 0.26, 0.7);
        list.push_back({folder + "jackpot_display_" + style, 170, 100, plate});
    }
    for (const char* locale : {"de", "en"}) {
        const std::string suffix = std::string("_") + locale;
        // Slim, with its word as large as on a taller plate: on the bet layer it
        // stands just under the top bar's balance, clear of its digits.
        list.push_back({folder + "3xjackpot_header" + suffix, 400, 50,
                        worded(face(rgb(255, 80, 200), rgb(150, 20, 120), rim), "3x JACKPOT", kWhite, 0.5)});
        list.push_back({folder + "jackpot_header" + suffix, 400, 50,
                        worded(face(rgb(255, 80, 200), rgb(150, 20, 120), rim), "JACKPOT", kWhite, 0.5)});
        // The hint beside the buttons points back at the largest bet and says
        // why, in the player's language, on its shaft.
        const char* hint = std::string(locale) == "de" ? "Beste Chance!" : "Best chance!";
        list.push_back({folder + "info_arrow" + suffix, 200, 60, [hint](Group& g, double w, double h) {
                            auto mirrored = Group::create(&g);
                            mirrored->setScale(-1, 1);
                            mirrored->setX(w);
                            arrow(*mirrored, w, h);
                            fitWidth(*letter(g, hint, w * 0.62, h / 2, h * 0.34, kWhite), w * 0.64);
                        }});
        list.push_back({folder + "jackpot" + suffix, 160, 30, worded(face(deep, deep, rim), "JOKER", kGold)});
    }
    return list;
}

}  // namespace

bool drawJackpotBetArtwork(const std::filesystem::path& res) {
    bool ok = drawAll(res, pictures("jackpotbet/", rgb(40, 14, 80), rgb(110, 50, 170)));
    ok &= drawAll(res, pictures("jackpotbet-joker/", rgb(20, 60, 30), rgb(60, 150, 80)));
    // The info screen's pile above its panel, the joker look's as well.
    ok &= drawAll(res, {{"jackpotbet/info/top_chips", 600, 140, chips}});
    // The joker spins' purchase question: its panel and the buy button under the text.
    ok &= drawAll(res, {{"jackpotbet-joker/confirm/bg", 560, 280, face(rgb(60, 150, 80), rgb(20, 60, 30), kGold, 0.1)},
                        {"jackpotbet-joker/confirm/quickbuy", 240, 72,
                         face(rgb(120, 215, 80), rgb(30, 140, 40), rgb(220, 255, 200))}});
    return ok;
}

}  // namespace artwork
