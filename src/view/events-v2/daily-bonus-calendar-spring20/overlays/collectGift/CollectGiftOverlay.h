#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/rewards/RewardShow.h"

namespace dbc {

class CalendarButton;

// Rewards just received, shown one after another (each 2500 ms after the
// one before), the last with Collect, which closes the view at once and
// books the calendar's completion rewards. Rewards that start a game of
// their own close the whole calendar once that answer is in.
class CompleteGiftFieldOverlay : public CalendarSubView {
public:
    static constexpr std::int64_t kShownMs = 2000;
    static constexpr std::int64_t kLeaveMs = 500;

    // params {rewards}; without a list, the completion rewards the calendar holds.
    CompleteGiftFieldOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~CompleteGiftFieldOverlay() override;
    void tweenIn() override {}
    void destroy() override;

    virtual void showRewardUI(const nlohmann::json& rewards);

    // What a test reads: the reward on show (none for an empty list), how
    // many were shown so far, and Collect once it is there.
    const RewardShow& current() const { return current_; }
    std::size_t shownCount() const { return shown_; }
    const std::shared_ptr<CalendarButton>& collectButton() const { return collect_; }

protected:
    // For a generation that draws its own stages: nothing is drawn.
    struct OwnLayout {};
    CompleteGiftFieldOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout);
    // Closes the view at once and books the completion rewards; the rewards
    // that start a game close the whole calendar once the answer is in.
    void closeAndBook();
    virtual void onCollect();

    nlohmann::json rewards_ = nlohmann::json::array();
    std::shared_ptr<CalendarButton> collect_;
    std::size_t shown_ = 0;
    bool ended_ = false;

private:
    void showReward(std::size_t index);
    void showCollect();

    std::shared_ptr<engine::DisplayObject> background_;
    RewardShow current_;
};

std::shared_ptr<CalendarSubView> makeCollectGiftOverlay(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params);

}  // namespace dbc
