// The shop tombola's pack "shoptombola20000": the info overlay's pages (shop
// items, check marks, the calendar and its sheets, tickets, crosses, the
// prize case), the sun flare and the pack's sounds. Sizes are in pixels,
// twice the units the pages place them in; the background covers the
// widest screen.
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using tones::Voice;

const engine::Color kViolet = rgb(120, 40, 170), kNight = rgb(40, 10, 60), kPink = rgb(240, 150, 230),
                    kPaper = rgb(250, 245, 235), kRed = rgb(210, 40, 70), kGreen = rgb(70, 190, 80);

// The shiny parts a gloss copy may light: a band across the picture from
// its lower left to its upper right, white on black as every mask.
Paint glossBand() {
    return [](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
        // Grey, not white: the band lets its gloss through by half, so a
        // flash over a plate's text lightens it without washing it out.
        polygon(g, {{0, h * 0.55}, {w * 0.45, 0}, {w * 0.75, 0}, {0, h * 0.95}})->setFill(rgb(128, 128, 128));
    };
}

// A raffle ticket: a plate with a punched notch in each short side and a
// perforated stub line near either end, so the plate with its count reads
// as a ticket and not as a bare label.
Paint raffleTicket() {
    return [](engine::Group& g, double w, double h) {
        gradientPlate(rgb(230, 70, 100), rgb(140, 20, 50), kGold, 0.2)(g, w, h);
        for (const double x : {0.0, w}) engine::Circle::create(&g, x, h / 2, h * 0.14)->setFill(rgb(40, 8, 20));
        for (const double x : {0.17, 0.83})
            for (int i = 0; i < 7; ++i)
                engine::Circle::create(&g, w * x, h * (0.2 + 0.1 * i), h * 0.02)->setFill(rgb(255, 215, 150, 0.8));
    };
}

// The prize: a leather case with its handle, two straps, golden corners and
// a chip on its front, for the prize is chips; open, it shows chips inside.
Paint prizeCase(bool open) {
    return [open](engine::Group& g, double w, double h) {
        auto handle = engine::RoundedRect::create(&g, w / 2, h * 0.13, w * 0.3, h * 0.18, h * 0.07);
        handle->setFill(engine::Color{0, 0, 0, 0});
        handle->setStroke(rgb(70, 35, 10), h * 0.05);
        auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, w * 0.94, h * 0.74, h * 0.08);
        body->setFill(engine::LinearGradient{rgb(170, 100, 45), rgb(90, 45, 15)});
        body->setStroke(rgb(60, 30, 10), h * 0.025);
        for (const double x : {0.25, 0.75}) box(g, w * x, h * 0.6, w * 0.06, h * 0.74, rgb(70, 35, 10));
        for (const double x : {0.06, 0.94})
            for (const double y : {0.26, 0.94}) engine::Circle::create(&g, w * x, h * y, h * 0.04)->setFill(kGold);
        const double d = h * 0.32;
        if (open) {
            auto inside = engine::RoundedRect::create(&g, w / 2, h * 0.58, w * 0.72, h * 0.46, h * 0.04);
            inside->setFill(engine::LinearGradient{rgb(120, 30, 40), rgb(60, 10, 20)});
            for (const double x : {0.3, 0.7}) {
                auto at = engine::Group::create(&g);
                at->setPosition(w * x - d * 0.4, h * 0.6 - d * 0.4);
                casinoChip(*at, d * 0.8, d * 0.8);
            }
        }
        auto seal = engine::Group::create(&g);
        seal->setPosition(w / 2 - d / 2, h * 0.6 - d / 2);
        casinoChip(*seal, d, d);
    };
}

std::vector<Picture> pictures() {
    const std::string p = "shoptombola20000/";
    std::vector<Picture> list = {
        {p + "intro/bg", 1400, 800, panel(kViolet, kNight)},
        {p + "intro/step1_shop_bg", 180, 220, gradientPlate(kPink, kViolet, kGold, 0.12)},
        {p + "intro/checkmark", 80, 80, icon(kGreen, rgb(20, 110, 30), "✓")},
        {p + "intro/step2_calendar", 220, 240, wordedOn(gradientPlate(kPaper, kPaper, kRed, 0.08), "", kRed)},
        {p + "intro/step2_calendar_page", 220, 200, gradientPlate(kPaper, rgb(225, 220, 210), rgb(160, 150, 140), 0.06)},
        {p + "intro/step3_lot", 200, 112, wordedOn(gradientPlate(rgb(250, 230, 150), rgb(240, 190, 80), kGold, 0.2),
                                                    "LOT", kViolet, 0.35)},
        {p + "intro/step3_x", 120, 120, icon(kRed, rgb(120, 10, 30), "✗")},
        {p + "intro/step3_case", 240, 200, prizeCase(false)},
        {p + "getticket/sunflare", 520, 520, glow(rgb(255, 220, 120))},
        // The new-ticket announcement.
        {p + "getticket/backglow", 900, 700, glow(rgb(240, 120, 255))},
        {p + "getticket/spark1", 40, 40, sparkleGlow(rgb(255, 240, 200))},
        // Small: twenty of them twinkle over the prize's words, and a big
        // cross would hide a whole digit while it shines.
        {p + "getticket/spark2", 30, 30, sparkleGlow(rgb(255, 210, 120))},
        {p + "getticket/ticket_big", 320, 150, gradientPlate(rgb(230, 70, 100), rgb(140, 20, 50), kGold, 0.2)},
        // The my-tickets screen.
        {p + "mytickets/main_bg", 1400, 800, panel(rgb(90, 30, 130), kNight)},
        {p + "mytickets/suitcase", 240, 180, prizeCase(false)},
        {p + "mytickets/suitcase_open", 260, 200, prizeCase(true)},
        {p + "mytickets/info_btn", 60, 60, icon(rgb(120, 160, 255), rgb(40, 60, 180), "i")},
        {p + "mytickets/price_text", 260, 70, headline("20.000 Chips", rgb(250, 210, 60), rgb(200, 120, 0))},
        {p + "mytickets/gewinner_sliced_en", 300, 80, headline("WINNER", rgb(250, 210, 60), rgb(200, 120, 0))},
        {p + "mytickets/gewinner_sliced_de", 300, 80, headline("GEWINNER", rgb(250, 210, 60), rgb(200, 120, 0))},
        // Deep enough that the white winning code on it reads.
        {p + "mytickets/ticket_winner", 370, 130, gradientPlate(rgb(235, 120, 40), rgb(170, 50, 20), kGold, 0.2)},
        {p + "mytickets/win_ray2", 500, 500, glow(rgb(255, 240, 180))},
        {p + "mytickets/firework", 360, 260, glow(rgb(255, 150, 220))},
        // A pale ticket still to be won: a plain plate alone reads as a picture missing.
        {p + "mytickets/ticket_none", 200, 120,
         wordedOn(gradientPlate(rgb(110, 80, 140), rgb(60, 40, 80), rgb(160, 140, 180), 0.2), "?", rgb(190, 170, 210), 0.6)},
        {p + "mytickets/btn_cta", 300, 80, button("")},
        // Wide enough for a six-letter code at its full size, so every code
        // of a grid reads at one size; two slots fill a row of the list.
        {p + "mytickets/ticket_slot", 200, 64, gradientPlate(rgb(60, 20, 80, 0.8), rgb(40, 10, 60, 0.8), rgb(120, 80, 150), 0.2)},
        {p + "mytickets/ticket_active", 194, 56, gradientPlate(rgb(220, 60, 90), rgb(140, 20, 50), kGold, 0.2)},
        // Dark, so the violet code on it stands out.
        {p + "mytickets/ticket_inaktiv", 194, 56, gradientPlate(rgb(55, 20, 70), rgb(30, 8, 42), rgb(150, 110, 170), 0.2)},
    };
    // The gloss masks, at the size of the picture each one clips.
    for (const Picture& glossy : std::vector<Picture>(list)) {
        for (const auto& [picture, mask] : {std::pair{"mytickets/suitcase", "mytickets/suitcase_mask"},
                                            std::pair{"mytickets/ticket_winner", "mytickets/winner_mask"},
                                            std::pair{"mytickets/price_text", "mytickets/price_text_mask"},
                                            std::pair{"mytickets/ticket_active", "mytickets/ticket_active_mask"},
                                            std::pair{"getticket/ticket_big", "getticket/ticket_mask_big"}}) {
            if (glossy.name == p + picture) list.push_back({p + mask, glossy.width, glossy.height, glossBand()});
        }
    }
    for (int i = 1; i <= 3; ++i) {
        // The item stands on its card's bottom edge: the coin keeps a strip
        // of empty room under it, so it rests inside the card's frame line.
        // Each coin is a purchase worth that many euros, as the page says.
        const Paint coin = icon(rgb(255, 230, 120), rgb(220, 150, 20), std::to_string(i * 5) + " €");
        list.push_back({p + "intro/step1_shop_item" + std::to_string(i), 140, 164,
                        [coin](engine::Group& g, double w, double h) { coin(g, w, h - 24); }});
    }
    return list;
}

std::vector<tones::Tone> sounds() {
    const std::string s = "shoptombola20000/sounds/";
    return {
        {s + "newCard", Voice::Bell, {{1046.5, 90}, {1568.0, 120}}},
        {s + "bing", Voice::Blip, {{659.3, 90}}},
        {s + "bling", Voice::Bell, {{1318.5, 160}}},
        {s + "shring", Voice::Whoosh, {{6000, 260}}},
        {s + "piff", Voice::Whoosh, {{2500, 140}}},
        {s + "blingblingshine", Voice::Bell, {{1318.5, 90}, {1568.0, 90}, {2093.0, 160}}},
        {s + "winwin", Voice::Bell, {{784.0, 120}, {1046.5, 120}, {1318.5, 220}}},
        {s + "wimp", Voice::Blip, {{880.0, 60}, {1174.7, 80}}},
    };
}

// The dormant announcement's own fixed theme.
std::vector<Picture> newLotsPictures() {
    const std::string p = "shoptombola10000/";
    return {
        {p + "intro/bg", 1400, 800, panel(rgb(150, 30, 60), kNight)},
        {p + "getticket/sunflare", 520, 520, glow(rgb(255, 220, 120))},
        {p + "getticket/ticket_big", 320, 150, raffleTicket()},
    };
}

}  // namespace

std::vector<PackAddition> shopTombolaPackAdditions() {
    return {{"shoptombola20000", pictures(), sounds()}, {"shoptombola10000", newLotsPictures(), {}}};
}

}  // namespace artwork
