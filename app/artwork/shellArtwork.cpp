// The shell screens' pictures: flag toggles, switch icons, divider bars,
// panels, radio marks, the rate box's smileys and the FAQ header. Sizes are
// in pixels, twice the units the views place them in: toggles stand 60
// apart, language rows are 36 high, the rate box's smileys 130 apart.
#include "app/artwork/shellArtwork.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Text.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kGold = rgb(250, 200, 80);
const Color kEdge = rgb(90, 50, 130);

// Horizontal stripes in a rounded frame.
void stripes(Group& g, double x, double y, double w, double h, const std::vector<Color>& colours) {
    const double band = h / static_cast<double>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        box(g, x, y - h / 2 + band * (static_cast<double>(i) + 0.5), w, band, colours[i]);
    }
}

// A language's flag: German stripes, or a blue field with a red cross on white.
void flag(Group& g, const std::string& code, double x, double y, double w, double h) {
    if (code == "de") {
        stripes(g, x, y, w, h, {rgb(20, 20, 20), rgb(210, 20, 30), rgb(250, 200, 20)});
    } else {
        box(g, x, y, w, h, rgb(20, 40, 120));
        box(g, x, y, w, h * 0.34, kWhite);
        box(g, x, y, w * 0.22, h, kWhite);
        box(g, x, y, w, h * 0.18, rgb(200, 20, 40));
        box(g, x, y, w * 0.12, h, rgb(200, 20, 40));
    }
    auto frame = engine::RoundedRect::create(&g, x, y, w, h, 4);
    frame->setFillColor(0, 0, 0, 0);
    frame->setStroke(kWhite, 3);
}

// A round toggle face: a dark disc with the flag on it; selected, a gold ring.
Paint flagToggle(std::string code, bool selected) {
    return [=](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
        disc->setFill(engine::LinearGradient{rgb(70, 40, 110), rgb(30, 14, 56)});
        disc->setStroke(selected ? kGold : kEdge, selected ? 6 : 3);
        flag(g, code, w / 2, h / 2, w * 0.56, h * 0.38);
    };
}

// A switch icon on a disc: green when on, grey when off.
enum class Symbol { Speaker, Chart, Headset };
Paint iconToggle(Symbol symbol, bool on) {
    return [=](Group& g, double w, double h) {
        auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
        disc->setFill(on ? engine::Paint{engine::LinearGradient{rgb(120, 215, 80), rgb(30, 140, 40)}}
                         : engine::Paint{engine::LinearGradient{rgb(150, 145, 160), rgb(80, 76, 92)}});
        disc->setStroke(kWhite, 3);
        const double cx = w / 2, cy = h / 2, s = w * 0.18;
        if (symbol == Symbol::Speaker) {
            polygon(g, {{cx - s, cy - s * 0.5}, {cx - s * 0.3, cy - s * 0.5}, {cx + s * 0.5, cy - s * 1.2},
                        {cx + s * 0.5, cy + s * 1.2}, {cx - s * 0.3, cy + s * 0.5}, {cx - s, cy + s * 0.5}})
                ->setFill(kWhite);
            if (!on) strokes(g, {{cx - s * 1.4, cy - s * 1.4}, {cx + s * 1.4, cy + s * 1.4}}, rgb(200, 30, 40), 5);
        } else if (symbol == Symbol::Chart) {
            for (int i = 0; i < 3; ++i) {
                const double bar = s * (0.8 + 0.6 * i);
                box(g, cx - s + i * s, cy + s - bar / 2, s * 0.6, bar, kWhite);
            }
            if (!on) strokes(g, {{cx - s * 1.4, cy - s * 1.4}, {cx + s * 1.4, cy + s * 1.4}}, rgb(200, 30, 40), 5);
        } else {
            auto arc = engine::Circle::create(&g, cx, cy, s * 1.1);
            arc->setFillColor(0, 0, 0, 0);
            arc->setStroke(kWhite, 5);
            box(g, cx - s * 1.1, cy + s * 0.4, s * 0.6, s * 1.0, kWhite);
            box(g, cx + s * 1.1, cy + s * 0.4, s * 0.6, s * 1.0, kWhite);
        }
    };
}

// A divider bar: a gold line fading out at both ends over a soft glow.
// The settings screen centres its row captions on these bars, so the band's
// middle stays clear: a soft plate with gold hairlines along its top and
// bottom edges, fading out towards both ends.
void dividerBar(Group& g, double w, double h) {
    box(g, w * 0.25, h / 2, w / 2, h, engine::LinearGradient{rgb(120, 70, 170, 0), rgb(120, 70, 170, 0.45), engine::GradientDirection::Right});
    box(g, w * 0.75, h / 2, w / 2, h, engine::LinearGradient{rgb(120, 70, 170, 0.45), rgb(120, 70, 170, 0), engine::GradientDirection::Right});
    for (const double y : {1.5, h - 1.5}) {
        box(g, w * 0.25, y, w / 2, 3, engine::LinearGradient{rgb(250, 200, 80, 0), kGold, engine::GradientDirection::Right});
        box(g, w * 0.75, y, w / 2, 3, engine::LinearGradient{kGold, rgb(250, 200, 80, 0), engine::GradientDirection::Right});
    }
}

void glowStrip(Group& g, double w, double h) {
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    glow->setFill(engine::RadialGradient{rgb(200, 140, 255, 0.45), rgb(200, 140, 255, 0)});
}

void line(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, rgb(200, 160, 240, 0.8)); }

// A dark panel with a gold frame.
void panel(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 30);
    plate->setFill(engine::LinearGradient{rgb(60, 26, 100), rgb(24, 10, 46)});
    plate->setStroke(kGold, 5);
}

void radioHolder(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    ring->setFillColor(0.05, 0.02, 0.1, 0.8);
    ring->setStroke(kWhite, 3);
}

void radioMark(Group& g, double w, double h) {
    auto dot = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    dot->setFill(engine::RadialGradient{rgb(170, 255, 140), rgb(40, 170, 50)});
}

void helpIcon(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(rgb(90, 150, 240));
    letter(g, "?", w / 2, h / 2, h * 0.7, kWhite);
}

void profileButton(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
    plate->setFill(engine::LinearGradient{rgb(230, 90, 90), rgb(150, 30, 40)});
    plate->setStroke(rgb(90, 10, 20), 3);
}

// A ribbon with a word on it.
Paint headline(std::string text) {
    return [=](Group& g, double w, double h) {
        polygon(g, {{0, h * 0.2}, {w, h * 0.2}, {w - h * 0.3, h / 2}, {w, h * 0.8}, {0, h * 0.8}, {h * 0.3, h / 2}})
            ->setFill(rgb(160, 30, 60));
        auto band = engine::RoundedRect::create(&g, w / 2, h / 2, w * 0.78, h * 0.8, 10);
        band->setFill(engine::LinearGradient{rgb(255, 110, 130), rgb(200, 30, 70)});
        band->setStroke(kGold, 3);
        fitWidth(*letter(g, text, w / 2, h / 2, h * 0.42, kWhite), w * 0.72);
    };
}

void textFrame(Group& g, double w, double h) {
    auto field = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 16);
    field->setFillColor(0.05, 0.02, 0.1, 0.7);
    field->setStroke(rgb(200, 160, 240), 3);
}

// A face: mood -1 (unhappy, red), 0 (neutral, yellow) or 1 (happy, green).
Paint smiley(int mood) {
    return [=](Group& g, double w, double h) {
        const Color top = mood < 0 ? rgb(255, 120, 100) : mood == 0 ? rgb(255, 230, 100) : rgb(150, 240, 110);
        const Color bottom = mood < 0 ? rgb(200, 40, 40) : mood == 0 ? rgb(230, 160, 20) : rgb(40, 160, 50);
        auto face = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 4);
        face->setFill(engine::LinearGradient{top, bottom});
        face->setStroke(kWhite, 4);
        const Color ink = rgb(50, 20, 20);
        engine::Circle::create(&g, w * 0.36, h * 0.4, w * 0.06)->setFill(ink);
        engine::Circle::create(&g, w * 0.64, h * 0.4, w * 0.06)->setFill(ink);
        const double mouthY = h * 0.66, bend = mood * h * 0.09;
        strokes(g, {{w * 0.32, mouthY - bend}, {w * 0.5, mouthY + bend}, {w * 0.68, mouthY - bend}}, ink, 6);
    };
}

void logo(Group& g, double w, double h) {
    letter(g, "GLIMMORA", w / 2, h / 2, h * 0.55, kGold);
}

void closeCross(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    d->setFill(engine::LinearGradient{rgb(240, 80, 140), rgb(160, 20, 80)});
    d->setStroke(kWhite, 3);
    const double s = w * 0.2;
    strokes(g, {{w / 2 - s, h / 2 - s}, {w / 2 + s, h / 2 + s}}, kWhite, 6);
    strokes(g, {{w / 2 + s, h / 2 - s}, {w / 2 - s, h / 2 + s}}, kWhite, 6);
}

void insetCloseCross(Group& g, double w, double h) {
    constexpr double kMargin = 10;
    auto inner = engine::Group::create(&g);
    inner->setPosition(kMargin, kMargin);
    closeCross(*inner, w - 2 * kMargin, h - 2 * kMargin);
}

// A ring with a bright head: it reads as turning when rotated.
void spinnerRing(Group& g, double w, double h) {
    constexpr int kDots = 12;
    for (int i = 0; i < kDots; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDots;
        auto dot = engine::Circle::create(&g, w / 2 + std::sin(angle) * w * 0.38, h / 2 - std::cos(angle) * h * 0.38,
                                          w * 0.07);
        dot->setFillColor(1, 0.9, 0.6, 0.15 + 0.85 * i / (kDots - 1));
    }
}

void spinnerPlate(Group& g, double w, double h) {
    auto plate = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    plate->setFillColor(0, 0, 0, 0.55);
}

// The popup centres its texts 32 units right of the picture's centre and its
// close button 220 right of it; our openers put the send button under the
// texts too. The panel fills the whole picture, centred on the screen: the
// texts' column takes its right part and a column of speech bubbles, what
// the popup asks for, the 80 units left of the text box.
constexpr double kFeedbackPanelShift = 32;

// The picture is shown centred at its pixel size. Its panel starts 136
// above the centre, under the close button's corner, and its rim runs
// through the send button's middle, 137 below it: the button sits across it,
// as the 320-unit screen leaves no room under it.
// The text box (153 left of and 8 below the centre) gets a drawn field that
// ends above the button; a ribbon under the first header line and a plate
// under the reward line fill the panel's upper part, both centred on the
// texts' column 32 right of the centre.
void feedbackBackground(Group& g, double w, double h) {
    const double cx = w / 2, cy = h / 2, column = cx + kFeedbackPanelShift;
    auto whole = Group::create(&g);
    whole->setPosition(0, cy - 136);
    const double ph = 136 + 141;
    panel(*whole, w, ph);
    auto glow = engine::Ellipse::create(&g, column, cy - 136 + ph * 0.3, (w - 2 * kFeedbackPanelShift) * 0.8, ph * 0.45);
    glow->setFill(engine::RadialGradient{rgb(255, 180, 90, 0.35), rgb(255, 180, 90, 0)});
    // The plates fit the popup's small header texts with a modest margin.
    auto ribbon = engine::RoundedRect::create(&g, column, cy - 96, 150, 18, 9);
    ribbon->setFill(engine::LinearGradient{rgb(200, 60, 170), rgb(110, 20, 110)});
    ribbon->setStroke(kGold, 2);
    auto reward = engine::RoundedRect::create(&g, column, cy - 46, 140, 16, 8);
    reward->setFill(rgb(20, 8, 40, 0.7));
    reward->setStroke(rgb(250, 200, 80, 0.8), 1.5);
    const double left = cx - 157, top = cy + 4, bottom = cy + 108;
    auto field = engine::RoundedRect::create(&g, left + 189, (top + bottom) / 2, 378, bottom - top, 8);
    field->setFill(rgb(10, 4, 24, 0.55));
    field->setStroke(rgb(200, 170, 240, 0.8), 1.5);
    // The left column: a big white speech bubble with its three dots and,
    // answering it, a smaller gold one with a smile.
    const double side = left / 2 + 2;
    auto bubble = engine::RoundedRect::create(&g, side, cy - 62, 56, 38, 14);
    bubble->setFill(engine::LinearGradient{rgb(255, 255, 255), rgb(220, 210, 240)});
    polygon(g, {{side + 4, cy - 44}, {side + 18, cy - 44}, {side + 22, cy - 32}})->setFill(rgb(220, 210, 240));
    for (int i = -1; i <= 1; ++i) engine::Circle::create(&g, side + i * 14, cy - 62, 4.5)->setFill(rgb(90, 40, 150));
    auto answer = engine::RoundedRect::create(&g, side - 4, cy + 2, 44, 30, 12);
    answer->setFill(engine::LinearGradient{rgb(255, 220, 110), rgb(230, 160, 40)});
    polygon(g, {{side - 18, cy + 16}, {side - 6, cy + 16}, {side - 22, cy + 26}})->setFill(rgb(230, 160, 40));
    for (const double dx : {-7.0, 7.0}) engine::Circle::create(&g, side - 4 + dx, cy - 3, 2.5)->setFill(rgb(90, 40, 20));
    strokes(g, {{side - 12, cy + 5}, {side - 8, cy + 9}, {side, cy + 9}, {side + 4, cy + 5}}, rgb(90, 40, 20), 2);
}


// The app switch's pictures. The layer's backdrop reaches past the widest
// screen; its parts are pictures of their own that the layer places.
void switchBackdrop(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(60, 20, 110), rgb(16, 6, 40)});
    auto glow = engine::Ellipse::create(&g, w / 2, h * 0.45, w * 0.7, h * 0.8);
    glow->setFill(engine::RadialGradient{rgb(255, 190, 110, 0.25), rgb(255, 190, 110, 0)});
}

// Two app tiles with an arrow from the old one to the new one.
void switchApps(Group& g, double w, double h) {
    const double tile = h * 0.7;
    for (int i = 0; i < 2; ++i) {
        auto face = engine::RoundedRect::create(&g, i == 0 ? tile * 0.6 : w - tile * 0.6, h / 2, tile, tile, tile * 0.2);
        face->setFill(i == 0 ? engine::Paint{engine::LinearGradient{rgb(140, 130, 160), rgb(80, 70, 100)}}
                             : engine::Paint{engine::LinearGradient{rgb(255, 210, 90), rgb(220, 120, 30)}});
        face->setStroke(kWhite, 4);
        letter(g, "G", i == 0 ? tile * 0.6 : w - tile * 0.6, h / 2, tile * 0.55, kWhite);
    }
    polygon(g, {{w * 0.4, h * 0.42}, {w * 0.55, h * 0.42}, {w * 0.55, h * 0.32}, {w * 0.64, h / 2},
                {w * 0.55, h * 0.68}, {w * 0.55, h * 0.58}, {w * 0.4, h * 0.58}})
        ->setFill(kGold);
}

// The plate the amounts that move along stand on.
void switchBadges(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 18);
    plate->setFill(engine::LinearGradient{rgb(90, 40, 150, 0.9), rgb(40, 14, 80, 0.9)});
    plate->setStroke(kGold, 4);
}

Paint switchButton(std::string text) {
    return [=](Group& g, double w, double h) {
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.4);
        face->setFill(engine::LinearGradient{rgb(120, 230, 90), rgb(40, 150, 40)});
        face->setStroke(rgb(20, 80, 20), 4);
        fitWidth(*letter(g, text, w / 2, h / 2, h * 0.45, kWhite), w * 0.8);
    };
}

// A store badge: a dark plate with the store's name.
Paint storeBadge(std::string text) {
    return [=](Group& g, double w, double h) {
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 12);
        face->setFillColor(0.05, 0.05, 0.05);
        face->setStroke(rgb(170, 170, 170), 3);
        fitWidth(*letter(g, text, w / 2, h / 2, h * 0.36, kWhite), w * 0.82);
    };
}

// The blocker's full-screen picture: the game's new home with room below
// its centre for the store badge or the open button.
// Between the apps and the badge two lines tell the player what to do.
void updateBackground(Group& g, double w, double h, const std::string& code) {
    switchBackdrop(g, w, h);
    auto apps = Group::create(&g);
    apps->setPosition(w * 0.3, h * 0.22);
    switchApps(*apps, w * 0.4, h * 0.4);
    const bool de = code == "de";
    letter(g, de ? "Diese App wird bald abgeschaltet." : "This app will be switched off soon.", w / 2, h * 0.64, 17,
           kWhite);
    letter(g, de ? "Hol dir die neue App und spiel mit deinem Konto weiter." : "Get the new app and play on with your account.",
           w / 2, h * 0.72, 12, rgb(255, 220, 150));
}

std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"settings/sound_on", 88, 88, iconToggle(Symbol::Speaker, true)},
        {"settings/sound_off", 88, 88, iconToggle(Symbol::Speaker, false)},
        {"settings/analytics_on", 88, 88, iconToggle(Symbol::Chart, true)},
        {"settings/analytics_off", 88, 88, iconToggle(Symbol::Chart, false)},
        {"settings/support", 88, 88, iconToggle(Symbol::Headset, true)},
        {"settings/bar_1_landscape", 900, 32, dividerBar},
        {"settings/bar_2_landscape", 900, 32, dividerBar},
        {"sidemenu/langselect_bg", 560, 520, panel},
        {"sidemenu/sidemenu_divider", 440, 4, line},
        {"sidemenu/siidemenu_dividerglow", 440, 64, glowStrip},
        {"common-v2/bc_holder", 40, 40, radioHolder},
        {"common-v2/bc_active", 28, 28, radioMark},
        {"loyalty_internal/ico_help", 32, 32, helpIcon},
        {"profile/profile_btn", 200, 68, profileButton},
        // Wide and low: the smileys' row fills it, and on a 16:9 screen its
        // top-right corner reaches the close button in the screen's corner.
        {"feedback/feedback_bg", 1000, 480, panel},
        {"feedback/feedback_headline_de", 520, 100, headline("DEIN FEEDBACK")},
        {"feedback/feedback_headline_en", 520, 100, headline("FEEDBACK")},
        // Low enough to leave a clear gap above the window's button.
        {"feedback/feedback_text", 800, 220, textFrame},
        {"feedback/smiley_01", 160, 160, smiley(-1)},
        {"feedback/smiley_02", 160, 160, smiley(0)},
        {"feedback/smiley_03", 160, 160, smiley(1)},
        {"faq/logo_", 320, 80, logo},
        {"faq/logo_pjp", 320, 80, logo},
        // The web page's close picture is drawn into its corner: its disc
        // keeps a margin to both screen edges.
        {"faq/close_button_", 80, 80, insetCloseCross},
        {"faq/close_button_pjp", 80, 80, insetCloseCross},
        {"common/loading", 96, 96, spinnerRing},
        {"common-v2/loader_bg", 120, 120, spinnerPlate},
        {"common-v2/loader_rotator", 96, 96, spinnerRing},
        {"switch/bg", 1400, 640, switchBackdrop},
        {"switch/apps", 400, 200, switchApps},
        {"switch/badges", 280, 210, switchBadges},
        {"switch/btn-de", 300, 72, switchButton("JETZT WECHSELN")},
        {"switch/btn-en", 300, 72, switchButton("SWITCH NOW")},
        {"switch/headline-de", 560, 90, headline("ZUM ORIGINAL")},
        {"switch/headline-en", 560, 90, headline("TO THE ORIGINAL")},
        {"updateblocker/btn_google", 240, 72, storeBadge("GOOGLE PLAY")},
        {"updateblocker/btn_apple", 240, 72, storeBadge("APP STORE")},
    };
    for (const char* code : {"de", "en"}) {
        list.push_back({std::string("settings/") + code, 88, 88, flagToggle(code, false)});
        list.push_back({std::string("settings/") + code + "_selected", 88, 88, flagToggle(code, true)});
        list.push_back({std::string("sidemenu/") + code, 56, 40,
                        [c = std::string(code)](Group& g, double w, double h) { flag(g, c, w / 2, h / 2, w - 4, h - 4); }});
    }
    return list;
}

}  // namespace

bool drawShellArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

bool drawFeedbackBackgrounds(const std::filesystem::path& content) {
    bool ok = drawAll(content / "app_production/popup/feedback",
                      {{"info_bg_de", 472, 280, feedbackBackground}, {"info_bg_en", 472, 280, feedbackBackground}});
    // The app switch's blocker asks for a ".jpg"; the picture loader reads the format from the bytes.
    for (const char* code : {"de", "en"}) {
        ok &= draw(content / "app_production/popup/update-full-screen" / (std::string("background_") + code + ".jpg"),
                   700, 330, [code](Group& g) { updateBackground(g, 700, 330, code); });
    }
    return ok;
}

}  // namespace artwork
