#include "engine/audio/AudioRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/audio/SoundFormats.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine {

bool AudioRecorder::decode(Sound, const std::string&, const std::string& bytes, std::int64_t& durationMs) {
    if (soundformats::looksLikeWav(bytes)) {
        auto ms = soundformats::wavDurationMs(bytes);
        if (!ms) return false;
        durationMs = *ms;
        return true;
    }
    durationMs = soundformats::decodedDurationMs(bytes).value_or(kDefaultDurationMs);
    return true;
}

bool AudioRecorder::start(int channel, Sound, const SoundInfo& info, const PlayOptions& options) {
    const std::int64_t now = runtime().nowUs();
    std::int64_t lengthMs = -1;
    if (options.loops >= 0) lengthMs = info.durationMs * (options.loops + 1);
    if (options.durationMs > 0 && (lengthMs < 0 || options.durationMs < lengthMs)) lengthMs = options.durationMs;
    timings_[channel] = Timing{lengthMs < 0 ? -1 : now + lengthMs * 1000, -1};
    PlayRecord record{info.name, channel, options.loops, volume(channel), now / 1000, options.durationMs,
                      options.fadeInMs};
    if (trace::enabled()) {
        trace::emit("sound", {{"op", "play"},
                              {"name", record.name},
                              {"channel", channel},
                              {"loops", record.loops},
                              {"volume", record.volume}});
    }
    plays_.push_back(std::move(record));
    return true;
}

void AudioRecorder::halt(int channel) { timings_[channel] = Timing{}; }

void AudioRecorder::pauseChannel(int channel) {
    Timing& t = timings_[channel];
    if (t.endUs >= 0) t.remainingUs = std::max<std::int64_t>(t.endUs - runtime().nowUs(), 0);
}

void AudioRecorder::resumeChannel(int channel) {
    Timing& t = timings_[channel];
    if (t.remainingUs >= 0) t.endUs = runtime().nowUs() + t.remainingUs;
    t.remainingUs = -1;
}

bool AudioRecorder::hasEnded(int channel) const {
    const Timing& t = timings_[channel];
    return t.endUs >= 0 && t.remainingUs < 0 && runtime().nowUs() >= t.endUs;
}

void AudioRecorder::resetDevice() {
    timings_.fill(Timing{});
    plays_.clear();
}

}  // namespace engine
