#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/shop/component/productList.h"

class OverlayRegistry;
class PaymentMultiCountdown;
class RealWebView;
class ShopBottomBar;
class ShopInfoBubble;
class ShopCard;
class WalletComponentClass;
class JokerWalletComponentClass;
namespace kit {
class TouchGroupButton;
}

// "src.view.shop.overlay": the chips shop. A top bar (back, the chip and
// joker wallets, the loyalty status), the tombola teaser, the scrolling row
// of shop cards and a bottom strip with the video-ad icon and the coupon
// button, or the shop bottom bar with the payment bar while that feature is
// on. It shows the shop data of its opening and does not rebuild when they
// change.
class ShopOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.shop.overlay";
    static constexpr const char* kOfferBlock = "shop";
    static constexpr double kOfferBlockSeconds = 3600;
    static constexpr double kWalletX = 110, kJokerWalletX = 206;
    static constexpr double kVideoIconActiveScale = 0.6;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    // While a card's purchase is booked the shop stays: its answer shows here.
    bool isBusy() const override;
    // An open payment page slides out; the shop stays.
    bool takeBackKey() override;

    // The card entries in row order (separators included), over the shop's
    // card list: the free card last, nothing from an internal entry on. Each
    // card is built when it comes into view.
    std::vector<ProductEntry> shopEntries();
    void openVideoAd();
    // The coupon panel over everything else.
    void openCoupon();
    // The alternative shop: asks the server for the payment page of the item
    // (or else of the shopping cart) and opens it; nothing without either.
    void openAlternativeShop(const std::string& itemSlug, const std::optional<std::string>& shoppingCartId);
    // The payment page of the reply's url; none while one is open.
    void openWebViewShop(const nlohmann::json& data);
    void stretchTopBarPlate(double height);
    const std::shared_ptr<RealWebView>& webView() const { return webView_; }

    // Per entry in row order, its card while made near the frame, else null.
    const std::vector<std::shared_ptr<ShopCard>>& cards() const { return productList->made(); }
    WalletComponentClass* wallet() const { return wallet_.get(); }
    JokerWalletComponentClass* jokerWallet() const { return jokerWallet_.get(); }
    const std::shared_ptr<engine::Group>& topBar() const { return topBar_; }
    // Null while no payment multiplier runs.
    PaymentMultiCountdown* multiplierBadge() const { return multiBadge_.get(); }
    ShopInfoBubble* infoBubble() const { return infoBubble_.get(); }
    const std::shared_ptr<kit::TouchGroupButton>& videoAdIcon() const { return videoAdIcon_; }
    // Null without the payment-bar feature.
    ShopBottomBar* bottomBar() const { return bottomBar_.get(); }
    // Null unless the shop tombola runs and is not done.
    const std::shared_ptr<kit::TouchGroupButton>& tombolaTeaser() const { return tombolaTeaser_; }

private:
    void buildTopBar();
    void buildLoyaltyStatus();
    void buildTombolaTeaser();
    void buildBottomStrip();
    void loadChipsAndExtraCards();
    // Moves the video-ad icon off the flags of the cards shown at the row's start.
    void keepVideoAdIconOffFlags();
    // Every second while the shop is open: the badge while a payment
    // multiplier runs, the video-ad icon smaller beside it.
    void watchPaymentMultiplier();
    void updatePaymentMultiplier();

    std::unique_ptr<WalletComponentClass> wallet_;
    std::unique_ptr<JokerWalletComponentClass> jokerWallet_;
    std::shared_ptr<kit::TouchGroupButton> back_, videoAdIcon_, coupon_, rankIcon_, tombolaTeaser_;
    std::unique_ptr<ShopBottomBar> bottomBar_;
    std::shared_ptr<engine::Group> topBar_;
    std::shared_ptr<engine::DisplayObject> topBarPlate_;
    std::shared_ptr<RealWebView> webView_;
    std::unique_ptr<PaymentMultiCountdown> multiBadge_;
    std::unique_ptr<ShopInfoBubble> infoBubble_;
    std::uint64_t showing_ = 0;  // a page address for an earlier showing is dropped
};

void registerShopOverlay(OverlayRegistry& registry);
