#include "tools/testserver/artwork/bonusBazarArtwork.h"

#include <algorithm>
#include <string>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kPlum = rgb(90, 20, 70);
const engine::Color kRose = rgb(230, 70, 120);
const engine::Color kBlush = rgb(255, 190, 210);
const engine::Color kGreen = rgb(70, 190, 90);
const engine::Color kDeepGreen = rgb(20, 110, 40);
const engine::Color kGrey = rgb(170, 160, 165);
const engine::Color kDarkGrey = rgb(100, 90, 95);

// A market stall: a plum plate with a striped awning along its top.
void stall(Group& g, double w, double h) {
    constexpr double kCornerShare = 0.06;
    gradientPlate(rgb(150, 40, 110), kPlum, kGold, kCornerShare)(g, w, h);
    // Inside the gold rim and between the rounded corners, so no stripe
    // stands past the plate's outline.
    const double inset = 3 + h * kCornerShare, top = 6, depth = h * 0.08;
    const int stripes = 10;
    const double stripe = (w - 2 * inset) / stripes;
    for (int i = 0; i < stripes; ++i) {
        box(g, inset + stripe * (i + 0.5), top + depth / 2, stripe, depth, i % 2 ? kWhite : kRose);
    }
}

void heart(Group& g, double w, double h) {
    const double s = std::min(w, h);
    engine::Circle::create(&g, w / 2 - s * 0.22, h * 0.38, s * 0.26)->setFill(kRose);
    engine::Circle::create(&g, w / 2 + s * 0.22, h * 0.38, s * 0.26)->setFill(kRose);
    polygon(g, {{w / 2 - s * 0.47, h * 0.45}, {w / 2 + s * 0.47, h * 0.45}, {w / 2, h * 0.95}})->setFill(kRose);
}

void lock(Group& g, double w, double h) {
    auto shackle = engine::Circle::create(&g, w / 2, h * 0.38, w * 0.3);
    shackle->setFill(rgb(0, 0, 0, 0));
    shackle->setStroke(kDarkGrey, w * 0.12);
    box(g, w / 2, h * 0.7, w * 0.9, h * 0.56, engine::LinearGradient{kGold, kDeepGold});
}

void closeCross(Group& g, double w, double h) {
    wordedDisc(kRose, kPlum, "")(g, w, h);
    strokes(g, {{w * 0.3, h * 0.3}, {w * 0.7, h * 0.7}}, kWhite, w * 0.1);
    strokes(g, {{w * 0.7, h * 0.3}, {w * 0.3, h * 0.7}}, kWhite, w * 0.1);
}

// A reward's picture: a gift of that colour with a word on it. The word
// stands on a round seal over the ribbon, so no ribbon runs through it.
Paint gift(engine::Color colour, std::string word) {
    return [colour, word](Group& g, double w, double h) {
        box(g, w / 2, h * 0.62, w * 0.7, h * 0.66, colour);
        box(g, w / 2, h * 0.62, w * 0.12, h * 0.66, kGold);
        box(g, w / 2, h * 0.3, w * 0.8, h * 0.14, colour);
        if (word.empty()) return;
        const double s = h * 0.46;
        auto seal = engine::Group::create(&g);
        seal->setPosition(w / 2 - s / 2, h * 0.64 - s / 2);
        wordedDisc(colour, kPlum, word)(*seal, s, s);
    };
}

void fill(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{kBlush, kRose}); }

// The tube's inside, rounded as the tube is, so its fill keeps within the rim.
void tubeMask(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    engine::RoundedRect::create(&g, w / 2, h / 2, w, h, w * 0.45)->setFill(kWhite);
}

// The in-game card's logo: the plate fills the picture's left seven tenths,
// so the info button, which stands at the picture's right end, is beside the
// plate and not on its rim.
Paint cardLogo(std::string word) {
    return [=](Group& g, double w, double h) {
        const double plateWidth = w * 0.7;
        gradientPlate(kRose, kPlum, kGold)(g, plateWidth, h);
        fitWidth(*letter(g, word, plateWidth / 2, h / 2, h * 0.45, kWhite), plateWidth - 16);
    };
}

void barBack(Group& g, double w, double h) { gradientPlate(kPlum, rgb(50, 10, 40), kGold, 0.4)(g, w, h); }

void cap(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

void gloss(Group& g, double w, double h) { box(g, w * 0.3, h / 2, w * 0.2, h, rgb(255, 255, 255, 0.35)); }

// The bazar's rules page: under the stall's awning a heart, an arrow and a
// gift (items won by playing are traded for rewards), the rule in words below.
Paint helpPage(std::string rule) {
    return [rule](Group& g, double w, double h) {
        stall(g, w, h);
        const double y = h * 0.45, s = h * 0.34;
        auto left = engine::Group::create(&g);
        left->setPosition(w * 0.22 - s / 2, y - s / 2);
        heart(*left, s, s);
        polygon(g, {{w * 0.4, y - s * 0.12}, {w * 0.55, y - s * 0.12}, {w * 0.55, y - s * 0.28},
                    {w * 0.64, y}, {w * 0.55, y + s * 0.28}, {w * 0.55, y + s * 0.12}, {w * 0.4, y + s * 0.12}})
            ->setFill(kGold);
        auto right = engine::Group::create(&g);
        right->setPosition(w * 0.8 - s / 2, y - s / 2);
        gift(kGreen, "")(*right, s, s);
        fitWidth(*letter(g, rule, w / 2, h * 0.8, h * 0.07, kWhite), w * 0.84);
    };
}

}  // namespace

bool drawBonusBazarPack(const std::filesystem::path& folder) {
    const auto pack = folder / "bonusbazar1";
    bool ok = drawAll(pack, {{"bg", 1080, 620, stall},
                             {"logo/logo_en", 400, 88, wordedOn(gradientPlate(kRose, kPlum, kGold), "Bonus Bazar", kWhite)},
                             {"logo/logo_de", 400, 88, wordedOn(gradientPlate(kRose, kPlum, kGold), "Bonus-Basar", kWhite)},
                             {"close_btn", 72, 72, closeCross},
                             {"info_btn", 72, 72, wordedDisc(kRose, kPlum, "i")},
                             {"heart_amount_bg", 220, 60, gradientPlate(rgb(60, 10, 45), rgb(30, 5, 25), kGold, 0.5)},
                             {"heart_icon", 60, 54, heart},
                             {"item_tile_bg", 280, 380, gradientPlate(rgb(180, 60, 135), rgb(110, 25, 85), kGold, 0.08)},
                             {"cta_btn_activ", 220, 60, gradientPlate(kGreen, kDeepGreen, kWhite, 0.4)},
                             {"cta_btn_inactiv", 220, 60, gradientPlate(kGrey, kDarkGrey, kWhite, 0.4)},
                             {"lock_icon", 32, 40, lock}});
    ok &= drawAll(pack / "rewards", {{"reward_matchthree", 200, 160, gift(rgb(60, 140, 220), "3")},
                                     {"reward_match-three-card-chips", 200, 160, gift(rgb(40, 110, 200), "3")},
                                     {"reward_chips", 200, 160, [](Group& g, double w, double h) {
                                          gift(kDeepGold, "")(g, w, h);
                                          chipMark(g, w / 2, h * 0.66, h * 0.12, kWhite);
                                      }},
                                     {"reward_loyaltypoints", 200, 160, gift(rgb(120, 60, 200), "LP")},
                                     {"reward_payment_multi50", 200, 160, gift(kDeepGreen, "50%")},
                                     {"reward_premium-with-text", 200, 160, gift(rgb(30, 30, 30), "VIP")},
                                     {"reward_treasurecards", 200, 160, gift(rgb(150, 90, 30), "TC")},
                                     {"reward_xp-booster-2x", 200, 160, gift(rgb(200, 60, 30), "2x")},
                                     {"reward_surprisebag", 200, 160, gift(kRose, "?")}});
    return ok;
}

bool drawBonusBazarContent(const std::filesystem::path& contentFolder) {
    const auto event = contentFolder / "events" / "bonusbazar";
    bool ok = true;
    for (const std::string locale : {"en", "de"}) {
        // The cell writes the player's heart count near its top, under the
        // awning: a heart there says what the number counts. It is big enough
        // that two digits stand in its body, below the notch and above the
        // point, and its top stays clear of the awning.
        // The lobby lays the countdown's dark strip across the whole tile 72
        // below its middle; a band of the plate's dark colour there lets the
        // strip pass from edge to edge instead of lying on the gold rim.
        ok &= drawAll(event, {{"lobbyteaser_" + locale, 109, 200, [locale](Group& g, double w, double h) {
                                   wordedOn(stall, locale == "en" ? "Bazar" : "Basar", kWhite, 0.16)(g, w, h);
                                   box(g, w / 2, h / 2 + 72, w, 12, rgb(45, 8, 35));
                                   const double s = 40;
                                   auto mark = engine::Group::create(&g);
                                   mark->setPosition(w / 2 - s / 2, 22);
                                   heart(*mark, s, s);
                               }}});
        // The slider's own picture (its record names this theme), so the slider and the
        // game list's tile beside it do not show the same stall twice.
        const bool en = locale == "en";
        ok &= drawAll(contentFolder / "events" / "bonusbazar-slider",
                      {{"lobbyteaser_" + locale, 109, 200, [en](Group& g, double w, double h) {
                            stall(g, w, h);
                            letter(g, "Bonus", w / 2, h * 0.27, h * 0.09, kBlush);
                            letter(g, en ? "Bazar" : "Basar", w / 2, h * 0.38, h * 0.13, kWhite);
                            const double s = w * 0.42, y = h * 0.6;
                            engine::Circle::create(&g, w / 2 - s * 0.22, y - s * 0.12, s * 0.26)->setFill(kRose);
                            engine::Circle::create(&g, w / 2 + s * 0.22, y - s * 0.12, s * 0.26)->setFill(kRose);
                            polygon(g, {{w / 2 - s * 0.47, y - s * 0.05}, {w / 2 + s * 0.47, y - s * 0.05}, {w / 2, y + s * 0.45}})
                                ->setFill(kRose);
                            letter(g, en ? "Collect hearts" : "Herzen sammeln", w / 2, h * 0.82, h * 0.055, kWhite);
                        }}});
    }
    // The logo and the button keep clear of the side bar's rim (the card is 110 wide).
    // The help page of the theme "bonusbazar1", which the overlay's info button opens.
    ok &= drawAll(contentFolder / "events" / "bonusbazar1" / "infolayer",
                  {{"bg_de", 560, 320, helpPage("Sammle beim Spielen Herzen und tausche sie gegen Prämien")},
                   {"bg_en", 560, 320, helpPage("Collect hearts as you play and trade them for rewards")}});
    // Beside the slot the panel's top lies under the top bar, which would
    // leave only a row of the awning's stripes: the panel is the stall's
    // plate alone.
    ok &= drawAll(event / "ingame", {{"bg", 136, 300, sideBarPanel(gradientPlate(rgb(150, 40, 110), kPlum, kGold, 0.06))},
                                     {"logo/logo_en", 94, 44, cardLogo("Bazar")},
                                     {"logo/logo_de", 94, 44, cardLogo("Basar")},
                                     {"logo/logo", 94, 44, cardLogo("Bazar")},
                                     {"bg_info_btn", 26, 26, wordedDisc(kRose, kPlum, "i")},
                                     {"bar_bg", 40, 100, barBack},
                                     {"bar_fill", 30, 90, fill},
                                     {"bar_fill_end", 30, 6, cap},
                                     {"bar_reflection", 30, 90, gloss},
                                     // a mask is drawn at twice its size, as masks are made at half scale
                                     {"bar_mask", 60, 180, tubeMask},
                                     {"quest_bg_icon", 26, 26, wordedDisc(kGold, kDeepGold, "")},
                                     {"bg_item_icon", 44, 40, heart},
                                     {"event_btn", 96, 34, gradientPlate(kGreen, kDeepGreen, kWhite, 0.4)},
                                     {"event_flag/event_flag", 30, 44, withEmblem(gradientPlate(rgb(150, 40, 110), kPlum, kGold, 0.2), Emblem::Gift, 0.36)}});
    return ok;
}

}  // namespace artwork
