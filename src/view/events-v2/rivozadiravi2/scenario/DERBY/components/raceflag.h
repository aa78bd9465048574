#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The finish: two chequered flags swinging in, the finish text and the
// player's place. A freshly built flag is there but wholly transparent.
class DerbyRaceFlag {
public:
    static constexpr double kFlagX = 25, kFlagEntry = 80;
    static constexpr std::int64_t kFlagDelayMs = 100, kEntranceMs = 600, kPlaceDelayMs = 700;
    static constexpr int kNoNumberPlace = 8;

    explicit DerbyRaceFlag(const DerbySetup& setup);
    ~DerbyRaceFlag();
    DerbyRaceFlag(const DerbyRaceFlag&) = delete;
    DerbyRaceFlag& operator=(const DerbyRaceFlag&) = delete;

    // The place as the server sent it; anything but a number counts as 8.
    void show(const nlohmann::json& place);
    void reset();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::shared_ptr<engine::DisplayObject>& placeImage() const { return place_; }
    const std::shared_ptr<engine::DisplayObject>& leftFlag() const { return left_; }
    const std::shared_ptr<engine::DisplayObject>& rightFlag() const { return right_; }

private:
    DerbySetup setup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> left_, right_, text_, place_;
    std::shared_ptr<TweenGroup> tweens_;
};
