#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.h"

namespace engine {
class Group;
}
class TweenGroup;
class DerbyRacePlace;
class DerbyRaceRound;
class DerbyBonusCollect;

// The one-lap oval of a derby game with one horse per racer. It turns
// progress percentages into points on its path, ranks the horses by how far
// they are, keeps the player's horse on top and tells its one listener about
// every point a horse reaches and every change of a horse's rank.
class DerbyRaceTrack {
public:
    using HorseUpdate = std::function<void(DerbyHorse&)>;

    static constexpr std::int64_t kSecondLookMs = 500;
    static constexpr std::int64_t kInViewFadeMs = 500;

    struct Path {
        std::vector<DerbyTrackPoint> points;
        std::vector<int> lapEnds;
    };
    static Path buildPath();

    // A tap on the track or the lap display calls onPressRaceListBtn.
    static std::shared_ptr<DerbyRaceTrack> init(const DerbySetup& setup, std::function<void()> onPressRaceListBtn = {});
    ~DerbyRaceTrack();
    DerbyRaceTrack(const DerbyRaceTrack&) = delete;
    DerbyRaceTrack& operator=(const DerbyRaceTrack&) = delete;

    void setOnHorseUpdateCallBack(HorseUpdate callback) { onHorseUpdate_ = std::move(callback); }
    // Writes the assigned colour into `data`; nothing for an id that already
    // has a horse or after destroy.
    void addRaceHorse(DerbyHorseData& data);
    // Nothing for an id without a horse, a missing percentage or a progress
    // beyond the last point.
    void setHorseToPosition(const std::string& raceHorseId, std::optional<double> percent, bool animation = true);
    // The point of a progress percentage (below 0 becomes 0; beyond the path
    // gives nothing).
    std::optional<int> pointOf(double percent) const;

    std::shared_ptr<DerbyHorse> getRaceHorseById(const std::string& id) const;
    bool hasRaceHorseById(const std::string& id) const { return horses_.contains(id); }
    int getTargetHorsePos(const std::string& id) const;
    int getMaxRounds() const { return static_cast<int>(lapEnds_.size()); }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    // "blue" for the own horse; else the next of the shuffled pool, none
    // when it is empty.
    std::optional<std::string> getHorseColor(bool isOwnHorse);
    void resetHorseColors();
    void resetRaceHorses();

    void updateAll();
    void race();
    void finish();
    void reset();
    void inView(bool state);
    void destroy();

    // The parts tests read.
    const std::vector<DerbyTrackPoint>& points() const { return *points_; }
    const std::shared_ptr<engine::Group>& lowerLayer() const { return lowerLayer_; }
    const std::shared_ptr<engine::Group>& upperLayer() const { return upperLayer_; }
    DerbyRacePlace& placeDisplay() const { return *place_; }
    DerbyRaceRound& roundDisplay() const { return *round_; }
    DerbyBonusCollect& bonusCollector() const { return *collector_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    DerbyRaceTrack(Key, const DerbySetup& setup);

private:
    DerbySetup setup_;
    std::shared_ptr<std::vector<DerbyTrackPoint>> points_;
    std::vector<int> lapEnds_;
    std::map<std::string, std::shared_ptr<DerbyHorse>> horses_;
    std::vector<std::string> colorPool_;
    HorseUpdate onHorseUpdate_;
    std::shared_ptr<engine::Group> view_, base_, lowerLayer_, upperLayer_;
    std::unique_ptr<DerbyRacePlace> place_;
    std::unique_ptr<DerbyRaceRound> round_;
    std::unique_ptr<DerbyBonusCollect> collector_;
    std::shared_ptr<TweenGroup> tweens_;
    bool destroyed_ = false;

    void onReachPoint(DerbyHorse& horse);
    void report(DerbyHorse& horse);
    void destroyHorses();
};
