#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/shop/component/chipsCard.h"

// "src.view.shop.component.jokerCard": the card of a package of jackpot
// jokers, placed in the row as a chips card.
namespace jokerCard {
std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop = {});
}
