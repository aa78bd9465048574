/*
 * Synthesises short gliding tones and writes them as WAV data under the sound names the app looks
 * up. Lists of names, pitches and lengths go to writeTones, which makes the folder, has wav build
 * each file in memory and carries on after a failed one. Nothing is kept between calls, so the
 * writers can run in any order, and a repeated call overwrites the same files with the same bytes.
 */
#include "tools/artwork/calendarSoundsArtwork.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace artwork {
namespace {

// Samples per second. The sample count, the phase step and the header all use it, so pitch and
// length stay right if it changes.
constexpr int kRate = 22050;

// Appends the lowest byte first, as RIFF fields require on any host: 22050 is 0x5622, so four
// bytes come out as 22 56 00 00.
void le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Mono 16-bit PCM.
std::string wav(const Tone& tone) {
    // The fraction is cut off, so half a second gives 11025 samples. A length too short for one
    // sample gives a file with a header and no data.
    const auto count = static_cast<std::uint32_t>(tone.seconds * kRate);
    std::string samples;
    samples.reserve(count * 2);
    double phase = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * t;
        // The phase is summed step by step because the pitch changes; computing it as pitch times
        // time would bend the glide away from toHz.
        phase += 2 * std::numbers::pi * hz / kRate;
        // Rises over the first twentieth of the tone and then falls to zero at the end, so neither
        // edge clicks. The peak is 0.95, which keeps samples within 8550, well inside 16 bits.
        const double envelope = std::min(1.0, t * 20) * (1 - t);
        le(samples, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(phase) * envelope * 9000)), 2);
    }
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    le(out, 36 + static_cast<std::uint32_t>(samples.size()), 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);          // PCM
    le(out, 1, 2);          // mono
    le(out, kRate, 4);
    le(out, kRate * 2, 4);  // bytes per second
    le(out, 2, 2);
    le(out, 16, 2);
    out += "data";
    le(out, static_cast<std::uint32_t>(samples.size()), 4);
    return out + samples;
}

}  // namespace

bool writeTones(const std::filesystem::path& folder, const std::vector<Tone>& tones) {
    std::filesystem::create_directories(folder);
    bool ok = true;
    for (const auto& tone : tones) {
        std::ofstream file(folder / (tone.name + ".mp3"), std::ios::binary);
        file << wav(tone);
        if (!file) {
            std::fprintf(stderr, "make_pack_artwork: cannot write the sound %s\n", tone.name.c_str());
            ok = false;
        }
    }
    return ok;
}

bool writeCalendarSounds(const std::filesystem::path& folder, const std::string& pack) {
    std::vector<Tone> tones = {{"xmas_intro01", 520, 780, 1.2},   {"xmas_loop", 440, 440, 2.0},
                               {"menu_button_click", 900, 700, 0.08}, {"positiv_button", 600, 900, 0.15},
                               {"announcement", 660, 990, 0.5},   {"xmas_alert_mid", 800, 600, 0.3},
                               {"xmas_reveal_choir_short", 330, 660, 0.9}, {"whoosh_monster", 200, 80, 0.5},
                               {"bubble", 300, 1200, 0.2},        {"win", 520, 1040, 0.7}};
    // The day sound of each bought door.
    for (int day = 1; day <= 32; ++day) tones.push_back({"day" + std::to_string(day), 300.0 + 20 * day, 400.0 + 20 * day, 0.3});
    return writeTones(folder / pack / "sounds", tones);
}

std::vector<Tone> calendarManagerTones() {
    std::vector<Tone> tones = {{"main_music", 392, 523, 3.0},   {"announcement", 660, 990, 0.5},
                               {"attention_bling", 1000, 1400, 0.3}, {"clear_bling", 1200, 1600, 0.3},
                               {"wush_bling", 300, 1500, 0.4}, {"jingle_zum_start_der_karte", 523, 784, 1.0}};
    for (int i = 1; i <= 4; ++i) tones.push_back({"xmas_ding0" + std::to_string(i), 700.0 + 100 * i, 700.0 + 100 * i, 0.25});
    return tones;
}

bool writeCalendarManagerSounds(const std::filesystem::path& folder) {
    return writeTones(folder / "dbcspring20" / "sounds", calendarManagerTones());
}

bool writeClassicSharedSounds(const std::filesystem::path& folder) {
    // The first generation names these under the halloween folder in every
    // theme, so the app brings them whatever pack is loaded.
    return writeTones(folder / "dbchalloween19" / "sounds",
                      {{"intro07", 300, 600, 1.0},          {"intro03", 350, 700, 1.0},
                       {"laugh_monster_long", 180, 120, 0.8}, {"chainsaw", 120, 160, 0.6},
                       {"pumpkin_ghoul", 150, 90, 0.5},     {"pumpkin_rooar", 110, 80, 0.4},
                       {"pumpkin_underworld", 90, 60, 0.4}, {"pumpkin_zombie", 130, 70, 0.4},
                       {"vampire_hiss", 900, 1200, 0.3},    {"laughing", 400, 300, 0.5},
                       {"positiv_button", 600, 900, 0.15},  {"whoosh_monster", 200, 80, 0.5}});
}

bool writeLiveDrawBannerSound(const std::filesystem::path& folder) {
    bool ok = true;
    for (const char* theme : {"dbcspring", "dbcxmas19", "dbchalloween19", "dbcsummer19", "dbcxmas18"}) {
        ok &= writeTones(folder / theme / "sounds", {{"announcement", 660, 990, 0.5}});
    }
    return ok;
}

}  // namespace artwork
