#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

// One entry of the chips shop's card row: a card or a section separator.
// The row places entries by their card type; the shop destroys its cards
// before it builds them again.
class ShopCard : public Destroyable {
public:
    ~ShopCard() override = default;

    // Null for an entry that is no display group: the row skips it.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // "offer", "chips", "free", "jackpotJoker", "extra" or "seperator".
    virtual std::string getCardType() const = 0;
    // A separator's section kind ("chips", "jackpotJoker").
    virtual std::string sectionType() const { return {}; }

protected:
    std::shared_ptr<engine::Group> view_;
};

// How a card hands a buy tap to the out-of-store payment page: the item
// slug, and the shopping cart of an offer.
using OpenAlternativeShop =
    std::function<void(const std::string& itemSlug, const std::optional<std::string>& shoppingCartId)>;
