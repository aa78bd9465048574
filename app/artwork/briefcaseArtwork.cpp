/*
 * Paints the in-game pictures and the notification banner of the "deal-or-no-deal" event. The
 * small functions each paint one motif in shares of the width and height they are given, so one
 * motif can serve several sizes; door and plate instead return a paint made for their arguments.
 * drawBriefcaseContent pairs them with names and sizes and hands the lists to drawAll.
 */
#include "app/artwork/briefcaseArtwork.h"

#include <string>

#include "app/artwork/ArtworkKit.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kNight = rgb(40, 20, 60);
const engine::Color kLilac = rgb(218, 143, 244);

// A dark velvet card with a golden rim.
void card(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 10);
    plate->setFill(engine::LinearGradient{rgb(80, 30, 90), kNight});
    plate->setStroke(kGold, 2);
}

// Plain white up to the edges, for the masks; bar_mask has the same 96 x 14 as bar_fill, so the
// two cover each other exactly.
void solid(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

void fill(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{kLilac, rgb(150, 60, 190)}); }

// A silver case with a dark handle.
void suitcase(Group& g, double w, double h) {
    // The body starts at 0.6 - 0.375 = 0.225 of the height, just where the handle ends (0.15 +
    // 0.075). Changing one of these shares alone opens a gap or an overlap.
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, w - 2, h * 0.75, 3);
    body->setFill(engine::LinearGradient{rgb(230, 230, 240), rgb(150, 150, 170)});
    body->setStroke(rgb(60, 60, 70), 1);
    box(g, w / 2, h * 0.15, w * 0.4, h * 0.15, rgb(60, 60, 70));
}

void shadow(Group& g, double w, double h) {
    // A radius of half the height rounds the ends fully: 30 x 8 gives a flat pill with radius 4.
    auto spot = engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2);
    spot->setFill(rgb(0, 0, 0, 0.6));
}

// A lamp shade hanging from its cord.
void lamp(Group& g, double w, double h) {
    // The cord ends at 0.4 of the height, where the shade's narrow upper edge begins: at 50 high
    // both meet at 20.
    box(g, w / 2, h * 0.2, 2, h * 0.4, rgb(40, 40, 40));
    polygon(g, {{w * 0.2, h}, {w * 0.8, h}, {w * 0.6, h * 0.4}, {w * 0.4, h * 0.4}})->setFill(kGold);
}

void arrow(Group& g, double w, double h) {
    // Points down: a shaft 0.4 of the width reaches to half the height, then the head spans the
    // full width and narrows to the tip at the bottom.
    polygon(g, {{w * 0.3, 0}, {w * 0.7, 0}, {w * 0.7, h * 0.5}, {w, h * 0.5}, {w / 2, h}, {0, h * 0.5},
                {w * 0.3, h * 0.5}})
        ->setFill(engine::LinearGradient{kGold, kDeepGold});
}

// Both states share the frame, 4 wide on each side, and the size, so swapping the pictures does
// not shift the door. The open one is a bright doorway without the question mark.
Paint door(bool open) {
    return [open](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, rgb(60, 35, 20));
        box(g, w / 2, h / 2, w - 8, h - 8, open ? rgb(250, 230, 160) : rgb(120, 70, 40));
        if (!open) letter(g, "?", w / 2, h / 2, h * 0.3, kGold);
    };
}

// The word may be left out, as the count and amount backgrounds do.
Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kDeepGold, 0.5), word, kWhite, 0.5);
}

void check(Group& g, double w, double h) {
    strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.85}, {w * 0.85, h * 0.15}}, rgb(80, 220, 80), 4);
}

void flag(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(80, 30, 90), kNight});
    // Given only 0.6 of the height, the case keeps to the upper part: in the 60 x 90 flag its body
    // ends near 53 and the rest stays clear.
    suitcase(g, w, h * 0.6);
}

}  // namespace

// The banner is drawn only when the whole in-game list succeeded, because `&&` stops at the first
// failure.
bool drawBriefcaseContent(const std::filesystem::path& contentFolder) {
    const auto event = contentFolder / "events" / "deal-or-no-deal";
    return drawAll(event / "ingame",
                   {{"bg", 136, 300, card},
                    {"logo/logo", 100, 60, plate(kLilac, rgb(120, 40, 150), "Deal")},
                    {"bg_count", 104, 56, plate(rgb(50, 25, 70), rgb(25, 10, 40))},
                    {"info_btn", 28, 28, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                    {"bar_fill", 96, 14, fill},
                    {"bar_mask", 96, 14, solid},
                    {"bg_mask", 120, 120, solid},
                    {"bg_amount", 50, 24, plate(rgb(30, 15, 45), rgb(10, 5, 20))},
                    {"icon_bg_count", 26, 26, suitcase},
                    {"icon_check", 22, 22, check},
                    {"koffer", 30, 24, suitcase},
                    {"shadow", 30, 8, shadow},
                    {"lamp", 40, 50, lamp},
                    {"arrow", 40, 40, arrow},
                    {"bg_door_closed", 90, 110, door(false)},
                    {"bg_door_open", 90, 110, door(true)},
                    {"event_flag/event_flag", 60, 90, flag}}) &&
           drawAll(event / "notification",
                   {{"notification_fettebeute", 400, 60, bannerPlate(rgb(80, 30, 90), kNight)}});
}

}  // namespace artwork
