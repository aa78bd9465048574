#include "tools/artwork/scrapbookTeasersArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

namespace {

Paint ticketPlate(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.12); }

Paint tick() {
    return [](engine::Group& g, double w, double h) {
        wordedDisc(rgb(90, 200, 90), rgb(20, 110, 40), "")(g, w, h);
        strokes(g, {{w * 0.28, h * 0.52}, {w * 0.45, h * 0.7}}, kWhite, w * 0.1);
        strokes(g, {{w * 0.45, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, w * 0.1);
    };
}

// Ten frames in two rows: the wings close and open again. Two wings a side,
// the upper ones larger, rimmed darker, on a body with feelers, so that even
// small it reads as a butterfly rather than a pair of prints.
void butterflySheet(engine::Group& g) {
    constexpr double kFrame = 50;
    const engine::Color wing = rgb(250, 150, 215), rim = rgb(170, 40, 120), body = rgb(70, 40, 20);
    for (int i = 0; i < 10; ++i) {
        const double cx = (i % 5) * kFrame + kFrame / 2, cy = (i / 5) * kFrame + kFrame / 2;
        const double open = 0.3 + 0.7 * (i < 5 ? 1 - i / 5.0 : (i - 5) / 5.0);
        for (const double side : {-1.0, 1.0}) {
            auto upper = engine::Ellipse::create(&g, cx + side * 10 * open, cy - 5, 20 * open + 3, 22);
            upper->setFill(wing);
            upper->setStroke(rim, 2);
            auto lower = engine::Ellipse::create(&g, cx + side * 8 * open, cy + 9, 15 * open + 3, 15);
            lower->setFill(wing);
            lower->setStroke(rim, 2);
            strokes(g, {{cx, cy - 10}, {cx + side * 6, cy - 20}}, body, 1.5);
        }
        box(g, cx, cy + 1, 5, 26, body);
    }
}

Paint card(engine::Color top, engine::Color bottom) { return gradientPlate(top, bottom, kGold, 0.06); }

Paint collectionCards(engine::Color top, engine::Color bottom);

// A super teaser's card with its event's name on a plate in the upper
// part and the event's collection cards under it: the counter and the
// ticket take the lower middle, the countdown the bottom and the info
// button the top right corner.
Paint namedCard(engine::Color top, engine::Color bottom, const char* word) {
    return [=](engine::Group& g, double w, double h) {
        card(top, bottom)(g, w, h);
        auto plate = engine::Group::create(&g);
        const double pw = w * 0.72, ph = h * 0.11;
        plate->setPosition(w / 2 - pw / 2, h * 0.24 - ph / 2);
        wordedOn(bannerPlate(top, bottom), word, kWhite, 0.5)(*plate, pw, ph);
        // Between the plate and the ticket's upper edge.
        auto cards = engine::Group::create(&g);
        const double cw = w * 0.5, ch = h * 0.21;
        cards->setPosition(w / 2 - cw / 2, h * 0.44 - ch / 2);
        collectionCards(top, bottom)(*cards, cw, ch);
    };
}

// Two collection cards fanned out: white cards with a picture panel in the
// event's colours and a star on it, so an intro's cards read as cards.
Paint collectionCards(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        const double cw = w * 0.62, ch = h * 0.82;
        for (const auto& [cx, angle] : {std::pair{w * 0.36, -12.0}, std::pair{w * 0.62, 10.0}}) {
            // Turned about the card's centre: the card lies in an inner group.
            auto turned = engine::Group::create(&g);
            turned->setPosition(cx, h / 2);
            turned->setRotation(angle);
            auto one = engine::Group::create(turned.get());
            one->setPosition(-cw / 2, -ch / 2);
            gradientPlate(rgb(252, 252, 252), rgb(215, 215, 225), rgb(160, 160, 175), 0.08)(*one, cw, ch);
            box(*one, cw / 2, ch * 0.45, cw * 0.78, ch * 0.62, engine::LinearGradient{top, bottom});
            auto star = polygon(*one, starPoints(cw / 2, ch * 0.45, cw * 0.26, cw * 0.11));
            star->setFill(kGold);
            box(*one, cw / 2, ch * 0.86, cw * 0.6, ch * 0.06, rgb(190, 190, 200));
        }
    };
}

// What base paints, in the upper `share` of the picture only: an intro lays
// the lowest part of its headline behind its title band and lower panel.
Paint upperPart(Paint base, double share) {
    return [=](engine::Group& g, double w, double h) { base(g, w, h * share); };
}

// The Easter intro's scene in soft flat colours without rims, so it stays
// behind the headline instead of competing with it.
const engine::Color kFur = rgb(235, 228, 220), kFurShade = rgb(200, 188, 176), kEarPink = rgb(245, 175, 195);

void fill(engine::Shape& shape, engine::Color colour) { shape.setFillColor(colour.r, colour.g, colour.b, colour.a); }

// A cloud of three puffs.
Paint cloud() {
    return [](engine::Group& g, double w, double h) {
        const engine::Color puff = rgb(205, 195, 235);
        fill(*engine::Ellipse::create(&g, w * 0.3, h * 0.62, w * 0.45, h * 0.55), puff);
        fill(*engine::Ellipse::create(&g, w * 0.52, h * 0.45, w * 0.5, h * 0.75), puff);
        fill(*engine::Ellipse::create(&g, w * 0.74, h * 0.62, w * 0.42, h * 0.5), puff);
    };
}

// A rabbit's head: two long ears over a round face with eyes and nose.
Paint rabbitHead() {
    return [](engine::Group& g, double w, double h) {
        for (double side : {-1.0, 1.0}) {
            const double x = w * (0.5 + side * 0.17);
            fill(*engine::Ellipse::create(&g, x, h * 0.27, w * 0.22, h * 0.52), kFur);
            fill(*engine::Ellipse::create(&g, x, h * 0.29, w * 0.1, h * 0.38), kEarPink);
        }
        auto face = engine::Ellipse::create(&g, w / 2, h * 0.7, w * 0.78, h * 0.56);
        face->setFill(engine::LinearGradient{kFur, kFurShade});
        for (double side : {-1.0, 1.0}) fill(*engine::Circle::create(&g, w * (0.5 + side * 0.14), h * 0.66, w * 0.045), rgb(50, 35, 45));
        fill(*engine::Ellipse::create(&g, w / 2, h * 0.78, w * 0.1, h * 0.06), kEarPink);
    };
}

// The rabbit's body with a lighter belly.
Paint rabbitBody() {
    return [](engine::Group& g, double w, double h) {
        auto body = engine::Ellipse::create(&g, w / 2, h / 2, w - 4, h - 4);
        body->setFill(engine::LinearGradient{kFur, kFurShade});
        fill(*engine::Ellipse::create(&g, w / 2, h * 0.58, w * 0.5, h * 0.6), rgb(248, 244, 240));
    };
}

// Three painted eggs side by side.
Paint eggRow() {
    return [](engine::Group& g, double w, double h) {
        const engine::Color shells[] = {rgb(245, 160, 190), rgb(140, 200, 245), rgb(250, 215, 100)};
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.2 + 0.3 * i);
            fill(*engine::Ellipse::create(&g, x, h / 2, w * 0.24, h * 0.92), shells[i]);
            box(g, x, h / 2, w * 0.2, h * 0.12, rgb(255, 255, 255, 0.7));
        }
    };
}

// A strip of grass with a ragged top, a blade every 15 pixels.
Paint grassStrip() {
    return [](engine::Group& g, double w, double h) {
        std::vector<engine::Point> edge{{0, h}};
        const int kBlades = std::max(2, static_cast<int>(w / 15) / 2 * 2);
        for (int i = 0; i <= kBlades; ++i) edge.push_back({w * i / kBlades, (i % 2 == 0) ? h * 0.35 : 0});
        edge.push_back({w, h});
        polygon(g, edge)->setFill(engine::LinearGradient{rgb(130, 215, 95), rgb(45, 125, 45)});
    };
}

// A carved pumpkin of radius r centred at (x, y).
void pumpkin(engine::Group& g, double x, double y, double r) {
    box(g, x, y - r * 0.95, r * 0.22, r * 0.4, rgb(70, 110, 30));
    auto body = engine::Ellipse::create(&g, x, y, r * 2.3, r * 2);
    body->setFill(engine::LinearGradient{rgb(255, 150, 40), rgb(200, 80, 10)});
    body->setStroke(rgb(120, 40, 5), 1.5);
    const engine::Color carved = rgb(255, 220, 90);
    for (double side : {-1.0, 1.0}) {
        fill(*polygon(g, {{x + side * r * 0.55, y - r * 0.1}, {x + side * r * 0.2, y - r * 0.1},
                          {x + side * r * 0.37, y - r * 0.45}}),
             carved);
    }
    fill(*polygon(g, {{x - r * 0.6, y + r * 0.25}, {x + r * 0.6, y + r * 0.25}, {x + r * 0.3, y + r * 0.55},
                      {x - r * 0.3, y + r * 0.55}}),
         carved);
}

// The intros' splashes fill the upper half of the widest screen (2340x1080
// shows about 700 by 320 units, one a pixel here): a band rimmed above and
// below only, so a smaller screen cuts its ends and top unnoticed, with the
// scene in its lower middle, which the app's own 1280x720 (about 570
// units across) shows whole.
constexpr int kSplashWidth = 720, kSplashHeight = 172;
constexpr double kSceneWidth = 560, kSceneHeight = 150;
Paint splashBand(engine::Color top, engine::Color bottom, engine::Color rim, Paint scene) {
    return [=](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::LinearGradient{top, bottom});
        for (const double y : {1.5, h - 1.5}) box(g, w / 2, y, w, 3, rim);
        auto middle = engine::Group::create(&g);
        middle->setPosition((w - kSceneWidth) / 2, h - kSceneHeight);
        if (scene) scene(*middle, kSceneWidth, kSceneHeight);
    };
}

// The Halloween intros' banner: pumpkins on both ends, clear of the headline
// plate in the middle, wherever the layer stands it.
// Its night sky takes the colour of the panel under it (purple with
// prizes, green without), with a moon and bats where the headline leaves
// the sky free: it stands high with prizes and low without.
Paint halloweenBanner(bool prizes) {
    return splashBand(prizes ? rgb(60, 20, 80) : rgb(20, 75, 50), prizes ? rgb(20, 5, 30) : rgb(0, 30, 12),
                      rgb(250, 130, 20), [prizes](engine::Group& g, double w, double h) {
        const double skyY = prizes ? 0.7 : 0.24;
        // A crescent drawn as one shape: the moon's rim where its shadow
        // disc does not reach, then back along the shadow's rim inside the
        // moon, so no disc of another shade shows against the sky.
        const double mx = w * 0.56, my = h * skyY, mr = h * 0.14;
        const double sx = w * 0.575, sy = h * (skyY - 0.04), sr = h * 0.12;
        std::vector<engine::Point> lit, shadow;
        constexpr int kSteps = 96;
        for (int i = 0; i < kSteps; ++i) {
            // Start from the moon's side toward the shadow (dark) and the
            // shadow's side away from the moon (outside it), so each kept
            // part is one unbroken run from the same crossing to the other.
            const double a = std::atan2(sy - my, sx - mx) + 2 * std::numbers::pi * i / kSteps;
            const engine::Point m{mx + mr * std::cos(a), my + mr * std::sin(a)};
            if (std::hypot(m.x - sx, m.y - sy) > sr) lit.push_back(m);
            const engine::Point t{sx + sr * std::cos(a), sy + sr * std::sin(a)};
            if (std::hypot(t.x - mx, t.y - my) < mr) shadow.push_back(t);
        }
        // Both runs go from the same crossing to the other: the shadow's
        // is walked back to close the shape.
        std::reverse(shadow.begin(), shadow.end());
        lit.insert(lit.end(), shadow.begin(), shadow.end());
        polygon(g, lit)->setFill(rgb(250, 235, 170));
        for (const auto& [x, y, size] : {std::tuple{0.4, -0.06, 1.0}, std::tuple{0.46, 0.08, 0.7}, std::tuple{0.66, -0.1, 0.8}}) {
            const double cx = w * x, cy = h * (skyY + y), r = h * 0.08 * size;
            polygon(g, {{cx - r * 1.2, cy - r * 0.4}, {cx - r * 0.35, cy - r * 0.1}, {cx, cy - r * 0.5}, {cx + r * 0.35, cy - r * 0.1},
                        {cx + r * 1.2, cy - r * 0.4}, {cx + r * 0.75, cy + r * 0.45}, {cx, cy + r * 0.2}, {cx - r * 0.75, cy + r * 0.45}})
                ->setFill(rgb(10, 5, 15));
        }
        for (double side : {-1.0, 1.0}) {
            pumpkin(g, w * (0.5 + side * 0.39), h * 0.62, h * 0.2);
            pumpkin(g, w * (0.5 + side * 0.31), h * 0.74, h * 0.12);
        }
    });
}

// A garland of blue and white pennants on a sagging string.
Paint pennantGarland() {
    return [](engine::Group& g, double w, double h) {
        constexpr int kPennants = 12;
        const auto sag = [w, h](double x) { return h * 0.12 + h * 0.22 * (1 - std::pow(2 * x / w - 1, 2)); };
        std::vector<engine::Point> string;
        for (int i = 0; i <= 20; ++i) string.push_back({w * i / 20, sag(w * i / 20)});
        strokes(g, string, rgb(120, 90, 60), 2);
        for (int i = 0; i < kPennants; ++i) {
            const double x0 = w * (i + 0.1) / kPennants, x1 = w * (i + 0.9) / kPennants, xm = (x0 + x1) / 2;
            auto pennant = polygon(g, {{x0, sag(x0)}, {x1, sag(x1)}, {xm, sag(xm) + h * 0.55}});
            pennant->setFill(i % 2 ? kWhite : rgb(40, 130, 220));
            pennant->setStroke(rgb(20, 70, 140), 1);
        }
    };
}

// The intros' upper half spans the widest screen (2340x1080 shows about
// 700 units across): a narrower picture leaves the dimmed screen showing at
// its sides.
constexpr int kIntroBackgroundWidth = 1500;
// Pixels twice the units; tall enough for the heading, the number and a
// small text wrapped in two lines inside the rim.
constexpr int kTicketWidth = 360, kTicketHeight = 220;

}  // namespace

bool drawScrapbookTeasersArtwork(const std::filesystem::path& res) {
    // The tickets hold the super teaser's three lines, the widest 130 units
    // across, inside their rim at the teaser's scale of 0.8.
    bool ok = drawAll(res, {{"karneval2017Teaser/ticket", kTicketWidth, kTicketHeight, ticketPlate(rgb(250, 120, 60), rgb(170, 40, 90))},
                            {"karneval2017Teaser/ico_check", 44, 44, tick()},
                            {"newyear2016Teaser/ticket", kTicketWidth, kTicketHeight, ticketPlate(rgb(60, 70, 160), rgb(20, 20, 70))},
                            {"newyear2016Teaser/ico_check", 44, 44, tick()},
                            {"oktoberfest2017Teaser/ico_check", 44, 44, tick()},
                            {"easter2017teaser/ticket", kTicketWidth, kTicketHeight, ticketPlate(rgb(120, 200, 90), rgb(40, 110, 40))},
                            {"easter2017teaser/ico_check", 44, 44, tick()}});
    for (const char* stage : {"bronze", "silver", "gold"}) {
        ok &= drawAll(res, {{std::string("oktoberfest2017Teaser/congrats/ticket-") + stage, kTicketWidth, kTicketHeight,
                             ticketPlate(rgb(60, 150, 230), rgb(20, 60, 130))}});
    }
    ok &= draw(res / "easter2017teaser/butterfly_ani.png", 250, 100, butterflySheet);
    // The intros' own pictures: the upper half's background, the streamers
    // and each scene's decorations.
    const Paint streamer = gradientPlate(rgb(250, 90, 160), rgb(250, 220, 60), kWhite, 0.5);
    const Paint streamer2 = gradientPlate(rgb(90, 200, 250), rgb(140, 250, 120), kWhite, 0.5);
    const Paint balloon = wordedDisc(rgb(250, 80, 80), rgb(150, 20, 40), "");
    const Paint balloon2 = wordedDisc(rgb(250, 210, 60), rgb(190, 120, 10), "");
    for (const char* folder : {"karneval2017Teaser", "oktoberfest2017Teaser", "easter2017teaser"}) {
        const std::string f = folder;
        ok &= drawAll(res, {{f + "/background", kIntroBackgroundWidth, 420, gradientPlate(rgb(70, 30, 110), rgb(20, 10, 40), kGold, 0.02)},
                            {f + "/airsnake1", 40, 400, streamer},
                            {f + "/airsnake2", 40, 320, streamer2}});
    }
    ok &= drawAll(res, {{"karneval2017Teaser/balloon1_left", 90, 180, balloon},
                        {"karneval2017Teaser/balloon2_left", 80, 160, balloon2},
                        {"oktoberfest2017Teaser/deko-garland", 400, 60, pennantGarland()},
                        {"easter2017teaser/cloud", 160, 80, cloud()},
                        {"easter2017teaser/parachute_egg", 60, 100,
                         wordedDisc(rgb(250, 150, 200), rgb(200, 80, 140), "")}});
    // The new-year intro's sky and rockets, in three colours.
    ok &= drawAll(res, {{"newyear2016Teaser/background1", kIntroBackgroundWidth, 300, gradientPlate(rgb(40, 30, 90, 0), rgb(90, 30, 110, 0.6), rgb(90, 30, 110, 0), 0.02)},
                        {"newyear2016Teaser/background2", kIntroBackgroundWidth, 420, gradientPlate(rgb(5, 5, 30), rgb(30, 20, 70), rgb(30, 20, 70), 0.01)},
                        {"newyear2016Teaser/headline_star", 60, 60, wordedDisc(kGold, kDeepGold, "")}});
    const engine::Color rocketColours[] = {rgb(255, 210, 74), rgb(255, 95, 168), rgb(95, 208, 255)};
    for (int c = 1; c <= 3; ++c) {
        const std::string n = std::to_string(c);
        const engine::Color colourOf = rocketColours[c - 1];
        // A rising rocket: a bright head on a trail that fades out below it
        // (the rocket stands on the trail's foot and climbs to its head).
        // Short, with a glowing head: a rocket launched from low on the screen must read as
        // a spark climbing, not as a thin line running down to the screen's foot.
        const Paint trail = [colourOf](engine::Group& g, double w, double h) {
            auto tail = engine::RoundedRect::create(&g, w / 2, h / 2 + w / 4, w * 0.3, h - w / 2 - 2, w * 0.15);
            tail->setFill(engine::LinearGradient{colourOf, rgb(40, 30, 90, 0)});
            engine::Circle::create(&g, w / 2, w / 2, w / 2 - 1)->setFill(engine::RadialGradient{kWhite, colourOf});
        };
        ok &= drawAll(res, {{"newyear2016Teaser/ff1_line" + n, 20, 130, trail},
                            {"newyear2016Teaser/ff1_sline" + n, 18, 150, trail},
                            {"newyear2016Teaser/ff1_explosion" + n, 240, 240, sparkleGlow(colourOf)}});
    }
    // The new-year gift's header, caption and ornaments.
    ok &= drawAll(res, {{"newyear2016Teaser/congrats/top2", 320, 320, sparkleGlow(kGold)},
                        // A slim band: laid at half height under the caption, it must stay clear of
                        // the amount's digits just below; at twice its width it still ends inside
                        // the amount box's rounded ends, near whose top it lies.
                        // A soft glow with no rim: a rim would cross the caption laid on it.
                        {"newyear2016Teaser/congrats/blob_halfsize", 236, 68,
                         [](engine::Group& g, double w, double h) {
                             auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
                             glow->setFill(engine::RadialGradient{rgb(70, 10, 80, 0.9), rgb(70, 10, 80, 0)});
                         }},
                        // The year the test clock has just begun (January 2027), on a tab
                        // tucked between the headline in front of its top edge and the amount
                        // box in front of its lower half: only its upper band shows, so the
                        // year stands there.
                        {"newyear2016Teaser/congrats/top1", 260, 80,
                         [](engine::Group& g, double w, double h) {
                             bannerPlate(rgb(210, 70, 190), rgb(90, 20, 100))(g, w, h);
                             fitWidth(*letter(g, "2027", w / 2, h * 0.275, 24, kGold), w * 0.8);
                         }},
                        {"newyear2016Teaser/congrats/deco_left", 60, 60, wordedDisc(kGold, kDeepGold, "*")}});
    return ok;
}

bool drawScrapbookTeasersContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events2";
    struct Card {
        const char* slug;
        const char* word;
        engine::Color top, bottom;
    };
    // Pixels twice the cards' units.
    const Card cards[] = {{"karneval2017-sb", "KARNEVAL", rgb(230, 60, 90), rgb(90, 20, 60)},
                          {"newyear2016-sb", "SILVESTER", rgb(40, 50, 120), rgb(10, 10, 40)},
                          {"oktoberfest2017-sb", "WIESN", rgb(40, 130, 210), rgb(10, 50, 100)},
                          {"easter2017-sb-noprizes", "OSTERN", rgb(120, 200, 120), rgb(30, 90, 50)}};
    bool ok = true;
    for (const auto& c : cards) {
        for (const std::string locale : {"", "_de", "_en"}) {
            // The Easter card takes its background's own size, and its logo
            // carries its name: the background shows none of its own.
            const bool own = std::string(c.slug) == "easter2017-sb-noprizes";
            ok &= drawAll(events / c.slug, {{"super_bg" + locale, own ? 213 : 426, own ? 360 : 720,
                                             own ? card(c.top, c.bottom) : namedCard(c.top, c.bottom, c.word)},
                                            {"super_infobutton" + locale, 88, 88, teaserInfoButton()}});
        }
    }
    const auto easter = events / "easter2017-sb-noprizes";
    for (const std::string locale : {"", "_de", "_en"}) {
        // Narrow enough to end a gap left of the info button in the top right corner.
        ok &= drawAll(easter, {{"logo" + locale, 88, 36,
                                wordedOn(bannerPlate(rgb(250, 220, 90), rgb(200, 140, 30)), "OSTERN", rgb(90, 40, 0), 0.5)}});
    }
    ok &= drawAll(easter, {{"rabbit_head", 55, 60, rabbitHead()}});
    // The Easter intro's rabbit scene; the intros' pictures show pixel for unit.
    // The grass runs on the screen's centre line across the widest screens
    // (a 21:9 phone is 750 units wide), so no end of it shows.
    ok &= drawAll(contentFolder / "scrapbook-events" / "easter2017-sb" / "intro",
                  {{"body", 100, 110, rabbitBody()}, {"head_behind", 65, 70, rabbitHead()},
                   {"head_front", 75, 80, rabbitHead()}, {"eggs", 130, 45, eggRow()}, {"grass", 800, 45, grassStrip()}});
    // The intros' pictures per language: headline, chips and cards.
    const auto intros = contentFolder / "scrapbook-events";
    for (const auto& c : cards) {
        const std::string slug = std::string(c.slug) == "easter2017-sb-noprizes" ? "easter2017-sb" : c.slug;
        for (const std::string locale : {"_de", "_en"}) {
            // The intro stands the headline 15 right of the screen's centre: the
            // plate fills the picture's left 260 and leaves 30 bare on its right,
            // so the plate itself stands centred over the title band.
            // The Easter plate is lower than the others: the rabbit's head
            // behind it peeks up right of the centre, and a plate as tall as
            // the others would hide all of the head but its ears.
            const int headlineHeight = slug == "easter2017-sb" ? 76 : 100;
            ok &= drawAll(intros / slug / "intro",
                          {{"headline" + locale, 290, headlineHeight,
                            [plate = upperPart(wordedOn(bannerPlate(c.top, c.bottom), c.word, kWhite, 0.37), 0.8)](
                                engine::Group& g, double w, double h) { plate(g, w - 30, h); }},
                           // The coin keeps off the canvas's right and bottom edges:
                           // the intro lays the picture on the screen's right edge,
                           // over the header's lower edge, and slides it in by half
                           // its width less up to 30 (the new year's): the coin fits
                           // the left 70 of the 110.
                           {"chips" + locale, 110, 100,
                            [coin = withChipMark(wordedDisc(kGold, kDeepGold, ""), kWhite)](engine::Group& g, double w,
                                                                                            double h) {
                                auto place = engine::Group::create(&g);
                                place->setY(h * 0.2);
                                coin(*place, w * 0.64, h * 0.64);
                            }},
                           // The intro lays the picture 30 past the screen's left
                           // edge, its foot 20 below the centre line, where the
                           // title band lies over it: the cards keep to the part
                           // right of the edge and above the band.
                           {"cards" + locale, 110, 110,
                            [fan = collectionCards(c.top, c.bottom)](engine::Group& g, double w, double h) {
                                auto place = engine::Group::create(&g);
                                place->setX(36);
                                fan(*place, w - 38, h - 24);
                            }}});
        }
    }
    // The lobby teaser that opens the new-year gift in the default scenario's run.
    ok &= drawAll(contentFolder / "events" / "newyear-gift",
                  {{"lobbyteaser", 109, 200, wordedOn(bannerPlate(rgb(210, 70, 190), rgb(60, 10, 80)), "1 MIO", kGold, 0.09)}});
    for (const char* locale : {"_de", "_en"}) {
        ok &= drawAll(contentFolder / "onemilliongift" / "newyear2016",
                      // Low enough to leave the year plate under it in sight. The greeting:
                      // the amount is the box's below, counted up.
                      {{std::string("headline") + locale, 220, 36,
                        wordedOn(bannerPlate(rgb(250, 210, 80), rgb(200, 130, 20)),
                                 std::string(locale) == "_de" ? "Frohes neues Jahr!" : "Happy New Year!", rgb(90, 20, 90),
                                 0.62)}});
    }
    // The ball-drop and Halloween introductions over their teaser records.
    const Paint go = wordedOn(gradientPlate(rgb(120, 220, 60), rgb(40, 140, 20), kWhite, 0.4), "LOS", kWhite, 0.5);
    const Paint cross = wordedOn(gradientPlate(rgb(240, 80, 140), rgb(160, 20, 80), kWhite, 0.5), "X", kWhite, 0.6);
    for (const std::string locale : {"", "_de", "_en"}) {
        // The splash stands on the centre line with the badge on its upper
        // left corner: inside the upper half of the screen, so the badge is whole.
        ok &= drawAll(events / "vivudadar",
                      {{"info_splash" + locale, kSplashWidth, kSplashHeight,
                        splashBand(rgb(40, 110, 190), rgb(10, 30, 80), kGold, wordedOn(nullptr, "BALLFALL", kWhite, 0.3))},
                       // The splash's badge: a ball dropping through a few pegs on a gold
                       // disc, what the game is about, where a number said nothing.
                       {"splash_cards" + locale, 90, 90, [](engine::Group& g, double w, double h) {
                            wordedDisc(kGold, kDeepGold, "")(g, w, h);
                            for (const auto& [px, py] : {std::pair{0.32, 0.5}, std::pair{0.68, 0.5}, std::pair{0.5, 0.66},
                                                         std::pair{0.32, 0.8}, std::pair{0.68, 0.8}}) {
                                engine::Circle::create(&g, w * px, h * py, w * 0.035)->setFill(rgb(120, 60, 0));
                            }
                            auto ball = engine::Circle::create(&g, w * 0.5, h * 0.3, w * 0.11);
                            ball->setFill(engine::RadialGradient{kWhite, rgb(120, 170, 230)});
                            ball->setStroke(rgb(20, 50, 110), 2);
                        }},
                       {"info_button" + locale, 160, 44, go},
                       {"info_closebutton" + locale, 30, 30, cross}});
    }
    for (const char* slug : {"halloween2017-sb", "halloween2017-sb-noprizes"}) {
        const auto folder = intros / slug / "intro";
        for (const std::string locale : {"_de", "_en"}) {
            // Standing on the screen's middle line, no higher than its upper half.
            // Without prizes the headline's bottom edge stands below the
            // splash's: a taller picture keeps the plate in its upper part,
            // clear of the splash's lower rim.
            const bool prizes = std::string(slug) == "halloween2017-sb";
            ok &= drawAll(folder, {{"background" + locale, kSplashWidth, kSplashHeight, halloweenBanner(prizes)},
                                   {"headline" + locale, 260, prizes ? 80 : 100,
                                    upperPart(wordedOn(bannerPlate(rgb(250, 130, 20), rgb(150, 50, 10)), "HALLOWEEN",
                                                       kWhite, 0.47),
                                              prizes ? 0.72 : 0.58)},
                                   {"info_button" + locale, 160, 44, go}});
        }
        ok &= drawAll(folder, {{"info_closebutton", 30, 30, cross}});
    }
    return ok;
}

}  // namespace artwork
