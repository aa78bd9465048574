#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

// The risky bar's climber: every frame of every pose is made at once, and
// one pose cycles its frames on one frame timer and one pause timer.
class RiskyBarCharacter {
public:
    struct Pose {
        int frames;
        std::int64_t frameMs, pauseMs;
    };
    static const std::map<std::string, Pose>& poses();

    // `theme`: the pack the frames come from ("riskybarbilly").
    static std::shared_ptr<RiskyBarCharacter> create(const std::string& theme);
    ~RiskyBarCharacter();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Switches to the pose unless it is the current one. onComplete runs
    // each time the pose's last frame shows.
    void playState(const std::string& pose, std::function<void()> onComplete = {});
    void destroy();

    const std::string& pose() const { return pose_; }
    // The frame shown, from 1; 0 when none.
    int frame() const { return frame_; }

private:
    void show(int frame);
    void advance(int frame);
    void lastShown();

    std::shared_ptr<engine::Group> view_;
    std::map<std::string, std::vector<std::shared_ptr<engine::DisplayObject>>> frames_;
    std::shared_ptr<TweenGroup> timers_;
    std::function<void()> onComplete_;
    std::string pose_;
    int frame_ = 0;
    unsigned generation_ = 0;
};
