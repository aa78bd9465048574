// The golden-hour raffle overlay: its frame, logo, buttons, prize badges
// and the three card plates with their tickets and winner frame (the pack's
// own folder holds the sparkle).
// Sizes are in pixels, twice the units the overlay places them in: the
// cards stand 138 apart, the upcoming one at full size, the others at 0.75.
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;

const engine::Color kAmber = rgb(240, 170, 40), kBrown = rgb(90, 40, 10), kNight = rgb(40, 15, 5);
const engine::Color kGrey = rgb(120, 110, 100), kPink = rgb(230, 40, 150);

std::vector<Picture> pictures() {
    const std::string p = "goldenhour/";
    std::vector<Picture> list = {
        // Rims along the top and the foot only: the carousel, as wide as the
        // screen, runs out under the screen's sides, and no side rim is there
        // for its outer cards to cross.
        {p + "bg", 960, 640, [](engine::Group& g, double w, double h) {
             engine::Rect::create(&g, w / 2, h / 2, w, h)->setFill(engine::LinearGradient{kBrown, kNight});
             for (const double y : {3.0, h - 3.0}) engine::Rect::create(&g, w / 2, y, w, 6)->setFill(kGold);
         }},
        {p + "bg_div", 900, 6, bar(kGold)},
        {p + "close_btn", 60, 60, icon(kAmber, kBrown, "x")},
        {p + "info_btn", 60, 60, icon(kAmber, kBrown, "i")},
        {p + "content_bg", 320, 440, panel(kAmber, kBrown)},
        {p + "content_bg_future", 320, 440, panel(rgb(110, 70, 30), kNight)},
        {p + "content_bg_past", 320, 440, panel(rgb(80, 50, 40), kNight)},
        {p + "img_ticket", 96, 64, withEmblem(icon(kPink, rgb(150, 0, 90), ""), Emblem::Ticket, 0.45)},
        // The spent ticket: the same ticket under a grey veil.
        {p + "img_ticket_inactiv", 96, 64, [](engine::Group& g, double w, double h) {
             withEmblem(icon(kGrey, rgb(60, 55, 50), ""), Emblem::Ticket, 0.45)(g, w, h);
             auto veil = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
             veil->setFillColor(0.45, 0.42, 0.4, 0.6);
         }},
        {p + "bg_winner", 84, 84, glow(kGold)},
    };
    for (const std::string locale : {"en", "de"}) {
        const bool en = locale == "en";
        list.push_back({p + "logo/logo_" + locale, 420, 100,
                        headline(en ? "GOLDEN HOUR" : "GOLDENE STUNDE", kAmber, kBrown)});
        for (const std::string group : {"prizes", "chips"}) {
            const std::string word = group == "chips" ? "CHIPS" : (en ? "PRIZES" : "PREISE");
            // A round seal, so the badge reads as a label of the hour's prizes
            // and not as a button.
            list.push_back({p + group + "/prize_badge_" + locale, 220, 120, wordedDisc(kGold, kDeepGold, word)});
        }
    }
    return list;
}

}  // namespace

std::vector<PackAddition> goldenHourPackAdditions() { return {{"goldenhour", pictures(), {}}}; }

}  // namespace artwork
