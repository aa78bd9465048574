/*
 * Plays one video at a time and reports its outcome at most once. play stores the caller's
 * callbacks and gives the backend two closures that carry a new playback number; finish accepts a
 * report only if that number is current and callbacks are still set.
 */
#include "engine/platform/ads/FullScreenVideo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine::platform {

FullScreenVideo::FullScreenVideo() { runtime().addResetHook([this] { reset(); }); }

void FullScreenVideo::play(const std::string& url, std::function<void()> onEnded, std::function<void()> onFailed) {
    trace::emit("video", {{"call", "play"}, {"url", url}});
    played_.push_back(url);
    onEnded_ = std::move(onEnded);
    // onEnded_ doubles as the playing flag, so a missing callback becomes an empty function.
    if (!onEnded_) onEnded_ = [] {};
    onFailed_ = std::move(onFailed);
    if (!onFailed_) onFailed_ = [] {};
    const std::uint64_t playback = ++playback_;
    if (!backend_) backend_ = std::make_shared<PlaceholderVideo>();
    backend_->play(
        url, [this, playback] { finish(playback, false); }, [this, playback] { finish(playback, true); });
}

void FullScreenVideo::finish(std::uint64_t playback, bool failed) {
    if (playback != playback_ || !onEnded_) return;
    auto done = std::move(failed ? onFailed_ : onEnded_);
    // Both are cleared before done() runs, since it may call play again and the new callbacks must
    // not be wiped.
    onEnded_ = nullptr;
    onFailed_ = nullptr;
    trace::emit("video", {{"event", failed ? "failed" : "ended"}});
    done();
}

void FullScreenVideo::setBackend(std::shared_ptr<VideoBackend> backend) { backend_ = std::move(backend); }

void FullScreenVideo::reset() {
    backend_.reset();
    played_.clear();
    onEnded_ = nullptr;
    onFailed_ = nullptr;
    // Makes late reports stale: playback 4 reporting after a reset finds 5.
    ++playback_;
}

FullScreenVideo& video() {
    static FullScreenVideo instance;
    return instance;
}

void PlaceholderVideo::play(const std::string&, VideoEnd end, VideoEnd failed) {
    deliver(Timing::after(playMs_), alive_, "placeholder video", fails_ ? std::move(failed) : std::move(end));
}

std::shared_ptr<ScriptedVideo> ScriptedVideo::install(Timing timing) {
    auto scripted = std::make_shared<ScriptedVideo>(timing);
    video().setBackend(scripted);
    return scripted;
}

void ScriptedVideo::play(const std::string&, VideoEnd end, VideoEnd failed) {
    // Copied, because `end` itself is moved into the timer below. If end() and the timer both
    // report, the playback check drops the second.
    last_ = end;
    lastFailed_ = std::move(failed);
    deliver(timing_, alive_, "scripted video", std::move(end));
}

void ScriptedVideo::end() { finish(false); }

void ScriptedVideo::fail() { finish(true); }

void ScriptedVideo::finish(bool failed) {
    auto report = std::move(failed ? lastFailed_ : last_);
    // Cleared first, as the report may start a new playback that fills them again.
    last_ = nullptr;
    lastFailed_ = nullptr;
    if (report) runtime().guard("scripted video", report);
}

}  // namespace engine::platform
