/*
 * Finds how long a sound lasts without a real device, either by walking a WAV file's chunks or by
 * letting SDL_mixer open the bytes as music. The second way needs an open mixer output, held by
 * one process-wide probe that opens at first use and stays open between calls until closeDecoder
 * or process exit.
 */
#include "engine/audio/SoundFormats.h"

#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::soundformats {
namespace {

// Reads byte by byte, so alignment does not matter: 44 AC 00 00 gives 44100. The caller makes sure
// four bytes exist at `at`.
std::uint32_t le32(std::string_view b, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

bool looksLikeWav(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

std::optional<std::int64_t> wavDurationMs(std::string_view bytes) {
    if (!looksLikeWav(bytes)) return std::nullopt;
    std::uint64_t byteRate = 0;
    std::optional<std::uint64_t> dataSize;
    std::uint64_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(pos, 4);
        std::uint64_t size = le32(bytes, pos + 4);
        std::uint64_t body = pos + 8;
        std::uint64_t available = bytes.size() - body;
        if (id == "fmt " && size >= 16 && available >= 16) byteRate = le32(bytes, body + 8);
        // A streamed file may leave the data size open (all ones): take what is there.
        if (id == "data") dataSize = std::min(size, available);
        // Chunks are padded to an even length that size leaves out, so a body of 5 bytes advances
        // by 6. The 64-bit position cannot wrap on a 32-bit size; one past the end just stops the
        // loop.
        pos = body + size + (size & 1);
    }
    if (byteRate == 0 || !dataSize) return std::nullopt;
    return static_cast<std::int64_t>(*dataSize * 1000 / byteRate);
}

namespace {

// SDL_mixer decodes only with an open output. Without a device of the app's
// own, the probe opens SDL's dummy driver at its first use and keeps it until
// a device backend opens or the process ends.
struct DecoderProbe {
    bool open = false;
    // Sticky: after one failed open, later queries give up at once, and close() does not clear it.
    bool failed = false;
    bool ownSubsystem = false;

    bool ensureOpen() {
        if (open || failed) return open;
        // Only a subsystem started here is shut down again; one already running is shared and left
        // alone.
        ownSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
        if (ownSubsystem) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            // The hint is needed only during the init above. Left set, it would force the dummy
            // driver on a real device opened later.
            SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
            if (!ok) {
                failed = true;
                return false;
            }
        }
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
            if (ownSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            failed = true;
            return false;
        }
        open = true;
        return true;
    }

    void close() {
        if (!open) return;
        Mix_CloseAudio();
        if (ownSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }

    ~DecoderProbe() { close(); }
};

DecoderProbe& probe() {
    static DecoderProbe instance;
    return instance;
}

}  // namespace

std::optional<std::int64_t> decodedDurationMs(std::string_view bytes) {
    if (!probe().ensureOpen()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) return std::nullopt;
    std::optional<std::int64_t> result;
    double seconds = Mix_MusicDuration(music);
    if (seconds >= 0 && std::isfinite(seconds)) result = static_cast<std::int64_t>(std::lround(seconds * 1000));
    // The music reads from the caller's bytes, so it must not outlive this call.
    Mix_FreeMusic(music);
    return result;
}

void closeDecoder() { probe().close(); }

}  // namespace engine::soundformats
