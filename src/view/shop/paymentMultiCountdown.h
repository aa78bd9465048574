#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The shop's payment-multiplier badge: the bonus percentage and the time
// left of the payment multiplier, refreshed every second on a sub-group of
// the given tween group. It stops with that group and when it is removed.
class PaymentMultiCountdown {
public:
    static constexpr std::int64_t kTickMs = 1000;

    explicit PaymentMultiCountdown(const std::shared_ptr<TweenGroup>& tweenGroup);
    ~PaymentMultiCountdown();
    PaymentMultiCountdown(const PaymentMultiCountdown&) = delete;
    PaymentMultiCountdown& operator=(const PaymentMultiCountdown&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::string multiplierBonusText() const;
    std::string multiplierTimeText() const;
    // "+100%" for a multiplier of 2, "+50%" for 1.5.
    static std::string bonusOf(double multiplier);

private:
    void tick();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> icon_;
    std::shared_ptr<kit::TextObject> bonus_, time_;
    std::shared_ptr<TweenGroup> tween_;
};
