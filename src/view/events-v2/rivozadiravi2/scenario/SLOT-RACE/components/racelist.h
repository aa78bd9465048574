#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings.h"

namespace engine {
class DisplayObject;
}  // namespace engine
class SlotRaceCar;
class SlotRaceListItem;

// The standings of a slot race, sliding in over the track. During the race
// the rows follow the cars' places on the track; in the final view they
// follow the places the server reports and a tap no longer hides the list.
class SlotRaceList : public RaceStandings {
public:
    static constexpr double kFirstRowY = 30;
    static constexpr int kMaxRounds = 5;

    explicit SlotRaceList(const SlotRaceSetup& setup);
    ~SlotRaceList() override;

    // The row of the car's racer takes the car's place (the server's in the
    // final view) and lap.
    void updateCarRank(const SlotRaceCar& car);
    CompetitionUserRef getCompUserDataVoByCarId(const std::string& carId) const;

    // What the list shows (tests read these).
    SlotRaceListItem* slotRaceListRow(const std::string& userId) const;
    const std::shared_ptr<engine::DisplayObject>& raceTitle() const { return raceHeader_; }
    const std::shared_ptr<engine::DisplayObject>& finalTitle() const { return finalHeader_; }

private:
    std::unique_ptr<RaceStandingsRow> makeRow(const CompetitionUserRef& compUserData) const override;
    void addHeader(double width);
};
