#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Timing.h"

namespace engine::platform {

// Ends one playback; does nothing when that playback is no longer current.
using VideoEnd = std::function<void()>;

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Calls `end` when the video played to its end, `failed` when it could
    // not be played.
    virtual void play(const std::string& url, VideoEnd end, VideoEnd failed) = 0;
};

// A full-screen player for a remote video without controls. `onEnded` runs
// once when the video has played to its end, `onFailed` instead when it
// could not be played. A new play replaces the current one, whose callbacks
// then never run.
class FullScreenVideo {
public:
    FullScreenVideo();
    void play(const std::string& url, std::function<void()> onEnded, std::function<void()> onFailed = {});
    bool isPlaying() const { return static_cast<bool>(onEnded_); }
    const std::vector<std::string>& played() const { return played_; }

    // nullptr brings back the default: a placeholder that ends after 3 s.
    void setBackend(std::shared_ptr<VideoBackend> backend);
    void reset();

private:
    std::shared_ptr<VideoBackend> backend_;
    std::vector<std::string> played_;
    std::function<void()> onEnded_, onFailed_;
    std::uint64_t playback_ = 0;

    void finish(std::uint64_t playback, bool failed);
};

FullScreenVideo& video();

// Plays for a fixed time on the runtime clock; a failing one reports after
// that time that the video could not be played.
class PlaceholderVideo : public VideoBackend {
public:
    explicit PlaceholderVideo(std::int64_t playMs = 3000, bool fails = false) : playMs_(playMs), fails_(fails) {}
    void play(const std::string& url, VideoEnd end, VideoEnd failed) override;

private:
    std::int64_t playMs_;
    bool fails_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Tests: each playback ends at `timing` (default: never, until end() or
// fail()).
class ScriptedVideo : public VideoBackend {
public:
    static std::shared_ptr<ScriptedVideo> install(Timing timing = Timing::neverAnswer());
    explicit ScriptedVideo(Timing timing) : timing_(timing) {}
    void play(const std::string& url, VideoEnd end, VideoEnd failed) override;
    // Ends the latest playback now, played to its end or failed.
    void end();
    void fail();

private:
    Timing timing_;
    VideoEnd last_, lastFailed_;

    void finish(bool failed);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
