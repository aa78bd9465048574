#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/shop/component/ShopCard.h"

class PriceLabel;
class TweenGroup;

// "src.view.shop.component.extraCard": the flip card of an extra item. The
// front is the buy button, with an info button of its own that turns the
// card over to the item's description; a tap on the back turns it back.
class ExtraCard : public ShopCard, public std::enable_shared_from_this<ExtraCard> {
public:
    static constexpr const char* kModule = "src.view.shop.component.extraCard";
    static constexpr double kWidth = 133, kHeight = 213;
    // The info button's inset from the card's upper right corner and its half
    // size: it stands inside the frame's gold line, not on it.
    static constexpr double kInfoInset = 6, kInfoHalf = 9;
    // The titles' lines on both faces, and the back's gap under the subtitle.
    static constexpr double kTitleY = -kHeight / 2 + 24, kSubTitleY = kTitleY + 18, kInfoGap = 10;
    // Stacked under the subtitle: the picture, the price button (32 high) and,
    // at the foot, the loyalty points, whose icon (32 high) stands out of
    // their strip: each keeps clear of the next.
    static constexpr double kPictureY = -10, kPriceY = kHeight / 2 - 52, kPointsY = kHeight / 2 - 19;

    static std::shared_ptr<ExtraCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop = {});

    // Placed in the row like a chips card.
    std::string getCardType() const override { return "extra"; }
    const std::string& getSlug() const { return slug_; }
    // Turns the back over again (nothing while the front shows).
    void reset();
    void destroy() override;

    const std::shared_ptr<engine::Group>& front() const { return front_; }
    const std::shared_ptr<engine::Group>& back() const { return back_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return info_; }
    const std::shared_ptr<PriceLabel>& priceLabel() const { return price_; }
    double titleSize() const { return titleSize_; }
    const std::string& pictureName() const { return picture_; }

    struct Key {
        explicit Key() = default;
    };
    ExtraCard(Key, const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop);

private:
    void build();
    void addTitles(engine::Group& parent);
    void onBuy();
    void turnOver();
    void onBackTap();

    std::shared_ptr<nlohmann::json> entry_;
    OpenAlternativeShop openAlternativeShop_;
    std::string slug_, genericId_, picture_;
    double titleSize_ = 20;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<PriceLabel> price_;
    std::shared_ptr<engine::Group> front_, back_, info_;
    // From a tap that turns the card back until the next back has unfolded.
    bool turnBackLocked_ = false;
};

namespace extraCard {
// 180 over the title's length in characters, plus its blanks (at most 3), at
// most 20; 20 for an empty title.
double titleSize(const std::string& title);
// The item picture's name for the short locale.
std::string pictureName(const std::string& image, const std::string& localeShort);
}  // namespace extraCard
