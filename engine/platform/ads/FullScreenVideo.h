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
    virtual void play(const std::string& url, VideoEnd end) = 0;
};

// A full-screen player for a remote video without controls. `onEnded` runs
// once when the video has played to its end. A new play replaces the current
// one, whose callback then never runs.
class FullScreenVideo {
public:
    FullScreenVideo();
    void play(const std::string& url, std::function<void()> onEnded);
    bool isPlaying() const { return static_cast<bool>(onEnded_); }
    const std::vector<std::string>& played() const { return played_; }

    // nullptr brings back the default: a placeholder that ends after 3 s.
    void setBackend(std::shared_ptr<VideoBackend> backend);
    void reset();

private:
    std::shared_ptr<VideoBackend> backend_;
    std::vector<std::string> played_;
    std::function<void()> onEnded_;
    std::uint64_t playback_ = 0;
};

FullScreenVideo& video();

// Plays for a fixed time on the runtime clock.
class PlaceholderVideo : public VideoBackend {
public:
    explicit PlaceholderVideo(std::int64_t playMs = 3000) : playMs_(playMs) {}
    void play(const std::string& url, VideoEnd end) override;

private:
    std::int64_t playMs_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Tests: each playback ends at `timing` (default: never, until end()).
class ScriptedVideo : public VideoBackend {
public:
    static std::shared_ptr<ScriptedVideo> install(Timing timing = Timing::neverAnswer());
    explicit ScriptedVideo(Timing timing) : timing_(timing) {}
    void play(const std::string& url, VideoEnd end) override;
    // Ends the latest playback now.
    void end();

private:
    Timing timing_;
    VideoEnd last_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
