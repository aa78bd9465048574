#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class RewardIcon;
namespace kit {
class TouchGroupButton;
}

// "src.view.purchased-layer.paymentRewardOverlay": one collectable
// payment-bar reward {amount, currency, reward} with a collect button. Only
// the button closes it: the reward is collected, the content drops out, and
// 50 ms after the layer has gone the next collectable reward follows.
class PaymentRewardOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.purchased-layer.paymentRewardOverlay";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    // The collect button's step; the first tap only.
    void collect();

    const std::shared_ptr<RewardIcon>& rewardIcon() const { return icon_; }
    const std::shared_ptr<kit::TouchGroupButton>& collectButton() const { return collect_; }

private:
    std::shared_ptr<RewardIcon> icon_;
    std::shared_ptr<kit::TouchGroupButton> collect_;
    bool collecting_ = false;
};
