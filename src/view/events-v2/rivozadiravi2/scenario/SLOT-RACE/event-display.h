#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class Group;
}
namespace kit {
class TouchGroupButton;
}
class TweenGroup;
class SlotRaceTrack;
class SlotRaceList;
class SlotRaceCar;
class SlotRaceStateLights;
class SlotRaceFlag;
class SlotRaceFlagBonusBar;

// The slot race beside the running slot: the track with its cars, the
// standings, the start lights, the finish flag and the flag bar. It turns
// the competition's events into the phases connecting, qualifying,
// countdown, race and finish; the service itself moves the player on from
// qualifying and back to it after a game.
class SlotRaceEventDisplay : public competition::EventDisplay {
public:
    static constexpr const char* kScenario = "SLOT-RACE";
    static constexpr std::int64_t kFinishDelayMs = 6000, kListAfterFlagMs = 2500, kListButtonFlashMs = 5000;
    static constexpr std::int64_t kSlideMs = 500, kCloseDelayMs = 300, kCloseOutMs = 250;
    static constexpr double kCloseOutShift = 200, kShadowExtraWidth = 30, kShadowHeightFactor = 1.3;
    static constexpr const char* kFinishTimer = "showFinish";

    // Observes the service's eight events, then connects.
    static std::unique_ptr<SlotRaceEventDisplay> create(double offsetX, std::function<void()> onClose);
    ~SlotRaceEventDisplay() override;

    void inView(bool state) override;
    std::shared_ptr<engine::DisplayObject> getView() const override;
    void destroy() override;

    // The parts tests read; null after destroy().
    SlotRaceStateLights* lights() const { return lights_.get(); }
    SlotRaceFlag* flag() const { return flag_.get(); }
    SlotRaceList* list() const { return list_.get(); }
    SlotRaceTrack* track() const { return track_.get(); }
    SlotRaceFlagBonusBar* flagBar() const { return flagBar_.get(); }
    bool finishShown() const { return finishShown_; }
    bool listButtonIn() const { return listButtonIn_; }
    const std::shared_ptr<engine::DisplayObject>& listButton() const { return listButton_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::DisplayObject>& infoButton() const { return infoButton_; }
    const std::shared_ptr<engine::DisplayObject>& shadow() const { return shadow_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }

    SlotRaceEventDisplay(double offsetX, std::function<void()> onClose);

private:
    SlotRaceSetup setup_;
    double offsetX_ = 0;
    std::function<void()> onClose_;
    std::shared_ptr<engine::Group> view_, trackGroup_;
    std::shared_ptr<engine::DisplayObject> background_, shadow_, listButton_, closeButton_, infoButton_, logo_;
    std::vector<std::shared_ptr<kit::TouchGroupButton>> buttons_;
    std::shared_ptr<SlotRaceTrack> track_;
    std::unique_ptr<SlotRaceList> list_;
    std::unique_ptr<SlotRaceStateLights> lights_;
    std::unique_ptr<SlotRaceFlag> flag_;
    std::unique_ptr<SlotRaceFlagBonusBar> flagBar_;
    std::shared_ptr<TweenGroup> tweens_;
    std::vector<engine::Handle> observers_;
    double backgroundX_ = 0, closeX_ = 0, listButtonX_ = 0;
    bool finishShown_ = false, listButtonIn_ = false, destroyed_ = false;

    void build();
    std::shared_ptr<engine::DisplayObject> addButton(const std::shared_ptr<engine::Group>& parent, const char* image,
                                                     std::function<void()> onTap);
    void observe();
    void onEvent(int id, const std::any& payload);
    void onCarUpdate(SlotRaceCar& car);
    void showFinish();
    void clearRace();
    void backToRaceList();
    void slideListButton(bool in);
    void layShadow();
    // The parts over the top that show only while the display is in view.
    std::vector<std::shared_ptr<engine::DisplayObject>> topParts() const;
};

// The slot race's display in the scenario registry.
void registerSlotRaceDisplay(competition::DisplayRegistry& registry);
