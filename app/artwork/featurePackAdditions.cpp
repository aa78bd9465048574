// The loyalty gift and offer screens, the league's arrow, the board game's
// German title and the risky bar's sounds. Sizes are in pixels, twice the
// units the screens place them in.
#include <string>

#include "app/artwork/packAdditions.h"
#include "app/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using tones::Voice;

// The loyalty backgrounds and the offer title share these two, so changing one recolours all three
// pictures.
const engine::Color kViolet = rgb(110, 50, 170), kNight = rgb(30, 10, 55);

// Sizes here are pixels at twice the units, so the 840 by 560 backgrounds cover 420 by 280 units.
// The open box's lid is 20 pixels wider than its bottom, 10 units in all.
std::vector<Picture> loyalty() {
    const std::string p = "loyalty/";
    return {
        {p + "gift_bg", 840, 560, panel(kViolet, kNight)},
        {p + "gift_rays", 600, 600, glow(rgb(255, 230, 150))},
        {p + "gift_box_bottom_open", 200, 140, gradientPlate(rgb(230, 60, 90), rgb(130, 20, 40), kGold, 0.08)},
        {p + "gift_box_top_open", 220, 100, gradientPlate(rgb(250, 90, 120), rgb(160, 30, 60), kGold, 0.12)},
        {p + "newstatus_label", 400, 70, headline("NEW STATUS", rgb(255, 210, 80), rgb(200, 120, 10))},
        {p + "offer_bg", 840, 560, panel(kViolet, kNight)},
        {p + "offer_btn", 240, 64, button("")},
        {p + "offer_close", 56, 56, icon(rgb(240, 80, 140), rgb(160, 20, 80), "x")},
        {p + "offer_title", 500, 80, headline("OFFER", kViolet, kNight)},
    };
}

}  // namespace

// Each entry holds a pack name, its pictures and its sounds, in that order; an empty pair of
// braces keeps the place of a kind the pack adds nothing to. Picture and sound paths repeat the
// pack name as their first folder. The arrow's corners follow its outline from the tip: at 40 by
// 40 the tip is at (20, 4), the head's base at y 22 and the shaft runs down to y 36. Swapping
// corners would make the edges cross.
std::vector<PackAddition> featurePackAdditions() {
    return {
        {"loyalty", loyalty(), {}},
        {"leaguev2",
         {{"leaguev2/ico_up", 40, 40, [](engine::Group& g, double w, double h) {
              polygon(g, {{w / 2, h * 0.1}, {w * 0.9, h * 0.55}, {w * 0.65, h * 0.55}, {w * 0.65, h * 0.9},
                          {w * 0.35, h * 0.9}, {w * 0.35, h * 0.55}, {w * 0.1, h * 0.55}})
                  ->setFill(rgb(48, 209, 109));
          }}},
         {}},
        {"boardgametreasurehunt",
         {{"boardgametreasurehunt/deco_title_de", 400, 100,
           headline("SCHATZSUCHE", rgb(200, 140, 60), rgb(100, 60, 20))}},
         {}},
        {"riskybarbilly",
         {},
         {{"riskybarbilly/sounds/pop_reward", Voice::Bell, {{1046.5, 80}, {1568, 80}}},
          {"riskybarbilly/sounds/pop_riskoverlay", Voice::Blip, {{784, 80}}},
          {"riskybarbilly/sounds/risktopbutton", Voice::Blip, {{1046.5, 80}}},
          {"riskybarbilly/sounds/risktopwin", Voice::Bell, {{1046.5, 110}, {1318.5, 110}, {1568, 140}}}}},
    };
}

}  // namespace artwork
