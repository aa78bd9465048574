#include "tools/testserver/artwork/dondWinterArtwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/testserver/artwork/briefcaseArtwork.h"
#include "tools/artwork/sideBarPanelArtwork.h"

using engine::Group;

namespace artwork {
namespace {

// The colours a themed pack is drawn in: the winter's night, ice, frost and
// fir, or the Halloween's night, pumpkin, candle light and dusk.
struct Palette {
    engine::Color night, ice, frost, pine, mid;
    // The garland over the intro's door: its band's top colour and its baubles.
    engine::Color garland, bauble;
};
const Palette kWinter{rgb(14, 30, 70),   rgb(170, 215, 250), rgb(235, 245, 255), rgb(20, 80, 60),
                      rgb(40, 80, 150),  rgb(40, 120, 80),   rgb(220, 50, 60)};
// A garland of dusk purple with little pumpkins, not the winter's fir and baubles.
const Palette kHalloween{rgb(35, 12, 45),  rgb(240, 140, 40), rgb(255, 225, 160), rgb(50, 25, 60),
                         rgb(90, 40, 110), rgb(20, 10, 25),   rgb(245, 130, 30)};
// The palette of the pack being drawn (the paints below read it).
const Palette* palette = &kWinter;

// A night-blue plate with a frosted rim and a few flakes on it.
void flakes(Group& g, double w, double h) {
    for (int i = 0; i < 12; ++i) {
        const double x = w * (0.08 + 0.84 * std::fmod(i * 0.618, 1.0)), y = h * (0.08 + 0.84 * std::fmod(i * 0.382, 1.0));
        engine::Circle::create(&g, x, y, 2)->setFillColor(1, 1, 1, 0.7);
    }
}

void frosted(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, std::min(w, h) * 0.06);
    plate->setFill(engine::LinearGradient{palette->mid, palette->night});
    plate->setStroke(palette->ice, 3);
    flakes(g, w, h);
}

// The table and its layers stand inside the table's frame: their backdrop
// has no rim of its own, so no second and third border shows inside it.
void backdrop(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w, h, std::min(w, h) * 0.06);
    plate->setFill(engine::LinearGradient{palette->mid, palette->night});
    flakes(g, w, h);
}

// A frame: only the frosted rim, clear inside.
void rim(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, std::min(w, h) * 0.06);
    frame->setFill(rgb(0, 0, 0, 0));
    frame->setStroke(palette->ice, 6);
}

void solid(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

// The win list's column stands inside the frame's opening, as tall as its
// twelve rows: a frosted rim round it, so it reads as a panel of the table.
void columnRim(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 3, h - 3, 8);
    frame->setFill(rgb(0, 0, 0, 0));
    frame->setStroke(palette->ice, 3);
}

// Dark enough that the table frame's edge behind the prize column does not show through.
void darkened(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, 8)->setFill(rgb(0, 0, 20, 0.92));
}

void fill(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{palette->frost, palette->ice}); }

// A red case with a snowy lid, its handle arched over it and two golden locks.
void suitcase(Group& g, double w, double h) {
    auto handle = engine::RoundedRect::create(&g, w / 2, h * 0.15, w * 0.32, h * 0.2, h * 0.08);
    handle->setFill(rgb(0, 0, 0, 0));
    handle->setStroke(rgb(60, 25, 25), std::max(2.0, h * 0.06));
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.61, w * 0.94, h * 0.72, std::min(w, h) * 0.1);
    body->setFill(engine::LinearGradient{rgb(225, 55, 65), rgb(140, 20, 30)});
    body->setStroke(rgb(70, 20, 25), std::max(1.5, h * 0.04));
    box(g, w / 2, h * 0.3, w * 0.86, h * 0.07, palette->frost);
    for (const double x : {0.28, 0.72}) box(g, w * x, h * 0.45, w * 0.1, h * 0.1, rgb(240, 200, 90));
}

void openCase(Group& g, double w, double h) {
    suitcase(g, w, h);
    box(g, w / 2, h * 0.6, w * 0.7, h * 0.4, rgb(255, 230, 140));
}

void glow(Group& g, double w, double h) {
    polygon(g, {{w / 2, h / 2}, {w * 0.42, 0}, {w * 0.58, 0}})->setFill(rgb(255, 255, 220, 0.6));
}

// A frosty halo behind a case that may be picked.
void mark(Group& g, double w, double h) {
    engine::Ellipse::create(&g, w / 2, h / 2, w, h)->setFill(engine::RadialGradient{rgb(235, 245, 255, 0.9), rgb(170, 215, 250, 0)});
}

void shadow(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)->setFill(rgb(0, 0, 0, 0.6));
}

// A lantern on its cord.
void lamp(Group& g, double w, double h) {
    box(g, w / 2, h * 0.2, 2, h * 0.4, rgb(40, 40, 40));
    polygon(g, {{w * 0.2, h}, {w * 0.8, h}, {w * 0.6, h * 0.4}, {w * 0.4, h * 0.4}})->setFill(palette->ice);
}

void arrow(Group& g, double w, double h) {
    polygon(g, {{w * 0.3, 0}, {w * 0.7, 0}, {w * 0.7, h * 0.5}, {w, h * 0.5}, {w / 2, h}, {0, h * 0.5},
                {w * 0.3, h * 0.5}})
        ->setFill(engine::LinearGradient{palette->frost, palette->ice});
}

// A door in its frame. The closed one has a recessed panel, on which the
// intro writes the counts, and a lever handle by its right edge;
// the open one lets the light out onto a waiting case above the card's
// "play now" arrow, which lies over its middle.
Paint door(bool open) {
    return [open](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, palette->pine);
        box(g, w / 2, h / 2, w - 8, h - 8, open ? rgb(255, 240, 190) : rgb(60, 110, 170));
        box(g, w / 2, 4, w, 8, palette->frost);
        if (!open) {
            // The panel line runs just inside the frame, so the pile's outer
            // cases (slots up to 28 beside the middle) stand on the panel, not across its line.
            auto inset = engine::RoundedRect::create(&g, w / 2, h * 0.53, w * 0.9, h * 0.76, 6);
            inset->setFill(rgb(0, 0, 0, 0));
            inset->setStroke(rgb(30, 60, 110, 0.8), 2);
            engine::Circle::create(&g, w * 0.84, h * 0.5, h * 0.035)->setFill(palette->frost);
            box(g, w * 0.81, h * 0.5, w * 0.06, h * 0.025, palette->frost);
            return;
        }
        polygon(g, {{w * 0.4, 8}, {w * 0.6, 8}, {w * 0.9, h * 0.9}, {w * 0.1, h * 0.9}})->setFill(rgb(255, 255, 240, 0.5));
        box(g, w / 2, h * 0.92, w - 8, h * 0.16 - 8, engine::LinearGradient{palette->mid, palette->night});
        auto place = Group::create(&g);
        place->setPosition(w * 0.3, h * 0.1);
        suitcase(*place, w * 0.4, h * 0.24);
    };
}

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, palette->ice, 0.5), word, kWhite, 0.5);
}

void check(Group& g, double w, double h) {
    strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.85}, {w * 0.85, h * 0.15}}, rgb(80, 220, 120), 4);
}

void checkDisc(Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(rgb(20, 110, 60));
    strokes(g, {{w * 0.27, h * 0.52}, {w * 0.44, h * 0.7}, {w * 0.74, h * 0.32}}, kWhite, w * 0.12);
}

// A flag: a whole suitcase in the middle of its plate, clear of the frame
// the flag bar lays over the plate's edges.
void flagWith(Group& g, double w, double h, engine::Paint plate) {
    box(g, w / 2, h / 2, w, h, plate);
    auto inner = Group::create(&g);
    inner->setPosition(w * 0.2, h * 0.3);
    suitcase(*inner, w * 0.6, h * 0.4);
}

void flag(Group& g, double w, double h) {
    flagWith(g, w, h, engine::LinearGradient{palette->mid, palette->night});
}

void soundDisc(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 2);
    disc->setFill(engine::LinearGradient{rgb(90, 150, 220), rgb(30, 70, 140)});
    disc->setStroke(palette->frost, 2);
}

void speaker(Group& g, double w, double h) {
    polygon(g, {{w * 0.35, h * 0.4}, {w * 0.5, h * 0.4}, {w * 0.68, h * 0.26}, {w * 0.68, h * 0.74}, {w * 0.5, h * 0.6},
                {w * 0.35, h * 0.6}})
        ->setFill(palette->frost);
}

void soundOn(Group& g, double w, double h) {
    soundDisc(g, w, h);
    speaker(g, w * 0.8, h);
    strokes(g, {{w * 0.7, h * 0.36}, {w * 0.78, h * 0.5}, {w * 0.7, h * 0.64}}, palette->frost, w * 0.06);
}

void soundOff(Group& g, double w, double h) {
    soundDisc(g, w, h);
    speaker(g, w * 0.8, h);
    strokes(g, {{w * 0.66, h * 0.36}, {w * 0.84, h * 0.64}}, rgb(220, 50, 60), w * 0.07);
}

void closeButton(Group& g, double w, double h) {
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(rgb(200, 40, 50));
    strokes(g, {{w * 0.3, h * 0.3}, {w * 0.7, h * 0.7}}, kWhite, 3);
    strokes(g, {{w * 0.7, h * 0.3}, {w * 0.3, h * 0.7}}, kWhite, 3);
}

// The door swung open on a lit room where a case waits on its stand.
// The open door stands on the panel without a backdrop of its own (its top
// hides behind the garland): its two wings, in the theme's colours with a
// rim, a sunk panel and a knob, stand swung back beside the framed doorway;
// the lit room shows the game's case on the back of its wooden floor, and
// the play sign stands on that floor below it.
void openDoor(Group& g, double w, double h) {
    const double left = w * 0.15, right = w * 0.85, floorTop = h * 0.56;
    box(g, w / 2, h / 2, right - left, h - 8, engine::RadialGradient{rgb(255, 240, 190), rgb(230, 160, 70)});
    polygon(g, {{left + 6, floorTop}, {right - 6, floorTop}, {right - 3, h - 4}, {left + 3, h - 4}})
        ->setFill(engine::LinearGradient{rgb(150, 95, 50), rgb(80, 45, 20)});
    for (int board = 1; board < 4; ++board) {
        const double y = floorTop + (h - 4 - floorTop) * board * board / 16.0;
        strokes(g, {{left + 5, y}, {right - 5, y}}, rgb(70, 40, 15, 0.6), 2);
    }
    auto doorway = engine::RoundedRect::create(&g, w / 2, h / 2, right - left, h - 8, 4);
    doorway->setFill(rgb(0, 0, 0, 0));
    doorway->setStroke(palette->ice, 6);
    for (const double side : {0.0, 1.0}) {
        const double hinge = side == 0 ? left - 4 : right + 4, outer = side == 0 ? 4 : w - 4;
        auto wing = polygon(g, {{hinge, h * 0.1}, {outer, 4}, {outer, h - 4}, {hinge, h * 0.9}});
        wing->setFill(engine::LinearGradient{palette->mid, palette->night});
        wing->setStroke(palette->ice, 3);
        const double near = hinge + (outer - hinge) * 0.2, far = hinge + (outer - hinge) * 0.8;
        auto panel = polygon(g, {{near, h * 0.2}, {far, h * 0.14}, {far, h * 0.86}, {near, h * 0.8}});
        panel->setFill(rgb(0, 0, 0, 0));
        panel->setStroke(palette->ice, 2);
        engine::Circle::create(&g, hinge + (outer - hinge) * 0.88, h * 0.5, h * 0.025)->setFill(palette->frost);
    }
    engine::Ellipse::create(&g, w / 2, floorTop + h * 0.01, w * 0.34, h * 0.07)->setFill(rgb(60, 30, 10, 0.5));
    auto body = engine::RoundedRect::create(&g, w / 2, floorTop - h * 0.09, w * 0.26, h * 0.2, h * 0.03);
    body->setFill(engine::LinearGradient{rgb(220, 50, 60), rgb(140, 20, 30)});
    body->setStroke(rgb(60, 20, 20), 2);
    box(g, w / 2, floorTop - h * 0.15, w * 0.26, h * 0.025, palette->frost);
    auto handle = engine::RoundedRect::create(&g, w / 2, floorTop - h * 0.21, w * 0.09, h * 0.06, h * 0.02);
    handle->setFill(rgb(0, 0, 0, 0));
    handle->setStroke(rgb(60, 30, 30), 3);
}

// A garland over the door, with baubles in the theme's colours.
void garland(Group& g, double w, double h) {
    auto band = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h * 0.6, h * 0.3);
    band->setFill(engine::LinearGradient{palette->garland, palette->pine});
    band->setStroke(palette->frost, 2);
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.1 + 0.8 * i / 6.0);
        engine::Circle::create(&g, x, h * (i % 2 ? 0.72 : 0.3), h * 0.12)->setFill(palette->bauble);
    }
}

// A red banner with forked ends.
void ribbon(Group& g, double w, double h) {
    polygon(g, {{0, h * 0.15}, {w, h * 0.15}, {w * 0.93, h / 2}, {w, h * 0.85}, {0, h * 0.85}, {w * 0.07, h / 2}})
        ->setFill(engine::LinearGradient{rgb(220, 50, 70), rgb(130, 20, 40)});
    strokes(g, {{w * 0.1, h * 0.25}, {w * 0.9, h * 0.25}}, palette->frost, std::max(1.0, h * 0.04));
    strokes(g, {{w * 0.1, h * 0.75}, {w * 0.9, h * 0.75}}, palette->frost, std::max(1.0, h * 0.04));
}

// A paint kept to a band across the middle of its picture, share of its height.
Paint inset(Paint paint, double share) {
    return [paint = std::move(paint), share](Group& g, double w, double h) {
        auto band = engine::Group::create(&g);
        band->setPosition(0, h * (1 - share) / 2);
        paint(*band, w, h * share);
    };
}

// Shown size in points; pack pictures have twice as many pixels.
Picture at(std::string name, int w, int h, Paint paint) { return {std::move(name), 2 * w, 2 * h, std::move(paint)}; }

// A quiet tone in WAV under the ".mp3" name the app asks for (the audio
// layer reads a file's own format).
bool tone(const std::filesystem::path& file, double hz) {
    constexpr std::uint32_t kRate = 8000, kSamples = 2000;
    std::vector<std::uint8_t> samples(kSamples);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / kSamples;
        samples[i] = static_cast<std::uint8_t>(128 + 40 * fade * std::sin(2 * M_PI * hz * i / kRate));
    }
    auto u32 = [](std::ofstream& out, std::uint32_t v) {
        for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    auto u16 = [](std::ofstream& out, std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4), u32(out, 36 + kSamples), out.write("WAVEfmt ", 8);
    u32(out, 16), u16(out, 1), u16(out, 1), u32(out, kRate), u32(out, kRate), u16(out, 1), u16(out, 8);
    out.write("data", 4), u32(out, kSamples);
    out.write(reinterpret_cast<const char*>(samples.data()), kSamples);
    return static_cast<bool>(out);
}

}  // namespace

namespace {

// A themed briefcase game's pack under folder/<packName>, in its palette, its
// logo saying `en` and `de`.
bool drawThemedPack(const std::filesystem::path& folder, const std::string& packName, const Palette& colours,
                    const std::string& en, const std::string& de) {
    palette = &colours;
    // The themed games run on the first theme's screens, so each picture has
    // the first theme's shown size (pack pictures have twice its pixels).
    const auto pack = folder / packName;
    const Paint frame = frosted;
    bool ok = drawAll(pack, {at("bg", 568, 320, frame),
                             at("logo/logo_en", 200, kBriefcaseLogoHeight,
                                inset(plate(palette->ice, palette->night, en), 0.55)),
                             at("logo/logo_de", 200, kBriefcaseLogoHeight,
                                inset(plate(palette->ice, palette->night, de), 0.55))});
    ok &= drawAll(pack / "introlayer", {at("border_bg", 420, 300, frame),
                                        at("border", 430, 310, rim),
                                        at("wait_state", 300, 170, door(false)),
                                        at("start_state", 300, 220, openDoor),
                                        at("title_bg", 260, 44, garland),
                                        // The play sign's body fills the picture's top: the intro
                                        // writes its words above the picture's middle, where the
                                        // first theme's sign has its body over its point.
                                        at("arrow", 170, 64,
                                           [](Group& g, double w, double h) {
                                               plate(rgb(220, 50, 60), rgb(140, 20, 30))(g, w, h * 44 / 64);
                                           })});
    ok &= drawAll(pack / "mainlayer", {at("border_bg", 520, 308, backdrop),
                                       at("border", 540, 316, rim),
                                       at("close_btn", 34, 34, closeButton),
                                       at("sound_on", 34, 34, soundOn),
                                       at("sound_off", 34, 34, soundOff)});
    ok &= drawAll(pack / "mainlayer" / "chooselayer", {at("background", 430, 300, backdrop),
                                                       // A sign slanted like the round and the line under it, as the
                                                       // first theme's.
                                                       at("background_title", 240, 124, [](Group& g, double w, double h) {
                                                           const double x0 = w * 0.1125, x1 = w * 0.8875, rise = (x1 - x0) * 0.268;
                                                           const double band = h * 0.355, left = (h + rise - band) / 2;
                                                           auto sign = polygon(g, {{x0, left}, {x1, left - rise},
                                                                                   {x1, left - rise + band}, {x0, left + band}});
                                                           sign->setFill(engine::LinearGradient{palette->mid, palette->night});
                                                           sign->setStroke(palette->ice, 4);
                                                       }),
                                                       // The platform stands right of the shelf's last row, clear of its cases.
                                                       // Low enough to leave room for its label under it.
                                                       at("background_platform", 104, 48, plate(palette->frost, palette->ice)),
                                                       at("suitcase_platform", 92, 36, inset(plate(palette->frost, palette->ice), 0.6)),
                                                       at("lamp", 50, 70, lamp),
                                                       // The stand\'s rows lie 38 apart: a case lower than that keeps clear of
                                                       // the handles of the row below it.
                                                       at("suitcase", 62, 36, suitcase),
                                                       at("suitcase_mark", 72, 46, mark),
                                                       at("suitcase_choose_close", 170, 120, suitcase),
                                                       at("suitcase_choose_open", 170, 120, openCase),
                                                       at("suitcase_choose_glow", 240, 240, glow)});
    ok &= drawAll(pack / "mainlayer" / "deallayer", {at("background", 430, 300, backdrop),
                                                     at("background_title", 280, 50, plate(palette->mid, palette->night)),
                                                     at("car_light", 90, 50, glow),
                                                     at("btn_yes", 166, 50, plate(rgb(80, 200, 120), rgb(20, 120, 60))),
                                                     at("btn_no", 166, 50, plate(rgb(220, 50, 60), rgb(140, 20, 30))),
                                                     at("deal_yes", 36, 36, checkDisc),
                                                     at("deal_no", 36, 36, closeButton)});
    ok &= drawAll(pack / "mainlayer" / "winlist", {at("black_bg", 124, 316, darkened),
                                                   at("winlist_bg", 124, 316, columnRim),
                                                   // A struck prize's plate: a dim, rimless shade.
                                                   at("winline_disabled_bg", 114, 24,
                                                      [](Group& g, double w, double h) {
                                                          engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h * 0.72,
                                                                                      h * 0.36)
                                                              ->setFill(rgb(5, 12, 30, 0.75));
                                                      }),
                                                   at("winline_disabled", 60, 4, fill)});
    ok &= drawAll(pack / "messageoverlay", {at("border_bg", 440, 300, frame),
                                            at("border", 450, 310, rim),
                                            at("neugierig_illustration", 300, 160, openDoor),
                                            at("background_showsuitcase", 400, 220, frame),
                                            // Its foot above the button row that stands on the view's lower edge.
                                            at("background_win", 400, 220,
                                               [frame](Group& g, double w, double h) { frame(g, w, h * 0.8); }),
                                            at("win_banderole_01", 90, 26, ribbon),
                                            at("win_banderole_02", 90, 26, ribbon),
                                            // Over the two amounts of the result: the case's and the deal's.
                                            at("koffer", 80, 56, suitcase),
                                            at("deal_ico", 56, 56, withChipMark(wordedDisc(kGold, kDeepGold, ""), kWhite))});
    const char* const sounds[] = {"intro_door_close", "intro_door_open", "case_select_music", "case_open", "case_close",
                            "case_drop1", "case_drop2", "case_drop3", "case_drop4", "list_marker", "deal_car",
                            "deal_music", "deal_coin_upup", "deal_button_wush", "deal_accept_laugh1",
                            "deal_accept_laugh2", "deal_accept_laugh3", "deal_decide_hmm"};
    double hz = 330;
    for (const char* name : sounds) {
        ok &= tone(pack / "sounds" / (std::string(name) + ".mp3"), hz);
        hz += 20;
    }
    palette = &kWinter;
    return ok;
}

}  // namespace

bool drawDondWinterPack(const std::filesystem::path& folder) {
    return drawThemedPack(folder, "dondwinter", kWinter, "Winter Deal", "Winter-Deal");
}

bool drawDondHalloweenPack(const std::filesystem::path& folder) {
    return drawThemedPack(folder, "dondhalloween", kHalloween, "Spooky Deal", "Grusel-Deal");
}

namespace {

// The Halloween game's lobby teaser, in its own colours.
bool halloweenTeaser(const std::filesystem::path& contentFolder) {
    palette = &kHalloween;
    const bool ok = drawAll(contentFolder / "events" / "dond-halloween",
                            {{"lobbyteaser", 109, 200, wordedOn(frosted, "Halloween", kWhite, 0.17)}});
    palette = &kWinter;
    return ok;
}

}  // namespace

// The share of the logo's width its plate takes: the card's info button
// (28 wide, on the logo's right edge) stands clear beside it.
constexpr double kLogoPlateShare = 0.68;

void logoPlate(Group& g, double w, double h, const Paint& plate) {
    auto inner = Group::create(&g);
    inner->setPosition(0, h * 0.1);
    plate(*inner, w * kLogoPlateShare, h * 0.8);
}

bool drawDondWinterContent(const std::filesystem::path& contentFolder) {
    const auto event = contentFolder / "events" / "dond-winter";
    return drawAll(event / "ingame",
                   {{"bg", 136, 300, sideBarPanel(frosted)},
                    // The card's info button stands in the logo's upper right
                    // corner: the plate ends left of it, so the button stands
                    // beside the plate, not on its rim, and the name is centred on it.
                    {"logo/logo", 100, 60,
                     [](Group& g, double w, double h) {
                         logoPlate(g, w, h, gradientPlate(palette->frost, palette->ice, rgb(60, 110, 190), 0.5));
                         // Dark on pale frost: the card's white snow falls over it.
                         fitWidth(*letter(g, "Winter", w * kLogoPlateShare / 2, h / 2, h * 0.42, rgb(15, 30, 85)),
                                  w * (kLogoPlateShare - 0.18));
                     }},
                    // The card lays its bar 8 below the plate's centre.
                    {"bg_count", 104, 56, withGroove(plate(palette->mid, palette->night), 52, 36, 84, 14)},
                    {"info_btn", 28, 28, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                    {"bar_fill", 84, 14, fill},
                    {"bar_mask", 168, 28, solid},
                    {"bg_mask", 120, 120, solid},
                    {"bg_amount", 50, 24, plate(rgb(30, 50, 100), palette->night)},
                    // A little higher than the bar it ends, inside the plate's rim.
                    {"icon_bg_count", 20, 20, suitcase},
                    {"icon_check", 18, 18, check},
                    // Narrow enough that the pile's outer cases stay inside the door.
                    {"koffer", 26, 21, suitcase},
                    {"shadow", 30, 8, shadow},
                    {"lamp", 40, 50, lamp},
                    {"arrow", 40, 40, arrow},
                    {"bg_door_closed", 90, 110, door(false)},
                    {"bg_door_open", 90, 110, door(true)},
                    {"event_flag/event_flag", 30, 44, flag}}) &&
           drawAll(event, {{"lobbyteaser", 109, 200, wordedOn(frosted, "Winter", kWhite, 0.2)}}) &&
           halloweenTeaser(contentFolder);
}

// The Halloween briefcase card: the same card in pumpkin and night colours,
// with the torch, its flame and light, the fog and the glowing balls in place
// of the winter lamp.
bool drawDondHalloweenContent(const std::filesystem::path& contentFolder) {
    const engine::Color pumpkin = rgb(240, 130, 30), dusk = rgb(60, 20, 70);
    const auto night = [=](Group& g, double w, double h) {
        gradientPlate(rgb(90, 40, 100), dusk, pumpkin, 0.06)(g, w, h);
    };
    const auto torch = [](Group& g, double w, double h) {
        box(g, w / 2, h * 0.6, w * 0.3, h * 0.8, engine::LinearGradient{rgb(120, 80, 40), rgb(60, 35, 15)});
    };
    const auto flame = [](Group& g, double w, double h) {
        polygon(g, {{w / 2, 0}, {w * 0.85, h * 0.7}, {w / 2, h}, {w * 0.15, h * 0.7}})
            ->setFill(engine::LinearGradient{rgb(255, 230, 90), rgb(240, 90, 20)});
    };
    const auto light = [](Group& g, double w, double h) {
        engine::Ellipse::create(&g, w / 2, h / 2, w, h)->setFill(engine::RadialGradient{rgb(255, 200, 90, 0.6), rgb(255, 160, 40, 0)});
    };
    const auto fog = [](Group& g, double w, double h) {
        for (int i = 0; i < 5; ++i) {
            engine::Ellipse::create(&g, w * (0.1 + 0.2 * i), h * (0.5 + 0.15 * (i % 2)), w * 0.35, h * 0.5)
                ->setFill(rgb(220, 220, 240, 0.25));
        }
    };
    const auto ball = [](Group& g, double w, double h) {
        engine::Circle::create(&g, w / 2, h / 2, w / 2)->setFill(engine::RadialGradient{rgb(220, 255, 120, 0.9), rgb(190, 240, 9, 0)});
    };
    const auto event = contentFolder / "events" / "dond-halloween";
    // The shared paints (door, cases, plates) in the Halloween's colours, not
    // the winter's snowy door tops and icy rims.
    palette = &kHalloween;
    const bool ok = drawAll(event / "ingame",
                   {{"bg", 136, 300, sideBarPanel(night)},
                    {"logo/logo", 100, 60,
                     [=](Group& g, double w, double h) {
                         logoPlate(g, w, h, gradientPlate(pumpkin, rgb(150, 60, 10), kGold, 0.5));
                         fitWidth(*letter(g, "Halloween", w * kLogoPlateShare / 2, h / 2, h * 0.4, kWhite),
                                  w * (kLogoPlateShare - 0.16));
                     }},
                    {"bg_count", 104, 56, withGroove(plate(rgb(90, 40, 100), dusk), 52, 36, 84, 14)},
                    {"info_btn", 28, 28, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                    {"bar_fill", 84, 14, [](Group& g, double w, double h) {
                         box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(241, 255, 230), rgb(190, 240, 9)});
                     }},
                    {"bar_mask", 168, 28, solid},
                    // The torch's light fades out towards the mask's edges
                    // instead of ending in a square patch there.
                    {"bg_mask", 120, 120, [](Group& g, double w, double h) {
                         box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
                         engine::Ellipse::create(&g, w / 2, h / 2, w, h)
                             ->setFill(engine::RadialGradient{.color1 = kWhite, .color2 = engine::Color{0, 0, 0, 1},
                                                              .innerRadius = 0.3, .outerRadius = 0.5});
                     }},
                    {"bg_amount", 50, 24, plate(rgb(90, 40, 100), dusk)},
                    // A little higher than the bar it ends, inside the plate's rim.
                    {"icon_bg_count", 20, 20, suitcase},
                    {"icon_check", 18, 18, check},
                    // Narrow enough that the pile's outer cases stay inside the door.
                    {"koffer", 26, 21, suitcase},
                    {"shadow", 30, 8, shadow},
                    {"bg_torch", 20, 60, torch},
                    {"bg_torch_flame", 20, 26, flame},
                    {"bg_torch_light", 70, 70, light},
                    {"fog", 136, 60, fog},
                    {"glow_ball", 12, 12, ball},
                    {"arrow", 40, 40, arrow},
                    {"bg_door_closed", 90, 110, door(false)},
                    {"bg_door_open", 90, 110, door(true)},
                    {"event_flag/event_flag", 30, 44, [=](Group& g, double w, double h) {
                         flagWith(g, w, h, engine::LinearGradient{rgb(90, 40, 100), dusk});
                     }}});
    palette = &kWinter;
    return ok;
}

}  // namespace artwork
