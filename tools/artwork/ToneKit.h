#pragma once

// Short generated stand-in sounds for the build: a few notes of one voice,
// written as 16-bit mono WAV under the ".mp3" names the app asks for (the
// audio layer reads a file's own format, not its extension).
#include <filesystem>
#include <string>
#include <vector>

namespace tones {

// How a note sounds: a struck bell that fades, a short square blip, a
// breath of noise that swells and fades, or a soft sustained chord tone.
enum class Voice { Bell, Blip, Whoosh, Pad };

// A frequency in Hz (0 is a rest) held for a number of milliseconds.
struct Note {
    double hz;
    int ms;
};

struct Tone {
    std::string name;  // the path under the folder, without ".mp3"
    Voice voice;
    std::vector<Note> notes;
};

// The samples of the tone at kRate, from -1 to 1.
std::vector<float> render(const Tone& tone);

// Writes the tone as <folder>/<name>.mp3; false when the file cannot be written.
bool write(const std::filesystem::path& folder, const Tone& tone);

inline constexpr int kRate = 22050;

}  // namespace tones
