#include "tools/testserver/artwork/dbcRaffleArtwork.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

using engine::Group;

namespace artwork {
namespace {

// The pack's pictures are shown at half their pixel size: the tables give
// the size on screen and are drawn at twice that.
constexpr int kDensity = 2;

const engine::Color kPlum = rgb(90, 30, 110);
const engine::Color kDeepPlum = rgb(45, 12, 60);
const engine::Color kBlue = rgb(70, 110, 200);

// A disc with a word on it, a share of the picture's size; symbols, marks
// and round buttons.
Paint disc(engine::Color face, engine::Color rim, std::string word, double radiusShare = 0.45) {
    return [=](Group& g, double w, double h) {
        auto round = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) * radiusShare);
        round->setFill(engine::LinearGradient{face, rim});
        round->setStroke(kWhite, 1.5 * kDensity);
        if (!word.empty()) letter(g, word, w / 2, h / 2, std::min(w, h) * radiusShare * 1.1, kWhite);
    };
}

// A tick on a green disc: a winning ticket.
void checkMark(Group& g, double w, double h) {
    disc(rgb(80, 190, 90), rgb(30, 110, 40), "")(g, w, h);
    strokes(g, {{w * 0.28, h * 0.52}, {w * 0.45, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, 2 * kDensity);
}

// A ticket: a plate with a notch at each end, kTicketPlate high and 6 less
// wide than a slot's picture, `left` and `above` units from its picture's
// left and top edges. The lists step their slots a picture's height apart
// (5 less in two columns, whose columns stand a picture's width apart): the
// plate is smaller than the picture, so neighbours stand apart.
constexpr double kTicketPlate = 26, kTicketSide = 3;
Paint ticket(engine::Color top, engine::Color bottom, double left = kTicketSide, double above = 4) {
    return [=](Group& g, double w, double) {
        const double x0 = left * kDensity, y0 = above * kDensity, h = kTicketPlate * kDensity;
        const double x1 = w - kTicketSide * kDensity, pw = x1 - x0;
        auto shape = engine::RoundedRect::create(&g, x0 + pw / 2, y0 + h / 2, pw - 6, h - 6, h * 0.2);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(kGold, 4);
        // The notches bite into the plate's ends and stay inside the
        // picture: two columns stand a picture's width apart, edge to edge.
        const double r = h * 0.14, in = 3 + r * 0.4;
        for (const double x : {x0 + in, x1 - in}) engine::Circle::create(&g, x, y0 + h / 2, r)->setFill(kDeepPlum);
    };
}

// A played ticket's picture stands 4 left of and 3 above its slot's centre:
// it is 8 wider than the slot's, and its plate, 8 further right and 3
// further down in it, lies on the slot's plate.
Paint playedTicket(engine::Color top, engine::Color bottom) { return ticket(top, bottom, kTicketSide + 8, 4 + 3); }

// A play triangle on a plate: the video buttons.
Paint playButton(std::string word) {
    return [word = std::move(word)](Group& g, double w, double h) {
        gradientPlate(kBlue, rgb(30, 50, 120), kWhite, 0.4)(g, w, h);
        polygon(g, {{h * 0.35, h * 0.3}, {h * 0.35, h * 0.7}, {h * 0.7, h * 0.5}})->setFill(kWhite);
        if (!word.empty()) letter(g, word, w / 2 + h * 0.3, h / 2, h * 0.4, kWhite);
    };
}

// A plate drawn with a clear band of the given height above and below it.
Paint insetPlate(Paint plate, double band) {
    return [plate, band](Group& g, double w, double h) {
        auto inner = Group::create(&g);
        inner->setPosition(0, band);
        plate(*inner, w, h - 2 * band);
    };
}

std::vector<Picture> mainPictures() {
    return {
        // The date strip's badges: side by side in a strip 66 high and 300
        // wide, one per badge width. At 100 wide the neighbours of the middle
        // badge end inside the strip and the next ones have faded to nothing
        // there, so the strip's edges cut no badge a player can see.
        // The strip stands at the screen's top edge right over the boxes:
        // each plate keeps a clear band above and below its day and month,
        // so the picked one neither touches the edge nor runs onto a box.
        {"lottery_main/navi_new_default", 100, 58, insetPlate(gradientPlate(kPlum, kDeepPlum, rgb(180, 130, 200), 0.2), 3)},
        {"lottery_main/navi_new_active", 100, 64, insetPlate(gradientPlate(rgb(230, 120, 200), kPlum, kGold, 0.2), 5)},
        // The left and right boxes beneath the strip: opaque, so the
        // calendar's landscape does not show through them.
        {"lottery_main/bg_lottery", 244, 230, gradientPlate(rgb(60, 20, 80), rgb(30, 8, 45), kGold, 0.06)},
        // A fade over the box's bottom edge (the picture's middle): the list's
        // last rows sink into the box well above the edge (a whole ticket row
        // deep), and the box's rim is drawn again over them, so no row is
        // seen cut by it.
        {"lottery_main/bg_lottery_bottom", 244, 100,
         [](engine::Group& g, double w, double h) {
             const engine::Color deep = rgb(30, 8, 45);
             // The fade stays inside the box's rounded corners; below it, the
             // box's colour and the rim's straight part.
             const double fade = h / 2 - 10;
             engine::Rect::create(&g, w / 2, fade / 2, w * 0.92, fade)
                 ->setFill(engine::LinearGradient{engine::Color{deep.r, deep.g, deep.b, 0}, deep});
             box(g, w / 2, h / 2 - 7.5, w * 0.86, 5, deep);
             box(g, w / 2, h / 2 - 2.5, w * 0.86, 5, kGold);
         }},
        {"lottery_main/bg_winner", 170, 230, gradientPlate(rgb(50, 25, 90), rgb(25, 10, 50), kGold, 0.08)},
        {"lottery_main/text_box", 214, 48, gradientPlate(rgb(250, 240, 255, 0.15), rgb(250, 240, 255, 0.05), kWhite, 0.25)},
        {"lottery_main/ico_exclamation", 26, 26, disc(rgb(240, 170, 40), kDeepGold, "!")},
        {"lottery_main/ticket_slot_main", 110, 34, ticket(rgb(80, 60, 100, 0.6), rgb(50, 35, 70, 0.6))},
        {"lottery_main/ticket_old", 118, 34, playedTicket(rgb(120, 110, 130), rgb(80, 70, 90))},
        {"lottery_main/ticket_active", 118, 34, playedTicket(rgb(240, 190, 80), rgb(200, 120, 40))},
        {"lottery_main/ico_check", 20, 20, checkMark},
        {"lottery_main/ico_x", 20, 20, disc(rgb(210, 70, 70), rgb(130, 30, 30), "x")},
        // A deep green: the price stands on it in golden yellow.
        {"lottery_main/btn_buy_raffle", 120, 34, gradientPlate(rgb(40, 120, 45), rgb(15, 70, 25), kWhite, 0.4)},
        // As wide as four symbols laid left in it with the same margin on
        // both sides.
        {"lottery_main/bg_winner_numbers_bg", 106, 30, gradientPlate(rgb(20, 10, 30, 0.7), rgb(20, 10, 30, 0.5), kGold, 0.4)},
        {"lottery_main/bg_avatar", 24, 24, disc(kPlum, kDeepPlum, "", 0.48)},
        {"lottery_main/btn_video", 100, 28, playButton("")},
        {"lottery_video_raffle/btn_fullscreen", 26, 26, fullScreenSwitch},
        // Opaque: it drops in over the calendar's menu.
        {"livestream_participation/bg", 150, 56, gradientPlate(rgb(70, 30, 100), rgb(35, 12, 55), kGold, 0.2)},
    };
}


// A broadcast prize's disc with a drawing of the prize: a bike, a tablet or a
// suitcase for a trip.
Paint prizeDisc(const std::string& slug, engine::Color colour) {
    const Paint plate = disc(colour, kDeepPlum, "");
    return [plate, slug](engine::Group& g, double w, double h) {
        plate(g, w, h);
        const engine::Color ink = kWhite, dark = rgb(30, 30, 45);
        if (slug == "bike") {
            for (const double x : {0.3, 0.7}) {
                auto wheel = engine::Circle::create(&g, w * x, h * 0.62, w * 0.14);
                wheel->setFillColor(0, 0, 0, 0);
                wheel->setStroke(ink, w * 0.04);
            }
            strokes(g, {{w * 0.3, h * 0.62}, {w * 0.45, h * 0.4}, {w * 0.62, h * 0.4}, {w * 0.7, h * 0.62}}, ink, w * 0.04);
            strokes(g, {{w * 0.45, h * 0.4}, {w * 0.52, h * 0.62}, {w * 0.62, h * 0.4}}, ink, w * 0.04);
            strokes(g, {{w * 0.62, h * 0.4}, {w * 0.6, h * 0.3}, {w * 0.68, h * 0.3}}, ink, w * 0.04);
        } else if (slug == "tablet") {
            auto body = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.44, h * 0.58, w * 0.06);
            body->setFill(dark);
            body->setStroke(ink, w * 0.03);
            auto screen = engine::RoundedRect::create(&g, w / 2, h * 0.47, w * 0.34, h * 0.42, w * 0.02);
            screen->setFill(engine::LinearGradient{rgb(120, 200, 255), rgb(40, 110, 200)});
            engine::Circle::create(&g, w / 2, h * 0.74, w * 0.025)->setFill(ink);
        } else {
            auto handle = engine::RoundedRect::create(&g, w / 2, h * 0.33, w * 0.2, h * 0.12, w * 0.04);
            handle->setFillColor(0, 0, 0, 0);
            handle->setStroke(ink, w * 0.035);
            auto caseBody = engine::RoundedRect::create(&g, w / 2, h * 0.58, w * 0.52, h * 0.38, w * 0.06);
            caseBody->setFill(engine::LinearGradient{rgb(200, 110, 50), rgb(140, 70, 30)});
            caseBody->setStroke(ink, w * 0.03);
            for (const double x : {0.38, 0.62}) box(g, w * x, h * 0.58, w * 0.04, h * 0.38, rgb(250, 220, 150));
        }
    };
}

}  // namespace

bool drawDbcRafflePictures(const std::filesystem::path& pack) {
    auto pictures = mainPictures();
    // The drawn symbols are digits; a bright face marks a match. A row steps
    // them 20 apart (half the picture and 4): discs 17 across leave a gap.
    constexpr double kSymbolShare = 0.26;
    for (int n = 0; n <= 9; ++n) {
        const std::string name = "raffle_ticket_symbols/symbol_" + std::to_string(n);
        pictures.push_back({name, 32, 32, disc(rgb(110, 90, 140), rgb(60, 45, 80), std::to_string(n), kSymbolShare)});
        pictures.push_back({name + "_active", 32, 32, disc(kGold, kDeepGold, std::to_string(n), kSymbolShare)});
    }
    // The hide-and-seek game: the picture that peeks in, and a small icon of
    // it in the panel of pictures still to find. Both carry the same sign,
    // so the panel's icons say which pictures are meant.
    const std::vector<engine::Color> hidden = {rgb(230, 90, 90), rgb(90, 180, 230), rgb(120, 200, 90), rgb(230, 190, 70)};
    const auto sign = [](int id) {
        return [id](Group& g, double cx, double cy, double r) {
            switch (id) {
                case 1: polygon(g, starPoints(cx, cy, r, r * 0.45))->setFill(kWhite); break;
                case 2:
                    for (const double side : {-1.0, 1.0}) {
                        engine::Circle::create(&g, cx + side * r * 0.45, cy - r * 0.2, r * 0.5)->setFill(kWhite);
                    }
                    polygon(g, {{cx - r * 0.92, cy - r * 0.05}, {cx + r * 0.92, cy - r * 0.05}, {cx, cy + r}})
                        ->setFill(kWhite);
                    break;
                case 3: polygon(g, {{cx, cy - r}, {cx + r * 0.7, cy}, {cx, cy + r}, {cx - r * 0.7, cy}})->setFill(kWhite); break;
                default: {
                    auto moon = engine::Circle::create(&g, cx, cy, r * 0.85);
                    moon->setFill(kWhite);
                    break;
                }
            }
        };
    };
    for (int id = 1; id <= static_cast<int>(hidden.size()); ++id) {
        const auto colour = hidden[static_cast<std::size_t>(id - 1)];
        const std::string n = std::to_string(id);
        const auto mark = sign(id);
        pictures.push_back({"livestream_participation/icon_" + n, 24, 24, [=](Group& g, double w, double h) {
                                disc(colour, kDeepPlum, "")(g, w, h);
                                mark(g, w / 2, h / 2, std::min(w, h) * 0.26);
                            }});
        pictures.push_back({"livestream_participation/img_" + n, 80, 120, [=](Group& g, double w, double h) {
                                gradientPlate(colour, kDeepPlum, kWhite, 0.5)(g, w, h);
                                mark(g, w / 2, h / 2, w * 0.3);
                            }});
    }
    // The video frame's stand-in before a broadcast starts, in each language.
    for (const std::string locale : {"de", "en"}) {
        pictures.push_back({"lottery_video_raffle/video-screen-" + locale, 224, 126,
                            wordedOn(gradientPlate(rgb(30, 30, 50), rgb(10, 10, 20), kWhite, 0.05), "LIVE", kGold, 0.3)});
    }
    // The prizes the test server's broadcasts name.
    for (const auto& [slug, colour] : std::vector<std::pair<std::string, engine::Color>>{
             {"bike", rgb(90, 170, 220)}, {"tablet", rgb(150, 150, 170)}, {"trip", rgb(240, 160, 70)}}) {
        pictures.push_back({"prizes_small/" + slug, 48, 48, prizeDisc(slug, colour)});
    }
    for (auto& picture : pictures) {
        picture.width *= kDensity;
        picture.height *= kDensity;
    }
    return drawAll(pack / "lotterie", pictures);
}

}  // namespace artwork
