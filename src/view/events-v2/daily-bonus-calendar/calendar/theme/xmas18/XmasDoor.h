#pragma once

#include <functional>
#include <memory>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"

namespace dbc {

// "calendar/buy_layer/reward_" + the type as sent ("Chips" too), with the
// edition's suffix for "LoyaltyPoints"; empty for an unsafe name.
std::string xmasRewardPicture(const nlohmann::json& reward);

// A Christmas door: closed with its date and lock, open with a gloss
// sweeping it every 3 to 8 s while active and its price on a plate, or
// opened with the reward inside.
class XmasDoor : public DoorContent {
public:
    static constexpr std::int64_t kOpenMs = 500;

    explicit XmasDoor(Setup setup);
    ~XmasDoor() override;

    void activate() override;
    void deactivate() override;
    void open(std::function<void()> onFinished) override;
    void destroy() override;

    const std::shared_ptr<engine::Group>& gloss() const { return gloss_; }
    const std::shared_ptr<engine::Group>& price() const { return price_; }
    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }
    const std::shared_ptr<engine::DisplayObject>& reward() const { return reward_; }
    // The day and month of a closed door.
    std::string dayText() const { return dayText_; }

private:
    void sweep();
    void shakeLockLater();

    std::shared_ptr<engine::Group> gloss_, price_;
    std::shared_ptr<engine::DisplayObject> sweep_, openText_, frame_, badge_, lock_, reward_;
    std::string dayText_;
};

}  // namespace dbc
