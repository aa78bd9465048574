/*
 * Builds the bar as one group and keeps hold of the parts that need their own teardown. init()
 * works from both sides: the payment bar is measured from the right edge, while the coupon button
 * and the video icon share a cursor that moves in from the left. The payment bar and the coupon
 * button are optional; the background and the icon are made in every case. destroy() takes the
 * parts down before the group that holds them.
 */
#include "src/view/shop/component/bottomBar.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/adManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/themeManager.h"
#include "src/view/shop/component/paymentBarMainView.h"
#include "src/view/shop/component/videoAdsIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {
constexpr double kEdgeInset = 10;
// The bar's lowest inset units lie below the screen's edge: its buttons
// stand in the middle of the part that shows, so none hangs off the screen.
constexpr double kButtonY = -ShopBottomBar::kTopInset / 2;
}

std::unique_ptr<ShopBottomBar> ShopBottomBar::init(DataVo dataVo) {
    std::unique_ptr<ShopBottomBar> bar(new ShopBottomBar());
    bar->view_ = kit::_newGrp();
    bar->view_->setName("shop.bottombar");
    auto background = kit::_newImg(bar->view_, "shop/bottom_bar");
    const double halfWidth = kit::_screenWidth() / 2;

    if (shopManager->hasPaymentBarDataVo() && shopManager->getPaymentBarDataVo().is_object()) {
        bar->paymentBar_ =
            std::make_unique<PaymentBarMainView>(PaymentBarMainView::createDataVo(shopManager->getPaymentBarDataVo()));
        auto& main = *bar->paymentBar_;
        // The x is that of the bar's left edge: with a half width of 240 and a bar 200 wide it is
        // 240 - 25 - 200 = 15, which leaves the margin of 25 free at the right.
        main.getView()->setX(halfWidth - kRightMargin - main.getBarWidth());
        bar->view_->insert(main.getView());
        bar->view_->insert(main.createLeftPanel());
    }

    double left = -halfWidth + kEdgeInset;
    if (dataManager->isFeatureEnabled("shop_couponcode")) {
        auto image = kit::_newGrp();
        kit::_newImg(image, "shop/paymentbar/btn_voucher");
        kit::TextOption text;
        text.text = kit::S_("shop.voucher");
        text.size = 10;
        text.color = themeManager->getDesignText("shop_coupon_text").value_or("FFFFFF");
        text.shadowColor = themeManager->getDesignText("shop_coupon_shadow").value_or("000000");
        text.maxAreaWidth = 65;
        kit::Utils::createTextOption(image.get(), text);
        bar->coupon_ = kit::TouchGroupButton::create(image, [openCoupon = std::move(dataVo.openCoupon)] {
            if (openCoupon) openCoupon();
        });
        bar->coupon_->view()->setName("shop.bottombar.coupon");
        bar->coupon_->view()->setPosition(left + bar->coupon_->view()->width() / 2, kButtonY);
        // Moves the cursor past the button so that the video icon follows it; without coupons the
        // icon takes this place itself.
        left += bar->coupon_->view()->width() + kEdgeInset;
        bar->view_->insert(bar->coupon_->view());
    }
    bar->videoAdIcon_ = createVideoAdsIcon([] { adManager->startVideoAd(false); });
    bar->videoAdIcon_->view()->setScale(kVideoIconScale, kVideoIconScale);
    // The position is that of the icon's centre, so half of its scaled width is added to the
    // cursor.
    bar->videoAdIcon_->view()->setPosition(left + bar->videoAdIcon_->view()->width() * kVideoIconScale / 2, kButtonY);
    bar->view_->insert(bar->videoAdIcon_->view());

    // Its top lies the picture's height less 9 above the screen's bottom edge.
    const double bottom = layoutManager->getBottom() - layoutManager->getCenterY();
    // With a picture 60 high and a bottom of 160 the group stands at 139. The picture then reaches
    // from 109 to 169, 9 units past the edge, and the buttons at -4.5 stand at 134.5, the middle
    // of 109 to 160.
    bar->view_->setY(bottom - (background->height() - kTopInset) + background->height() / 2);
    return bar;
}

ShopBottomBar::~ShopBottomBar() { destroy(); }

// Can run more than once: each part is checked and then reset, so the destructor finds nothing
// left after an explicit call.
void ShopBottomBar::destroy() {
    if (paymentBar_) paymentBar_->destroy();
    paymentBar_.reset();
    for (auto* button : {&coupon_, &videoAdIcon_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (view_) view_->removeSelf();
    view_.reset();
}
