// The login and account screens' pictures: plain panels, rounded buttons,
// input-field pieces and small icons. Sizes are in pixels, twice the units
// the views place them in: the fallback panel holds titles from -140 to the
// provider row at +116, input pieces are 30 high around a 245-wide middle
// that the view stretches, provider buttons sit 105 to 110 apart at 80 to
// 90 %, and the banned view's two green buttons stand 150 apart.
#include "app/artwork/loginArtwork.h"

#include <cmath>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Text.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

const Color kFieldBorder = rgb(150, 130, 185);
const Color kIconGrey = rgb(120, 110, 140);

// A framed panel with a soft inner line.
Paint panel(Color top, Color bottom, Color border) {
    return [=](Group& g, double w, double h) {
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 36);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(border, 5);
        auto inner = engine::RoundedRect::create(&g, w / 2, h / 2, w - 28, h - 28, 26);
        inner->setFillColor(0, 0, 0, 0);
        inner->setStroke(Color{1, 1, 1, 0.12}, 2);
    };
}

// A rounded button with a shine on its upper half; with a mark, a white
// disc carrying it at the left end.
Paint button(Color top, Color bottom, Color border, std::string mark = {}, Color markColour = {}) {
    return [=](Group& g, double w, double h) {
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(border, 3);
        // A sign-in button is a flat plate with its mark's white disc, like the
        // guest button beside it: a shine would stand out as a strip by the disc.
        if (mark.empty()) {
            auto shine = engine::RoundedRect::create(&g, w / 2, h * 0.3, w - 16, h * 0.36, h * 0.16);
            shine->setFillColor(1, 1, 1, 0.22);
            return;
        }
        // The disc keeps a margin inside the plate's rim, clear of the label.
        const double r = h * 0.22, x = 12 + r;
        engine::Circle::create(&g, x, h / 2, r)->setFillColor(1, 1, 1);
        letter(g, mark, x, h / 2 + 1, r * (mark.size() > 1 ? 1.0 : 1.6), markColour);
    };
}

// The approve button's plate: its size-20 label fills most of its height, so
// the shine is a thin strip along the top rim, above the label's capitals,
// and no shine edge runs through the letters.
Paint approveButton(Color top, Color bottom, Color border) {
    return [=](Group& g, double w, double h) {
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
        plate->setFill(engine::LinearGradient{top, bottom});
        plate->setStroke(border, 3);
        auto shine = engine::RoundedRect::create(&g, w / 2, h * 0.13, w - 40, h * 0.1, h * 0.05);
        shine->setFillColor(1, 1, 1, 0.25);
    };
}

// The rounded end of an input field: a pill cut at the picture's inner
// edge, so the stretched middle piece continues it.
Paint inputEnd(bool left) {
    return [=](Group& g, double w, double h) {
        auto pill = engine::RoundedRect::create(&g, left ? w : 0, h / 2, 2 * w, h - 2, (h - 2) / 2);
        // The e-mail field's end is this one whether it is focused or not: it
        // keeps the field's own rim, which runs on along the middle, so no
        // arc of another colour stands at the field's end.
        pill->setFillColor(1, 1, 1);
        pill->setStroke(kFieldBorder, 2);
    };
}

void inputMiddle(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h - 2, kWhite);
    box(g, w / 2, 1, w, 2, kFieldBorder);
    box(g, w / 2, h - 1, w, 2, kFieldBorder);
}

void mailIcon(Group& g, double w, double h) {
    auto envelope = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h * 0.62, 3);
    envelope->setFillColor(0, 0, 0, 0);
    envelope->setStroke(kIconGrey, 2.5);
    strokes(g, {{4, h * 0.22}, {w / 2, h * 0.56}, {w - 4, h * 0.22}}, kIconGrey, 2.5);
}

void keyIcon(Group& g, double w, double h) {
    auto ring = engine::Circle::create(&g, w * 0.3, h / 2, w * 0.17);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(kIconGrey, 3);
    strokes(g, {{w * 0.47, h / 2}, {w * 0.92, h / 2}}, kIconGrey, 3);
    strokes(g, {{w * 0.8, h / 2}, {w * 0.8, h * 0.7}}, kIconGrey, 3);
    strokes(g, {{w * 0.66, h / 2}, {w * 0.66, h * 0.66}}, kIconGrey, 3);
}

void guestIcon(Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h * 0.3, w * 0.2)->setFillColor(1, 1, 1);
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.8, w * 0.72, h * 0.42, h * 0.2);
    body->setFillColor(1, 1, 1);
}

// A disc with a white border and a white mark: a tick, a cross or a sign.
enum class Mark { Tick, Cross, Exclamation };
Paint disc(Color top, Color bottom, Mark mark) {
    return [=](Group& g, double w, double h) {
        auto d = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(kWhite, 2.5);
        const double s = w * 0.22, line = w * 0.1;
        if (mark == Mark::Tick) {
            strokes(g, {{w / 2 - s, h / 2}, {w / 2 - s * 0.25, h / 2 + s * 0.75}, {w / 2 + s, h / 2 - s * 0.7}}, kWhite,
                    line);
        } else if (mark == Mark::Cross) {
            strokes(g, {{w / 2 - s, h / 2 - s}, {w / 2 + s, h / 2 + s}}, kWhite, line);
            strokes(g, {{w / 2 + s, h / 2 - s}, {w / 2 - s, h / 2 + s}}, kWhite, line);
        } else {
            letter(g, "!", w / 2, h / 2, h * 0.62, kWhite);
        }
    };
}

Paint checkbox(bool on) {
    return [=](Group& g, double w, double h) {
        auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 6);
        frame->setFillColor(0.1, 0.04, 0.18, 0.6);
        frame->setStroke(kWhite, 3);
        if (on) {
            strokes(g, {{w * 0.26, h * 0.52}, {w * 0.44, h * 0.7}, {w * 0.76, h * 0.3}}, rgb(120, 230, 110), 5);
        }
    };
}

void registrationField(Group& g, double w, double h) {
    auto field = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, (h - 4) / 2);
    field->setFill(engine::LinearGradient{rgb(28, 10, 48, 0.92), rgb(46, 18, 72, 0.92)});
    field->setStroke(rgb(205, 130, 235), 2);
}

// A round bonus badge under the registration's numbers.
void bonusBadge(Group& g, double w, double h) {
    auto d = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 3);
    // Pale gold: the deep pink bonus texts and their white shadow stand out
    // on it, where on a dark disc the shadow blurs them.
    d->setFill(engine::RadialGradient{rgb(255, 250, 230), rgb(250, 215, 130)});
    d->setStroke(rgb(200, 60, 170), 3);
}

// A star of points with a word on it.
Paint star(std::string word) {
    return [=](Group& g, double w, double h) {
        std::vector<engine::Point> points;
        constexpr int kPoints = 12;
        for (int i = 0; i < 2 * kPoints; ++i) {
            const double angle = std::numbers::pi * i / kPoints;
            const double r = (i % 2 == 0 ? 0.5 : 0.4) * w - 2;
            points.push_back({w / 2 + r * std::sin(angle), h / 2 - r * std::cos(angle)});
        }
        auto shape = polygon(g, points);
        shape->setFill(engine::LinearGradient{rgb(255, 230, 120), rgb(235, 140, 20)});
        shape->setStroke(rgb(120, 50, 10), 2);
        letter(g, word, w / 2, h / 2, h * 0.2, rgb(110, 30, 10));
    };
}

// The edition's word mark, small, for the account screens' heads.
void smallLogo(Group& g, double w, double h) {
    auto word = letter(g, "GLIMMORA", w / 2, h / 2, h * 0.62, kWhite);
    word->setFill(engine::LinearGradient{rgb(255, 244, 190), rgb(232, 160, 40)});
    word->setOutline(engine::TextOutline{.paint = engine::TextPaint::solid({0.25, 0.08, 0.02, 1}), .strength = 1,
                                         .thicknessScale = 1.2});
}

// A full-screen backdrop: a dark gradient with a glow behind the centre.
void backdrop(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(18, 8, 40), rgb(50, 18, 80)});
    auto glow = engine::Ellipse::create(&g, w / 2, h * 0.35, w * 0.9, h * 0.8);
    glow->setFill(engine::RadialGradient{rgb(140, 80, 220, 0.35), rgb(140, 80, 220, 0)});
}


std::vector<Picture> pictures() {
    const Color green1 = rgb(120, 215, 80), green2 = rgb(30, 140, 40), greenEdge = rgb(15, 80, 20);
    const Color gold1 = rgb(255, 205, 70), gold2 = rgb(230, 120, 20), goldEdge = rgb(130, 60, 10);
    return {
        {"login/background_error", 740, 600, panel(rgb(40, 16, 70), rgb(20, 8, 40), rgb(235, 185, 110))},
        // Wide enough that the close button, 158 right of the centre, sits
        // inside the inner line rather than on it; as high as the form and
        // the sign-in buttons under it need.
        {"login/background_signup", 744, 500, panel(rgb(70, 26, 110), rgb(30, 10, 60), rgb(220, 120, 255))},
        // 400 by 200 units: the loader's title, ring and status line, the coupon
        // form and the deletion notices with their button all fit, with no
        // empty half under a notice's few lines.
        {"featureloader/bg", 800, 400, panel(rgb(30, 40, 90), rgb(14, 16, 46), rgb(120, 170, 255))},
        {"dataprotection/background", 1138, 640, backdrop},
        {"login/input_left", 32, 60, inputEnd(true)},
        {"login/input_left_active", 32, 60, inputEnd(true)},
        {"login/input_right", 32, 60, inputEnd(false)},
        {"login/input_mid", 8, 60, inputMiddle},
        {"login/input_ico_mail", 32, 32, mailIcon},
        {"login/input_ico_key", 32, 32, keyIcon},
        {"login/ico_guest", 36, 36, guestIcon},
        {"login/btn_fb", 240, 72, button(rgb(80, 110, 190), rgb(40, 60, 130), rgb(20, 30, 80), "f", rgb(50, 75, 150))},
        {"login/btn_google", 240, 72, button(rgb(90, 95, 110), rgb(45, 48, 60), rgb(20, 20, 28), "G", rgb(60, 60, 70))},
        {"login/btn_vk", 240, 72, button(rgb(90, 130, 185), rgb(45, 85, 140), rgb(20, 45, 85), "VK", rgb(55, 95, 150))},
        {"common-v2/buttons/btn_green", 280, 84, button(green1, green2, greenEdge)},
        // Centred 22 above the screen's bottom edge: 32 units high leaves a
        // clear gap under it and still room round its size-20 label; wide
        // enough for a margin on either side.
        {"dataprotection/btn_green", 460, 64, approveButton(green1, green2, greenEdge)},
        {"login/login_cta", 360, 80, button(gold1, gold2, goldEdge)},
        {"common-v2/buttons/btn_close", 56, 56, disc(rgb(240, 80, 140), rgb(160, 20, 80), Mark::Cross)},
        {"login/ico_success", 48, 48, disc(rgb(110, 220, 90), rgb(30, 140, 40), Mark::Tick)},
        // The disc at the picture's left end: the field puts the picture just left
        // of its frame and swings it 10 to the right, so the empty right part
        // keeps the disc off the frame's line.
        {"login/login_error_badge", 64, 40, [](Group& g, double, double h) {
             disc(rgb(250, 90, 110), rgb(190, 20, 60), Mark::Exclamation)(*Group::create(&g), h, h);
         }},
        {"login/login_check_off", 40, 40, checkbox(false)},
        {"login/login_check_on", 40, 40, checkbox(true)},
        // Wide enough that the longest error line fits with a margin.
        {"login/login_input", 600, 56, registrationField},
        {"login/login_cta_badge", 104, 104, bonusBadge},
        {"login/login_big_badge_de", 120, 120, star("BONUS")},
        {"login/login_big_badge_en", 120, 120, star("BONUS")},
        {"splashscreen/logo_small", 320, 80, smallLogo},
        {"splashscreen/logo_small_universal", 320, 80, smallLogo},
        // The other editions' login screens show their own small word mark.
        {"splashscreen/logo_small_tolvane", 320, 80, smallLogo},
        {"splashscreen/logo_small_ambrelle", 320, 80, smallLogo},
        {"splashscreen/logo_small_pennacor", 320, 80, smallLogo},
        {"splashscreen/logo_small_festrune", 320, 80, smallLogo},
        {"splashscreen/logo_small_zentrix", 320, 80, smallLogo},
        {"splashscreen/logo_small_cindral", 320, 80, smallLogo},
    };
}

}  // namespace

bool drawLoginArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

}  // namespace artwork
