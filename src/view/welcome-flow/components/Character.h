#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

// The welcome tutorial's character: one picture that records the pose it
// was asked to play, with an optional speech bubble. Callers insert, place
// and scale view(); a negative x scale mirrors it.
class Character {
public:
    static constexpr const char* kModule = "src.view.welcome-flow.components.Character";
    static constexpr const char* POSE_OFFER = "offer";
    static constexpr const char* POSE_OFFER_TEASER = "offer_teaser";

    static std::shared_ptr<Character> create();
    Character();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Plays a pose, once or looped; onDone runs when a single play ends (at
    // once for the picture).
    void showPose(const std::string& pose, bool loop, std::function<void()> onDone = {}, bool = true,
                  bool = true);
    // A speech bubble with the text beside the character; "" removes it.
    void setBubble(const std::string& text);
    void destroy();
    const std::string& pose() const { return pose_; }
    const std::string& bubbleText() const { return bubbleText_; }
    bool looped() const { return loop_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> bubble_;
    std::string pose_;
    std::string bubbleText_;
    bool loop_ = false;
};
