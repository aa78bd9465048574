#include "tools/testserver/artwork/bankVaultPackArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/dbcSpringArtwork.h"

namespace artwork {

namespace {

const engine::Color kWood = rgb(150, 92, 40), kDarkWood = rgb(84, 48, 18), kSteel = rgb(170, 180, 196),
                    kDarkSteel = rgb(70, 78, 96), kBeer = rgb(250, 190, 40);

// A lock: a shackle over a body with a key hole.
void lockIcon(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.28, h * 0.5}, {w * 0.28, h * 0.25}, {w * 0.5, h * 0.08}, {w * 0.72, h * 0.25}, {w * 0.72, h * 0.5}},
            kDarkSteel, w * 0.12);
    engine::RoundedRect::create(&g, w / 2, h * 0.7, w * 0.9, h * 0.55, w * 0.12)
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
    engine::Circle::create(&g, w / 2, h * 0.68, w * 0.1)->setFill(kDarkWood);
}

// The vault: a round steel door with bolts in a square frame.
void vault(engine::Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w, h, w * 0.08)->setFill(engine::LinearGradient{kDarkSteel, rgb(30, 34, 44)});
    engine::Circle::create(&g, w / 2, h / 2, w * 0.42)->setFill(engine::LinearGradient{kSteel, kDarkSteel});
    engine::Circle::create(&g, w / 2, h / 2, w * 0.3)->setFill(rgb(40, 44, 56));
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        engine::Circle::create(&g, w / 2 + w * 0.36 * std::cos(a), h / 2 + h * 0.36 * std::sin(a), w * 0.025)
            ->setFill(kSteel);
    }
}

// A golden ticket, perforated near both ends, its middle field empty;
// field is the field's share of the ticket's width.
engine::Group& ticketBody(engine::Group& g, double w, double h, double field = 0.6) {
    const double side = std::min(w, h * 2);
    auto body = engine::Group::create(&g);
    body->setPosition((w - side) / 2, (h - side / 2) / 2);
    const double bw = side, bh = side / 2;
    engine::RoundedRect::create(body.get(), bw / 2, bh / 2, bw, bh, bh * 0.12)
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
    engine::RoundedRect::create(body.get(), bw / 2, bh / 2, bw * field, bh * 0.62, bh * 0.08)->setFill(rgb(120, 60, 10));
    // The perforations keep clear of a wide field.
    const double perforation = std::min(0.12, (1 - field) / 2 - 0.04);
    for (const double x : {perforation, 1 - perforation}) {
        for (int i = 0; i < 5; ++i) {
            box(*body, bw * x, bh * (0.14 + 0.18 * i), bw * 0.02, bh * 0.09, rgb(120, 60, 10));
        }
    }
    return *body;
}

// The raffle ticket: a star on its field, so that it reads as a ticket and
// not as a plate.
void ticket(engine::Group& g, double w, double h) {
    engine::Group& body = ticketBody(g, w, h);
    const double bh = std::min(w, h * 2) / 2;
    polygon(body, starPoints(bh, bh / 2, bh * 0.24, bh * 0.1))->setFill(kGold);
}

// A party balloon: an oval body with a shine, a knot and a curled string,
// so that the win's balloons read as balloons and not as loose ovals.
Paint balloon(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        strokes(g, {{w * 0.5, h * 0.72}, {w * 0.42, h * 0.8}, {w * 0.56, h * 0.88}, {w * 0.46, h * 0.98}},
                rgb(235, 235, 240), w * 0.025);
        polygon(g, {{w * 0.44, h * 0.73}, {w * 0.56, h * 0.73}, {w * 0.5, h * 0.66}})->setFill(bottom);
        engine::Ellipse::create(&g, w / 2, h * 0.36, w * 0.86, h * 0.64)->setFill(engine::LinearGradient{top, bottom});
        engine::Ellipse::create(&g, w * 0.34, h * 0.22, w * 0.16, h * 0.14)->setFill(engine::Color{1, 1, 1, 0.55});
    };
}

// The vault's ticket, which writes the won ticket's number on its field:
// the field is wide enough for the outer digits, which stand 30 from the
// middle of a ticket 100 wide, to stand whole on it.
void numberTicket(engine::Group& g, double w, double h) { ticketBody(g, w, h, 0.76); }

// A tile's board: wood, brighter when full.
Paint tilePlate(bool full) {
    return gradientPlate(full ? rgb(230, 170, 70) : kWood, full ? rgb(150, 90, 30) : kDarkWood,
                         full ? kWhite : kGold, 0.12);
}

// The tile mask: the tile's board with the inner corner (lower right, by
// the vault) cut round; tiles elsewhere mirror it.
void tileMask(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.1)->setFill(kWhite);
    engine::Circle::create(&g, w, h, h * 0.35)->setFill(engine::Color{0, 0, 0, 1});
}

// The shine: a bright slanted band fading at its edges.
void shineBand(engine::Group& g, double w, double h) {
    polygon(g, {{w * 0.35, 0}, {w, 0}, {w * 0.65, h}, {0, h}})
        ->setFill(engine::LinearGradient{engine::Color{1, 1, 1, 0.9}, engine::Color{1, 1, 0.8, 0.2}});
}

// A stein, the item the slots collect.
void stein(engine::Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w * 0.42, h * 0.58, w * 0.6, h * 0.74, w * 0.08)->setFill(engine::LinearGradient{kBeer, kDeepGold});
    engine::Ellipse::create(&g, w * 0.42, h * 0.22, w * 0.66, h * 0.22)->setFill(kWhite);
    strokes(g, {{w * 0.72, h * 0.4}, {w * 0.92, h * 0.45}, {w * 0.92, h * 0.7}, {w * 0.72, h * 0.75}}, kDeepGold, w * 0.08);
}

void flower(engine::Group& g, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * 3.14159265 / 5;
        engine::Circle::create(&g, w / 2 + w * 0.25 * std::cos(a), h / 2 + h * 0.25 * std::sin(a), w * 0.2)
            ->setFill(rgb(240, 110, 160));
    }
    engine::Circle::create(&g, w / 2, h / 2, w * 0.16)->setFill(kGold);
}

void check(engine::Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h / 2, w * 0.48)->setFill(rgb(60, 200, 70));
    strokes(g, {{w * 0.27, h * 0.52}, {w * 0.44, h * 0.7}, {w * 0.75, h * 0.32}}, kWhite, w * 0.12);
}

void platform(engine::Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h * 0.55, w, h * 0.8)->setFill(engine::LinearGradient{kSteel, kDarkSteel});
}

// The event's backdrop, edge to edge and wider than the widest phone: a
// framed plate would stand inside a wide screen, with the side menu (placed
// from the screen's edge) across its rim and the lobby showing beside it.
void backdrop(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(60, 110, 170), rgb(20, 40, 80)});
}

// The overlay's side garlands: a hop vine with leaves and pale green cones.
void hopVine(engine::Group& g, double w, double h) {
    strokes(g, {{w * 0.5, 0}, {w * 0.42, h * 0.3}, {w * 0.58, h * 0.6}, {w * 0.5, h}}, rgb(90, 60, 30), 3);
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.1 + 0.2 * i), side = i % 2 ? 1 : -1;
        auto leaf = engine::Ellipse::create(&g, w * (0.5 + side * 0.2), y, w * 0.36, h * 0.09);
        leaf->setFill(engine::LinearGradient{rgb(90, 170, 70), rgb(40, 110, 40)});
        leaf->setRotation(side * 25);
        auto cone = engine::Ellipse::create(&g, w * (0.5 - side * 0.16), y + h * 0.06, w * 0.18, h * 0.08);
        cone->setFill(engine::LinearGradient{rgb(200, 230, 140), rgb(140, 180, 80)});
        cone->setStroke(rgb(100, 140, 60), 1.5);
    }
}

// A fallen leaf: five pointed lobes around a stem, with its veins.
Paint autumnLeaf(engine::Color colour) {
    return [colour](engine::Group& g, double w, double h) {
        std::vector<engine::Point> outline;
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + std::numbers::pi * 2 * i / 10.0;
            const double r = (i % 2 ? 0.2 : 0.46) * w;
            outline.push_back({w / 2 + r * std::cos(a), h * 0.45 + r * std::sin(a)});
        }
        polygon(g, outline)->setFill(engine::LinearGradient{colour, rgb(140, 30, 20)});
        strokes(g, {{w / 2, h * 0.45}, {w / 2, h * 0.95}}, rgb(110, 40, 20), 3);
        for (const double a : {-0.5, 0.5}) {
            strokes(g, {{w / 2, h * 0.45}, {w / 2 + w * 0.3 * std::sin(a), h * 0.45 - w * 0.3 * std::cos(a)}}, rgb(250, 150, 120), 1.5);
        }
    };
}

// A menu button's plate with room for its icon above the label.
Paint menuPlate(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kWhite, 0.2); }

// A raffle day card's plate in the upper 92 of its 140 rows: the rows
// below stay clear, so the chosen day's card ends above the page's rim.
Paint dayCard(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double) { gradientPlate(top, bottom, kWhite, 0.15)(g, w, 92); };
}

// The overlay's frame, menu, logo and help pictures.
std::vector<Picture> overlayPictures() {
    const engine::Color blue = rgb(40, 120, 220), deepBlue = rgb(10, 50, 120), yellow = rgb(250, 210, 60),
                        deepYellow = rgb(200, 130, 10), red = rgb(220, 50, 50);
    std::vector<Picture> pictures = {
        {"bg_decorations_left", 100, 200, hopVine},
        {"bg_decorations_right", 100, 200, hopVine},
        {"leaf_red", 80, 80, autumnLeaf(red)},
        {"eventTimer", 150, 80, gradientPlate(rgb(20, 40, 80), rgb(8, 16, 40), rgb(101, 227, 253), 0.25)},
        // The menu's buttons stand 60 units apart and each icon rides 22
        // above its button's middle, over the top rim: plates 40 units high
        // and icons at most 20 high leave a clear gap between an icon and the
        // button above; the round Plus icon, as high as it is wide, is kept
        // to 16. The plates are 76 wide, so that a label at its full 60 keeps
        // a margin.
        {"menuBtnBlue", 152, 80, menuPlate(blue, deepBlue)},
        {"menuBtnYellow", 152, 80, menuPlate(yellow, deepYellow)},
        {"menuBtnPlus", 152, 80, menuPlate(rgb(250, 120, 220), rgb(160, 30, 140))},
        {"menuIconEvent", 40, 40, vault},
        {"menuIconRaffle", 40, 40, ticket},
        {"menuIconPlus", 32, 32, wordedDisc(rgb(250, 120, 220), rgb(160, 30, 140), "+")},
        {"raffle/iconLive", 48, 28, wordedOn(gradientPlate(red, rgb(140, 10, 10), kWhite), "LIVE", kWhite, 0.5)},
        {"closeBtn", 50, 50, wordedDisc(red, rgb(140, 10, 10), "X")},
        {"infoBtn", 50, 50, wordedDisc(blue, deepBlue, "i")},
        {"logo_big/logo_big_en", 300, 100, wordedOn(bannerPlate(kWood, kDarkWood), "Bank Vault", kGold)},
        {"logo_big/logo_big_de", 300, 100, wordedOn(bannerPlate(kWood, kDarkWood), "Tresor", kGold)},
        // A help card holds its picture 54 above its middle and its text 52
        // below: the text stands in a darker caption field, and the board
        // ends a little below that field instead of at the picture's far
        // side, so neither half of the card reads as empty.
        {"help/woodBG", 300, 380, [](engine::Group& g, double w, double h) {
             gradientPlate(kWood, kDarkWood, kGold, 0.06)(g, w, h * 0.93);
             engine::RoundedRect::create(&g, w / 2, h * 0.775, w * 0.86, h * 0.25, w * 0.05)
                 ->setFill(rgb(60, 32, 10, 0.55));
         }},
        {"help/img1", 160, 140, wordedOn(gradientPlate(blue, deepBlue, kGold), "Slots", kWhite)},
        {"help/img2", 160, 140, stein},
        {"help/img3", 160, 140, ticket},
    };
    return pictures;
}

// The Plus section's and the Plus offer's pictures.
std::vector<Picture> plusPictures() {
    const engine::Color pink = rgb(250, 120, 220), deepPink = rgb(160, 30, 140), green = rgb(120, 210, 70),
                        deepGreen = rgb(40, 120, 20);
    return {
        {"raffle/woodBG", 760, 440, gradientPlate(kWood, kDarkWood, kGold, 0.05)},
        {"plus/bannerPlus", 180, 60, wordedOn(bannerPlate(pink, deepPink), "", kWhite)},
        // The two reward frames leave room above their cards' discs, which
        // rise 47 units above each frame's middle.
        {"plus/contentBGPlus", 540, 198, gradientPlate(rgb(110, 40, 100), rgb(60, 16, 56), pink, 0.1)},
        {"plus/badgePlus", 70, 70, wordedDisc(pink, deepPink, "+")},
        {"plus/bannerBasic", 180, 60, wordedOn(bannerPlate(kSteel, kDarkSteel), "", kWhite)},
        {"plus/contentBGBasic", 540, 198, gradientPlate(rgb(70, 60, 50), rgb(36, 30, 24), kSteel, 0.1)},
        {"plus/btnBuy", 140, 56, gradientPlate(green, deepGreen, kWhite)},
        {"plus/iconLock", 20, 24, lockIcon},
        // The offer's points start 120 left of the middle and wrap within 320:
        // board and content plate reach past their longest line.
        // Wider than the content plate (which stands 40 right of the middle), so
        // the plate keeps a margin of wood on its right too.
        // 270 units high: its top rim runs under the banner and header (135
        // and 140 above the middle), which hold on to the board, and the
        // rewards landing in its top left stay inside it, below the banner.
        {"plus/confirm/woodBG", 960, 540, gradientPlate(kWood, kDarkWood, kGold, 0.05)},
        {"plus/confirm/bannerBG", 440, 80, bannerPlate(pink, deepPink)},
        // A flat glow behind the header (both at 140 above the middle): it
        // stays inside the screen's top. A glow alone, without the glint's
        // white star, whose spikes would run through the word's letters.
        {"plus/confirm/sparkle", 320, 44,
         [](engine::Group& g, double w, double h) {
             engine::Ellipse::create(&g, w / 2, h / 2, w, h)
                 ->setFill(engine::RadialGradient{rgb(255, 220, 120, 0.8), rgb(255, 220, 120, 0)});
         }},
        // The word alone: the banner under it is already the plate. Dark, so
        // that it reads over the glint's white middle and the pink alike.
        {"plus/confirm/header", 260, 70, wordedOn({}, "PLUS", rgb(80, 10, 70), 0.6)},
        {"plus/confirm/BgContent", 710, 200, gradientPlate(rgb(70, 40, 20), rgb(40, 22, 10), kGold, 0.06)},
        {"plus/confirm/bulletPoint", 20, 20, wordedDisc(kGold, kDeepGold, "")},
    };
}

// The next draw's board when the draw has prizes: the prizes stand on it below
// the heading and the date, which the page writes over its upper third.
// The coming draw's board: a ticket drum on its stand between two tickets,
// so it reads as the draw to come and promises no prize it does not name.
Paint prizesBoard(Paint board) {
    return [board](engine::Group& g, double w, double h) {
        board(g, w, h);
        const double cx = w / 2, cy = h * 0.62, r = h * 0.19;
        strokes(g, {{cx - r * 0.85, cy + r * 1.45}, {cx, cy}, {cx + r * 0.85, cy + r * 1.45}}, kDarkWood, w * 0.025);
        box(g, cx, cy + r * 1.48, r * 2.2, h * 0.03, kDeepGold);
        auto drum = engine::Circle::create(&g, cx, cy, r);
        drum->setFill(engine::LinearGradient{kSteel, kDarkSteel});
        drum->setStroke(kGold, 4);
        for (const double turn : {0.0, 0.25, 0.5, 0.75}) {
            const double a = turn * std::numbers::pi;
            strokes(g, {{cx - r * 0.9 * std::cos(a), cy - r * 0.9 * std::sin(a)},
                        {cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a)}},
                    kGold, 3);
        }
        engine::Circle::create(&g, cx, cy, r * 0.16)->setFill(kDeepGold);
        strokes(g, {{cx + r, cy}, {cx + r * 1.3, cy}, {cx + r * 1.3, cy + r * 0.35}}, kDeepGold, 4);
        for (const double side : {-1.0, 1.0}) {
            auto slip = engine::Group::create(&g);
            slip->setPosition(cx + side * w * 0.33 - w * 0.08, cy - h * 0.03);
            slip->setRotation(side * 14);
            ticket(*slip, w * 0.16, h * 0.11);
        }
    };
}

// The raffle page's, the video's and the raffle win's pictures.
// The raffle's prize: two wrapped presents on a pink plate, so the win
// reads as "a prize" in any language.
void prizePresents(engine::Group& g, double w, double h) {
    gradientPlate(rgb(250, 120, 220), rgb(160, 30, 140), kGold)(g, w, h);
    const auto present = [&g](double cx, double bottom, double size, engine::Color top, engine::Color low) {
        box(g, cx, bottom - size * 0.4, size, size * 0.8, engine::LinearGradient{top, low});
        box(g, cx, bottom - size * 0.86, size * 1.12, size * 0.2, engine::LinearGradient{top, low});
        box(g, cx, bottom - size * 0.48, size * 0.16, size * 0.96, kGold);
        engine::Circle::create(&g, cx - size * 0.16, bottom - size * 1.02, size * 0.13)->setFill(kGold);
        engine::Circle::create(&g, cx + size * 0.16, bottom - size * 1.02, size * 0.13)->setFill(kGold);
    };
    present(w * 0.38, h * 0.86, w * 0.36, rgb(90, 170, 255), rgb(30, 80, 180));
    present(w * 0.66, h * 0.86, w * 0.26, rgb(255, 240, 120), rgb(230, 150, 20));
}

// The winner's photo: a white-framed snapshot of a sunny hill.
// The win's souvenir photo: a print with a white border showing a
// cheering winner in a party hat under falling confetti, so it reads as
// the moment of the win rather than an empty picture frame.
void snapshot(engine::Group& g, double w, double h) {
    auto print = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.92, h * 0.92, w * 0.04);
    print->setFill(kWhite);
    print->setStroke(rgb(200, 190, 170), 2);
    box(g, w / 2, h * 0.44, w * 0.8, h * 0.64, engine::LinearGradient{rgb(90, 40, 150), rgb(40, 15, 80)});
    const double cx = w / 2, headY = h * 0.42, r = w * 0.13;
    // Shoulders and raised arms, then the face with a wide smile.
    engine::Ellipse::create(&g, cx, h * 0.72, w * 0.44, h * 0.2)->setFill(rgb(230, 70, 90));
    strokes(g, {{cx - w * 0.18, h * 0.68}, {cx - w * 0.3, h * 0.38}}, rgb(250, 210, 170), w * 0.06);
    strokes(g, {{cx + w * 0.18, h * 0.68}, {cx + w * 0.3, h * 0.38}}, rgb(250, 210, 170), w * 0.06);
    auto face = engine::Circle::create(&g, cx, headY, r);
    face->setFill(rgb(250, 210, 170));
    face->setStroke(rgb(150, 90, 50), 2);
    for (const double side : {-1.0, 1.0}) engine::Circle::create(&g, cx + side * r * 0.4, headY - r * 0.2, r * 0.12)->setFill(rgb(40, 20, 10));
    strokes(g, {{cx - r * 0.5, headY + r * 0.25}, {cx, headY + r * 0.55}, {cx + r * 0.5, headY + r * 0.25}}, rgb(160, 30, 40), 3);
    // A striped party hat.
    polygon(g, {{cx - r * 0.7, headY - r * 0.75}, {cx, headY - r * 2.1}, {cx + r * 0.7, headY - r * 0.75}})
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
    engine::Circle::create(&g, cx, headY - r * 2.1, r * 0.18)->setFill(rgb(240, 80, 150));
    // Confetti.
    const engine::Color colours[] = {kGold, rgb(240, 80, 150), rgb(90, 200, 255), rgb(120, 230, 120)};
    for (int i = 0; i < 14; ++i) {
        const double x = w * (0.16 + 0.68 * ((i * 37) % 100) / 100.0), y = h * (0.16 + 0.5 * ((i * 61) % 100) / 100.0);
        if (std::abs(x - cx) < r * 1.2 && y > headY - r * 2.2) continue;
        box(g, x, y, w * 0.03, w * 0.03, colours[i % 4]);
    }
}

// The tickets' column mask: the list scrolls on under the board's lower rim,
// so the ticket it cuts there fades out above the rim instead of ending on a
// hard edge. The fade keeps clear of the rim and its rounded corners.
Paint ticketColumnMask() {
    return [](engine::Group& g, double w, double h) {
        maskBox(2, 0.06)(g, w, h);
        constexpr double kFade = 44, kRim = 6, kCorner = 26;
        box(g, w / 2, h - kRim - kFade / 2, w - 2 * kCorner, kFade,
            engine::LinearGradient{kWhite, engine::Color{0, 0, 0, 1}});
    };
}

std::vector<Picture> rafflePictures() {
    const engine::Color paper = rgb(245, 235, 210), red = rgb(220, 50, 50), sky = rgb(120, 190, 250);
    const Paint board = gradientPlate(kWood, kDarkWood, kGold, 0.06);
    const Paint stream = gradientPlate(rgb(40, 30, 60), rgb(16, 10, 30), kGold, 0.06);
    return {
        // A raffle day's card hangs from the screen's top edge over the
        // raffle board: its plate ends just under the month, so the selected
        // card stops short of the board's columns.
        {"raffle/calenderTile", 120, 140, dayCard(rgb(200, 60, 60), rgb(120, 20, 20))},
        {"raffle/calenderTile_today", 120, 140, dayCard(kGold, kDeepGold)},
        // The columns' titles stand 100 above the middle: the boards end below them.
        {"raffle/woodTicketBG", 260, 372, board},
        {"raffle/woodWinnerBG", 440, 372, board},
        {"raffle/woodTicketMask", 260, 372, ticketColumnMask()},
        {"raffle/woodWinnerMask", 440, 372, maskBox(2, 0.06)},
        // The next draw's board is clipped by this mask 14 units above its
        // middle: the mask reaches 14 units further down (and up), so the
        // board keeps its bottom rim and rounded corners.
        {"raffle/woodBGMask", 440, 416, maskBox(2, 0.052)},
        // Kraft paper, dark enough for the light green of a winning number and
        // light enough for the brown of an open one.
        {"raffle/imgTicket_empty", 180, 76, gradientPlate(rgb(200, 150, 95), rgb(170, 120, 70), kDeepGold, 0.2)},
        // A spent ticket: pale paper, so the red number reads over its brown shadow.
        {"raffle/imgTicket_invalid", 180, 76, gradientPlate(rgb(245, 240, 232), rgb(218, 210, 200), red, 0.2)},
        // The board's corner ornament: a gingerbread heart edged with white
        // icing (a white heart a little larger behind the brown one). Beside
        // the tickets' title it fits between the board's rim and the column's.
        {"raffle/woodBG_detail", 26, 26, [](engine::Group& g, double w, double h) {
             const auto heart = [&g, w, h](double grow, engine::Color colour) {
                 engine::Circle::create(&g, w * 0.32, h * 0.38, w * (0.2 + grow))->setFill(colour);
                 engine::Circle::create(&g, w * 0.68, h * 0.38, w * (0.2 + grow))->setFill(colour);
                 polygon(g, {{w * (0.13 - grow), h * 0.46}, {w * (0.87 + grow), h * 0.46}, {w * 0.5, h * (0.88 + grow)}})
                     ->setFill(colour);
             };
             heart(0.04, kWhite);
             heart(0, rgb(170, 90, 40));
         }},
        {"raffle/btnPastStreams", 180, 60, gradientPlate(rgb(40, 120, 220), rgb(10, 50, 120), kWhite)},
        {"raffle/woodStreamBG", 440, 360, stream},
        {"raffle/woodStreamBG_prizes_2", 440, 360, prizesBoard(board)},
        {"raffle/woodStreamBG_nonprizes_2", 440, 360, gradientPlate(rgb(110, 80, 50), rgb(60, 40, 20), kSteel, 0.06)},
        {"raffle/woodDateBG", 200, 50, gradientPlate(paper, rgb(210, 190, 150), kDeepGold, 0.3)},
        {"raffle/btnFullscreen", 40, 40, fullScreenSwitch},
        {"winLayer/balloonWhite", 80, 120, balloon(kWhite, rgb(200, 200, 214))},
        {"winLayer/balloonBlue", 80, 120, balloon(sky, rgb(30, 90, 160))},
        {"winLayer/header_en", 400, 100, wordedOn(bannerPlate(kGold, kDeepGold), "You won!", kWhite)},
        {"winLayer/header_de", 400, 100, wordedOn(bannerPlate(kGold, kDeepGold), "Gewonnen!", kWhite)},
        {"winLayer/imgPrizes", 180, 160, prizePresents},
        {"winLayer/imgNonPrizes", 180, 160, withChipMark(wordedDisc(kGold, kDeepGold, ""), kWhite)},
        {"winLayer/imgPhoto", 160, 160, snapshot},
        {"winLayer/btn", 200, 60, gradientPlate(rgb(120, 210, 70), rgb(40, 120, 20), kWhite)},
        {"winLayer/imgFlower", 80, 80, flower},
        {"winLayer/imgTicket", 120, 70, ticket},
        {"winLayer/spark", 30, 30, sparkleGlow(kGold)},
    };
}

// A reward's coin, 0.7 of its picture and centred in it: the vault's tiles
// show it at half size left of the reward's name, which is centred 52 units
// right of the coin and may fill 75 units, so the coin ends where the name may begin.
Paint rewardCoin(engine::Color top, engine::Color bottom, std::string text) {
    return [=](engine::Group& g, double w, double h) {
        constexpr double kShare = 0.7;
        auto coin = engine::Group::create(&g);
        coin->setPosition(w * (1 - kShare) / 2, h * (1 - kShare) / 2);
        wordedDisc(top, bottom, text)(*coin, w * kShare, h * kShare);
    };
}

std::vector<Picture> rewardPictures() {
    return {{"rewards/Chips", 160, 160, withChipMark(rewardCoin(kGold, kDeepGold, ""), kWhite, 0.21)},
            {"rewards/XpBooster_2", 160, 160, rewardCoin(rgb(90, 200, 255), rgb(20, 90, 180), "XP2")},
            {"rewards/XpBooster_3", 160, 160, rewardCoin(rgb(90, 200, 255), rgb(20, 90, 180), "XP3")},
            {"rewards/Premium", 160, 160, rewardCoin(rgb(250, 120, 200), rgb(150, 30, 110), "VIP")},
            {"rewards/MatchThree_chips", 160, 160, rewardCoin(rgb(120, 230, 120), rgb(30, 130, 40), "M3")},
            {"rewards/Raffle", 160, 160, ticket},
            {"rewards/LoyaltyPoints", 160, 160, withEmblem(rewardCoin(rgb(120, 90, 230), rgb(50, 30, 140), ""), Emblem::Crown, 0.2)},
            {"rewards/PersonalJackpot_chips", 160, 160, withEmblem(rewardCoin(kGold, rgb(170, 60, 20), ""), Emblem::Seven, 0.2)},
            {"rewards/PersonalJackpotBooster_x3", 160, 160, rewardCoin(rgb(250, 150, 60), rgb(170, 60, 20), "x3")}};
}


// The porthole's glass: a faint blue pane with two white glints and a thin rim.
void glassPane(engine::Group& g, double w, double h) {
    auto pane = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    pane->setFill(engine::Color{0.75, 0.88, 1, 0.18});
    pane->setStroke(engine::Color{1, 1, 1, 0.45}, 2);
    strokes(g, {{w * 0.28, h * 0.42}, {w * 0.36, h * 0.3}, {w * 0.48, h * 0.22}}, engine::Color{1, 1, 1, 0.6}, w * 0.04);
    strokes(g, {{w * 0.3, h * 0.55}, {w * 0.34, h * 0.47}}, engine::Color{1, 1, 1, 0.45}, w * 0.03);
}

// The waitress: a dirndl (green bodice, white blouse, red apron) and a face
// under braided blond hair.
void madlBody(engine::Group& g, double w, double h) {
    auto skirt = polygon(g, {{w * 0.22, h * 0.42}, {w * 0.78, h * 0.42}, {w * 0.98, h}, {w * 0.02, h}});
    skirt->setFill(engine::LinearGradient{rgb(40, 120, 60), rgb(20, 70, 35)});
    auto apron = polygon(g, {{w * 0.36, h * 0.45}, {w * 0.64, h * 0.45}, {w * 0.74, h}, {w * 0.26, h}});
    apron->setFill(engine::LinearGradient{rgb(230, 70, 80), rgb(170, 30, 45)});
    auto blouse = engine::RoundedRect::create(&g, w / 2, h * 0.22, w * 0.6, h * 0.4, w * 0.12);
    blouse->setFill(kWhite);
    auto bodice = engine::RoundedRect::create(&g, w / 2, h * 0.32, w * 0.44, h * 0.26, w * 0.06);
    bodice->setFill(rgb(40, 120, 60));
    for (const double y : {0.26, 0.34}) strokes(g, {{w * 0.4, h * y}, {w * 0.6, h * y}}, kWhite, 2);
}

void madlHead(engine::Group& g, double w, double h) {
    const engine::Color hair = rgb(250, 205, 90);
    for (const double x : {0.16, 0.84}) {
        auto braid = engine::RoundedRect::create(&g, w * x, h * 0.68, w * 0.16, h * 0.5, w * 0.08);
        braid->setFill(hair);
    }
    engine::Circle::create(&g, w / 2, h * 0.46, w * 0.4)->setFill(hair);
    auto face = engine::Circle::create(&g, w / 2, h * 0.56, w * 0.32);
    face->setFill(engine::LinearGradient{rgb(255, 225, 200), rgb(240, 190, 160)});
    for (const double x : {0.4, 0.6}) engine::Circle::create(&g, w * x, h * 0.54, w * 0.04)->setFill(rgb(40, 30, 30));
    strokes(g, {{w * 0.42, h * 0.68}, {w * 0.5, h * 0.72}, {w * 0.58, h * 0.68}}, rgb(190, 60, 70), 2);
}

}  // namespace

bool drawBankVaultPack(const std::filesystem::path& folder) {
    const auto pack = folder / "bankvaultwiesnzauber";
    std::vector<Picture> pictures = {
        {"bg", 1560, 640, backdrop},
        {"main/tileSafe", 200, 200, vault},
        {"main/raffleTicketIcon_big", 200, 100, numberTicket},
        {"main/lockIcon", 36, 44, lockIcon},
        // The tile's Plus badge carries this lock 10 right of and 9 below its
        // middle: drawn in the lower part of a tall picture, the lock hangs
        // from the badge's lower edge by its shackle instead of covering
        // the badge's corner, and ends above the vault beside the upper
        // left tile's badge.
        {"main/lockIcon_small", 20, 40, [](engine::Group& g, double w, double h) {
             auto hanging = engine::Group::create(&g);
             hanging->setPosition(0, h * 0.3);
             lockIcon(*hanging, w, h * 0.55);
         }},
        {"main/badgePlusX2", 64, 40, wordedOn(gradientPlate(rgb(250, 120, 220), rgb(160, 30, 140), kWhite), "+x2", kWhite, 0.5)},
        {"main/itemPlatform", 90, 40, platform},
        {"main/woodBGconfirm", 440, 248, gradientPlate(kWood, kDarkWood, kGold, 0.08)},
        {"main/btnConfirm", 140, 56, gradientPlate(rgb(120, 210, 70), rgb(40, 120, 20), kWhite)},
        {"collectItem", 44, 44, stein},
        {"tile_effect01", 90, 260, shineBand},
        {"mask", 340, 236, tileMask},
        {"raffle/iconValidTicket", 40, 40, check},
        {"raffle/imgFlower", 40, 40, flower},
    };
    for (int i = 1; i <= 4; ++i) {
        pictures.push_back({"main/tile" + std::to_string(i), 340, 236, tilePlate(false)});
        pictures.push_back({"main/tile" + std::to_string(i) + "_activ", 340, 236, tilePlate(true)});
    }
    for (auto& reward : rewardPictures()) pictures.push_back(std::move(reward));
    for (auto& picture : overlayPictures()) pictures.push_back(std::move(picture));
    for (auto& picture : plusPictures()) pictures.push_back(std::move(picture));
    for (auto& picture : rafflePictures()) pictures.push_back(std::move(picture));
    bool ok = drawAll(pack, pictures);
    // Shown at a quarter of their size: the glass over the safe's porthole
    // (58 units across, at the safe's middle) and the waitress who rises from
    // the screen's bottom edge between the lower tiles, steins held up.
    ok &= drawStandInRig(pack, "glass.atlas", "glass.png", {{"glass.json", {{"pane", "glass_pane", 232, 232, 0, 0}}}},
                         {{"glass_pane", 140, 140, glassPane}}, {"idle", "opening"});
    ok &= drawStandInRig(pack, "wiesnmadl.atlas", "wiesnmadl.png",
                         {{"wiesnmadl.json",
                           {{"body", "madl_body", 130, 180, 0, 90},
                            {"head", "madl_head", 110, 120, 0, 236},
                            {"steinLeft", "madl_stein", 60, 72, -88, 290},
                            {"steinRight", "madl_stein", 60, 72, 88, 290}}}},
                         {{"madl_body", 80, 110, madlBody}, {"madl_head", 70, 76, madlHead}, {"madl_stein", 40, 48, stein}},
                         {"spreadBeer", "idle", "hide"});
    ok &= drawStandInSkeleton(pack, "collectItem.atlas", {"collectItem.json"}, {"collect", "collect2"}, kGold,
                               "collectItem_page.png");
    return ok;
}

}  // namespace artwork
