#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Facts about sound files without a sound device (internal to the audio module).
namespace engine::soundformats {

// True when the bytes begin like a RIFF WAVE file.
bool looksLikeWav(std::string_view bytes);

// The playing time of a WAV file from its header, or nothing when the header
// is broken (no format or data chunk, a byte rate of 0).
std::optional<std::int64_t> wavDurationMs(std::string_view bytes);

// The playing time as SDL_mixer decodes the file (MP3, Ogg Vorbis, WAV and
// the other formats it knows), or nothing when it cannot.
std::optional<std::int64_t> decodedDurationMs(std::string_view bytes);

// Gives back the output the decoder holds, before a device opens.
void closeDecoder();

// The output format both the device and the decoder use.
inline constexpr int kFrequency = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kChunkSize = 1024;

}  // namespace engine::soundformats
