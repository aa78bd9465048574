#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// A named run of sheet frames: `count` frames from `start`, or an explicit
// list (repeats allowed). Frame numbers count from 1.
struct SpriteSequence {
    std::string name = {};
    int start = 1;
    int count = 1;
    std::vector<int> frames = {};  // used instead of start/count when not empty
    std::int64_t timeMs = 0;  // for the whole run; 0: one frame per display frame
    int loopCount = 0;        // 0: forever
};

enum class SpritePhase { Began, Loop, Ended };

struct SpriteEvent {
    SpritePhase phase = SpritePhase::Began;
    std::shared_ptr<Sprite> target = {};
};

// Plays sequences of an image sheet on the runtime clock.
class Sprite : public DisplayObject {
public:
    // Null when the sheet is missing or no sequence has a valid frame (logged).
    static std::shared_ptr<Sprite> create(Group* parent, std::shared_ptr<ImageSheet> sheet,
                                          std::vector<SpriteSequence> sequences);
    Sprite(Key, std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences);
    ~Sprite() override;

    DisplayKind kind() const override { return DisplayKind::Sprite; }

    void play();
    // Stops on the current frame.
    void pause();
    bool isPlaying() const { return playing_; }
    // Switches to a sequence by name and shows its first frame, paused. An
    // unknown name is logged and changes nothing.
    bool setSequence(const std::string& name);
    const std::string& sequence() const;
    // The position in the current sequence, from 1; out of range is clamped.
    void setFrame(int index);
    int frame() const { return index_ + 1; }
    int numFrames() const;
    // The sheet frame shown now.
    int sheetFrame() const;
    // Playback speed: 1 as authored, 2 twice as fast.
    void setTimeScale(double scale);
    double timeScale() const { return timeScale_; }
    const std::shared_ptr<ImageSheet>& sheet() const { return sheet_; }

    Handle addSpriteListener(std::function<void(const SpriteEvent&)> fn);
    bool removeSpriteListener(Handle handle);

    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Advances every playing sprite to the runtime clock; the frame stage
    // calls it.
    static void stepAll();

private:
    struct Playback;
    std::shared_ptr<ImageSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    std::vector<std::vector<int>> frames_;  // each sequence's sheet frames
    std::size_t current_ = 0;
    int index_ = 0;
    bool playing_ = false;
    double timeScale_ = 1;
    double elapsedUs_ = 0;  // into the current run, scaled
    std::int64_t lastStepUs_ = 0;
    int loopsDone_ = 0;
    std::optional<double> width_, height_;  // set sizes; the frame's otherwise
    std::unique_ptr<Playback> playback_;

    std::vector<int> resolve(const SpriteSequence& sequence) const;
    const std::vector<int>& frames() const { return frames_[current_]; }
    void step(std::int64_t nowUs);
    void emit(SpritePhase phase);
    void showIndex(int index);
};

}  // namespace engine
