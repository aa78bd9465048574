#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"

namespace dbc {

class AirportNumberArray;

// The reward picture of a bought summer card: "calendar/buy_layer/reward_"
// with "chips" for "Chips", "LoyaltyPoints" with the edition's suffix, any
// other type as sent; empty for an unsafe name.
std::string summerRewardPicture(const nlohmann::json& reward);

// A summer flight card: booked (date on the flip board, lock), boarding
// (a light circling the frame, lamps, price, take-off button) or a tilted
// photo of the bought reward.
class SummerCard : public DoorContent {
public:
    static constexpr std::int64_t kFrameTurnMs = 5000;
    static constexpr std::int64_t kLampMs = 500;
    static constexpr std::int64_t kOpenMs = 500;

    explicit SummerCard(Setup setup);
    ~SummerCard() override;

    void activate() override;
    void deactivate() override;
    void open(std::function<void()> onFinished) override;
    void destroy() override;

    const std::shared_ptr<engine::DisplayObject>& frame() const { return frame_; }
    const std::shared_ptr<engine::DisplayObject>& button() const { return button_; }
    const std::shared_ptr<engine::Group>& price() const { return price_; }
    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }
    const std::shared_ptr<engine::DisplayObject>& reward() const { return reward_; }
    const AirportNumberArray* dateTiles() const { return date_.get(); }
    bool hasButtonText() const { return buttonText_; }

private:
    void drawLocked();
    void drawOpen(bool touchDisabled);
    void drawPurchased();
    void turnFrame();
    void shakeLockLater();

    std::shared_ptr<engine::DisplayObject> frame_, button_, badge_, lock_, reward_, lampOn_, lampOff_;
    std::shared_ptr<engine::Group> price_;
    std::unique_ptr<AirportNumberArray> date_;
    bool buttonText_ = false;
};

}  // namespace dbc
