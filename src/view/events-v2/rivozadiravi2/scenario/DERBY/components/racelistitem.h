#pragma once

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings-row.h"

// One racer's row of the derby standings: place, horse colour, avatar and
// name. It holds the racer's very record, replaced by each update.
class DerbyRaceListItem : public RaceStandingsRow {
public:
    DerbyRaceListItem(const DerbySetup& setup, CompetitionUserRef dataVo);

    void setListRound(int value, int) override { listRound_ = value; }  // one lap: nothing shows it
    double rowHeight() const override;

private:
    int listRound_ = 0;
};
