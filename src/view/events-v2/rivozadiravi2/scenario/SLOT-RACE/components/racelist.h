#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;
class SlotRaceCar;
class SlotRaceListItem;

// The standings of a slot race, sliding in over the track. During the race
// the rows follow the cars' places on the track; in the final view they
// follow the places the server reports and a tap no longer hides the list.
class SlotRaceList {
public:
    static constexpr std::int64_t kSlideMs = 500;
    static constexpr double kFirstRowY = 30;
    static constexpr int kMaxRounds = 5;

    explicit SlotRaceList(const SlotRaceSetup& setup);
    ~SlotRaceList();
    SlotRaceList(const SlotRaceList&) = delete;
    SlotRaceList& operator=(const SlotRaceList&) = delete;

    void show();
    void hide();
    void switchFinal(bool isFinal);
    // One row per user id; a second record of the same id is ignored.
    void addRacerInList(const CompetitionUserRef& compUserData);
    void updateRacerInList(const CompetitionUserRef& compUserData);
    // The row of the car's racer takes the car's place (the server's in the
    // final view) and lap.
    void updateCarRank(const SlotRaceCar& car);
    void resetItems();
    CompetitionUserRef getCompUserDataVoByCarId(const std::string& carId) const;
    CompetitionUserRef getOwnCompUserDataVo() const;
    std::optional<double> getOwnRealRank() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What the list shows (tests read these).
    bool isShowing() const { return showing_; }
    bool isFinal() const { return final_; }
    SlotRaceListItem* row(const std::string& userId) const;
    const std::shared_ptr<engine::DisplayObject>& raceTitle() const { return raceTitle_; }
    const std::shared_ptr<engine::DisplayObject>& finalTitle() const { return finalTitle_; }
    double hiddenX() const { return hiddenX_; }

private:
    SlotRaceSetup setup_;
    std::map<std::string, std::unique_ptr<SlotRaceListItem>> rows_;
    bool final_ = false, showing_ = false;
    double hiddenX_ = 0;
    std::shared_ptr<engine::Group> view_, rowLayer_;
    std::shared_ptr<engine::DisplayObject> raceTitle_, finalTitle_;
    std::shared_ptr<TweenGroup> tweens_;

    void sortRows();
    void addHeader(double width);
};
