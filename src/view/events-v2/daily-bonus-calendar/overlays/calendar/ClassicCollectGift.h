#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/rewards/ClassicRewards.h"

class ParticleEffects;

namespace dbc {

// The spring's completion gift with the first generation's stages: summer19
// opens a suitcase and xmas18 a gift box before the calendar's completion
// rewards show (tickets last, at most three); halloween19 shows the rewards
// it was given at once, all of them.
class ClassicCollectGift : public CompleteGiftFieldOverlay {
public:
    static constexpr std::int64_t kShakeMs = 2000;
    static constexpr std::size_t kMostShown = 3;

    ClassicCollectGift(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~ClassicCollectGift() override;
    void showRewardUI(const nlohmann::json& rewards) override;
    void destroy() override;

    // The rewards in the order they show: tickets after everything else.
    static nlohmann::json ordered(const nlohmann::json& rewards);

    const ClassicReward& current() const { return current_; }
    std::size_t shownCount() const { return shown_; }
    // The gift's touch area; none once opened or without a gift.
    const std::shared_ptr<engine::Group>& gift() const { return giftButton_; }
    const std::shared_ptr<CalendarButton>& collectButton() const { return collect_; }

protected:
    void onCollect() override;

private:
    void showBuyUI();
    void openGift();
    void showReward(std::size_t index);
    void showCollect();
    std::shared_ptr<engine::Group> header(const std::string& key);

    RewardLook look_ = RewardLook::Halloween;
    double width_ = 0, height_ = 0;
    std::size_t limit_ = 0;
    std::shared_ptr<engine::Group> giftStage_, gift_, giftButton_, headerView_;
    std::shared_ptr<engine::DisplayObject> back_, middle_, front_;
    std::shared_ptr<ParticleEffects> ring_;
    std::shared_ptr<kit::TouchGroupButton> giftTouch_;
    ClassicReward current_;
    bool opening_ = false;
};

std::shared_ptr<CalendarSubView> makeClassicCollectGift(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params);

}  // namespace dbc
