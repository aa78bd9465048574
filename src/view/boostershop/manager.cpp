/*
 * Connects the booster shop's server calls with its screens. Requests go out through the API
 * manager, and their success callbacks are wrapped so that a reply arriving after its session has
 * ended is dropped; failures end in a log line without reaching the caller. Screens are opened by
 * name through the UI manager, using the same name constants under which registerAdScreens stores
 * their factories, so registration has to come before the first opening.
 */
#include "src/view/boostershop/manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/admanager/AdLinks.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/boostershop/afterbuy/overlay.h"
#include "src/view/boostershop/choose/overlay.h"
#include "src/view/boostershop/overlay.h"
#include "src/view/boostershop/reward/overlay.h"
#include "src/view/joker/bailout.h"
#include "src/view/shop/videoAdCollectOverlay.h"

namespace BoosterShopManager {
namespace {

using nlohmann::json;

// A reply for a session that has ended opens nothing for the next player.
std::function<void(const json&)> inSession(std::function<void(const json&)> fn) {
    // The token is taken when the request is made, not when the reply comes; isLive then tells
    // whether that same session still runs. An empty fn is allowed and does nothing.
    return [token = loginSession->token(), fn = std::move(fn)](const json& reply) {
        if (LoginSession::isLive(token) && fn) fn(reply);
    };
}

}  // namespace

void loadItems(std::function<void(const json& items)> onComplete) {
    apiManager->request(
        "joker-shop/index",
        inSession([onComplete = std::move(onComplete)](const json& reply) {
            // A reply without "items" still calls back, with a null value, so the receiver must
            // check for an array before treating it as a list.
            if (onComplete) onComplete(reply.is_object() && reply.contains("items") ? reply["items"] : json());
        }),
        [](const json&) { engine::log::warn("booster shop: joker-shop/index failed"); }, json::object());
}

void purchaseItem(const json& itemId, std::function<void(const json& reply)> onComplete) {
    // Paid in jokers: a spending call, sent once.
    apiManager->request("joker-shop/purchase", inSession(std::move(onComplete)),
                        [](const json&) { engine::log::warn("booster shop: joker-shop/purchase failed"); },
                        {{"itemId", itemId}});
}

void showBoxSelection(const json& item) {
    uiManager->showOverlay(kChooseOverlay, item, {}, {.ignoreBlock = true});
}

void showBoughtBooster(const json& item) {
    uiManager->showOverlay(kAfterBuyOverlay, item, {}, {.ignoreBlock = true});
}

void showVideoReward(const std::string& adUnit, std::function<void()> callback) {
    uiManager->showOverlay(
        kRewardOverlay, json{{"adUnit", adUnit}},
        [callback = std::move(callback)] {
            connectionManager->startHeartbeat();
            connectionManager->makeHeartbeat();
            // The callback may be empty; the heartbeat is restarted either way.
            if (callback) callback();
        },
        {.ignoreBlock = true});
}

}  // namespace BoosterShopManager

void registerAdScreens(OverlayRegistry& registry) {
    // Each entry is a factory that makes a new overlay object whenever it is called, so no state
    // carries over through the registry.
    registry.add(JokerBailout::kName, [] { return std::make_shared<JokerBailout>(); });
    registry.add(BoosterShopManager::kListOverlay, [] { return std::make_shared<BoosterShopOverlay>(); });
    registry.add(BoosterShopManager::kAfterBuyOverlay, [] { return std::make_shared<BoosterAfterBuyOverlay>(); });
    registry.add(BoosterShopManager::kChooseOverlay, [] { return std::make_shared<MysteryPickOverlay>(); });
    registry.add(BoosterShopManager::kRewardOverlay, [] { return std::make_shared<GiftBoxOverlay>(); });
    registry.add(VideoAdCollectOverlay::kName, [] { return std::make_shared<VideoAdCollectOverlay>(); });
    // The ad manager reaches the gift-box pick through this function link, which stays unset by
    // this code until the registration has run.
    adLinks->showVideoReward = BoosterShopManager::showVideoReward;
}
