#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class RemoteSourceImage;
}
class TweenGroup;

// One racer's row of the derby standings: place, horse colour, avatar and
// name. It holds the racer's very record, replaced by each update.
class DerbyRaceListItem {
public:
    static constexpr std::int64_t kMoveDelayMs = 200;

    DerbyRaceListItem(const DerbySetup& setup, CompetitionUserRef dataVo);
    ~DerbyRaceListItem();
    DerbyRaceListItem(const DerbyRaceListItem&) = delete;
    DerbyRaceListItem& operator=(const DerbyRaceListItem&) = delete;

    void moveTo(double yPos, bool playSound, bool move = true);
    void updateUserData(CompetitionUserRef compUserData);
    // Nothing for a missing value or the present one.
    void setListRank(std::optional<double> value);
    void setListRound(int value, int) { listRound_ = value; }  // one lap: nothing shows it

    double getListRank() const { return listRank_; }
    double getRealRank() const { return realRank_; }
    bool isMe() const { return isMe_; }
    const std::string& getUserId() const { return userId_; }
    const std::string& getUserName() const { return userName_; }
    const CompetitionUserRef& getDataVo() const { return dataVo_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    int shownPlace() const;  // 0: none
    double targetY() const { return targetY_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }

private:
    DerbySetup setup_;
    CompetitionUserRef dataVo_;
    std::string userId_, userName_;
    bool isMe_ = false;
    double listRank_ = -1, realRank_ = 0;
    int listRound_ = 0;
    double targetY_ = 0;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::vector<std::shared_ptr<engine::DisplayObject>> places_;
    std::shared_ptr<TweenGroup> tweens_;
};
