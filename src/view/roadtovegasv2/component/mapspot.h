#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// One stage's spot on the second generation's map, in four layers (running
// marker, button and number, stars, collectable badge) under a 60 x 45
// touch area. updateData redraws only the layers whose value changed, so a
// running pulse is not restarted.
class RoadToVegasMapSpot {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.mapspot";
    static std::shared_ptr<RoadToVegasMapSpot> init(std::int64_t stage, std::function<void(std::int64_t)> onPress);
    ~RoadToVegasMapSpot();

    void updateData();
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void press();

    // What the layers were last drawn for (tests read these).
    std::optional<bool> running() const { return running_; }
    std::optional<bool> startable() const { return startable_; }
    std::optional<int> stars() const { return stars_; }
    std::optional<bool> collectable() const { return collectable_; }
    bool pulses() const { return pulses_; }
    // The layer groups, each replaced when its value changes.
    const std::shared_ptr<engine::Group>& buttonLayer() const { return layers_[1]; }
    const std::shared_ptr<engine::Group>& starLayer() const { return layers_[2]; }

private:
    std::int64_t stage_ = 0;
    std::function<void(std::int64_t)> onPress_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> layers_[4];
    std::optional<bool> running_, startable_, collectable_;
    std::optional<int> stars_;
    bool pulses_ = false;

    std::shared_ptr<engine::Group> freshLayer(int index);
};

// The map's lock hint, one for the whole app: a new one replaces the one
// still shown; each is gone 2500 ms after it appeared.
namespace roadtovegasv2 {
std::shared_ptr<engine::Group> showLockBubble();
// The bubble shown now (null once gone).
std::shared_ptr<engine::Group> currentLockBubble();
}  // namespace roadtovegasv2

// The map's star count, "achieved/achievable" ("0/0" when either is missing).
class RoadToVegasStarCountInfo {
public:
    static std::shared_ptr<RoadToVegasStarCountInfo> init();
    void updateStars(std::optional<double> value, std::optional<double> maximum);
    void show(bool visible = true);
    std::string starCountText() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> text_;
};
