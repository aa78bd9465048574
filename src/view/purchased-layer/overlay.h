#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class PaymentBarMainView;
class RewardIcon;
namespace kit {
class TextObject;
class TouchGroupButton;
}

// "src.view.purchased-layer.overlay", the after-purchase layer of the
// payment-bar feature: thanks, the booked goods (a chips entry added from
// `chips` when the goods hold none), and while the payment bar runs its
// progress, the next goal's reward and a button back to the shop. Its
// parameters are {result} or the booking result itself. It drops in; from
// 750 ms a tap on the background drops it out and closes it, and 50 ms
// later the next collectable payment-bar reward is asked for (not after
// the shop button, whose shop asks when it closes).
class PurchasedLayerOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.purchased-layer.overlay";
    static constexpr double kIconGap = 65;
    static constexpr std::int64_t kContinueDelayMs = 1000, kContinueFadeMs = 500;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    // The close on a background tap; runs once.
    void closeLayer();

    // What tests look at.
    const std::vector<std::shared_ptr<RewardIcon>>& goodsIcons() const { return goods_; }
    PaymentBarMainView* paymentBar() const { return paymentBar_.get(); }
    const std::shared_ptr<kit::TouchGroupButton>& shopButton() const { return shopButton_; }
    const std::shared_ptr<kit::TextObject>& continueText() const { return continueText_; }

private:
    void buildGoods(engine::Group& parent, double y);
    void buildPaymentBar(engine::Group& parent, double y);
    void pulseContinue();
    void openShop();

    std::vector<std::shared_ptr<RewardIcon>> goods_;
    std::shared_ptr<RewardIcon> nextReward_;
    std::unique_ptr<PaymentBarMainView> paymentBar_;
    std::shared_ptr<kit::TouchGroupButton> shopButton_;
    std::shared_ptr<kit::TextObject> continueText_;
    bool shown_ = false, closing_ = false, toShop_ = false;
};

// Both layers of the payment-bar feature under their module paths.
void registerPurchasedLayers(OverlayRegistry& registry);
