#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/shop/component/ShopCard.h"

class PriceLabel;
class TweenGroup;
namespace twoStatesButton {
class Toggle;
}
namespace engine {
class Rect;
}
namespace kit {
class TextObject;
}

// The cards of chips packages, joker packages and offers: an upper picture
// area with the amount, a price label that is the buy button, and an
// includes strip that unfolds into the list of extras of the package. The
// three kinds share this design and differ by their Style.
class PackageCard : public ShopCard, public std::enable_shared_from_this<PackageCard> {
public:
    static constexpr double kWidth = 124, kHeight = 250, kRowSpacing = 23;
    static constexpr std::int64_t kStripMs = 500, kFadeMs = 250;

    struct Style {
        std::string cardType;          // "chips" or "offer"
        std::string frame;             // the card's picture
        std::string strip = "shop/extras_div_top";
        double width = kWidth;         // the offer card is wider
        double dividerScale = 1;
        std::string amountIcon = "common-v2/chip";
        std::string priceField;        // "usdPrice" or "mobilepriceid"
        bool offerPurchase = false;    // no back-end id, the entry's shopping cart
        bool chipsForms = false;       // special extras forms, six dividers, small list
        bool tombola = false;
        // Draws the upper picture into the card (the item picture, or the
        // offer's decoration) and returns it; it fades while the strip is open.
        std::function<std::shared_ptr<engine::DisplayObject>(PackageCard& card)> picture;
    };

    static std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop,
                                               Style style);

    // A card's amount and the icon after it (16 units square, 11 apart),
    // centred together as a pair on the amount's parent's middle.
    static constexpr double kAmountIconGap = 11, kAmountIconHalf = 8;
    static void centreWithIcon(kit::TextObject& amount, engine::DisplayObject& icon);

    std::string getCardType() const override { return style_.cardType; }
    void destroy() override;

    // What the card's parts and tests reach.
    const nlohmann::json& entry() const;
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tween_; }
    const std::shared_ptr<PriceLabel>& priceLabel() const { return price_; }
    const std::shared_ptr<twoStatesButton::Toggle>& toggle() const { return toggle_; }
    const std::shared_ptr<engine::Group>& buyButton() const { return buyButton_; }
    const std::shared_ptr<engine::DisplayObject>& buyArea() const { return buyArea_; }
    const std::shared_ptr<engine::DisplayObject>& stripArea() const { return stripArea_; }
    bool isMoving() const { return moving_; }
    std::string storeProductId() const { return storeProductId_; }

    struct Extra {
        std::shared_ptr<engine::DisplayObject> icon;
        std::shared_ptr<engine::Group> row;  // amount above title
        std::string iconName, amount, title;
    };
    const std::vector<Extra>& extras() const { return extras_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& dividers() const { return dividers_; }
    // Whether the unfolded list is drawn small (more than five extras on a chips card).
    bool smallList() const;

    struct Key {
        explicit Key() = default;
    };
    PackageCard(Key, const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop, Style style);

private:
    void build();
    void buildAmount();
    void buildBuyButton();
    void buildStrip();
    void buildExtras();
    void onBuy();
    void onToggle();
    void unfold();
    void fold();
    double foldedIconX(std::size_t k) const;

    std::shared_ptr<nlohmann::json> entry_;
    OpenAlternativeShop openAlternativeShop_;
    Style style_;
    std::string storeProductId_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<PriceLabel> price_;
    std::shared_ptr<twoStatesButton::Toggle> toggle_;
    std::shared_ptr<engine::DisplayObject> picture_, oldAmount_, badge_, buyArea_, stripArea_;
    std::shared_ptr<engine::Group> amount_, strip_, buyButton_;
    std::vector<Extra> extras_;
    std::vector<std::shared_ptr<engine::DisplayObject>> dividers_;
    bool moving_ = false;
};

// "src.view.shop.component.chipsCard": the card of a chips package.
namespace chipsCard {
std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop = {});
}
