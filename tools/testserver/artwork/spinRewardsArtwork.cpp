#include "tools/testserver/artwork/spinRewardsArtwork.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kPurple = rgb(90, 30, 140);
const Color kNight = rgb(30, 10, 60);

// A rounded plate in the event's colours with a gold rim and a label, in
// the left `share` of the plate when a button stands on its right.
Paint panel(const std::string& label, Color fill = kPurple, double share = 1) {
    return [label, fill, share](Group& g, double w, double h) {
        auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, std::min(w, h) / 5);
        r->setFillColor(fill.r, fill.g, fill.b, fill.a);
        r->setStroke(kGold, 2);
        if (label.empty()) return;
        // Beside a button a hyphenated label takes two lines, so its letters
        // stay large and clear of the rim in the narrower room.
        const auto hyphen = label.find('-');
        if (share < 1 && hyphen != std::string::npos) {
            // Narrower than the room, so a gap stays before the button; both
            // lines at the size the wider one fits, so they read as one title.
            const double x = w * share / 2, most = w * share * 0.66;
            auto first = letter(g, label.substr(0, hyphen + 1), x, h * 0.34, h * 0.3, kWhite);
            auto second = letter(g, label.substr(hyphen + 1), x, h * 0.68, h * 0.3, kWhite);
            const double widest = std::max(first->width(), second->width());
            if (widest > most) {
                const double scale = most / widest;
                first->setScale(scale, scale);
                second->setScale(scale, scale);
            }
            return;
        }
        fitWidth(*letter(g, label, w * share / 2, h / 2, std::min(h * 0.4, std::max(w * 0.18, 12.0)), kWhite),
                 w * share * 0.85);
    };
}

// The help page: the plate with its title on top and the steps of the
// event under it, one a line.
Paint helpPage(const std::string& title, std::vector<std::string> steps) {
    return [title, steps](Group& g, double w, double h) {
        panel("", kNight)(g, w, h);
        fitWidth(*letter(g, title, w / 2, h * 0.15, h * 0.1, kGold), w * 0.85);
        for (std::size_t i = 0; i < steps.size(); ++i)
            fitWidth(*letter(g, steps[i], w / 2, h * (0.36 + 0.17 * static_cast<double>(i)), h * 0.065, kWhite), w * 0.85);
    };
}

// The progress fill: a gold gradient with a light edge on top.
void fill(Group& g, double w, double h) {
    auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2);
    r->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
    box(g, w / 2, h * 0.3, w - h, 2, rgb(255, 250, 210));
}

// The bar's mask, drawn at twice the card's scale: a rounded window 84 by
// 10 units, so the fill keeps inside the groove and off the plate's rim.
void barWindow(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    engine::RoundedRect::create(&g, w / 2, h / 2, 168, 20, 10)->setFill(kWhite);
}

// A clock face with its hands at ten past ten.
void clockFace(Group& g, double w, double h) {
    const double r = std::min(w, h) / 2 - 2;
    auto face = engine::Circle::create(&g, w / 2, h / 2, r);
    face->setFill(engine::LinearGradient{rgb(255, 250, 235), rgb(220, 210, 190)});
    face->setStroke(kGold, 2);
    strokes(g, {{w / 2 - r * 0.45, h / 2 - r * 0.3}, {w / 2, h / 2}, {w / 2 + r * 0.5, h / 2 - r * 0.55}}, kNight, 2);
    engine::Circle::create(&g, w / 2, h / 2, 2)->setFill(kNight);
}

// The banner's digit display: a dark window with a gold rim.
void digitDisplay(Group& g, double w, double h) {
    auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, h / 4);
    r->setFill(engine::LinearGradient{rgb(10, 5, 25), kNight});
    r->setStroke(kGold, 1.5);
}

// The min-bet notice's picture: the overlay centres it and writes its three
// lines and its button from 9 to 120 units below the centre, so the heading
// and its rule keep to the upper half, close above the lines, and the lower
// half stays plain. The heading names the event: the first line already
// says "minimum bet".
Paint minBetNotice(const std::string& heading) {
    return [heading](Group& g, double w, double h) {
        auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 18);
        r->setFill(engine::LinearGradient{kPurple, kNight});
        r->setStroke(kGold, 3);
        // The heading close over its rule, which stands above the notice's
        // lines (the layer writes them from 9 below the picture's middle).
        // The event's star fills the band above the heading.
        emblem(g, Emblem::Star, w / 2, h * 0.15, h * 0.09);
        letter(g, heading, w / 2, h * 0.31, 26, kGold);
        box(g, w / 2, h * 0.42, w * 0.7, 2, kGold);
    };
}

}  // namespace

bool drawSpinRewardsContent(const std::filesystem::path& contentFolder) {
    const auto base = contentFolder / "events" / "spinrewards";
    bool ok = drawAll(base / "ingame", {
        {"bg", 136, 300, sideBarPanel(panel("", kNight))},
        // The card's info button stands inside the logo's right end.
        {"logo/logo", 100, 60, panel("Dreh-Prämien", kPurple, 0.72)},
        // The task plate carries the groove its bar fills: the card lays the
        // bar 14 below the plate's centre, inside the mask's window.
        {"bg_count", 104, 60, withGroove(panel(""), 52, 44, 84, 10)},
        {"info_btn", 24, 24, panel("i")},
        {"bar_fill", 100, 16, fill},
        {"bar_mask", 200, 32, barWindow},
        {"timer_bg", 100, 44, panel("")},
        {"min_bet_bg", 100, 50, panel("")},
        {"event_flag/event_flag", 30, 44, withEmblem(panel(""), Emblem::Star, 0.38)},
    });
    ok &= drawAll(base / "notification", {
        {"notification_background", 460, 58, panel("", kNight)},
        {"notification_clock", 40, 40, clockFace},
        {"notification_display", 110, 30, digitDisplay},
        {"notification_headline_en", 90, 40, panel("Spin Rewards")},
        {"notification_headline_de", 90, 40, panel("Dreh-Prämien")},
    });
    ok &= drawAll(base / "infolayer", {
        // The layer puts its button 125 below the page's centre: a page 196
        // high ends just above it, so the button stands clear under the
        // page's rim instead of across it.
        {"bg_en", 420, 196, helpPage("How spin rewards work", {"1. Spin at the minimum bet or more",
                                                               "2. Every spin fills the bar",
                                                               "3. A full bar wins a reward",
                                                               "4. Collect it before the time runs out"})},
        {"bg_de", 420, 196, helpPage("So funktioniert es", {"1. Drehe mit dem Mindesteinsatz oder mehr",
                                                            "2. Jede Drehung füllt den Balken",
                                                            "3. Ein voller Balken gewinnt eine Belohnung",
                                                            "4. Sammle sie ein, bevor die Zeit abläuft"})},
        {"button_en", 160, 40, panel("OK")},
        {"button_de", 160, 40, panel("OK")},
    });
    ok &= drawAll(base / "minbet", {
        {"eventbet", 320, 270, minBetNotice("Spin Rewards")},
        {"eventbet_de", 320, 270, minBetNotice("Dreh-Prämien")},
        {"eventbet_en", 320, 270, minBetNotice("Spin Rewards")},
    });
    return ok;
}

}  // namespace artwork
