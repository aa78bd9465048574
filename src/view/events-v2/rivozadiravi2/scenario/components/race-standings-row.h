#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class RemoteSourceImage;
}
class TweenGroup;

// What every row of a race's standings shares: the racer's very record
// (replaced by each update), the place images, and the delayed slide to a
// new position. A scenario's row adds its own columns.
class RaceStandingsRow {
public:
    static constexpr std::int64_t kMoveDelayMs = 200;

    virtual ~RaceStandingsRow();
    RaceStandingsRow(const RaceStandingsRow&) = delete;
    RaceStandingsRow& operator=(const RaceStandingsRow&) = delete;

    // With move the row slides there shortly after (with a sound when
    // asked); without it the row stands there at once.
    void moveTo(double yPos, bool playSound, bool move = true);
    void updateUserData(CompetitionUserRef compUserData);
    // Nothing for a missing value or the present one.
    void setListRank(std::optional<double> value);
    virtual void setListRound(int value, int maxRound) = 0;
    // The distance to the next row.
    virtual double rowHeight() const = 0;
    // Reads the record anew into the columns that follow it; runs after
    // each move.
    virtual void refresh() {}

    double getListRank() const { return listRank_; }
    double getRealRank() const { return realRank_; }
    bool isMe() const { return isMe_; }
    const std::string& getUserId() const { return userId_; }
    const std::string& getUserName() const { return userName_; }
    const CompetitionUserRef& getDataVo() const { return dataVo_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What the row shows (tests read these).
    int shownStandingsPlace() const;  // 0: none
    double targetY() const { return targetY_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }

protected:
    // The view is named `viewPrefix` and the user id.
    RaceStandingsRow(const SlotRaceSetup& setup, CompetitionUserRef dataVo, std::string_view viewPrefix);
    // The hidden place images 1 to count, "<imagePrefix><place>", on top of
    // what the row holds so far; then the record's place shows.
    void addPlaces(int count, std::string_view imagePrefix, double scale, double x);

    SlotRaceSetup setup_;
    CompetitionUserRef dataVo_;
    std::string userId_, userName_;
    bool isMe_ = false;
    double listRank_ = -1, realRank_ = 0;
    double targetY_ = 0;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::vector<std::shared_ptr<engine::DisplayObject>> places_;
    std::shared_ptr<TweenGroup> tweens_;
};
