#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class PaymentBarMainView;
namespace kit {
class TouchGroupButton;
}

// The chips shop's bottom bar while the payment-bar feature is on: the
// payment bar with its countdown at the right, the coupon button (when
// coupons are on) and the video-ad icon at the left.
class ShopBottomBar {
public:
    struct DataVo {
        std::function<void()> openCoupon;
    };
    static constexpr double kRightMargin = 25, kTopInset = 9, kVideoIconScale = 0.9;

    static DataVo createDataVo(std::function<void()> openCoupon) { return {std::move(openCoupon)}; }
    // Builds the bar along the bottom edge of a group centred on the screen.
    static std::unique_ptr<ShopBottomBar> init(DataVo dataVo);
    ~ShopBottomBar();
    ShopBottomBar(const ShopBottomBar&) = delete;
    ShopBottomBar& operator=(const ShopBottomBar&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // Null without a payment-bar record or without coupons.
    PaymentBarMainView* paymentBar() const { return paymentBar_.get(); }
    const std::shared_ptr<kit::TouchGroupButton>& couponButton() const { return coupon_; }
    const std::shared_ptr<kit::TouchGroupButton>& videoAdIcon() const { return videoAdIcon_; }

private:
    ShopBottomBar() = default;

    std::shared_ptr<engine::Group> view_;
    std::unique_ptr<PaymentBarMainView> paymentBar_;
    std::shared_ptr<kit::TouchGroupButton> coupon_, videoAdIcon_;
};
