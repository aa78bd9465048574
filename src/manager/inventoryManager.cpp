/*
 * Keeps two JSON tables of the player's items and sends the requests that use them. The public use
 * methods check that the item is held and then meet in send, whose reply comes back through
 * inventoryServerCallback; that one updates the wallet, puts a new inventory in place with
 * refreshInventoryData and tells the caller last. A refresh also runs runAutoStart, which may send
 * further requests, so one reply can lead to the next. The getters that return references point
 * into the stored tables, so copy what must outlive a refresh.
 */
#include "src/manager/inventoryManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/Scene.h"
#include "src/data/vo/InventoryItem.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/LobbyGameHooks.h"
#include "src/socket/SocketIOClass.h"

engine::Global<InventoryManager> inventoryManager;

namespace {

using nlohmann::json;

constexpr const char* kContext = "inventory";
constexpr std::int64_t kChangeNotificationDelayMs = 500;

const json& entryOf(const json& table, std::string_view name) { return engine::json::field(table, name); }

// A table of the server's inventory; PHP sends an empty one as [].
json tableOf(const json& inventory, const char* key) {
    const auto& part = engine::json::field(inventory, key);
    return part.is_object() ? part : json::object();
}

// The name is otherwise just the key in the table, and a record handed out on its own would lose
// it. Entries that are no objects, such as plain counts, have no place for it and stay as they
// are.
void nameRecords(json& table) {
    for (auto& [name, entry] : table.items()) {
        if (entry.is_object()) entry["itemName"] = name;
    }
}

}  // namespace

InventoryManager::InventoryManager() : available_(json::object()), active_(json::object()) {}

// --- The tables -------------------------------------------------------------------

void InventoryManager::refreshInventoryData(const json& inventory) {
    if (!inventory.is_object()) return;
    ++refreshes;
    *available_ = tableOf(inventory, "available");
    *active_ = tableOf(inventory, "active");
    nameRecords(*available_);
    nameRecords(*active_);
    runAutoStart();
    // A copy: a listener may add or remove listeners.
    const auto listeners = refreshListeners_;
    // Walking the copy while asking the live map means that a listener removed during this pass is
    // skipped, one added under a new tag waits for the next inventory, and one replaced under its
    // tag still runs in its old form this time.
    for (const auto& [tag, listener] : listeners) {
        if (refreshListeners_.count(tag) && listener) listener();
    }
}

void InventoryManager::addRefreshListener(const std::string& tag, std::function<void()> listener) {
    refreshListeners_[tag] = std::move(listener);
}

void InventoryManager::removeRefreshListener(const std::string& tag) { refreshListeners_.erase(tag); }

void InventoryManager::saveInvConfig(const json& config) {
    if (!config.is_null()) *config_ = config;
}

const json& InventoryManager::getInvConfig(std::string_view name) const {
    std::string key(name);
    std::replace(key.begin(), key.end(), '-', '_');
    return engine::json::field(*config_, key);
}

// A numeric shop id is returned as text, so 17 gives "17"; a value of another type, or an item
// without configuration, counts as having none.
std::optional<std::string> InventoryManager::getInventoryShopId(std::string_view name) const {
    const auto& shopId = engine::json::field(getInvConfig(name), "shopId");
    if (shopId.is_string()) return shopId.get<std::string>();
    if (shopId.is_number()) return shopId.dump();
    engine::log::info("NO SHOP ID FOR INV ITEM " + std::string(name));
    return std::nullopt;
}

void InventoryManager::setItemCooldown(const json& table) { *cooldowns_ = table; }

double InventoryManager::getItemCooldown(std::string_view name) const {
    const auto& value = engine::json::field(*cooldowns_, name);
    return value.is_number() ? value.get<double>() : 0;
}

const json& InventoryManager::getActiveItem(std::string_view name) const { return entryOf(*active_, name); }
const json& InventoryManager::getAvailableItem(std::string_view name) const { return entryOf(*available_, name); }
bool InventoryManager::hasActiveItem(std::string_view name) const { return InventoryItem::isHeld(getActiveItem(name)); }
bool InventoryManager::hasAvailableItem(std::string_view name) const {
    return InventoryItem::isHeld(getAvailableItem(name));
}

// An entry without an end is passed over, and an end equal to the server time counts as over: at
// time 100 an end of 100 fails and 101 passes.
std::optional<std::pair<json, std::string>> InventoryManager::getActiveItemByCategory(std::string_view category) const {
    const auto now = static_cast<double>(dataManager->getServerTime());
    for (const auto& [name, entry] : active_->items()) {
        if (InventoryItem::category(entry) != category) continue;
        if (auto end = InventoryItem::end(entry); end && *end > now) return std::pair{entry, name};
    }
    return std::nullopt;
}

// Unlike getActiveItemByCategory, this ignores the end, so it can return a record that has already
// run out.
std::optional<std::pair<json, std::string>> InventoryManager::getActiveItemByCategory2(std::string_view category) const {
    for (const auto& [name, entry] : active_->items()) {
        if (InventoryItem::category(entry) == category) return std::pair{entry, name};
    }
    return std::nullopt;
}

std::optional<std::pair<json, std::string>> InventoryManager::getAvailableItemByCategory(
    std::string_view category) const {
    for (const auto& [name, entry] : available_->items()) {
        // Available entries hold their records one level down, so the category is read from the
        // inner values; the name returned is still that of the outer item.
        if (!entry.is_object()) continue;
        for (const auto& inner : entry) {
            if (InventoryItem::category(inner) == category) return std::pair{inner, name};
        }
    }
    return std::nullopt;
}

std::optional<json> InventoryManager::getNextAvailableItem(std::string_view name) const {
    if (!hasAvailableItem(name)) return std::nullopt;
    const auto& entry = getAvailableItem(name);
    if (!entry.is_object()) return std::nullopt;
    // The first inner object in key order is taken. An item held as a plain count has no record to
    // give and was turned away above.
    for (const auto& inner : entry) {
        if (inner.is_object()) return inner;
    }
    return std::nullopt;
}

// --- Using items ------------------------------------------------------------------

bool InventoryManager::useItem(const std::string& name, const json& params, ItemCallback callback) {
    if (!hasAvailableItem(name)) return false;
    return send(name, params, std::move(callback));
}

bool InventoryManager::useItem(const std::string& name) { return useItem(name, json::object()); }

bool InventoryManager::useActiveItem(const std::string& name, const json& params, ItemCallback callback) {
    if (!hasActiveItem(name)) return false;
    return send(name, params, std::move(callback));
}

bool InventoryManager::useSpin(const std::string& spinItem, const json& id, ItemCallback callback) {
    return useItem(spinItem, {{"multiplierId", id}}, std::move(callback));
}

bool InventoryManager::unlockGame(const std::string& gameSlug, ItemCallback callback) {
    return useItem("unlock-game", {{"slug", gameSlug}}, std::move(callback));
}

// Joins the device id, the session id and the item name with the caller's fields. Callers check
// beforehand that the item is held; send does not, and its true says only that the request was
// handed over.
bool InventoryManager::send(const std::string& name, const json& params, ItemCallback callback) {
    json message = {{"deviceId", dataManager->getDeviceId()}, {"sessionId", dataManager->getSessionID()},
                    {"item", name}};
    if (params.is_object()) {
        // The caller's fields come last, so one named deviceId, sessionId or item replaces the
        // value set above.
        for (const auto& [key, value] : params.items()) message[key] = value;
    }
    // Each request keeps its own callback, so overlapping requests for one
    // item each hear their own answer.
    auto shared = std::make_shared<ItemCallback>(std::move(callback));
    // The weak pointer expires with the manager that made it, so a reply arriving after that is
    // dropped and its callback is not called.
    std::weak_ptr<int> alive = alive_;
    connectionManager->useInventoryItem(
        message,
        [alive, shared](const json& reply) {
            if (!alive.expired()) inventoryManager->inventoryServerCallback(reply, *shared);
        },
        [alive, shared](const json& reply) {
            if (!alive.expired()) inventoryManager->inventoryServerErrorCallback(reply, *shared);
        });
    engine::log::debug("inventoryManager.useItem " + name);
    return true;
}

// --- The answer -------------------------------------------------------------------

void InventoryManager::inventoryServerCallback(const json& reply, const ItemCallback& callback) {
    // A copy: the card package's unboxing takes its cards off before it is handed on.
    json item = engine::json::field(reply, "item");
    // The presence of errors decides, whatever it holds: the wallet and the inventory of such a
    // reply are not applied.
    if (reply.contains("errors")) {
        engine::log::info("inventory/activate refused: " + engine::json::field(reply, "errors").dump());
        if (callback) callback(false, item);
        return;
    }
    const auto& wallet = engine::json::field(engine::json::field(reply, "user"), "wallet");
    if (wallet.is_object()) {
        if (wallet.contains("chips")) dataManager->setWallet(wallet["chips"]);
        if (wallet.contains("real")) dataManager->setRealWallet(wallet["real"]);
        // The new amounts are stored at once, but the change event goes out 500 ms later, and not
        // at all if the manager is gone by then.
        std::weak_ptr<int> alive = alive_;
        engine::runtime().performWithDelay(kChangeNotificationDelayMs, [alive](const engine::TimerEvent&) {
            if (!alive.expired()) connectionManager->_dispatchChangeEvent();
        });
    }
    // Refreshing comes before the item's own handling, so the caller's callback finds the new
    // tables.
    if (reply.contains("inventory")) refreshInventoryData(reply["inventory"]);

    const std::string name = engine::json::getString(item, "item", "", kContext);
    // A reply without errors can still mean that nothing was used: it takes a named item and
    // status 1, otherwise the callback gets false with the item.
    const bool used = !name.empty() && engine::json::getInt(item, "status", 0, kContext) == 1;
    if (used && name == "unlock-game") {
        const std::string slug = engine::json::getString(item, "slug", "", kContext);
        if (!slug.empty()) {
            gameManager->unlockGameByPayment(slug);
            // The lobby is refreshed just when it is on screen and its scene offers
            // LobbyGameHooks; the cast gives null for other scenes.
            auto* lobby = uiManager->isInLobby() ? dynamic_cast<LobbyGameHooks*>(uiManager->getCurrentScene()) : nullptr;
            if (lobby) lobby->refreshGame(slug);
        }
    } else if (used && name == "treasure-cards-package") {
        treasureCardManager->showPackageUnboxing(item);
    }
    if (callback) callback(used, item);
}

void InventoryManager::inventoryServerErrorCallback(const json& reply, const ItemCallback& callback) {
    engine::log::info("inventory/activate failed: " + (reply.is_null() ? std::string("no answer") : reply.dump()));
    if (callback) callback(false, nullptr);
}

// --- Automatic start --------------------------------------------------------------

void InventoryManager::runAutoStart() {
    if (!autoStart_) return;
    const auto now = static_cast<double>(dataManager->getServerTime());
    const auto& insurance = getActiveItem("insurance");
    const auto insuranceEnd = InventoryItem::end(insurance);
    // Insurance is over when there is no active record or its end lies before the server time: at
    // time 100 an end of 90 is over and an end of 100 is not. A record without an end counts as
    // running.
    const bool insuranceOver = insurance.is_null() || (insuranceEnd && *insuranceEnd < now);
    if (insuranceOver && !getAvailableItem("insurance").is_null()) useItem("insurance");

    if (!getAvailableItem("match-three-card").is_null() && match3Manager.exists()) {
        match3Manager->checkStatus();
        return;  // the package waits for a later pass
    }
    // The package is used only over a connected socket; without one it stays available and the
    // next inventory tries again.
    if (!getAvailableItem("treasure-cards-package").is_null() && casinoSocket.exists()) {
        auto socket = casinoSocket->getSocketIO();
        if (socket && socket->isConnected(true)) useItem("treasure-cards-package");
    }
}
