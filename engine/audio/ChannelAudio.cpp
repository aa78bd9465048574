#include "engine/audio/ChannelAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

ChannelAudio::ChannelAudio() { volumes_.fill(1.0); }

bool ChannelAudio::validChannel(int channel) const {
    if (channel >= 1 && channel <= kChannels) return true;
    log::once(log::Level::Warn, fmt::format("audio-channel:{}", channel),
              fmt::format("audio: there is no channel {} (channels are 1 to {})", channel, kChannels));
    return false;
}

Sound ChannelAudio::load(std::string_view name, BaseDir base) {
    const char* folder = baseDirName(base);
    if (!files().pathFor(name, base)) {
        log::warn(fmt::format("audio: sound name \"{}\" leaves the {} folder", name, folder));
        return {};
    }
    std::optional<std::string> bytes = files().read(name, base);
    if (!bytes) {
        content::reportFault(content::FaultKind::Sound, name, fmt::format("not found in the {} folder", folder));
        return {};
    }
    Sound sound{nextSound_++};
    std::int64_t durationMs = 0;
    if (!decode(sound, std::string(name), *bytes, durationMs)) {
        content::reportFault(content::FaultKind::Sound, name,
                             fmt::format("in the {} folder, not a sound that can be played", folder));
        return {};
    }
    sounds_[sound.id] = SoundInfo{std::string(name), base, std::max<std::int64_t>(durationMs, 0)};
    return sound;
}

void ChannelAudio::release(Sound sound) {
    auto it = sounds_.find(sound.id);
    if (it == sounds_.end()) return;
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channels_[ch].active && channels_[ch].sound == sound) stop(ch);
    }
    freeSound(sound);
    sounds_.erase(it);
}

std::optional<SoundInfo> ChannelAudio::info(Sound sound) const {
    auto it = sounds_.find(sound.id);
    if (it == sounds_.end()) return std::nullopt;
    return it->second;
}

// A play that ran its course but was not delivered yet keeps its completion.
void ChannelAudio::settle(int channel) {
    ChannelState& state = channels_[channel];
    if (!state.active) return;
    if (!state.paused && hasEnded(channel)) {
        if (state.onComplete) finished_.push_back({std::move(state.onComplete), {channel, state.sound}});
    } else {
        halt(channel);
    }
    state = ChannelState{};
}

int ChannelAudio::play(Sound sound, const PlayOptions& options) {
    auto it = sounds_.find(sound.id);
    if (it == sounds_.end()) return 0;
    int channel = options.channel;
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels && channel == 0; ++ch) {
            if (!isPlaying(ch) && !isPaused(ch)) channel = ch;
        }
        if (channel == 0) {
            log::debug(fmt::format("audio: no free channel for \"{}\"", it->second.name));
            return 0;
        }
    } else if (!validChannel(channel)) {
        return 0;
    }
    settle(channel);
    PlayOptions effective = options;
    effective.channel = channel;
    if (effective.loops < 0) effective.loops = -1;
    effective.durationMs = std::max<std::int64_t>(effective.durationMs, 0);
    effective.fadeInMs = std::max<std::int64_t>(effective.fadeInMs, 0);
    if (!start(channel, sound, it->second, effective)) {
        log::warn(fmt::format("audio: cannot play \"{}\" on channel {}", it->second.name, channel));
        return 0;
    }
    ChannelState& state = channels_[channel];
    state.active = true;
    state.paused = false;
    state.sound = sound;
    state.onComplete = options.onComplete;
    return channel;
}

void ChannelAudio::stop(int channel) {
    if (!validChannel(channel)) return;
    ChannelState& state = channels_[channel];
    if (!state.active) return;
    halt(channel);
    state = ChannelState{};
}

void ChannelAudio::stopAll() {
    for (int ch = 1; ch <= kChannels; ++ch) stop(ch);
}

void ChannelAudio::pause(int channel) {
    if (!validChannel(channel)) return;
    ChannelState& state = channels_[channel];
    if (!state.active || state.paused || hasEnded(channel)) return;
    pauseChannel(channel);
    state.paused = true;
}

void ChannelAudio::resume(int channel) {
    if (!validChannel(channel)) return;
    ChannelState& state = channels_[channel];
    if (!state.active || !state.paused) return;
    resumeChannel(channel);
    state.paused = false;
}

bool ChannelAudio::isPlaying(int channel) const {
    if (channel < 1 || channel > kChannels) return false;
    const ChannelState& state = channels_[channel];
    return state.active && !state.paused && !hasEnded(channel);
}

bool ChannelAudio::isPaused(int channel) const {
    if (channel < 1 || channel > kChannels) return false;
    return channels_[channel].active && channels_[channel].paused;
}

void ChannelAudio::setVolume(int channel, double volume) {
    if (!validChannel(channel)) return;
    double v = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    volumes_[channel] = v;
    applyVolume(channel, v);
}

double ChannelAudio::volume(int channel) const {
    if (channel < 1 || channel > kChannels) return 0;
    return volumes_[channel];
}

bool ChannelAudio::awaitsCompletion() const {
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channels_[ch].active && channels_[ch].onComplete) return true;
    }
    return !finished_.empty();
}

void ChannelAudio::deliverCompletions() {
    for (int ch = 1; ch <= kChannels; ++ch) {
        ChannelState& state = channels_[ch];
        if (state.active && !state.paused && hasEnded(ch)) {
            if (state.onComplete) finished_.push_back({std::move(state.onComplete), {ch, state.sound}});
            state = ChannelState{};
        }
    }
    // Snapshot, then run: a callback may play again and finish again.
    std::vector<Finished> due = std::move(finished_);
    finished_.clear();
    for (Finished& f : due) {
        runtime().guard("sound completion", [&] { f.fn(f.completion); });
    }
}

void ChannelAudio::reset() {
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channels_[ch].active) halt(ch);
        channels_[ch] = ChannelState{};
    }
    finished_.clear();
    for (auto& [id, info] : sounds_) freeSound(Sound{id});
    sounds_.clear();
    for (int ch = 1; ch <= kChannels; ++ch) {
        volumes_[ch] = 1.0;
        applyVolume(ch, 1.0);
    }
    resetDevice();
}

}  // namespace engine
