/*
 * Synthesises a tone note by note into float samples, then packs them behind a hand-built WAV
 * header. write() calls render(), which runs the notes through appendNote() in order; that shapes
 * the raw wave with envelope(). The noise state and the filter's memory belong to one render()
 * call and pass from note to note, so tones do not affect one another.
 */
#include "tools/artwork/ToneKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace tones {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A noise that is the same at every build, seeded by the tone's name.
struct Noise {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits are scaled to -1 up to just under 1: 0 gives -1 and 2^23 gives 0.
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }
};

double envelope(Voice voice, double t, double length) {
    const double attack = voice == Voice::Pad ? 0.04 : 0.004;
    const double rise = std::min(1.0, t / attack);
    // The last 20 ms ramp down so a note does not end in a click; a shorter note never reaches
    // full level.
    const double release = std::min(1.0, (length - t) / 0.02);
    switch (voice) {
        case Voice::Bell: return rise * release * std::exp(-4.5 * t / length);
        case Voice::Blip: return rise * release * std::exp(-2.5 * t / length);
        case Voice::Whoosh: return std::sin(std::numbers::pi * t / length);
        case Voice::Pad: return rise * release;
    }
    return 0;
}

void appendNote(std::vector<float>& out, Voice voice, Note note, Noise& noise, double& lowPass) {
    // Whole samples, rounded down: 15 ms gives 330. A note of 0 ms adds nothing.
    const int count = note.ms * kRate / 1000;
    const double length = static_cast<double>(count) / kRate;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        // A rest still appends its samples, as zeros, which keeps the later notes in time.
        if (note.hz > 0) {
            const double phase = kTwoPi * note.hz * t;
            switch (voice) {
                case Voice::Bell: v = std::sin(phase) + 0.35 * std::sin(2.76 * phase); break;
                case Voice::Blip: v = std::sin(phase) > 0 ? 0.6 : -0.6; break;
                case Voice::Whoosh: {
                    // The filter opens and closes with the swell, so the
                    // noise sweeps up and down in pitch.
                    const double cut = std::min(0.9, note.hz / kRate * 4 * (0.3 + envelope(voice, t, length)));
                    // Since cut stays at or below 0.9, lowPass moves towards the noise without
                    // overshooting and remains within -1 to 1. At 1000 Hz cut runs from about 0.05
                    // to 0.24.
                    lowPass += cut * (noise.next() - lowPass);
                    v = lowPass * 2.2;
                    break;
                }
                case Voice::Pad: v = std::sin(phase) + 0.5 * std::sin(1.5 * phase) + 0.25 * std::sin(2 * phase); break;
            }
        }
        // The 0.45 leaves headroom: the loudest sum, 2.2 for Whoosh, peaks at 0.99.
        out.push_back(static_cast<float>(0.45 * v * envelope(voice, t, length)));
    }
}

// Lowest byte first, as WAV requires, whatever the machine's own byte order.
void put(std::string& s, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<float> render(const Tone& tone) {
    std::vector<float> out;
    Noise noise{static_cast<std::uint32_t>(std::hash<std::string>{}(tone.name))};
    double lowPass = 0;
    for (const Note& note : tone.notes) appendNote(out, tone.voice, note, noise, lowPass);
    return out;
}

bool write(const std::filesystem::path& folder, const Tone& tone) {
    const std::vector<float> samples = render(tone);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    put(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    put(s, 16, 4);
    put(s, 1, 2);  // PCM
    put(s, 1, 2);  // mono
    put(s, kRate, 4);
    put(s, kRate * 2, 4);
    put(s, 2, 2);
    put(s, 16, 2);
    s += "data";
    put(s, dataBytes, 4);
    for (float v : samples) {
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000));
        put(s, static_cast<std::uint16_t>(sample), 2);
    }
    const std::filesystem::path file = folder / (tone.name + ".mp3");
    std::error_code error;
    // The name may hold subfolders. A failure here is not reported itself but shows up when the
    // file cannot be opened.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    if (!out) {
        std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace tones
