#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/events-v2/elevator-action/components/floorButtonsComponent.h"

struct BulkImageList;
struct ElevatorLevelRecord;
class FloorElevatorComponent;
class FloorLevelCounterComponent;
class FloorStatusComponent;
class TweenGroup;
namespace kit {
class TextObject;
}

// One floor of the shaft beside the slot: the floor picture, the car, the
// arrow plate, the status panel, the choice buttons and the floor counter.
// Only the floor in focus reacts to the level record; it runs the fail and
// the party flow, by the rules of the player's test group.
class FloorViewComponent : public std::enable_shared_from_this<FloorViewComponent> {
public:
    using Done = std::function<void()>;
    static constexpr const char* kNamePrefix = "elevator.floor.";

    struct DataVo {
        int updateKey = 0;
    };
    // Without a key a random one from 0 to 9999999.
    static DataVo createDataVo(std::optional<int> updateKey = {});
    // Listens to the manager at once, under "floorView" + the key.
    static std::shared_ptr<FloorViewComponent> init(const DataVo& data);
    explicit FloorViewComponent(const DataVo& data);

    void draw(BulkImageList& assetList);
    void update(std::int64_t levelNr, ElevatorLevelRecord* data = nullptr, bool forceUpdate = false);
    void reset();
    void disable();
    void setIsInFocus(bool value);
    void openDoor(Done onComplete = {}, bool sound = true);
    void closeDoor(Done onComplete = {}, bool sound = true);
    std::int64_t floorNr() const { return floorNr_; }
    double getHeight() const { return floorHeight_; }
    void show(bool value);
    void toFront();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What tests and the teaser read.
    std::string listenerKey() const;
    bool isInFocus() const { return inFocus_.value_or(false); }
    const std::string& lastStatus() const { return lastStatus_; }
    bool hasRecord() const { return hasRecord_; }
    std::string arrowPlateText() const;
    FloorElevatorComponent& car() const { return *car_; }
    FloorStatusComponent& status() const { return *status_; }
    FloorButtonsComponent& buttons() const { return *buttons_; }
    FloorLevelCounterComponent& counter() const { return *counter_; }
    bool statusShown() const;

private:
    void onRecord(ElevatorLevelRecord& record);
    void activeRules(const ElevatorLevelRecord& r);
    void passiveRules(const ElevatorLevelRecord& r);
    void refreshProgress(const ElevatorLevelRecord& r);
    void refreshArrowPlate(const ElevatorLevelRecord& r);
    void showProgressPanel();
    void onPressButton(FloorButtonsComponent::BUTTON_STATE state);
    void failFlow();
    void partyFlow();
    // The flows' common end: status "progress" written back, the flag
    // cleared, everyone told.
    void endFlow(bool walletFirst);
    // Runs fn on this view later, unless it is gone.
    std::function<void()> guarded(std::function<void(FloorViewComponent&)> fn);

    DataVo data_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::DisplayObject> floorImage_;
    std::shared_ptr<engine::Group> arrowPlate_;
    std::shared_ptr<kit::TextObject> arrowText_;
    std::shared_ptr<FloorElevatorComponent> car_;
    std::shared_ptr<FloorStatusComponent> status_;
    std::shared_ptr<FloorButtonsComponent> buttons_;
    std::shared_ptr<FloorLevelCounterComponent> counter_;
    double floorHeight_ = 0;
    std::int64_t floorNr_ = -99;
    bool hasRecord_ = false;
    std::optional<bool> inFocus_;
    std::string lastStatus_ = "not-set";
    bool destroyed_ = false;
};
