/*
 * Plays sounds through SDL_mixer as the device half of ChannelAudio. openSdlAudio brings up SDL's
 * audio subsystem and the mixer before it creates the backend, whose destructor takes both down
 * again. Sounds are decoded whole into chunks kept by sound id, and starting a channel looks its
 * chunk up there. The backend is also an I/O pump, so completions are delivered from the event
 * loop's poll.
 */
#include "engine/audio/SdlAudio.h"

#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/ChannelAudio.h"
#include "engine/audio/SoundFormats.h"
#include "engine/core/IoPump.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Channel n of the app is mixer channel n - 1.
int mixChannel(int channel) { return channel - 1; }

class SdlAudio final : public ChannelAudio, public IoPump {
public:
    SdlAudio() { runtime().addPump(this); }

    ~SdlAudio() override {
        // The pump goes first, so the loop cannot poll an object being torn down. Channels halt
        // before the chunks are freed, or the mixer could still be reading their samples.
        runtime().removePump(this);
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void poll() override { deliverCompletions(); }
    bool hasPending() const override { return awaitsCompletion(); }

protected:
    bool decode(Sound sound, const std::string&, const std::string& bytes, std::int64_t& durationMs) override {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw to the mixer, which closes it even when loading fails. The chunk holds
        // its own converted samples, so bytes need not outlive this call.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            log::debug(fmt::format("audio: SDL_mixer: {}", Mix_GetError()));
            return false;
        }
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // The chunk is already in the output format, so its byte length gives the time: 16-bit
        // stereo at 44100 Hz has 4-byte frames, and 352800 bytes make 2000 ms.
        const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        durationMs = frequency > 0 && frameBytes > 0
                         ? static_cast<std::int64_t>(chunk->alen) * 1000 / (static_cast<std::int64_t>(frameBytes) * frequency)
                         : 0;
        chunks_[sound.id] = chunk;
        return true;
    }

    void freeSound(Sound sound) override {
        auto it = chunks_.find(sound.id);
        if (it == chunks_.end()) return;
        Mix_FreeChunk(it->second);
        chunks_.erase(it);
    }

    bool start(int channel, Sound sound, const SoundInfo&, const PlayOptions& options) override {
        auto it = chunks_.find(sound.id);
        if (it == chunks_.end()) return false;
        const int ticks = options.durationMs > 0 ? static_cast<int>(options.durationMs) : -1;
        const int played = options.fadeInMs > 0
                               ? Mix_FadeInChannelTimed(mixChannel(channel), it->second, options.loops,
                                                        static_cast<int>(options.fadeInMs), ticks)
                               : Mix_PlayChannelTimed(mixChannel(channel), it->second, options.loops, ticks);
        // Success returns the mixer channel, which is 0 for channel 1, so only a negative value is
        // a failure.
        return played >= 0;
    }

    void halt(int channel) override { Mix_HaltChannel(mixChannel(channel)); }
    void pauseChannel(int channel) override { Mix_Pause(mixChannel(channel)); }
    void resumeChannel(int channel) override { Mix_Resume(mixChannel(channel)); }
    void applyVolume(int channel, double volume) override {
        Mix_Volume(mixChannel(channel), static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
    // The mixer counts a paused channel as playing, so a pause is not taken for an end.
    bool hasEnded(int channel) const override { return Mix_Playing(mixChannel(channel)) == 0; }

private:
    std::map<std::uint64_t, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<Audio> openSdlAudio() {
    // Must come first: with the decoder's dummy output still open, the mixer would join that
    // output instead of opening the real device.
    soundformats::closeDecoder();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(fmt::format("audio: no sound system: {}", SDL_GetError()));
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(soundformats::kFrequency, MIX_DEFAULT_FORMAT, soundformats::kOutputChannels,
                      soundformats::kChunkSize) != 0) {
        log::info(fmt::format("audio: no sound device: {}", Mix_GetError()));
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Audio::kChannels);
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
