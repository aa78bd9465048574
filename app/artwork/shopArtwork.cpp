// The shop cards' pictures. Sizes are in pixels, twice the units the cards
// place them in: a chips card is 124 x 250, an offer card 1.62 times as
// wide, an extra card 133 x 213.
#include "app/artwork/shopArtwork.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPurple = rgb(110, 40, 160);
const Color kDeepPurple = rgb(45, 12, 80);

Paint cardFrame(Color top, Color bottom) {
    return [=](Group& g, double w, double h) {
        auto c = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 18);
        c->setFill(engine::LinearGradient{top, bottom});
        c->setStroke(kGold, 4);
    };
}

Paint roundedBar(Color top, Color bottom, Color ring) {
    return [=](Group& g, double w, double h) {
        auto b = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2);
        b->setFill(engine::LinearGradient{top, bottom});
        b->setStroke(ring, 2);
    };
}

Paint disc(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(kWhite, 2);
        if (!mark.empty()) letter(g, mark, w / 2, h / 2 + 1, h * 0.5, kWhite);
    };
}

Paint stripToggle(Color top, Color bottom, std::string mark) {
    return [=](Group& g, double w, double h) {
        const double x = w * 0.42, r = std::min(w, h) * 0.36;
        auto d = engine::Circle::create(&g, x, h / 2, r);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(kWhite, 2);
        letter(g, mark, x, h / 2 + 1, h * 0.4, kWhite);
    };
}

// A tombola ticket: notches bitten into both ends and a row of
// perforation holes along its top and bottom, so the count on it reads as
// tickets.
void lotTicket(Group& g, double w, double h) {
    auto t = engine::RoundedRect::create(&g, w / 2, h / 2, w - 10, h - 14, 5);
    t->setFill(engine::LinearGradient{rgb(255, 200, 80), rgb(220, 120, 20)});
    t->setStroke(kWhite, 2);
    for (const double x : {5.0, w - 5}) {
        auto notch = engine::Circle::create(&g, x, h / 2, 5);
        notch->setFill(kDeepPurple);
    }
    for (double x = 12; x <= w - 12; x += 8) {
        for (const double y : {10.5, h - 10.5}) {
            engine::Circle::create(&g, x, y, 1.2)->setFill(Color{1, 1, 1, 0.8});
        }
    }
}

void divider(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{Color{1, 1, 1, 0.1}, Color{1, 1, 1, 0.5}});
}

void shine(Group& g, double w, double h) {
    auto e = engine::Ellipse::create(&g, w / 2, h * 0.3, w * 0.9, h * 0.6);
    e->setFill(engine::RadialGradient{Color{1, 1, 1, 0.35}, Color{1, 1, 1, 0}});
}

void ribbon(Group& g, double w, double h, Color colour) {
    polygon(g, {{0, 0}, {w, 0}, {w - 10, h / 2}, {w, h}, {0, h}, {10, h / 2}})->setFill(colour);
}

// A stack of chips, more the larger the package.
Paint chipStack(int stacks, bool grey) {
    return [=](Group& g, double w, double h) {
        const Color top = grey ? rgb(170, 170, 180) : kGold, bottom = grey ? rgb(90, 90, 100) : kDeepGold;
        for (int s = 0; s < stacks; ++s) {
            const double x = w / 2 + (s - (stacks - 1) / 2.0) * w * 0.22;
            for (int i = 0; i < 5; ++i) {
                auto chip = engine::Ellipse::create(&g, x, h * 0.8 - i * h * 0.1, w * 0.24, h * 0.14);
                chip->setFill(engine::LinearGradient{top, bottom});
                chip->setStroke(kWhite, 1.5);
            }
        }
    };
}

void balloon(Group& g, double w, double h, Color colour) {
    auto b = engine::Ellipse::create(&g, w / 2, h * 0.4, w * 0.9, h * 0.75);
    b->setFill(engine::LinearGradient{Color{1, 1, 1, 1}, colour});
    strokes(g, {{w / 2, h * 0.78}, {w / 2, h}}, kWhite, 1.5);
}

// The special offer's scene, in three layers the balloons fly between: a
// sky with a burst of rays behind the logo, a bank of clouds low down, and
// in front gift boxes in the lower corners with confetti above them.
void offerSky(Group& g, double w, double h) {
    auto sky = engine::RoundedRect::create(&g, w / 2, h / 2, w, h, 16);
    sky->setFill(engine::LinearGradient{rgb(90, 20, 130), rgb(235, 110, 190)});
    const double cx = w / 2, cy = h * 0.42, reach = w * 0.75;
    for (int i = 0; i < 16; i += 2) {
        const double a0 = i * std::numbers::pi / 8, a1 = (i + 1) * std::numbers::pi / 8;
        polygon(g, {{cx, cy},
                    {cx + reach * std::cos(a0), cy + reach * std::sin(a0)},
                    {cx + reach * std::cos(a1), cy + reach * std::sin(a1)}})
            ->setFill(Color{1, 1, 1, 0.1});
    }
    // The rays stay inside the sky's rounded box.
    auto glow = engine::Ellipse::create(&g, cx, cy, w * 0.6, h * 0.7);
    glow->setFill(engine::RadialGradient{Color{1, 0.9, 1, 0.45}, Color{1, 1, 1, 0}});
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
             {0.08, 0.15, 5}, {0.22, 0.08, 3}, {0.9, 0.12, 5}, {0.78, 0.3, 3}, {0.12, 0.45, 3}, {0.95, 0.5, 4}}) {
        polygon(g, starPoints(w * x, h * y, r * 1.6, r * 0.6))->setFill(Color{1, 1, 1, 0.8});
    }
}

void offerClouds(Group& g, double w, double h) {
    const double base = h - 8;
    for (int i = 0; i < 9; ++i) {
        const double x = w * (i + 0.5) / 9, r = (i % 2 == 0 ? 30 : 22);
        auto puff = engine::Circle::create(&g, x, base - r * 0.6, r);
        puff->setFill(engine::LinearGradient{Color{1, 1, 1, 0.85}, rgb(250, 190, 235, 0.85)});
    }
    auto floor = engine::RoundedRect::create(&g, w / 2, base + 2, w, 16, 8);
    floor->setFill(rgb(250, 190, 235, 0.9));
}

void giftBox(Group& g, double x, double bottom, double size, Color colour, Color ribbon) {
    const double y = bottom - size / 2;
    auto body = engine::RoundedRect::create(&g, x, y, size, size, 4);
    body->setFill(engine::LinearGradient{colour, Color{colour.r * 0.6, colour.g * 0.6, colour.b * 0.6, 1}});
    body->setStroke(kWhite, 1.5);
    auto lid = engine::RoundedRect::create(&g, x, y - size / 2 + 4, size * 1.12, 10, 3);
    lid->setFill(colour);
    lid->setStroke(kWhite, 1.5);
    box(g, x, y, size * 0.18, size, ribbon);
    engine::Ellipse::create(&g, x - size * 0.16, y - size / 2 - 4, size * 0.3, size * 0.2)->setFill(ribbon);
    engine::Ellipse::create(&g, x + size * 0.16, y - size / 2 - 4, size * 0.3, size * 0.2)->setFill(ribbon);
}

void offerGifts(Group& g, double w, double h) {
    giftBox(g, 30, h - 2, 42, rgb(60, 170, 230), kGold);
    giftBox(g, 70, h - 2, 30, rgb(250, 200, 60), rgb(230, 40, 130));
    giftBox(g, w - 30, h - 2, 42, rgb(130, 60, 220), kGold);
    giftBox(g, w - 72, h - 2, 28, rgb(80, 200, 120), rgb(230, 40, 130));
    const Color bits[] = {kGold, rgb(80, 220, 255), kWhite, rgb(255, 90, 170)};
    for (int i = 0; i < 14; ++i) {
        const double x = w * (0.04 + 0.92 * ((i * 37) % 14) / 13.0), y = h * (0.45 + 0.08 * (i % 4));
        auto bit = engine::Rect::create(&g, x, y, 6, 3);
        bit->setRotation(i * 47 % 180);
        bit->setFill(bits[i % 4]);
    }
}

void offerLogo(Group& g, double w, double h, const std::string& text) {
    roundedBar(rgb(255, 80, 160), rgb(170, 20, 90), kWhite)(g, w, h);
    letter(g, text, w / 2, h / 2, h * 0.45, kWhite);
}

std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"shop/card-chips", 248, 500, cardFrame(kPurple, kDeepPurple)},
        {"shop/card_offer", 402, 500, cardFrame(rgb(150, 40, 140), rgb(60, 10, 70))},
        {"shop/card-extras", 266, 426, cardFrame(rgb(60, 60, 170), rgb(20, 16, 80))},
        {"shop/card-shine", 266, 184, shine},
        {"shop/cta_btn", 200, 64, roundedBar(rgb(130, 225, 80), rgb(30, 140, 40), kWhite)},
        {"shop/badge", 64, 64, disc(rgb(255, 90, 90), rgb(190, 20, 40), "")},
        // Room for the word with a margin at both ends.
        {"shop/free-badge", 108, 40, roundedBar(rgb(255, 90, 200), rgb(160, 20, 120), kWhite)},
        {"shop/flag-best_offer", 198, 70, [](Group& g, double w, double h) { ribbon(g, w, h, rgb(60, 170, 20)); }},
        {"shop/flag-most_popular", 198, 70, [](Group& g, double w, double h) { ribbon(g, w, h, rgb(210, 60, 160)); }},
        {"shop/extras_div_top", 232, 40, roundedBar(rgb(80, 30, 120), rgb(40, 10, 70), kGold)},
        {"shop/extras_div_top_offer", 376, 40, roundedBar(rgb(120, 30, 110), rgb(60, 10, 60), kGold)},
        {"shop/extras_div", 220, 2, divider},
        // The toggle stands 16 inside the card's edge, on the strip's rounded
        // end: a smaller disc, a little left of the picture's centre, keeps
        // it inside the strip's rim.
        {"shop/extras_btn_info", 32, 32, stripToggle(rgb(120, 90, 220), rgb(50, 25, 120), "i")},
        {"shop/extras_btn_close", 32, 32, stripToggle(rgb(220, 90, 120), rgb(120, 25, 50), "x")},
        // Tall enough that its two lines of text keep clear of the rim.
        {"shop/loyalty-bg", 200, 52, roundedBar(Color{0, 0, 0, 0.3}, Color{0, 0, 0, 0.5}, Color{1, 1, 1, 0.4})},
        {"shop/loyalty-icon", 50, 64, withEmblem(disc(rgb(120, 200, 255), rgb(30, 90, 200), ""), Emblem::Crown, 0.3)},
        {"shop/shop_tombola_icon", 64, 48, lotTicket},
        {"shop/info-button", 40, 40, disc(rgb(120, 90, 220), rgb(50, 25, 120), "i")},
        {"shop/items/bonus_chips_active", 180, 140, chipStack(3, false)},
        {"shop/items/bonus_chips_disabled", 180, 140, chipStack(3, true)},
        {"shop/items/101", 180, 140, chipStack(1, false)},
        {"shop/items/102", 180, 140, chipStack(2, false)},
        {"shop/items/103", 180, 140, chipStack(3, false)},
        {"shop/joker/201", 160, 140, withJokerMark(disc(rgb(240, 70, 70), rgb(150, 10, 30), ""), rgb(120, 60, 220), 0.32)},
        // The larger pack's picture, gold where the small one is red.
        {"shop/joker/203", 160, 140, withJokerMark(disc(rgb(250, 180, 50), rgb(170, 90, 10), ""), rgb(120, 60, 220), 0.32)},
        {"shop/offer_shop/special_offer_bg", 380, 200,
         offerSky},
        {"shop/offer_shop/special_offer_middleground", 380, 200,
         offerClouds},
        {"shop/offer_shop/special_offer_foreground", 380, 200,
         offerGifts},
        {"shop/offer_shop/special_offer_balloon_magenta", 36, 52,
         [](Group& g, double w, double h) { balloon(g, w, h, rgb(230, 40, 170)); }},
        {"shop/offer_shop/special_offer_balloon_purple", 36, 52,
         [](Group& g, double w, double h) { balloon(g, w, h, rgb(130, 50, 220)); }},
        {"shop/special_offer_de", 240, 70, [](Group& g, double w, double h) { offerLogo(g, w, h, "ANGEBOT"); }},
        {"shop/special_offer_en", 240, 70, [](Group& g, double w, double h) { offerLogo(g, w, h, "SPECIAL"); }},
        {"shop/item-xp-booster", 230, 186, disc(rgb(90, 210, 120), rgb(20, 120, 60), "XP")},
        {"common-v2/chip", 32, 32, disc(kGold, kDeepGold, "")},
        {"common-v2/joker_small", 32, 32, withJokerMark(disc(rgb(240, 70, 70), rgb(150, 10, 30), ""), rgb(120, 60, 220), 0.34)},
        // The wallet's joker, which price tags beside jokers also show.
        {"mainbar-v3/wallet_joker", 40, 40, withJokerMark(disc(rgb(240, 70, 70), rgb(150, 10, 30), ""), rgb(120, 60, 220), 0.32)},
        // A clear margin round the coin: texts stand close beside it (the personal
        // jackpot's amount 1 unit off), and their glow must not reach the coin.
        {"common-v2/misc/coin", 40, 40, [](Group& g, double w, double h) {
             auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 5);
             d->setFill(engine::LinearGradient{kGold, kDeepGold});
             d->setStroke(kWhite, 2);
         }},
    };
    // Each kind of extra has its own sign, so a folded strip of icons tells
    // the player what the package brings.
    struct ExtraIcon {
        const char* type;
        engine::Color light, dark;
        const char* sign;
    };
    for (const ExtraIcon& e : {ExtraIcon{"personalJackpotBooster_x2", rgb(255, 110, 200), rgb(150, 20, 110), "x2"},
                               ExtraIcon{"briefcaseLot", rgb(220, 160, 90), rgb(120, 70, 20), "L"},
                               ExtraIcon{"premium", rgb(255, 215, 90), rgb(190, 120, 10), "P"},
                               ExtraIcon{"inventoryXpbooster", rgb(110, 220, 130), rgb(20, 120, 60), "XP"},
                               ExtraIcon{"loyaltyPoints", rgb(120, 200, 255), rgb(30, 90, 200), "\u2666"},
                               ExtraIcon{"personalJackpot", rgb(250, 90, 90), rgb(150, 20, 30), "7"}}) {
        // Large enough to read as a badge at the half size the card shows it.
        list.push_back({std::string("shop/extras/") + e.type, 68, 68, [e](Group& g, double w, double h) {
                            disc(e.light, e.dark, "")(g, w, h);
                            auto ring = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 8);
                            ring->setFillColor(0, 0, 0, 0);
                            ring->setStroke(rgb(255, 255, 255, 0.6), 2);
                            if (std::string(e.type) == "premium") {
                                // A crown: the premium state's own emblem.
                                const double cx = w / 2, cy = h / 2, r = w * 0.26;
                                polygon(g, {{cx - r, cy + r * 0.6}, {cx - r, cy - r * 0.5}, {cx - r * 0.5, cy},
                                            {cx, cy - r * 0.8}, {cx + r * 0.5, cy}, {cx + r, cy - r * 0.5},
                                            {cx + r, cy + r * 0.6}})
                                    ->setFill(engine::LinearGradient{kWhite, rgb(255, 240, 200)});
                            } else {
                                letter(g, e.sign, w / 2, h / 2 + 1, h * (std::string(e.sign).size() > 1 ? 0.36 : 0.46), kWhite);
                            }
                        }});
    }
    return list;
}

// An event's rules page: its heading and a line that says the whole rule in
// one sentence, over three numbered steps (spin a slot, collect stars, win
// coins) joined by arrows.
// The three steps of an event's help page: what the player does, what the
// spins bring (stars, or the ball drop's bugs) and what it wins.
struct HelpSteps {
    std::string line;
    std::array<std::string, 3> labels;
    bool bugs = false;
    bool button = false;  // the record lays a closing button over the page's foot
};

Paint helpPicture(HelpSteps steps) {
    return [steps](Group& g, double w, double h) {
        auto panel = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 24);
        panel->setFill(engine::LinearGradient{rgb(70, 30, 130), rgb(25, 8, 60)});
        panel->setStroke(kGold, 6);
        // The rule stands under the heading. A page with the event's own closing
        // button keeps its foot free for it; on the others the steps take that room.
        letter(g, "SO GEHT'S", w / 2, h * 0.12, h * 0.08, kGold);
        letter(g, steps.line, w / 2, h * 0.235, h * 0.045, kWhite);
        const double stepW = w * 0.22, stepH = h * (steps.button ? 0.4 : 0.52), stepY = h * (steps.button ? 0.58 : 0.62);
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.2 + 0.3 * i);
            auto card = engine::RoundedRect::create(&g, x, stepY, stepW, stepH, 14);
            card->setFill(engine::LinearGradient{rgb(110, 60, 180), rgb(60, 25, 110)});
            card->setStroke(kGold, 3);
            const double iconY = stepY - stepH * 0.05, icon = stepH * 0.26;
            if (i == 0) {
                auto reel = engine::RoundedRect::create(&g, x, iconY, icon * 2.2, icon * 1.6, 8);
                reel->setFill(engine::LinearGradient{kWhite, rgb(210, 210, 225)});
                letter(g, "777", x, iconY, icon * 0.9, rgb(200, 30, 60));
            } else if (i == 1 && steps.bugs) {
                auto bug = engine::Circle::create(&g, x, iconY, icon * 0.85);
                bug->setFill(engine::LinearGradient{rgb(170, 250, 245), rgb(40, 180, 190)});
                bug->setStroke(kGold, 3);
            } else if (i == 1) {
                polygon(g, starPoints(x, iconY, icon, icon * 0.45))->setFill(engine::LinearGradient{kGold, kDeepGold});
            } else {
                auto coin = engine::Circle::create(&g, x, iconY, icon * 0.9);
                coin->setFill(engine::LinearGradient{kGold, kDeepGold});
                coin->setStroke(kWhite, 2);
                chipMark(g, x, iconY + 1, icon * 0.4, kWhite);
            }
            auto badge = engine::Circle::create(&g, x - stepW / 2 + 4, stepY - stepH / 2 + 4, h * 0.05);
            badge->setFill(engine::LinearGradient{rgb(255, 120, 60), rgb(210, 60, 20)});
            badge->setStroke(kWhite, 2);
            letter(g, std::to_string(i + 1), x - stepW / 2 + 4, stepY - stepH / 2 + 5, h * 0.06, kWhite);
            if (i < 2) letter(g, ">", x + w * 0.15, stepY, h * 0.1, kGold);
        }
        // Each step says what to do, under its icon.
        for (int i = 0; i < 3; ++i) letter(g, steps.labels[i], w * (0.2 + 0.3 * i), stepY + stepH * 0.33, h * 0.045, kWhite);
    };
}

// The win-and-gain event's reward layer: a gold-framed plate with a burst
// of light behind its middle, where the congratulation stands, and a heap
// of chips at either end.
void rewardLayer(Group& g, double w, double h) {
    const double u = h / 160;  // the layer's units: the picture is drawn at the size the screen shows it
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4 * u, h - 4 * u, 14 * u);
    plate->setFill(engine::LinearGradient{rgb(80, 30, 140), rgb(25, 10, 60)});
    plate->setStroke(kGold, 4 * u);
    auto burst = engine::Ellipse::create(&g, w / 2, h * 0.42, w * 0.7, h * 0.8);
    burst->setFill(engine::RadialGradient{rgb(160, 80, 220, 0.6), rgb(80, 30, 140, 0)});
    for (const double x : {w * 0.1, w * 0.9}) {
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i <= 2 - row; ++i) {
                const double cx = x + (i - (2 - row) / 2.0) * 17 * u, cy = h * 0.8 - row * 15 * u;
                for (int k = 0; k < 3; ++k) {
                    auto chip = engine::Ellipse::create(&g, cx, cy - k * 4 * u, 18 * u, 8 * u);
                    chip->setFill(engine::LinearGradient{kGold, kDeepGold});
                    chip->setStroke(kWhite, 0.75 * u);
                }
            }
        }
        polygon(g, starPoints(x, h * 0.22, 8 * u, 3 * u))->setFill(Color{1, 1, 1, 0.85});
    }
    // What the layer grants, on a gold ribbon between the congratulation
    // and the tap hint, so the player sees the reward, not only the cheer.
    // The server draws the amount into its picture; this one grants 50.000.
    auto ribbon = engine::RoundedRect::create(&g, w / 2, h * 0.575, w * 0.5, 22 * u, 11 * u);
    ribbon->setFill(engine::LinearGradient{kGold, kDeepGold});
    ribbon->setStroke(kWhite, 1.5 * u);
    letter(g, "+ 50.000 CHIPS", w / 2, h * 0.575 + u, 14 * u, kWhite);
}

}  // namespace

bool drawShopArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

bool drawEventHelpPictures(const std::filesystem::path& content) {
    // A margin inside the smallest screen (568 x 320), so the page's rim
    // shows whole round it; its foot close to the screen's, so a closing
    // button the layer sets 30 above the screen's foot stays clear of the rim.
    constexpr int kHelpWidth = 548, kHelpHeight = 314;
    bool ok = true;
    HelpSteps stars{"Sammle beim Drehen Sterne und hol dir deinen Gewinn!", {"Drehen", "Sterne sammeln", "Gewinn holen"}};
    for (const char* slug : {"spin-goal-help", "lucky-streak-help", "level-vezevid-x10"}) {
        ok &= drawAll(content / "app_production/events" / slug / "infolayer", {{"bg", kHelpWidth, kHelpHeight, helpPicture(stars)}});
    }
    stars.button = true;
    ok &= drawAll(content / "app_production/events/summer-festival-help/infolayer",
                  {{"bg", kHelpWidth, kHelpHeight, helpPicture(stars)}});
    // The ball drop's help: its spins bring bugs, which fall through the pins for chips.
    ok &= drawAll(content / "app_production/events/ramses-bug/infolayer",
                  {{"bg", kHelpWidth, kHelpHeight,
                    helpPicture({"Sammle beim Drehen Käfer und lass sie für Chips fallen!",
                                 {"Drehen", "Käfer sammeln", "Fallen lassen"}, true})}});
    // The festival's own closing button, for a help record that asks for it; "OK" reads the same in both languages.
    // The layer sets it 30 above the screen's foot: low enough to stay off the help picture's frame line.
    ok &= drawAll(content / "app_production/events/summer-festival-help/infolayer",
                  {{"button", 150, 30,
                    wordedOn(gradientPlate(rgb(120, 210, 70), rgb(40, 120, 20), kWhite), "OK", kWhite, 0.55)}});
    return ok;
}

bool drawEventRewardPictures(const std::filesystem::path& content) {
    return drawAll(content / "app_production/events/win-and-gain-reward", {{"bg", 360, 160, rewardLayer}});
}

}  // namespace artwork
