#include "engine/platform/ads/FullScreenVideo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine::platform {

FullScreenVideo::FullScreenVideo() { runtime().addResetHook([this] { reset(); }); }

void FullScreenVideo::play(const std::string& url, std::function<void()> onEnded) {
    trace::emit("video", {{"call", "play"}, {"url", url}});
    played_.push_back(url);
    onEnded_ = std::move(onEnded);
    if (!onEnded_) onEnded_ = [] {};
    const std::uint64_t playback = ++playback_;
    if (!backend_) backend_ = std::make_shared<PlaceholderVideo>();
    backend_->play(url, [this, playback] {
        if (playback != playback_ || !onEnded_) return;
        auto done = std::move(onEnded_);
        onEnded_ = nullptr;
        trace::emit("video", {{"event", "ended"}});
        done();
    });
}

void FullScreenVideo::setBackend(std::shared_ptr<VideoBackend> backend) { backend_ = std::move(backend); }

void FullScreenVideo::reset() {
    backend_.reset();
    played_.clear();
    onEnded_ = nullptr;
    ++playback_;
}

FullScreenVideo& video() {
    static FullScreenVideo instance;
    return instance;
}

void PlaceholderVideo::play(const std::string&, VideoEnd end) {
    deliver(Timing::after(playMs_), alive_, "placeholder video", std::move(end));
}

std::shared_ptr<ScriptedVideo> ScriptedVideo::install(Timing timing) {
    auto scripted = std::make_shared<ScriptedVideo>(timing);
    video().setBackend(scripted);
    return scripted;
}

void ScriptedVideo::play(const std::string&, VideoEnd end) {
    last_ = end;
    deliver(timing_, alive_, "scripted video", std::move(end));
}

void ScriptedVideo::end() {
    if (!last_) return;
    auto end = std::move(last_);
    last_ = nullptr;
    runtime().guard("scripted video", end);
}

}  // namespace engine::platform
