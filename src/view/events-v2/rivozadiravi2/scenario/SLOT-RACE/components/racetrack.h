#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racecar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class Group;
}
class TweenGroup;
class SlotRacePlace;
class SlotRaceRound;

// The five-lap figure-of-eight with one car per racer. It turns progress
// percentages into points on its path, keeps cars under or over the bridge
// where the path crosses itself, ranks the cars by how far they are and
// tells its one listener when a car's lap or place changed.
class SlotRaceTrack {
public:
    using CarUpdate = std::function<void(SlotRaceCar&)>;

    static constexpr std::int64_t kSecondLookMs = 500;

    // The path of five laps; the lap ends are the point counts after each.
    struct Path {
        std::vector<SlotRaceTrackPoint> points;
        std::vector<int> lapEnds;
    };
    static Path buildPath();
    // The lap of a point, bounds included (a lap's end still counts to it).
    static int lapOf(const std::vector<int>& lapEnds, int point);
    // Points under the bridge.
    static bool isUnderBridge(int point);

    // A tap on the player's place or lap display calls onPressRaceListBtn.
    static std::shared_ptr<SlotRaceTrack> init(const SlotRaceSetup& setup, std::function<void()> onPressRaceListBtn = {});
    ~SlotRaceTrack();
    SlotRaceTrack(const SlotRaceTrack&) = delete;
    SlotRaceTrack& operator=(const SlotRaceTrack&) = delete;

    void setOnCarUpdateCallBack(CarUpdate callback) { onCarUpdate_ = std::move(callback); }
    void addRaceCar(const SlotRaceCarData& data);
    // Nothing for an id without a car, a missing percentage or a progress
    // beyond the last point.
    void setCarToPosition(const std::string& raceCarId, std::optional<double> percent, bool animation = true);
    // The point of a progress percentage (below 0 becomes 0; beyond the path
    // gives nothing).
    std::optional<int> pointOf(double percent) const;

    std::shared_ptr<SlotRaceCar> getRaceCarById(const std::string& id) const;
    bool hasRaceCarById(const std::string& id) const { return cars_.contains(id); }
    int getTargetCarPos(const std::string& id) const;
    int getMaxRounds() const { return static_cast<int>(lapEnds_.size()); }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    void updateAll();
    void race();
    void finish();
    void reset();
    void destroy();

    // The parts tests read.
    const std::vector<SlotRaceTrackPoint>& points() const { return *points_; }
    const std::shared_ptr<engine::Group>& lowerLayer() const { return lowerLayer_; }
    const std::shared_ptr<engine::Group>& upperLayer() const { return upperLayer_; }
    SlotRacePlace& placeDisplay() const { return *place_; }
    SlotRaceRound& roundDisplay() const { return *round_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    SlotRaceTrack(Key, const SlotRaceSetup& setup);

private:
    SlotRaceSetup setup_;
    std::shared_ptr<const std::vector<SlotRaceTrackPoint>> points_;
    std::vector<int> lapEnds_;
    std::map<std::string, std::shared_ptr<SlotRaceCar>> cars_;
    CarUpdate onCarUpdate_;
    std::shared_ptr<engine::Group> view_, lowerLayer_, upperLayer_;
    std::unique_ptr<SlotRacePlace> place_;
    std::unique_ptr<SlotRaceRound> round_;
    std::shared_ptr<TweenGroup> tweens_;
    bool destroyed_ = false;

    void onReachPoint(SlotRaceCar& car);
    void report(SlotRaceCar& car);
    void resetRaceCars();
};
