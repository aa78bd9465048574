/*
 * Paints the pictures and synthesises the tones of the winter deal pack, and paints a second,
 * smaller set for the content folder. Small painters work mostly in fractions of the size they are
 * given, so one motif such as the suitcase or the door serves several files and sizes. The two
 * public functions pair file names with sizes and painters and pass them to drawAll, folder by
 * folder. drawDondWinterPack keeps going after a failure and reports it at the end, while
 * drawDondWinterContent stops before its teaser if the first batch fails.
 */
#include "app/artwork/dondWinterArtwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"

using engine::Group;

namespace artwork {
namespace {

const engine::Color kNight = rgb(14, 30, 70);
const engine::Color kIce = rgb(170, 215, 250);
const engine::Color kFrost = rgb(235, 245, 255);
const engine::Color kPine = rgb(20, 80, 60);

// A night-blue plate with a frosted rim and a few flakes on it.
void frosted(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2, h - 2, std::min(w, h) * 0.06);
    plate->setFill(engine::LinearGradient{rgb(40, 80, 150), kNight});
    plate->setStroke(kIce, 3);
    for (int i = 0; i < 12; ++i) {
        // Multiples of 0.618 and 0.382 cut to their fraction scatter the flakes without a random
        // source, so the picture comes out the same each time. Positions run from 0.08 up to 0.92
        // of each side; flake 1 lies at 0.599 of the width and 0.401 of the height, flake 2 at
        // 0.278 and 0.722.
        const double x = w * (0.08 + 0.84 * std::fmod(i * 0.618, 1.0)), y = h * (0.08 + 0.84 * std::fmod(i * 0.382, 1.0));
        engine::Circle::create(&g, x, y, 2)->setFillColor(1, 1, 1, 0.7);
    }
}

// A frame: only the frosted rim, clear inside.
void rim(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, std::min(w, h) * 0.06);
    // Alpha 0 keeps the inside clear. Each border picture has the size of its border_bg, so the
    // two can be stacked.
    frame->setFill(rgb(0, 0, 0, 0));
    frame->setStroke(kIce, 6);
}

void solid(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, kWhite); }

void darkened(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, rgb(0, 0, 20, 0.7)); }

void fill(Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, engine::LinearGradient{kFrost, kIce}); }

// A red case with a snowy lid and a dark handle.
void suitcase(Group& g, double w, double h) {
    // The body reaches from 0.225 to 0.975 of the height and the lid is painted after it, across
    // its top edge. openCase and flag build on this painter, so a change here shows in them too.
    auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, w - 2, h * 0.75, std::min(w, h) * 0.1);
    body->setFill(engine::LinearGradient{rgb(220, 50, 60), rgb(140, 20, 30)});
    body->setStroke(rgb(60, 20, 20), 1);
    box(g, w / 2, h * 0.26, w - 4, h * 0.08, kFrost);
    box(g, w / 2, h * 0.12, w * 0.4, h * 0.12, rgb(60, 30, 30));
}

void openCase(Group& g, double w, double h) {
    suitcase(g, w, h);
    // The light panel lies over the body only, from 0.4 to 0.8 of the height, leaving lid and
    // handle visible.
    box(g, w / 2, h * 0.6, w * 0.7, h * 0.4, rgb(255, 230, 140));
}

void glow(Group& g, double w, double h) {
    // A narrow beam with its tip at the centre, opening upwards: at 200 by 200 the corners are
    // 100,100, 84,0 and 116,0.
    polygon(g, {{w / 2, h / 2}, {w * 0.42, 0}, {w * 0.58, 0}})->setFill(rgb(255, 255, 220, 0.6));
}

void mark(Group& g, double w, double h) {
    // suitcase_mark is 54 by 44 against the suitcase's 48 by 38, so the ring of 50 by 40 runs just
    // outside the case.
    auto ring = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 6);
    ring->setFill(rgb(0, 0, 0, 0));
    ring->setStroke(rgb(255, 240, 150), 3);
}

void shadow(Group& g, double w, double h) {
    engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)->setFill(rgb(0, 0, 0, 0.6));
}

// A lantern on its cord.
void lamp(Group& g, double w, double h) {
    box(g, w / 2, h * 0.2, 2, h * 0.4, rgb(40, 40, 40));
    polygon(g, {{w * 0.2, h}, {w * 0.8, h}, {w * 0.6, h * 0.4}, {w * 0.4, h * 0.4}})->setFill(kIce);
}

void arrow(Group& g, double w, double h) {
    polygon(g, {{w * 0.3, 0}, {w * 0.7, 0}, {w * 0.7, h * 0.5}, {w, h * 0.5}, {w / 2, h}, {0, h * 0.5},
                {w * 0.3, h * 0.5}})
        ->setFill(engine::LinearGradient{kFrost, kIce});
}

// One painter for both states keeps frame and snow identical when a door opens. The panel starts 4
// pixels in, and the 8-pixel snow strip painted after it covers its top; only a closed door
// carries the question mark.
Paint door(bool open) {
    return [open](Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, kPine);
        box(g, w / 2, h / 2, w - 8, h - 8, open ? rgb(255, 240, 190) : rgb(60, 110, 170));
        box(g, w / 2, 4, w, 8, kFrost);
        if (!open) letter(g, "?", w / 2, h / 2, h * 0.3, kFrost);
    };
}

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kIce, 0.5), word, kWhite, 0.5);
}

void check(Group& g, double w, double h) {
    strokes(g, {{w * 0.15, h * 0.55}, {w * 0.4, h * 0.85}, {w * 0.85, h * 0.15}}, rgb(80, 220, 120), 4);
}

void flag(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(40, 80, 150), kNight});
    // The case gets only 0.6 of the height, so at 30 by 44 it takes the top 26.4 pixels and the
    // rest stays plain.
    suitcase(g, w, h * 0.6);
}

void soundOn(Group& g, double w, double h) {
    polygon(g, {{w * 0.2, h * 0.35}, {w * 0.45, h * 0.35}, {w * 0.7, h * 0.1}, {w * 0.7, h * 0.9}, {w * 0.45, h * 0.65},
                {w * 0.2, h * 0.65}})
        ->setFill(kFrost);
}

void soundOff(Group& g, double w, double h) {
    soundOn(g, w, h);
    strokes(g, {{w * 0.1, h * 0.1}, {w * 0.9, h * 0.9}}, rgb(220, 50, 60), 3);
}

void closeButton(Group& g, double w, double h) {
    // The smaller side sets the radius, less 1 pixel, so the disc stays inside a picture that is
    // not square.
    engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 1)->setFill(rgb(200, 40, 50));
    strokes(g, {{w * 0.3, h * 0.3}, {w * 0.7, h * 0.7}}, kWhite, 3);
    strokes(g, {{w * 0.7, h * 0.3}, {w * 0.3, h * 0.7}}, kWhite, 3);
}

// A quiet tone in WAV under the ".mp3" name the app asks for (the audio
// layer reads a file's own format).
bool tone(const std::filesystem::path& file, double hz) {
    // 2000 samples at 8000 per second last a quarter of a second.
    constexpr std::uint32_t kRate = 8000, kSamples = 2000;
    std::vector<std::uint8_t> samples(kSamples);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / kSamples;
        // 8-bit WAV samples are unsigned with silence at 128. The swing of 40 stays between 88 and
        // 168, so the cast cannot wrap. The linear fade halves the swing to 20 midway and brings
        // it close to zero at the end, so the tone does not stop with a click.
        samples[i] = static_cast<std::uint8_t>(128 + 40 * fade * std::sin(2 * M_PI * hz * i / kRate));
    }
    auto u32 = [](std::ofstream& out, std::uint32_t v) {
        // Lowest byte first, as RIFF requires, whatever the byte order of the machine.
        for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    auto u16 = [](std::ofstream& out, std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The RIFF size counts what follows its own field: 36 header bytes plus 2000 samples, 2036, in
    // a file of 2044 bytes.
    out.write("RIFF", 4), u32(out, 36 + kSamples), out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long and says PCM, one channel. At one byte per sample the byte
    // rate equals the sample rate and the block size is 1; wider samples or a second channel would
    // change these and the data size.
    u32(out, 16), u16(out, 1), u16(out, 1), u32(out, kRate), u32(out, kRate), u16(out, 1), u16(out, 8);
    out.write("data", 4), u32(out, kSamples);
    out.write(reinterpret_cast<const char*>(samples.data()), kSamples);
    return static_cast<bool>(out);
}

}  // namespace

bool drawDondWinterPack(const std::filesystem::path& folder) {
    const auto pack = folder / "dondwinter";
    const Paint frame = frosted;
    bool ok = drawAll(pack, {{"bg", 640, 400, frame},
                             {"logo/logo_en", 220, 70, plate(kIce, rgb(60, 110, 190), "Winter Deal")},
                             {"logo/logo_de", 220, 70, plate(kIce, rgb(60, 110, 190), "Winter-Deal")}});
    ok &= drawAll(pack / "introlayer", {{"border_bg", 420, 300, frame},
                                        {"border", 420, 300, rim},
                                        {"wait_state", 380, 200, door(false)},
                                        {"start_state", 380, 200, door(true)},
                                        {"title_bg", 300, 40, plate(rgb(40, 80, 150), kNight)},
                                        {"arrow", 160, 50, plate(rgb(220, 50, 60), rgb(140, 20, 30))}});
    ok &= drawAll(pack / "mainlayer", {{"border_bg", 560, 340, frame},
                                       {"border", 560, 340, rim},
                                       {"close_btn", 36, 36, closeButton},
                                       {"sound_on", 30, 30, soundOn},
                                       {"sound_off", 30, 30, soundOff}});
    ok &= drawAll(pack / "mainlayer" / "chooselayer", {{"background", 380, 300, frame},
                                                       {"background_title", 300, 40, plate(rgb(40, 80, 150), kNight)},
                                                       {"background_platform", 300, 60, plate(kFrost, kIce)},
                                                       {"suitcase_platform", 90, 24, plate(kFrost, kIce)},
                                                       {"lamp", 40, 80, lamp},
                                                       {"suitcase", 48, 38, suitcase},
                                                       {"suitcase_mark", 54, 44, mark},
                                                       {"suitcase_choose_close", 120, 96, suitcase},
                                                       {"suitcase_choose_open", 120, 96, openCase},
                                                       {"suitcase_choose_glow", 200, 200, glow}});
    ok &= drawAll(pack / "mainlayer" / "deallayer", {{"background", 380, 300, frame},
                                                     {"background_title", 300, 40, plate(rgb(40, 80, 150), kNight)},
                                                     {"car_light", 120, 60, glow},
                                                     {"btn_yes", 140, 44, plate(rgb(80, 200, 120), rgb(20, 120, 60))},
                                                     {"btn_no", 140, 44, plate(rgb(220, 50, 60), rgb(140, 20, 30))},
                                                     {"deal_yes", 30, 30, check},
                                                     {"deal_no", 30, 30, closeButton}});
    ok &= drawAll(pack / "mainlayer" / "winlist", {{"black_bg", 150, 320, darkened},
                                                   {"winlist_bg", 150, 320, rim},
                                                   {"winline_disabled_bg", 130, 20, plate(rgb(40, 80, 150), kNight)},
                                                   {"winline_disabled", 130, 6, fill}});
    ok &= drawAll(pack / "messageoverlay", {{"border_bg", 480, 320, frame},
                                            {"border", 480, 320, rim},
                                            {"neugierig_illustration", 200, 160, door(true)},
                                            {"background_showsuitcase", 380, 220, frame},
                                            {"background_win", 380, 220, frame},
                                            {"win_banderole_01", 180, 44, plate(rgb(200, 40, 60), rgb(120, 20, 40))},
                                            {"win_banderole_02", 180, 44, plate(rgb(200, 40, 60), rgb(120, 20, 40))}});
    const char* sounds[] = {"intro_door_close", "intro_door_open", "case_select_music", "case_open", "case_close",
                            "case_drop1", "case_drop2", "case_drop3", "case_drop4", "list_marker", "deal_car",
                            "deal_music", "deal_coin_upup", "deal_button_wush", "deal_accept_laugh1",
                            "deal_accept_laugh2", "deal_accept_laugh3", "deal_decide_hmm"};
    // Each sound gets its own pitch, 20 Hz above the one before, from 330 to 670 for the
    // eighteenth. Inserting a name shifts the pitch of those after it.
    double hz = 330;
    for (const char* name : sounds) {
        ok &= tone(pack / "sounds" / (std::string(name) + ".mp3"), hz);
        hz += 20;
    }
    return ok;
}

bool drawDondWinterContent(const std::filesystem::path& contentFolder) {
    const auto event = contentFolder / "events" / "dond-winter";
    // bar_fill is 96 by 14, the same size that withGroove gets for bg_count, and bar_mask is
    // exactly twice that; change one and the others have to follow. The && means lobbyteaser, one
    // folder up, is drawn only if the whole ingame batch succeeded.
    return drawAll(event / "ingame",
                   {{"bg", 136, 300, frosted},
                    {"logo/logo", 100, 60, plate(kIce, rgb(60, 110, 190), "Winter")},
                    // The card lays its bar 8 below the plate's centre.
                    {"bg_count", 104, 56, withGroove(plate(rgb(40, 80, 150), kNight), 52, 36, 96, 14)},
                    {"info_btn", 28, 28, plate(rgb(60, 120, 200), rgb(20, 60, 140), "i")},
                    {"bar_fill", 96, 14, fill},
                    {"bar_mask", 192, 28, solid},
                    {"bg_mask", 120, 120, solid},
                    {"bg_amount", 50, 24, plate(rgb(30, 50, 100), kNight)},
                    {"icon_bg_count", 26, 26, suitcase},
                    {"icon_check", 22, 22, check},
                    {"koffer", 30, 24, suitcase},
                    {"shadow", 30, 8, shadow},
                    {"lamp", 40, 50, lamp},
                    {"arrow", 40, 40, arrow},
                    {"bg_door_closed", 90, 110, door(false)},
                    {"bg_door_open", 90, 110, door(true)},
                    {"event_flag/event_flag", 30, 44, flag}}) &&
           drawAll(event, {{"lobbyteaser", 109, 200, wordedOn(frosted, "Winter", kWhite, 0.2)}});
}

}  // namespace artwork
