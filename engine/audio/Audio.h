#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileSystem.h"

namespace engine {

// A loaded sound. The zero sound is what a failed load gives: playing it does
// nothing.
struct Sound {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Sound, Sound) = default;
};

struct SoundInfo {
    std::string name;        // as loaded
    BaseDir base = BaseDir::Resource;
    std::int64_t durationMs = 0;  // one round
};

struct SoundCompletion {
    int channel = 0;
    Sound sound;
};

struct PlayOptions {
    int channel = 0;              // 1 to 32; 0: the first channel neither playing nor paused
    int loops = 0;                // rounds after the first; -1 (or any negative): endless
    std::int64_t durationMs = 0;  // above 0: the play ends after this long
    std::int64_t fadeInMs = 0;
    // Called on the event loop once the play has run its course (its rounds
    // or its duration), never when it was stopped, replaced or released.
    std::function<void(const SoundCompletion&)> onComplete;
};

// Numbered sound channels 1 to 32, each with a volume, playing loaded sounds.
// Bad input is soft: a sound that cannot be loaded gives the zero sound and a
// log line; an unknown channel is logged once and ignored; volumes are
// clamped to 0..1.
class Audio {
public:
    static constexpr int kChannels = 32;

    virtual ~Audio() = default;

    // Loads `name` (a path inside `base`, e.g. "assets/sounds/sfx/win.mp3").
    virtual Sound load(std::string_view name, BaseDir base) = 0;
    // Stops the channels that play it and frees it.
    virtual void release(Sound sound) = 0;
    virtual std::optional<SoundInfo> info(Sound sound) const = 0;

    // Plays on the chosen or first free channel, replacing what plays there.
    // Returns the channel, or 0 when nothing plays (zero sound, no free channel).
    virtual int play(Sound sound, const PlayOptions& options) = 0;
    virtual void stop(int channel) = 0;
    virtual void stopAll() = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    // A paused channel is paused, not playing.
    virtual bool isPlaying(int channel) const = 0;
    virtual bool isPaused(int channel) const = 0;
    // Channel volumes start at 1 and keep their value across plays.
    virtual void setVolume(int channel, double volume) = 0;
    virtual double volume(int channel) const = 0;

    // Hands finished plays to their callbacks (the event loop calls it).
    virtual void deliverCompletions() = 0;
    // Stops and frees everything and puts every volume back to 1 (at resets).
    virtual void reset() = 0;
};

// The audio of the app; a recorder until another backend is installed.
Audio& audio();
// Installs `backend` (null: a fresh recorder) and returns it.
Audio& setAudio(std::unique_ptr<Audio> backend);
// The sound device through SDL when one opens, else the recorder. Returns
// whether a device opened.
bool useSystemAudio();

class AudioRecorder;
// Installs a fresh recorder and returns it (tests, machines without sound).
AudioRecorder& useAudioRecorder();

}  // namespace engine
