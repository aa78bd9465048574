#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

struct ElevatorLevelRecord;
class FloorViewComponent;
namespace kit {
class TouchGroupButton;
}

// The floor challenge beside the running slot: a shaft of three floor views
// recycled while the car rides to the player's floor, the logo and the info
// button that opens the help.
class GameViewTeaserElevator : public GameViewBaseClass {
public:
    static constexpr const char* kFolder = "elevator-action";
    static constexpr const char* kInfoButton = "elevator.info";
    static constexpr std::int64_t kDoorMs = 2000;
    static constexpr std::int64_t kRideMs = 5000;

    GameViewTeaserElevator(std::string teaserSlug, GameViewFrameClass* frame);
    static std::shared_ptr<GameViewTeaserElevator> create(const std::string& slug, GameViewFrameClass* frame);

    void destroy() override;

    void drawLayer();
    void updateServerData(const ElevatorLevelRecord& record);
    void changeLevel(std::int64_t targetFloor);
    // The last view showing floorNr; else the last showing no floor; else null.
    FloorViewComponent* getFloorComponentByFloorNr(std::int64_t floorNr) const;
    void removeFloors();

    // What tests read.
    const std::vector<std::shared_ptr<FloorViewComponent>>& floors() const { return floors_; }
    std::int64_t currentFocusFloorNr() const { return currentFocusFloorNr_; }
    std::int64_t targetFloor() const { return targetFloor_; }
    bool isInit() const { return isInit_; }
    bool levelIsChanging() const { return levelIsChanging_; }
    double shaftY() const;
    double floorHeight() const { return floorHeight_; }
    std::string listenerKey() const { return "gameViewTeaser" + tag_; }
    FloorViewComponent* focusedFloor() const;

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void createFloor(int number);
    void liftToFloor(std::int64_t targetFloor);
    void updateFloorMove();
    void arrive();
    static std::function<void()> carStanding(std::int64_t floor);
    void logoEffect();
    FloorViewComponent& viewFor(std::int64_t floorNr);

    std::vector<std::shared_ptr<FloorViewComponent>> floors_;
    std::shared_ptr<engine::Group> shaft_, floorsGroup_, logoTitle_;
    std::shared_ptr<kit::TouchGroupButton> info_;
    double floorHeight_ = 0;
    std::int64_t currentFocusFloorNr_ = -99;
    std::int64_t targetFloor_ = -99;
    bool isInit_ = false;
    bool levelIsChanging_ = false;
    engine::Handle rideTimer_{};
    // This teaser's own tag: its listener and its floor views' keys are its own.
    std::string tag_;
    int keyBase_ = 0;
};

// The minimised teaser: the plain event flag of the base.
class GameViewMiniTeaserElevator : public GameViewMiniBaseClass {
public:
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
};
