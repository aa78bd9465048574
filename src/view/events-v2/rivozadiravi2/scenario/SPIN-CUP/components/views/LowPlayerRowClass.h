#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/PlayerRowBaseClass.h"

namespace engine {
class DisplayObject;
}
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// The leaderboard row as drawn: background by place (the top three large,
// the own row active), name, reward line and points, the masked avatar and
// the place badge from place 4 on.
class SpinCupLowPlayerRow : public SpinCupPlayerRow {
public:
    static constexpr double kTopAvatarScale = 0.52, kAvatarScale = 0.39;
    static constexpr std::int64_t kRewardFadeMs = 200, kAvatarMs = 100, kTextMs = 200;

    SpinCupLowPlayerRow(const std::shared_ptr<TweenGroup>& tweenGroup, int place, CompetitionUserRef player);

    void update() override;
    void onBeforePositionChanged() override;
    void onPositionChanged(int lastPlace) override;

    // The background picture for a place, own row or not.
    static std::string backgroundFor(int place, bool isMe);

    const std::shared_ptr<engine::DisplayObject>& background() const { return bg_; }
    const std::shared_ptr<engine::Group>& rewardLine() const { return trophyAmountGrp_; }
    const std::shared_ptr<kit::TextObject>& rewardLabel() const { return trophyAmountLabel_; }
    const std::shared_ptr<kit::TextObject>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<kit::TextObject>& scoreLabel() const { return scoreLabel_; }
    const std::shared_ptr<kit::TextObject>& placeLabel() const { return placeLabel_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }
    const std::shared_ptr<engine::Group>& scoreGroup() const { return scoreGrp_; }

private:
    void makeBackground();
    void showReward();
    void showPoints();
    std::string textColour(const char* other) const;

    std::shared_ptr<engine::Group> bgGroup_, scoreGrp_, trophyAmountGrp_;
    std::shared_ptr<engine::DisplayObject> bg_, trophyIcon_;
    std::shared_ptr<kit::TextObject> nameLabel_, trophyAmountLabel_, scoreLabel_, placeLabel_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
};
