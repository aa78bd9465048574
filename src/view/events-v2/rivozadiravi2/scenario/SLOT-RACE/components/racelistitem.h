#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings-row.h"

namespace engine {
class DisplayObject;
}  // namespace engine
namespace kit {
class TextObject;
}  // namespace kit

// One racer's row of the slot-race standings: avatar, name, lap, flags won
// and place. It holds the racer's very record, replaced by each update.
class SlotRaceListItem : public RaceStandingsRow {
public:
    static constexpr int kPlaces = 8;
    static constexpr std::int64_t kMoveMs = 200;
    static constexpr double kMoveSwell = 1.2;

    SlotRaceListItem(const SlotRaceSetup& setup, CompetitionUserRef dataVo);

    void updateFlags();
    void setListRound(int value, int maxRound) override;
    // The distance between two rows.
    double rowHeight() const override;
    // The flag column follows the record.
    void refresh() override { updateFlags(); }

    // What the row shows (tests read these).
    std::string lapText() const;
    std::string flagText() const;

private:
    std::optional<int> listLap_;
    std::optional<double> lastFlags_;

    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<kit::TextObject> name_, lap_, flags_;
};
