#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

// The welcome character, as the welcome flow will draw it. Until that flow
// is built it is one picture that records the pose it was asked to play.
class Character {
public:
    static constexpr const char* kModule = "src.view.welcome-flow.components.Character";
    static constexpr const char* POSE_OFFER_TEASER = "offer_teaser";

    static std::shared_ptr<Character> create();
    Character();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Plays a pose, once or looped; onDone runs when a single play ends (at
    // once for the picture).
    void showPose(const std::string& pose, bool loop, std::function<void()> onDone = {}, bool = true,
                  bool = true);
    const std::string& pose() const { return pose_; }
    bool looped() const { return loop_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::string pose_;
    bool loop_ = false;
};
