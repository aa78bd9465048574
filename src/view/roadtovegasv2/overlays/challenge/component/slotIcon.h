#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Group;
}
class SlotMachineIcon;
class TweenGroup;

// The road to vegas's icon of a stage's running task (status 1): the lobby
// thumbnail of the slot game it is played in (`preConditions.game`). It pops
// in and then breathes by itself until destroy. A task that names a game
// missing from the game list has an icon that shows nothing.
class RoadToVegasSlotIcon {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.component.slotIcon";
    static std::shared_ptr<RoadToVegasSlotIcon> init(std::int64_t stage);
    ~RoadToVegasSlotIcon();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // An icon shows: a game outside the player's list has none, so its
    // callers fall back to their own picture.
    bool hasIcon() const { return icon_ != nullptr; }
    const std::string& slug() const { return slug_; }
    // Looks for the stage's running task again.
    void updateData();
    void destroy();

private:
    void breathe();

    std::int64_t stage_ = 0;
    std::string slug_;
    std::shared_ptr<engine::Group> view_, face_;
    std::shared_ptr<SlotMachineIcon> icon_;
    std::shared_ptr<TweenGroup> tweens_;
};
