#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class TweenGroup;

// The box with what the player's own racer wins: "-" until updated, the
// no-bet text for a free entry, else the amount.
class DerbyWinReward {
public:
    explicit DerbyWinReward(const DerbySetup& setup);
    void update();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    std::string winRewardAmountText() const;
    void destroy();

private:
    DerbySetup setup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> amount_;
};

// The player's own place beside the track with the win reward box. A new
// place shows after a short pause, so a burst of overtakes ends on the last
// place only.
class DerbyRacePlace {
public:
    static constexpr std::int64_t kSettleMs = 200;

    explicit DerbyRacePlace(const DerbySetup& setup);
    ~DerbyRacePlace();
    DerbyRacePlace(const DerbyRacePlace&) = delete;
    DerbyRacePlace& operator=(const DerbyRacePlace&) = delete;

    void show(int place);
    void hide();
    void updateRewardAmount() { reward_.update(); }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const DerbyWinReward& winReward() const { return reward_; }
    void destroy();

    int shownPlace() const { return shown_; }  // 0: none
    int flashes() const { return flashes_; }

private:
    std::shared_ptr<engine::Group> view_;
    DerbyWinReward reward_;
    std::vector<std::shared_ptr<engine::DisplayObject>> images_;
    std::shared_ptr<TweenGroup> tweens_;
    int shown_ = 0, flashes_ = 0;
};
