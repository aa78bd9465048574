#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// The bookkeeping both audio backends share: loaded sounds, channel states,
// volumes, checks of bad input and the delivery of completions. A backend
// supplies the few steps that touch its device.
class ChannelAudio : public Audio {
public:
    Sound load(std::string_view name, BaseDir base) override;
    void release(Sound sound) override;
    std::optional<SoundInfo> info(Sound sound) const override;
    int play(Sound sound, const PlayOptions& options) override;
    void stop(int channel) override;
    void stopAll() override;
    void pause(int channel) override;
    void resume(int channel) override;
    bool isPlaying(int channel) const override;
    bool isPaused(int channel) const override;
    void setVolume(int channel, double volume) override;
    double volume(int channel) const override;
    void deliverCompletions() override;
    void reset() override;

protected:
    ChannelAudio();

    // Decodes the file's bytes for `sound`; false when it is no sound.
    virtual bool decode(Sound sound, const std::string& name, const std::string& bytes,
                        std::int64_t& durationMs) = 0;
    virtual void freeSound(Sound sound) = 0;
    virtual bool start(int channel, Sound sound, const SoundInfo& info, const PlayOptions& options) = 0;
    virtual void halt(int channel) = 0;
    virtual void pauseChannel(int channel) = 0;
    virtual void resumeChannel(int channel) = 0;
    virtual void applyVolume(int channel, double volume) = 0;
    // Whether the play started last on `channel` has run its course.
    virtual bool hasEnded(int channel) const = 0;
    virtual void resetDevice() {}

    bool validChannel(int channel) const;
    bool awaitsCompletion() const;

private:
    struct ChannelState {
        bool active = false;
        bool paused = false;
        Sound sound;
        std::function<void(const SoundCompletion&)> onComplete;
    };
    struct Finished {
        std::function<void(const SoundCompletion&)> fn;
        SoundCompletion completion;
    };

    std::map<std::uint64_t, SoundInfo> sounds_;
    std::array<ChannelState, kChannels + 1> channels_{};  // index 0 unused
    std::array<double, kChannels + 1> volumes_{};
    std::vector<Finished> finished_;
    std::uint64_t nextSound_ = 1;

    void settle(int channel);
};

}  // namespace engine
