#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "src/view/shop/component/ShopCard.h"

class BorderTextField;
class TweenGroup;
namespace kit {
class TextObject;
}

// "src.view.shop.component.freeCard": the last card of the shop's row, the
// free shop bonus. It redraws itself every second from the shop data, shows
// either the collect button or the countdown to the next collect, and on a
// collect sends twenty coins from its button to the shop's wallet.
class FreeCard : public ShopCard, public std::enable_shared_from_this<FreeCard> {
public:
    static constexpr const char* kModule = "src.view.shop.component.freeCard";
    static constexpr std::int64_t kRefreshMs = 1000;
    static constexpr int kCoins = 20;

    // Where the shop's wallet shows its coin icon, in content coordinates.
    using CoinIconPosition = std::function<std::pair<double, double>()>;

    // Builds the card, draws it once and starts its refresh.
    static std::shared_ptr<FreeCard> create(CoinIconPosition walletCoin);

    std::string getCardType() const override { return "free"; }
    void refreshStatus();
    void startUpdater();
    void destroy() override;

    bool isClickable() const { return clickable_; }
    const std::shared_ptr<engine::Group>& button() const { return button_; }
    const std::string& freeCardButtonText() const;
    const std::string& freeCardAmountText() const;
    const std::shared_ptr<engine::DisplayObject>& buttonImage() const { return buttonImage_; }
    const std::shared_ptr<engine::DisplayObject>& activePicture() const { return active_; }
    const std::shared_ptr<engine::DisplayObject>& disabledPicture() const { return disabled_; }

    struct Key {
        explicit Key() = default;
    };
    FreeCard(Key, CoinIconPosition walletCoin);

private:
    void build();
    void collect();
    void flyCoins();

    CoinIconPosition walletCoin_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::DisplayObject> active_, disabled_, buttonImage_, amountChip_;
    std::shared_ptr<engine::Group> button_;
    std::shared_ptr<kit::TextObject> amount_;
    std::shared_ptr<BorderTextField> buttonText_;
    bool clickable_ = true;
};
