/*
 * Describes a joker package as a style of PackageCard, which does all the building and buying;
 * only the picture is drawn here.
 */
#include "src/view/shop/component/jokerCard.h"

#include "engine/display/Group.h"
#include "src/view/shop/component/cardBuy.h"
#include "utils/kit/Globals.h"

namespace jokerCard {

namespace {
constexpr double kPictureY = -70;
}

std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop) {
    PackageCard::Style style;
    style.cardType = "chips";
    style.frame = "shop/card-chips";
    style.amountIcon = "common-v2/joker_small";
    style.priceField = "usdPrice";
    style.tombola = true;
    // The picture is chosen by the entry's id, read from the card passed in, so the callback
    // captures nothing and holds no reference to the card.
    style.picture = [](PackageCard& card) {
        auto picture = kit::_newImg(card.view(), "shop/joker/" + shopcards::entryText(card.entry(), "id"));
        picture->setY(kPictureY);
        return picture;
    };
    return PackageCard::create(entry, std::move(openAlternativeShop), std::move(style));
}

}  // namespace jokerCard
