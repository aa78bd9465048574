#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-steps.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class RemoteSourceImage;
}
class TweenGroup;

// One point of the slot-race path, in track coordinates (origin at the
// track's centre, y growing downwards); id is its index.
struct SlotRaceTrackPoint {
    double x = 0, y = 0;
    int id = 0;
};
using SlotRaceTrackPoints = std::shared_ptr<const std::vector<SlotRaceTrackPoint>>;

// What a car is made from.
struct SlotRaceCarData {
    std::string id = "ads";   // the racer's user id
    std::string picturePath;  // avatar address
    double setPos = 0;        // progress percentage at creation
    int rank = 99;            // place on the track, 1 = furthest ahead; 99 = none yet
    int round = 99;           // lap 1 to 5; 99 = none yet
    bool ownCar = false;
};

// One racer's car: it drives from point to point of the track's path,
// faster on long stretches, and creeps on slowly while it has no target, so
// no car ever stands still. Every movement and timer belongs to its own
// tween group.
class SlotRaceCar : public std::enable_shared_from_this<SlotRaceCar>, public RacerRun {
public:
    using ReachPoint = std::function<void(SlotRaceCar&)>;

    static constexpr std::int64_t kCreepStepMs = 8000;
    static constexpr int kCreepStopsBeforeEnd = 10;
    static constexpr std::int64_t kPassSoundBlockMs = 1000;

    static SlotRaceCarData createDataVo(std::string id, std::string picturePath, double setPos, bool ownCar);

    // onReachPoint runs whenever the car's current point is set.
    static std::shared_ptr<SlotRaceCar> init(const SlotRaceSetup& setup, SlotRaceCarData data,
                                             ReachPoint onReachPoint);
    ~SlotRaceCar();
    SlotRaceCar(const SlotRaceCar&) = delete;
    SlotRaceCar& operator=(const SlotRaceCar&) = delete;

    void setMovePoints(SlotRaceTrackPoints points);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::string& getCarId() const { return data_.id; }
    bool isOwnCar() const { return data_.ownCar; }
    int getCurrentCarPos() const { return current_; }
    int getTargetCarPos() const { return target_; }
    // The point from which a driving car counts as finished.
    int getMaxPos() const;
    int getRank() const { return data_.rank; }
    int getRound() const { return data_.round; }
    const SlotRaceCarData& data() const { return data_; }

    // Ignored on point 0 and for the present place; a car falling back
    // sounds once a second at most.
    void setRank(int place);
    void setRound(int lap);
    // Without animation the car stands on the point at once; with it the car
    // drives there (a driving car takes the new target on its way).
    void movePos(int point, bool animate = true);
    void destroy();

    // What the car shows (tests read these).
    bool isDriving() const { return moving_ && !idle_; }
    bool isCreeping() const { return idle_; }
    int shownPlaceBadge() const;  // 0: no badge
    int shownLap() const;    // 0: no lap badge
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }
    const std::shared_ptr<engine::DisplayObject>& plate() const { return plate_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    SlotRaceCar(Key, const SlotRaceSetup& setup, SlotRaceCarData data, ReachPoint onReachPoint);

private:
    SlotRaceSetup setup_;
    SlotRaceCarData data_;
    ReachPoint onReachPoint_;
    SlotRaceTrackPoints points_;
    bool idle_ = false, rankedOnce_ = false, soundBlocked_ = false;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> plate_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::vector<std::shared_ptr<engine::DisplayObject>> placeBadges_;  // places 1 to 3
    std::shared_ptr<engine::Group> lapBadge_;
    std::vector<std::shared_ptr<engine::DisplayObject>> lapNumbers_;  // laps 1 to 5
    std::shared_ptr<TweenGroup> tweens_;

    std::size_t pointCount() const { return points_ ? points_->size() : 0; }
    bool hasPoint(int point) const;
    void standOn(int point) override;
    void stop() override;
    void glideTo(int point, std::int64_t timeMs, std::function<void()> arrived);
    void startDrive();
    void driveStep();
    void startCreep();
    void creepStep();
    void reached() override;
};
