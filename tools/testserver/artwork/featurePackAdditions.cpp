// The loyalty gift and offer screens, the league's arrow, the board game's
// German title and the risky bar's sounds. Sizes are in pixels, twice the
// units the screens place them in.
#include <string>
#include <utility>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/artwork/loyaltyRanksArtwork.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using tones::Voice;

const engine::Color kViolet = rgb(110, 50, 170), kNight = rgb(30, 10, 55);

// The overview's status card: its plate with the rank's gem in the middle,
// where the card's shine (the blank gem, 200 square at 1.28) passes over it,
// so the card is not empty between two shines.
Paint statusCard(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        panel(colour, kNight)(g, w, h);
        const double side = 200 * 1.28;
        auto place = engine::Group::create(&g);
        place->setPosition((w - side) / 2, (h - side) / 2);
        loyaltyGem(*place, side, side, colour);
    };
}

// The trophy shop's logo: its name on a gold plate.
Paint trophyShopLogo(std::string name) {
    return wordedOn(gradientPlate(rgb(255, 215, 90), rgb(215, 140, 20), rgb(120, 60, 10), 0.45), std::move(name),
                    rgb(90, 30, 120), 0.42);
}

// The board's help sign, 120 by 104 units placed by its centre: one post
// carrying the "?" disc on its top and, hung from it, the plank where the
// board letters its help word (28 units right of and 35 below the centre, 22
// units high). The disc sits on the post, so it reads as the sign's head
// instead of a button knocking against a post beside it; it stays up left,
// clear of the start field's token to its right.
Paint helpSign(engine::Color wood, engine::Color disc) {
    return [=](engine::Group& g, double w, double /*h*/) {
        const double u = w / 120;
        const engine::Color dark{wood.r * 0.55, wood.g * 0.55, wood.b * 0.55, 1};
        box(g, 56 * u, 78 * u, 8 * u, 46 * u, engine::LinearGradient{wood, dark, engine::GradientDirection::Right});
        auto plank = engine::RoundedRect::create(&g, 88 * u, 87 * u, 62 * u, 28 * u, 5 * u);
        plank->setFill(engine::LinearGradient{rgb(240, 205, 150), rgb(205, 160, 100)});
        plank->setStroke(dark, 2 * u);
        auto ring = engine::Ellipse::create(&g, 56 * u, 38 * u, 50 * u, 50 * u);
        ring->setFill(engine::LinearGradient{disc, engine::Color{disc.r * 0.6, disc.g * 0.6, disc.b * 0.6, 1}});
        ring->setStroke(kWhite, 3 * u);
        letter(g, "?", 56 * u, 38 * u, 31 * u, kWhite);
    };
}

// A die's face with its pips, for the board's roll result.
Paint dieFace(int pips) {
    return [=](engine::Group& g, double w, double h) {
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, w * 0.18);
        face->setFill(engine::LinearGradient{kWhite, rgb(215, 210, 225)});
        face->setStroke(rgb(60, 40, 30), 3);
        const double a = w * 0.27, r = w * 0.075;
        std::vector<std::pair<double, double>> at;
        if (pips % 2 == 1) at.push_back({0, 0});
        if (pips >= 2) at.insert(at.end(), {{-a, -a}, {a, a}});
        if (pips >= 4) at.insert(at.end(), {{a, -a}, {-a, a}});
        if (pips == 6) at.insert(at.end(), {{-a, 0}, {a, 0}});
        for (const auto& [x, y] : at) {
            engine::Circle::create(&g, w / 2 + x, h / 2 + y, r)->setFillColor(0.15, 0.1, 0.1);
        }
    };
}

// A die that shows a prize in its middle: its face carries the prize's sign
// and, in its corners, pips that tell it for a die also where it stands
// alone (the dice packages' rows).
Paint prizeDie(std::string sign, engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, w * 0.18);
        face->setFill(engine::LinearGradient{kWhite, rgb(215, 210, 225)});
        face->setStroke(rgb(60, 40, 30), 3);
        const double a = w * 0.32, r = w * 0.055;
        for (const double x : {-a, a}) {
            for (const double y : {-a, a}) engine::Circle::create(&g, w / 2 + x, h / 2 + y, r)->setFillColor(0.15, 0.1, 0.1);
        }
        auto disc = engine::Circle::create(&g, w / 2, h / 2, w * 0.32);
        disc->setFill(colour);
        fitWidth(*letter(g, sign, w / 2, h / 2, h * 0.26, kWhite), w * 0.56);
    };
}

// A frame that lights what lies under it: a rim, nearly clear inside.
Paint highlightFrame(engine::Color rim) {
    return [=](engine::Group& g, double w, double h) {
        auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
        frame->setFillColor(1, 1, 1, 0.08);
        frame->setStroke(rim, 3);
    };
}

// The chest the next round is played for: a body with bands, a domed lid and
// a lock, in the stage's material (wood, silver, gold).
Paint roundChest(engine::Color light, engine::Color dark) {
    return [=](engine::Group& g, double w, double h) {
        auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.3, w * 0.86, h * 0.44, h * 0.2);
        lid->setFill(engine::LinearGradient{light, dark});
        lid->setStroke(rgb(60, 35, 15), 3);
        auto body = engine::RoundedRect::create(&g, w / 2, h * 0.68, w * 0.86, h * 0.5, 6);
        body->setFill(engine::LinearGradient{light, dark});
        body->setStroke(rgb(60, 35, 15), 3);
        for (double x : {0.25, 0.75}) box(g, w * x, h * 0.56, w * 0.06, h * 0.82, kGold);
        auto lock = engine::RoundedRect::create(&g, w / 2, h * 0.54, w * 0.16, h * 0.22, 4);
        lock->setFill(engine::LinearGradient{rgb(255, 230, 120), rgb(190, 130, 20)});
        lock->setStroke(rgb(90, 50, 10), 2);
        box(g, w / 2, h * 0.57, 3, h * 0.08, rgb(60, 30, 10));
    };
}

// The leather strap the chest lands on: a band with stitched seams.
void leatherStrap(engine::Group& g, double w, double h) {
    auto band = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h * 0.7, h * 0.2);
    band->setFill(engine::LinearGradient{rgb(150, 90, 45), rgb(90, 50, 20)});
    band->setStroke(rgb(60, 30, 10), 2);
    for (double y : {h * 0.26, h * 0.74}) {
        for (double x = 14; x < w - 14; x += 16) box(g, x, y, 8, 2, rgb(235, 200, 140));
    }
}

std::vector<Picture> boardLayers(const std::string& pack) {
    const std::string p = pack + "/";
    const auto wood = rgb(200, 140, 60), deepWood = rgb(100, 60, 20), orange = rgb(245, 150, 40), brown = rgb(130, 60, 10);
    std::vector<Picture> list = {
        // The opened treasure's prize layer: its headline, the frame that
        // lights the counted amount (as wide as its largest amount, and
        // between the chips at the ends of the box it lies on) and a
        // collect button wide enough for its label.
        {p + "layer_opentreasure_title_de", 340, 80, headline("SCHATZ GEFUNDEN!", wood, deepWood)},
        {p + "layer_opentreasure_title_en", 340, 80, headline("TREASURE FOUND!", wood, deepWood)},
        {p + "layer_opentreasure_display", 360, 76, highlightFrame(kGold)},
        {p + "layer_opentreasure_collectbutton", 300, 70, button("")},
        // The dice win layer.
        {p + "dice_win_layer/dice-win-title-de", 320, 90, headline("WÜRFELGEWINN", orange, brown)},
        {p + "dice_win_layer/dice-win-title-en", 320, 90, headline("DICE WIN", orange, brown)},
        // Dark inside: the board's fields would show through a clear display and cross its amount.
        {p + "dice_win_layer/display", 420, 76, gradientPlate(rgb(45, 28, 12), rgb(20, 12, 5), kGold, 0.3)},
        {p + "dice_win_layer/btn-orange-price", 300, 70, gradientPlate(orange, brown, kWhite, 0.4)},
        // The help layer's panel, 380 by 260 units: its close corner takes
        // taps 160 units right of and 108 above the centre, so the panel
        // draws the close mark there for the player to find.
        {p + "layer_help_bg", 760, 520,
         [=](engine::Group& g, double w, double h) {
             panel(rgb(78, 50, 28), rgb(42, 26, 14))(g, w, h);
             const double cx = w / 2 + 320, cy = h / 2 - 216, r = 26;
             auto mark = engine::Circle::create(&g, cx, cy, r);
             mark->setFill(engine::LinearGradient{rgb(230, 80, 110), rgb(150, 20, 60)});
             mark->setStroke(kWhite, 4);
             letter(g, "x", cx, cy - 3, 34, kWhite);
         }},
        // The dice purchase layer: one headline for every language, a close
        // mark, and pay buttons that show the price is paid in jokers (a
        // joker disc left of the centred price).
        {p + "joker_to_dice/joker-pay-headline-de", 400, 70, headline("WÜRFEL FÜR JOKER", orange, brown)},
        {p + "joker_to_dice/joker-pay-close", 50, 50, wordedDisc(rgb(230, 80, 110), rgb(150, 20, 60), "x")},
        {p + "joker_to_dice/joker-pay-row-btn", 160, 60,
         [=](engine::Group& g, double w, double h) {
             gradientPlate(rgb(120, 210, 90), rgb(40, 130, 40), kWhite, 0.3)(g, w, h);
             auto joker = engine::Group::create(&g);
             joker->setPosition(10, 12);
             wordedDisc(rgb(240, 70, 70), rgb(150, 10, 30), "J")(*joker, 36, 36);
         }},
        // The two info bubbles, 200 by 64 units: the text stands 40 right
        // of the centre, 110 wide, and the left part shows what it is about.
        {p + "layer_info_norolls_bg", 400, 128,
         [=](engine::Group& g, double w, double h) {
             panel(rgb(60, 38, 20), rgb(34, 20, 10))(g, w, h);
             auto die = engine::Group::create(&g);
             // Close to the text, so the two read as one notice.
             die->setPosition(50, 20);
             dieFace(5)(*die, 88, 88);
         }},
        {p + "layer_info_specialitem_bg", 400, 128,
         [=](engine::Group& g, double w, double h) {
             panel(rgb(60, 38, 20), rgb(34, 20, 10))(g, w, h);
             auto chest = engine::Group::create(&g);
             chest->setPosition(24, 19);
             roundChest(wood, deepWood)(*chest, 110, 90);
         }},
        // The next round's layer.
        {p + "layer_nextround_title-de", 300, 70, headline("NÄCHSTE RUNDE", wood, deepWood)},
        {p + "layer_nextround_title-en", 300, 70, headline("NEXT ROUND", wood, deepWood)},
        {p + "layer_nextround_subtitle-de", 360, 56, headline("Ein neuer Schatz wartet", kViolet, kNight)},
        {p + "layer_nextround_subtitle-en", 360, 56, headline("A new treasure awaits", kViolet, kNight)},
        // Tall enough to hold the goal line 80 below its centre; the button
        // as wide as its label.
        {p + "layer_nextround_background", 500, 380, panel(rgb(78, 50, 28), rgb(42, 26, 14))},
        {p + "layer_nextround_leder", 400, 60, leatherStrap},
        {p + "layer_nextround_button2", 460, 72, button("")},
    };
    const std::pair<engine::Color, engine::Color> materials[] = {
        {wood, deepWood}, {rgb(225, 230, 240), rgb(130, 140, 160)}, {rgb(255, 220, 90), rgb(200, 140, 20)}};
    for (int round = 1; round <= 3; ++round) {
        const auto& [light, dark] = materials[round - 1];
        list.push_back({p + "layer_nextround_treasure_" + std::to_string(round), 220, 180, roundChest(light, dark)});
    }
    for (const char* die : {"dice1-", "dice2-"}) {
        for (int pips = 1; pips <= 6; ++pips) list.push_back({p + "dices/" + die + std::to_string(pips), 80, 80, dieFace(pips)});
        const struct {
            const char* prize;
            const char* sign;
            engine::Color colour;
        } prizes[] = {{"chips", "", kGold},
                      {"loyaltypoints", "LP", kViolet},
                      {"personaljackpotbooster-2", "JPx2", rgb(230, 60, 120)},
                      {"personaljackpotbooster-3", "JPx3", rgb(230, 60, 120)},
                      {"treasure-cards", "TC", orange},
                      {"xp-booster-2x", "XPx2", rgb(60, 140, 240)},
                      {"xp-booster-3x", "XPx3", rgb(60, 140, 240)}};
        for (const auto& prize : prizes) {
            // No sign: the chips' die, which carries the chip's mark.
            const Paint face = *prize.sign ? prizeDie(prize.sign, prize.colour)
                                           : withChipMark(prizeDie("", prize.colour), kWhite, 0.2);
            list.push_back({p + "dices/" + die + prize.prize, 80, 80, face});
        }
    }
    return list;
}

// The board's frame: its German title sign, the interaction bar with the
// roll button's looks and the help sign.
std::vector<Picture> boardFrame(const std::string& pack, const std::string& title) {
    const std::string p = pack + "/";
    // The fox by the water: a fox's head with its ears up, not a bare disc
    // that reads as a picture that failed to load.
    const Paint fox = [](engine::Group& g, double w, double h) {
        for (const double side : {-1.0, 1.0}) {
            polygon(g, {{w * (0.5 + side * 0.36), h * 0.06}, {w * (0.5 + side * 0.1), h * 0.34},
                        {w * (0.5 + side * 0.4), h * 0.48}})
                ->setFill(rgb(200, 95, 30));
        }
        auto head = engine::Circle::create(&g, w / 2, h * 0.56, w * 0.34);
        head->setFill(engine::LinearGradient{rgb(240, 135, 50), rgb(195, 85, 25)});
        head->setStroke(rgb(90, 40, 12), 1.5);
        polygon(g, {{w * 0.26, h * 0.62}, {w * 0.5, h * 0.92}, {w * 0.74, h * 0.62}, {w * 0.5, h * 0.7}})
            ->setFill(rgb(255, 244, 225));
        for (const double x : {0.38, 0.62}) engine::Circle::create(&g, w * x, h * 0.52, w * 0.05)->setFill(rgb(40, 22, 8));
        engine::Circle::create(&g, w / 2, h * 0.86, w * 0.05)->setFill(rgb(40, 22, 8));
    };
    // The monkeys in the trees: a brown head with a pale face and round ears.
    const Paint monkey = [](engine::Group& g, double w, double h) {
        for (const double side : {-1.0, 1.0}) {
            auto ear = engine::Circle::create(&g, w * (0.5 + side * 0.34), h * 0.42, w * 0.12);
            ear->setFill(rgb(120, 70, 35));
            ear->setStroke(rgb(60, 32, 12), 1.5);
        }
        auto head = engine::Circle::create(&g, w / 2, h * 0.5, w * 0.32);
        head->setFill(engine::LinearGradient{rgb(140, 85, 45), rgb(95, 55, 25)});
        head->setStroke(rgb(60, 32, 12), 1.5);
        auto face = engine::RoundedRect::create(&g, w / 2, h * 0.6, w * 0.42, h * 0.32, h * 0.14);
        face->setFill(rgb(235, 195, 150));
        for (const double x : {0.41, 0.59})
            engine::Circle::create(&g, w * x, h * 0.48, w * 0.05)->setFill(rgb(40, 22, 8));
        box(g, w / 2, h * 0.68, w * 0.16, h * 0.03, rgb(90, 45, 20));
    };
    // The parrot on its branch: a red bird with a yellow beak and a green wing.
    const Paint parrot = [](engine::Group& g, double w, double h) {
        box(g, w / 2, h * 0.88, w * 0.8, h * 0.06, rgb(110, 70, 35));
        polygon(g, {{w * 0.42, h * 0.7}, {w * 0.5, h * 0.98}, {w * 0.58, h * 0.7}})->setFill(rgb(40, 110, 210));
        auto body = engine::Circle::create(&g, w / 2, h * 0.56, w * 0.2);
        body->setFill(engine::LinearGradient{rgb(235, 50, 40), rgb(170, 20, 20)});
        polygon(g, {{w * 0.52, h * 0.46}, {w * 0.74, h * 0.56}, {w * 0.56, h * 0.76}})->setFill(rgb(40, 160, 70));
        auto head = engine::Circle::create(&g, w * 0.46, h * 0.3, w * 0.14);
        head->setFill(rgb(235, 50, 40));
        polygon(g, {{w * 0.33, h * 0.26}, {w * 0.22, h * 0.34}, {w * 0.34, h * 0.38}})->setFill(rgb(250, 200, 40));
        engine::Circle::create(&g, w * 0.44, h * 0.27, w * 0.035)->setFill(rgb(20, 20, 20));
    };
    std::vector<Picture> list;
    // Each animal with its animation's frames: none of them a bare disc. The
    // frames rock the animal's head from side to side, so a touched animal
    // visibly moves while its frames play.
    const auto animal = [&](const std::string& id, int frames, const Paint& paint) {
        list.push_back({p + "deco_" + id, 50, 50, paint});
        for (int k = 0; k < frames; ++k) {
            const std::string suffix = std::to_string(k);
            const double tilt = (k % 2 ? -1.0 : 1.0) * (16 + 4 * (k % 3));
            const Paint rocked = [paint, tilt](engine::Group& g, double w, double h) {
                auto pivot = engine::Group::create(&g);
                pivot->setPosition(w / 2, h * 0.6);
                pivot->setRotation(tilt);
                auto body = engine::Group::create(pivot.get());
                body->setPosition(-w / 2, -h * 0.6);
                paint(*body, w, h);
            };
            list.push_back({p + "deco_" + id + "_" + std::string(4 - suffix.size(), '0') + suffix, 50, 50, rocked});
        }
    };
    animal("fox1", 4, fox);
    animal("fox2", 4, fox);
    animal("fox3", 7, fox);
    animal("billy1", 0, monkey);
    animal("billy2", 8, monkey);
    animal("billy3", 0, monkey);
    for (const char* id : {"monkeyground", "monkeyground2", "monkeybananna", "monkeythrowing", "monkeyscreaming"})
        animal(id, 0, monkey);
    animal("parrot", 0, parrot);
    std::vector<Picture> rest = {
            {p + "deco_title_de", 400, 100,
             headline(title, rgb(200, 140, 60), rgb(100, 60, 20))},
            // The interaction bar, wide enough for its progress section's
            // 180-unit texts beside the roll button with a margin to its
            // rims, and no higher than its rows need: the board's help sign
            // stands just above it.
            {p + "interactionbar_bg", 1160, 180, panel(rgb(78, 50, 28), rgb(42, 26, 14))},
            // The help sign, lit while the help layer may open and dim while it is busy.
            {p + "button_faqactiv", 240, 208, helpSign(rgb(150, 100, 55), rgb(70, 150, 230))},
            {p + "button_faqneutral", 240, 208, helpSign(rgb(110, 80, 50), rgb(60, 100, 150))},
            // The roll button's looks, 120 by 48 units: its face, greyed while
            // blocked, and lit while a roll is ready; the bar writes the count
            // and the label over them.
            {p + "interactionbar_rollactive", 300, 120, button("")},
            // Greyed, with a dark field under the label's right two thirds:
            // the blocked label's grey letters read on it, and the black
            // count keeps its light grey at the left.
            {p + "interactionbar_rolldeactive", 300, 120,
             [](engine::Group& g, double w, double h) {
                 gradientPlate(rgb(170, 170, 170), rgb(95, 95, 95), rgb(60, 60, 60), 0.3)(g, w, h);
                 auto field = engine::RoundedRect::create(&g, w * 0.64, h / 2, w * 0.6, h - 28, h * 0.22);
                 field->setFill(engine::LinearGradient{rgb(52, 48, 46), rgb(30, 27, 26)});
             }},
            // Lit amber under the black count at its left; the label's pale
            // green face stands on a near-black brown field over its right two
            // thirds, dark enough for the pale letters to stand out (on amber
            // it read faintly, on green as greyed, on red-brown weakly).
            {p + "interactionbar_rolltouch", 300, 120,
             [](engine::Group& g, double w, double h) {
                 gradientPlate(rgb(255, 205, 80), rgb(225, 125, 25), kWhite, 0.3)(g, w, h);
                 auto field = engine::RoundedRect::create(&g, w * 0.64, h / 2, w * 0.6, h - 28, h * 0.22);
                 field->setFill(engine::LinearGradient{rgb(75, 30, 12), rgb(40, 16, 6)});
             }},
            // The fill's stretched middle, shaded from top to bottom.
            {p + "fillbar_middle", 2, 24, [](engine::Group& g, double w, double h) {
                 box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(255, 226, 90), rgb(220, 150, 20)});
             }}};
    for (auto& picture : rest) list.push_back(std::move(picture));
    return list;
}

// What sets a themed board apart: its ground's two squares, its title in
// both languages and its own piece of scenery.
struct BoardLook {
    engine::Color light, dark;
    std::string titleDe, titleEn;
    engine::Color titleTop, titleBottom;
    std::string scenery;
    int sceneryWidth, sceneryHeight;
    Paint sceneryPaint;
};

BoardLook easterBoard() {
    // A basket of painted eggs on a spring meadow.
    auto basket = [](engine::Group& g, double w, double h) {
        const engine::Color eggs[] = {rgb(240, 110, 160), rgb(120, 190, 250), rgb(250, 210, 80)};
        for (int k = 0; k < 3; ++k) {
            auto egg = engine::Circle::create(&g, w * (0.3 + 0.2 * k), h * 0.38, w * 0.14);
            egg->setFill(eggs[k]);
            egg->setStroke(kWhite, 2);
        }
        polygon(g, {{w * 0.08, h * 0.45}, {w * 0.92, h * 0.45}, {w * 0.78, h * 0.95}, {w * 0.22, h * 0.95}})
            ->setFill(engine::LinearGradient{rgb(200, 140, 70), rgb(120, 70, 30)});
    };
    return {rgb(120, 200, 110), rgb(95, 175, 90), "OSTERSUCHE", "EASTER HUNT", rgb(250, 170, 210),
            rgb(170, 60, 120), "eggbasket", 120, 100, basket};
}

BoardLook xmasBoard() {
    // A snowman with a red scarf on the snow.
    auto snowman = [](engine::Group& g, double w, double h) {
        for (const auto& [y, r] : {std::pair{0.72, 0.36}, std::pair{0.34, 0.24}}) {
            auto ball = engine::Circle::create(&g, w / 2, h * y, w * r);
            ball->setFill(kWhite);
            ball->setStroke(rgb(150, 170, 200), 2);
        }
        box(g, w / 2, h * 0.5, w * 0.5, h * 0.06, rgb(210, 30, 40));
        polygon(g, {{w * 0.5, h * 0.33}, {w * 0.72, h * 0.36}, {w * 0.5, h * 0.39}})->setFill(rgb(250, 140, 30));
    };
    return {rgb(225, 235, 248), rgb(195, 212, 235), "WINTERSUCHE", "WINTER HUNT", rgb(150, 200, 255),
            rgb(40, 80, 170), "snowman", 100, 140, snowman};
}

// A themed board: the treasure hunt's frame and layers drawn under the
// theme's pack, then its ground, titles and scenery.
std::vector<Picture> boardTheme(const std::string& pack, const BoardLook& look) {
    const std::string p = pack + "/";
    std::vector<Picture> list = boardFrame(pack, look.titleDe);
    for (auto& layer : boardLayers(pack)) list.push_back(std::move(layer));
    list.push_back({p + "deco_title_en", 400, 100, headline(look.titleEn, look.titleTop, look.titleBottom)});
    list.push_back({p + "background", 2400, 1400, [look](engine::Group& g, double w, double h) {
                        const double side = w / 16;
                        for (int row = 0; row * side < h; ++row) {
                            for (int col = 0; col < 16; ++col) {
                                box(g, (col + 0.5) * side, (row + 0.5) * side, side, side,
                                    (row + col) % 2 ? look.light : look.dark);
                            }
                        }
                    }});
    list.push_back({p + "deco_" + look.scenery, look.sceneryWidth, look.sceneryHeight, look.sceneryPaint});
    return list;
}

std::vector<Picture> loyalty() {
    const std::string p = "loyalty/";
    std::vector<Picture> list = {
        // The gift's panel starts under the rank badge's gem, holds the row of
        // rewards that rises out of the box, and ends above the screen's bottom edge.
        {p + "gift_bg", 840, 440, panel(kViolet, kNight)},
        {p + "gift_rays", 600, 600, glow(rgb(255, 230, 150))},
        {p + "gift_box_bottom_open", 200, 140, gradientPlate(rgb(230, 60, 90), rgb(130, 20, 40), kGold, 0.08)},
        {p + "gift_box_top_open", 220, 100, gradientPlate(rgb(250, 90, 120), rgb(160, 30, 60), kGold, 0.12)},
        // The monthly gift's look: its panel, title plate, rays with their
        // spark and the box the touch opens.
        {p + "monthlyGift/bg", 880, 620, panel(kViolet, kNight)},
        {p + "monthlyGift/header_de", 400, 80, headline("MONATSGESCHENK", rgb(255, 210, 80), rgb(200, 120, 10))},
        {p + "monthlyGift/header_en", 400, 80, headline("MONTHLY GIFT", rgb(255, 210, 80), rgb(200, 120, 10))},
        // A deep amber glow: the gift's yellow labels lie on its middle.
        {p + "monthlyGift/bg_ray", 600, 600, glow(rgb(180, 90, 60))},
        {p + "monthlyGift/bg_ray_spark", 24, 24, glow(rgb(255, 250, 220))},
        {p + "monthlyGift/gift_bottom", 200, 140, gradientPlate(rgb(60, 120, 230), rgb(20, 50, 140), kGold, 0.08)},
        {p + "monthlyGift/gift_top", 220, 100, gradientPlate(rgb(90, 150, 250), rgb(30, 70, 170), kGold, 0.12)},
        {p + "newstatus_label", 400, 70, headline("", rgb(255, 210, 80), rgb(200, 120, 10))},
        // The offer's panel holds its text, goods row and price between the
        // badge and the buy button.
        {p + "offer_bg", 840, 360, panel(kViolet, kNight)},
        {p + "offer_btn", 240, 64, button("")},
        // A stroked cross like the app's other close buttons, not a small letter.
        {p + "offer_close", 56, 56,
         [](engine::Group& g, double w, double h) {
             icon(rgb(240, 80, 140), rgb(160, 20, 80), "")(g, w, h);
             strokes(g, {{w * 0.33, h * 0.33}, {w * 0.67, h * 0.67}}, kWhite, w * 0.11);
             strokes(g, {{w * 0.67, h * 0.33}, {w * 0.33, h * 0.67}}, kWhite, w * 0.11);
         }},
        {p + "offer_title", 500, 80, headline("", kViolet, kNight)},
        {p + "offer_gem_gold_label", 200, 50, headline("GOLD", rgb(255, 210, 80), rgb(200, 120, 10))},
        {p + "offer_gem_silver_label", 200, 50, headline("SILVER", rgb(225, 225, 235), rgb(120, 120, 140))},
        // The status-up panel: under the gem's plate, as wide as the row of
        // seven benefits, ending above the buttons.
        {p + "newstatus_bg", 1000, 300, panel(kViolet, kNight)},
        // As wide as the overview's menu column, clear of the rank table, and
        // about as high as the column under the offer card, which stretches it
        // to the room it has.
        {p + "menu_bg", 120, 400, panel(kViolet, kNight)},
        {p + "menu_ipx_bg", 220, 400, panel(kViolet, kNight)},
        // The overview's small offer card stands in the menu's column, as wide.
        {p + "deal_bg", 120, 220, panel(rgb(150, 80, 200), kNight)},
        {p + "deal_light", 300, 300, glow(kWhite)},
        // The progress bar's track, as wide as its lines of points and goal and
        // tall enough to read as a bar. The fill's middle is stretched, so it is
        // solid to its sides (a rounded one would fade out along its length);
        // its ends carry the rounding.
        {p + "bar_bg", 500, 16, bar(rgb(40, 20, 70))},
        {p + "bar_fill_left", 8, 16,
         [](engine::Group& g, double w, double h) {
             auto end = engine::RoundedRect::create(&g, w + 1, h / 2, 2 * w, h - 4, (h - 4) / 2);
             end->setFill(engine::LinearGradient{rgb(150, 245, 110), rgb(60, 170, 50)});
         }},
        {p + "bar_fill_middle", 8, 16,
         [](engine::Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h - 4, engine::LinearGradient{rgb(150, 245, 110), rgb(60, 170, 50)});
         }},
        {p + "bar_fill_right", 8, 16,
         [](engine::Group& g, double w, double h) {
             auto end = engine::RoundedRect::create(&g, -1, h / 2, 2 * w, h - 4, (h - 4) / 2);
             end->setFill(engine::LinearGradient{rgb(150, 245, 110), rgb(60, 170, 50)});
         }},
        {p + "bar_protect_status", 160, 40, headline("", rgb(90, 160, 230), rgb(20, 60, 130))},
        {p + "check_positive", 32, 32, withTickMark(icon(rgb(120, 230, 90), rgb(30, 130, 40), ""), kWhite)},
        {p + "check_negative", 32, 32, icon(rgb(255, 120, 120), rgb(170, 20, 30), "x")},
        {p + "ico_reward_glow", 120, 120, glow(rgb(255, 230, 150))},
    };
    // The benefits, as the lists and the status tab show them.
    const std::vector<std::pair<const char*, const char*>> benefits = {
        {"extrachips", ""}, {"monthlygift", "G"}, {"personaljackpot", "7"}, {"shopbonus", "%"},
        {"specialslots", "S"}, {"statepoints", "P"}, {"vipsupport", "V"}};
    // No sign: the extra chips, marked with the chip's sign.
    const auto benefitIcon = [](engine::Color top, engine::Color bottom, const char* sign) {
        return *sign ? icon(top, bottom, sign) : withChipMark(icon(top, bottom, ""), kWhite);
    };
    // The rank table's icon: the list writes the benefit's short name across
    // its middle, so the sign stands in its upper part, clear of a dark band
    // the name reads on.
    const auto listIcon = [](std::string sign) -> Paint {
        return [sign](engine::Group& g, double w, double h) {
            icon(rgb(200, 150, 255), kViolet, "")(g, w, h);
            if (sign.empty()) chipMark(g, w / 2, h * 0.26, w * 0.13, kWhite);
            else letter(g, sign, w / 2, h * 0.26, h * 0.26, kWhite);
            box(g, w / 2, h / 2, w * 0.9, h * 0.24, rgb(30, 10, 60, 0.75));
        };
    };
    for (const auto& [name, sign] : benefits) {
        list.push_back({p + "ico_" + name, 64, 64, listIcon(sign)});
        list.push_back({p + "ico_status_" + name, 80, 80, benefitIcon(rgb(255, 220, 120), kDeepGold, sign)});
    }
    list.push_back({p + "ico_shield_symb", 64, 64, icon(rgb(90, 160, 230), rgb(20, 60, 130), "+")});
    // The info tab: the five steps of how the status works (each card lit
    // when selected), the strip's edges, the pointer under the lit card and
    // the three benefit icons.
    const char* const steps[] = {"1", "2", "3", "4", "5"};
    for (int n = 1; n <= 5; ++n) {
        const std::string card = p + "card" + std::to_string(n);
        list.push_back({card + "_off", 180, 220, wordedOn(panel(rgb(90, 60, 140), kNight), steps[n - 1], rgb(170, 150, 200))});
        list.push_back({card + "_on", 180, 220, wordedOn(panel(rgb(255, 200, 90), rgb(150, 80, 20)), steps[n - 1], kWhite)});
    }
    list.push_back({p + "divider_top", 900, 6, bar(rgb(200, 150, 255))});
    list.push_back({p + "divider_bottom", 900, 6, bar(rgb(200, 150, 255))});
    list.push_back({p + "indicator", 40, 24, [](engine::Group& g, double w, double h) {
                        polygon(g, {{w / 2, 2}, {w - 2, h - 2}, {2, h - 2}})->setFill(rgb(255, 210, 80));
                    }});
    const char* const benefitSigns[] = {"", "%", "V"};
    for (int n = 1; n <= 3; ++n)
        list.push_back({p + "benefit_info_ico_" + std::to_string(n), 120, 120,
                        benefitIcon(rgb(255, 220, 120), kDeepGold, benefitSigns[n - 1])});
    // The tabs of the loyalty overlay.
    // The status tab shows the rank's crown, the info tab the list of
    // benefits; help keeps its question mark.
    for (const auto& [tab, kind] : {std::pair{"stateview", Emblem::Crown}, std::pair{"infoview", Emblem::List}}) {
        list.push_back({p + "btn_" + tab + "_on", 80, 80, withEmblem(icon(rgb(255, 210, 80), rgb(200, 120, 10), ""), kind, 0.28)});
        list.push_back({p + "btn_" + tab + "_off", 80, 80, withEmblem(icon(rgb(120, 80, 180), kNight, ""), kind, 0.28)});
    }
    list.push_back({p + "btn_helpview_on", 80, 80, icon(rgb(255, 210, 80), rgb(200, 120, 10), "?")});
    list.push_back({p + "btn_helpview_off", 80, 80, icon(rgb(120, 80, 180), kNight, "?")});
    // The ranks' small gems (the pack brings the opal's top icon itself).
    const std::vector<std::pair<const char*, engine::Color>> ranks = {
        {"quartz", rgb(210, 210, 205)}, {"amber", rgb(230, 182, 13)},  {"opal", rgb(166, 139, 253)},
        {"jade", rgb(0, 179, 0)},       {"sapphire", rgb(90, 164, 255)}, {"ruby", rgb(249, 29, 93)},
        {"emerald", rgb(105, 216, 68)}, {"diamond", rgb(235, 245, 255)}};
    for (const auto& [rank, colour] : ranks) {
        const std::string first(1, static_cast<char>(rank[0] - 32));
        list.push_back({p + "ico_small_" + rank, 32, 32, icon(colour, kNight, first)});
        // The status card of the overview, tall enough for its title, gem and name.
        list.push_back({p + "card_" + std::string(rank), 260, 380, statusCard(colour)});
        // Opal's is drawn over the pack's flat one too: the rank's gem on a
        // dark disc, as large as the app's own, so beside a title it reads as
        // the rank's badge.
        list.push_back({p + "ico_top_" + rank, 48, 48, [colour](engine::Group& g, double w, double h) {
                            wordedDisc(rgb(60, 30, 90), rgb(20, 8, 40), "")(g, w, h);
                            loyaltyGem(g, w, h, colour);
                        }});
    }
    return list;
}

}  // namespace

std::vector<PackAddition> featurePackAdditions() {
    return {
        {"loyalty", loyalty(), {}},
        {"leaguev2",
         {// The lock screens' panel, drawn over the pack's smaller one: the
          // lock at its left end, the heading and four lines right of it,
          // the title plate on its top edge.
          {"leaguev2/infolayer_liga/infolayer_bg", 880, 520, panel(rgb(60, 24, 100), rgb(30, 10, 55))},
          // The season result's panel, over the pack's narrower one: wide
          // enough that the division labels left and right of the two
          // badges keep a margin to its sides.
          {"leaguev2/resultlayer_liga/infolayer_bg", 780, 500, panel(rgb(60, 24, 100), rgb(30, 10, 55))},
          {"leaguev2/infolayer_liga/infolayer_de", 400, 80, headline("LIGA", rgb(255, 226, 110), rgb(210, 140, 20))},
          {"leaguev2/infolayer_liga/infolayer_en", 400, 80, headline("LEAGUE", rgb(255, 226, 110), rgb(210, 140, 20))},
          {"leaguev2/infolayer_liga/info_lock", 120, 140, [](engine::Group& g, double w, double h) {
               auto shackle = engine::Ellipse::create(&g, w / 2, h * 0.36, w * 0.5, h * 0.44);
               shackle->setFill(rgb(0, 0, 0, 0));
               shackle->setStroke(rgb(200, 200, 215), w * 0.1);
               auto body = engine::Rect::create(&g, w / 2, h * 0.68, w * 0.84, h * 0.56);
               body->setFill(engine::LinearGradient{rgb(255, 220, 110), rgb(200, 130, 20)});
               body->setStroke(rgb(120, 70, 10), 3);
               engine::Circle::create(&g, w / 2, h * 0.66, w * 0.08)->setFill(rgb(90, 50, 10));
           }},
          {"leaguev2/infolayer_liga/info_star", 32, 32, star()},
          // The overlay's help button and the help's way back to the list,
          // over the pack's plain discs.
          {"leaguev2/btn_info", 64, 64, icon(rgb(90, 160, 240), rgb(30, 80, 170), "?")},
          {"leaguev2/btn_league", 64, 64, [](engine::Group& g, double w, double h) {
               icon(rgb(90, 160, 240), rgb(30, 80, 170), "")(g, w, h);
               polygon(g, {{w * 0.22, h / 2}, {w * 0.5, h * 0.24}, {w * 0.5, h * 0.4}, {w * 0.78, h * 0.4},
                           {w * 0.78, h * 0.6}, {w * 0.5, h * 0.6}, {w * 0.5, h * 0.76}})
                   ->setFill(rgb(255, 255, 255));
           }},
          {"leaguev2/ico_up", 40, 40, [](engine::Group& g, double w, double h) {
              polygon(g, {{w / 2, h * 0.1}, {w * 0.9, h * 0.55}, {w * 0.65, h * 0.55}, {w * 0.65, h * 0.9},
                          {w * 0.35, h * 0.9}, {w * 0.35, h * 0.55}, {w * 0.1, h * 0.55}})
                  ->setFill(rgb(48, 209, 109));
          }},
          // The relegated season's status: the same arrow turned down, in the relegation's pink.
          {"leaguev2/ico_down", 40, 40, [](engine::Group& g, double w, double h) {
              polygon(g, {{w / 2, h * 0.9}, {w * 0.9, h * 0.45}, {w * 0.65, h * 0.45}, {w * 0.65, h * 0.1},
                          {w * 0.35, h * 0.1}, {w * 0.35, h * 0.45}, {w * 0.1, h * 0.45}})
                  ->setFill(rgb(231, 37, 125));
          }},
          // The season result's three arrows run from the last division's
          // badge at the left to the new one at the right: they point right,
          // green for a promotion, red for a relegation.
          {"leaguev2/resultlayer_liga/arrow_green_single", 24, 28, [](engine::Group& g, double w, double h) {
              polygon(g, {{w * 0.95, h / 2}, {w * 0.45, h * 0.1}, {w * 0.45, h * 0.32}, {w * 0.05, h * 0.32},
                          {w * 0.05, h * 0.68}, {w * 0.45, h * 0.68}, {w * 0.45, h * 0.9}})
                  ->setFill(rgb(48, 209, 109));
          }},
          {"leaguev2/resultlayer_liga/arrow_red_single", 24, 28, [](engine::Group& g, double w, double h) {
              polygon(g, {{w * 0.95, h / 2}, {w * 0.45, h * 0.1}, {w * 0.45, h * 0.32}, {w * 0.05, h * 0.32},
                          {w * 0.05, h * 0.68}, {w * 0.45, h * 0.68}, {w * 0.45, h * 0.9}})
                  ->setFill(rgb(231, 37, 125));
          }},
          // Above a lower division's badge: a gold arrow pointing up, the way to the division above.
          {"leaguev2/direction_indicator", 40, 28, [](engine::Group& g, double w, double h) {
              auto arrow = polygon(g, {{w / 2, h * 0.06}, {w * 0.94, h * 0.6}, {w * 0.68, h * 0.6}, {w * 0.68, h * 0.94},
                                       {w * 0.32, h * 0.94}, {w * 0.32, h * 0.6}, {w * 0.06, h * 0.6}});
              arrow->setFill(engine::LinearGradient{rgb(255, 226, 110), rgb(210, 140, 20)});
              arrow->setStroke(rgb(120, 70, 10), 2);
          }},
          // The current division's block, stretched downwards: shaded across
          // its width with a gold rim at both sides, so any height reads as a panel.
          {"leaguev2/current_league_bg_middle", 940, 40, [](engine::Group& g, double w, double h) {
              auto band = engine::Rect::create(&g, w / 2, h / 2, w, h);
              band->setFill(engine::LinearGradient{rgb(60, 24, 100), rgb(36, 12, 66), engine::GradientDirection::Right});
              for (double x : {3.0, w - 3.0}) box(g, x, h / 2, 6, h, kGold);
          }},
          // The block's rounded top end in the middle's shade and rim, so the
          // middle runs on into it; mirrored, it closes the block below.
          {"leaguev2/current_league_bg_top", 940, 40, [](engine::Group& g, double w, double h) {
              auto end = engine::RoundedRect::create(&g, w / 2, h + 3, w - 6, 2 * h, h * 0.8);
              end->setFill(engine::LinearGradient{rgb(60, 24, 100), rgb(36, 12, 66), engine::GradientDirection::Right});
              end->setStroke(kGold, 6);
          }},
          // The zone markers' arrows: on the zone's colour, pointing the way
          // the places of that zone go, up for promotion, down for relegation.
          {"leaguev2/promotion_icon_big", 44, 44, [](engine::Group& g, double w, double h) {
              engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(rgb(48, 209, 109));
              polygon(g, {{w / 2, h * 0.18}, {w * 0.8, h * 0.5}, {w * 0.62, h * 0.5}, {w * 0.62, h * 0.8},
                          {w * 0.38, h * 0.8}, {w * 0.38, h * 0.5}, {w * 0.2, h * 0.5}})
                  ->setFill(kWhite);
          }},
          {"leaguev2/relegation_icon_big", 44, 44, [](engine::Group& g, double w, double h) {
              engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(rgb(231, 37, 125));
              polygon(g, {{w / 2, h * 0.82}, {w * 0.8, h * 0.5}, {w * 0.62, h * 0.5}, {w * 0.62, h * 0.2},
                          {w * 0.38, h * 0.2}, {w * 0.38, h * 0.5}, {w * 0.2, h * 0.5}})
                  ->setFill(kWhite);
          }},
          // League points: a green coin with a trophy.
          {"leaguev2/league_points_icon", 28, 28, withEmblem(icon(rgb(110, 220, 90), rgb(30, 140, 40), ""), Emblem::Trophy, 0.3)},
          // A ranking row's plate, half see-through: the player's own row
          // lays it twice, which makes that row lighter than the others.
          {"leaguev2/rank_bg", 880, 80, [](engine::Group& g, double w, double h) {
              auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 14);
              plate->setFill(engine::LinearGradient{rgb(170, 130, 240, 0.32), rgb(120, 80, 200, 0.26)});
              plate->setStroke(rgb(200, 170, 255, 0.55), 3);
          }},
          // The level beside a player's name: a gold star.
          {"leaguev2/level_icon", 28, 28, [](engine::Group& g, double w, double h) {
              emblem(g, Emblem::Star, w / 2, h / 2, w * 0.46);
          }}},
         {}},
        {"boardgametreasurehunt", boardFrame("boardgametreasurehunt", "SCHATZSUCHE"), {}},
        {"riskybarbilly",
         {},
         {{"riskybarbilly/sounds/pop_reward", Voice::Bell, {{1046.5, 80}, {1568, 80}}},
          {"riskybarbilly/sounds/pop_riskoverlay", Voice::Blip, {{784, 80}}},
          {"riskybarbilly/sounds/risktopbutton", Voice::Blip, {{1046.5, 80}}},
          {"riskybarbilly/sounds/risktopwin", Voice::Bell, {{1046.5, 110}, {1318.5, 110}, {1568, 140}}},
          // A gem landing in the ladder, and the gems falling out of its door in a risk round.
          {"riskybarbilly/sounds/gem_drop", Voice::Blip, {{1318.5, 60}}},
          {"riskybarbilly/sounds/gem_fall", Voice::Blip, {{659.25, 70}, {440, 90}}}}},
        // The board's dice and its win, treasure and next-round layers, over
        // the pack's flat stand-ins of the same names.
        {"boardgametreasurehunt", boardLayers("boardgametreasurehunt"), {}},
        // The easter and christmas boards: the treasure hunt's pack under
        // their own names (tools/testserver/packs.cmake), with the frame and
        // layers drawn again, and their own ground, title and scenery.
        {"boardgameeaster19", boardTheme("boardgameeaster19", easterBoard()), {}},
        {"boardgamexmas18", boardTheme("boardgamexmas18", xmasBoard()), {}},
        // The trophy shop's card and price strip, over the pack's wider and
        // taller ones: the grid leaves one empty cell left of its first
        // column, so a card narrower than its cell keeps inside the shop's
        // panel, and a lower one leaves the selection's countdown clear.
        {"premiumshop",
         {{"premiumshop/sc_shop_item_bg", 240, 216,
           gradientPlate(rgb(110, 60, 170), rgb(60, 25, 110), rgb(200, 150, 255), 0.08)},
          {"premiumshop/sc_shop_item_bg_div", 220, 40,
           gradientPlate(rgb(55, 30, 90), rgb(45, 22, 75), rgb(55, 30, 90), 0.5)},
          // The panel stays within the screen's height (about 327 units), its
          // rim in sight above the logo and below the selection's countdown; it
          // is as wide as the 800-unit card list, whose columns run past the
          // screen's sides, so no card stands out beyond the panel's rim.
          // The confirm button and the claimed line's mark: a green disc with a white tick.
          // The price's currency: a trophy, as the spin cup's panel shows it.
          {"premiumshop/sc_shop_ico_cup", 36, 36, withEmblem({}, Emblem::Trophy, 0.42)},
          // An item out of reach: a grey padlock a little lower than the
          // price strip, so it stands inside the strip's rims.
          {"premiumshop/sc_shop_ico_lock", 24, 24,
           [](engine::Group& g, double w, double h) {
               strokes(g, {{w * 0.3, h * 0.5}, {w * 0.3, h * 0.28}, {w * 0.5, h * 0.1}, {w * 0.7, h * 0.28}, {w * 0.7, h * 0.5}},
                       rgb(190, 190, 200), w * 0.12);
               engine::RoundedRect::create(&g, w / 2, h * 0.68, w * 0.8, h * 0.46, w * 0.1)
                   ->setFill(engine::LinearGradient{rgb(215, 215, 225), rgb(150, 150, 165)});
           }},
          {"premiumshop/sc_shop_checker", 40, 40, withTickMark(icon(rgb(120, 230, 90), rgb(30, 130, 40), ""), kWhite)},
          // Taller than the screen, so its rim lies beyond the screen's edges and
          // the line of new items at the bottom stands on the plate, not on a rim.
          {"premiumshop/sc_shop_bg", 1600, 700, gradientPlate(rgb(70, 25, 110), rgb(30, 8, 55), kGold, 0.04)},
          // The logo plate names the shop.
          {"premiumshop/sc_shop_logo", 360, 90, trophyShopLogo("TROPHY SHOP")},
          {"premiumshop/sc_shop_logo_en", 360, 90, trophyShopLogo("TROPHY SHOP")},
          {"premiumshop/sc_shop_logo_de", 360, 90, trophyShopLogo("TROPHÄEN-SHOP")}},
         {}},
    };
}

}  // namespace artwork
