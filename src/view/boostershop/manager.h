#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class OverlayRegistry;

// The booster shop: boosters bought with jokers, listed and booked by the
// server. It talks to the server and opens the shop's screens, and opens
// the video gift-box pick for the ad manager. It holds no state.
namespace BoosterShopManager {

inline constexpr const char* kListOverlay = "src.view.boostershop.overlay";
inline constexpr const char* kAfterBuyOverlay = "src.view.boostershop.afterbuy.overlay";
inline constexpr const char* kChooseOverlay = "src.view.boostershop.choose.overlay";
inline constexpr const char* kRewardOverlay = "src.view.boostershop.reward.overlay";
inline constexpr const char* kMysteryMode = "random-balancing-booster";

// "joker-shop/index"; onComplete(items) on success, a log line otherwise.
void loadItems(std::function<void(const nlohmann::json& items)> onComplete);
// "joker-shop/purchase" {itemId}; onComplete(reply) on success, a log line otherwise.
void purchaseItem(const nlohmann::json& itemId, std::function<void(const nlohmann::json& reply)> onComplete);
// Each replaces the overlay shown before, also while scene changes are blocked.
void showBoxSelection(const nlohmann::json& item);
void showBoughtBooster(const nlohmann::json& item);
// The gift-box pick; when it closes the repeating heartbeat starts again,
// one heartbeat goes out, then callback().
void showVideoReward(const std::string& adUnit, std::function<void()> callback);

}  // namespace BoosterShopManager

// The booster shop's, the joker bail-out's and the video screens' overlays
// under their module paths, and the ad manager's link to the gift-box pick.
void registerAdScreens(OverlayRegistry& registry);
