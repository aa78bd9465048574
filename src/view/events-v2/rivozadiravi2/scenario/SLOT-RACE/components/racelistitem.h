#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit
class TweenGroup;

// One racer's row of the slot-race standings: avatar, name, lap, flags won
// and place. It holds the racer's very record, replaced by each update.
class SlotRaceListItem {
public:
    static constexpr int kPlaces = 8;
    static constexpr std::int64_t kMoveDelayMs = 200;
    static constexpr std::int64_t kMoveMs = 200;
    static constexpr double kMoveSwell = 1.2;

    SlotRaceListItem(const SlotRaceSetup& setup, CompetitionUserRef dataVo);
    ~SlotRaceListItem();
    SlotRaceListItem(const SlotRaceListItem&) = delete;
    SlotRaceListItem& operator=(const SlotRaceListItem&) = delete;

    // With move the row slides there shortly after (with a sound when
    // asked); without it the row stands there at once.
    void moveTo(double yPos, bool playSound, bool move = true);
    void updateUserData(CompetitionUserRef compUserData);
    void updateFlags();
    // Nothing for a missing value or the present one.
    void setListRank(std::optional<double> value);
    void setListRound(int value, int maxRound);

    double getListRank() const { return listRank_; }
    double getRealRank() const { return realRank_; }
    bool isMe() const { return isMe_; }
    const std::string& getUserId() const { return userId_; }
    const std::string& getUserName() const { return userName_; }
    const CompetitionUserRef& getDataVo() const { return dataVo_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // The distance between two rows.
    double rowHeight() const;
    void destroy();

    // What the row shows (tests read these).
    int shownPlace() const;  // 0: none
    std::string lapText() const;
    std::string flagText() const;
    double targetY() const { return targetY_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }

private:
    SlotRaceSetup setup_;
    CompetitionUserRef dataVo_;
    std::string userId_, userName_;
    bool isMe_ = false;
    double listRank_ = -1, realRank_ = 0;
    std::optional<int> listLap_;
    std::optional<double> lastFlags_;
    double targetY_ = 0;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::shared_ptr<kit::TextObject> name_, lap_, flags_;
    std::vector<std::shared_ptr<engine::DisplayObject>> places_;
    std::shared_ptr<TweenGroup> tweens_;
};
