#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings.h"

namespace engine {
class DisplayObject;
}  // namespace engine
class DerbyHorse;
class DerbyRaceListItem;

// The standings of a derby race, sliding in over the track. During the race
// the rows follow the horses' places on the track; in the final view they
// follow the server's places and a tap no longer hides the list.
class DerbyRaceList : public RaceStandings {
public:
    static constexpr double kFirstRowY = 40, kRowSpacing = 50;

    explicit DerbyRaceList(const DerbySetup& setup);
    ~DerbyRaceList() override;

    // The row of the horse's racer takes the horse's place (the server's in
    // the final view).
    void updateHorseRank(const DerbyHorse& horse);
    CompetitionUserRef getCompUserDataVoByHorseId(const std::string& horseId) const;

    DerbyRaceListItem* derbyListRow(const std::string& userId) const;
    const std::shared_ptr<engine::DisplayObject>& raceHeader() const { return raceHeader_; }
    const std::shared_ptr<engine::DisplayObject>& finalHeader() const { return finalHeader_; }

private:
    DerbySetup derbySetup_;

    std::unique_ptr<RaceStandingsRow> makeRow(const CompetitionUserRef& compUserData) const override;
};
