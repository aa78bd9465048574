#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/shop/component/chipsCard.h"

// "src.view.shop.component.offerCard": the wider card of a special offer
// with its shopping cart, under the special-offer decoration with its
// pulsing logo and bobbing balloons.
namespace offerCard {
inline constexpr double kWidth = PackageCard::kWidth * 1.62;
inline constexpr int kBalloons = 8;

std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop = {});
}  // namespace offerCard
