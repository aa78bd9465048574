#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/ChannelAudio.h"

namespace engine {

// The audio of tests and of machines without a sound device: it plays
// nothing and records every play. A play runs on the runtime's clock: it
// ends after the sound's duration times its rounds (or its duration option),
// so completions arrive on runtime().advance like real ones, at the first
// frame after the end.
//
// Durations: WAV files from their header; other files from SDL_mixer when it
// can decode them; else kDefaultDurationMs. A WAV file with a broken header
// fails to load.
class AudioRecorder final : public ChannelAudio {
public:
    static constexpr std::int64_t kDefaultDurationMs = 1000;

    struct PlayRecord {
        std::string name;
        int channel = 0;
        int loops = 0;
        double volume = 0;  // the channel's volume when the play started
        std::int64_t atMs = 0;
        std::int64_t durationMs = 0;
        std::int64_t fadeInMs = 0;
    };

    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearRecords() { plays_.clear(); }

protected:
    bool decode(Sound sound, const std::string& name, const std::string& bytes, std::int64_t& durationMs) override;
    void freeSound(Sound) override {}
    bool start(int channel, Sound sound, const SoundInfo& info, const PlayOptions& options) override;
    void halt(int channel) override;
    void pauseChannel(int channel) override;
    void resumeChannel(int channel) override;
    void applyVolume(int, double) override {}
    bool hasEnded(int channel) const override;
    void resetDevice() override;

private:
    struct Timing {
        std::int64_t endUs = -1;        // -1: endless
        std::int64_t remainingUs = -1;  // while paused
    };
    std::array<Timing, kChannels + 1> timings_{};
    std::vector<PlayRecord> plays_;
};

}  // namespace engine
