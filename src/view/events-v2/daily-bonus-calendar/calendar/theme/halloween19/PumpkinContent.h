#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"

namespace dbc {

// A door number as the halloween digits of type "on" or "off", tilted by a
// whole angle from -4 to 4; two digits overlap at ±13.
std::shared_ptr<engine::Group> makePumpkinNumber(std::int64_t number, const std::string& type);

// What a halloween door shows: a pumpkin of the skin the calendar hands
// its number, looping by state with a repeated one-shot, its number, the
// raffle badge, the price tag of an open door and the reward of a bought
// one. The last door is the king.
class PumpkinContent : public DoorContent {
public:
    static constexpr std::int64_t kHighestNumber = 15;
    static constexpr int kKingSkin = 16;

    explicit PumpkinContent(Setup setup);
    ~PumpkinContent() override;

    void activate() override;
    void deactivate() override;
    void open(std::function<void()> onFinished) override;
    void destroy() override;

    int skinNumber() const { return skin_; }
    const std::string& skinName() const { return skinName_; }
    const std::string& loopName() const { return loop_; }
    const std::string& numberType() const { return numberType_; }
    double pumpkinScale() const { return scale_; }
    double lift() const { return lift_; }
    const std::shared_ptr<Spine>& pumpkin() const { return spine_; }
    const std::shared_ptr<engine::Group>& numberView() const { return number_; }
    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }
    const std::shared_ptr<engine::Group>& priceTag() const { return priceTag_; }
    const std::shared_ptr<engine::DisplayObject>& reward() const { return reward_; }
    const std::shared_ptr<engine::DisplayObject>& checkmark() const { return checkmark_; }

private:
    void drawPurchased();
    void drawPriceTag();
    void repeatOneShot(std::int64_t periodMs);

    int skin_ = 0;
    bool king_ = false;
    std::string skinName_, loop_, numberType_;
    double scale_ = 0.2, lift_ = 0;
    std::shared_ptr<Spine> spine_;
    std::shared_ptr<engine::Group> number_, priceTag_;
    std::shared_ptr<engine::DisplayObject> badge_, reward_, checkmark_;
};

}  // namespace dbc
