#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The player's items as the server keeps them: `available` (owned, not
// started) and `active` (in use), keyed by item name. It keeps the latest
// copy, answers questions about it, sends the request that uses an item
// ("inventory/activate"), handles the common parts of the reply, and starts
// some items by itself when an inventory arrives (insurance, the match-three
// check, the treasure-card package) unless a feature paused that.
class InventoryManager {
public:
    // Every use request ends in exactly one call of its own callback:
    // (true, the reply's item record) when the item was used, (false, the
    // item record or null) when the request failed or the server refused.
    using ItemCallback = std::function<void(bool used, const nlohmann::json& item)>;

    InventoryManager();

    // Takes over {available, active} when `inventory` is a table; a part
    // that is missing (or not a table) leaves that table empty. Records get
    // `itemName`; then the automatic start runs.
    void refreshInventoryData(const nlohmann::json& inventory);
    // Replaces the item configuration when one is given.
    void saveInvConfig(const nlohmann::json& config);
    // The configuration of the item, "-" in the name read as "_"; null when none.
    const nlohmann::json& getInvConfig(std::string_view name) const;
    const nlohmann::json& getFullInvConfig() const { return *config_; }
    std::optional<std::string> getInventoryShopId(std::string_view name) const;
    void setItemCooldown(const nlohmann::json& table);
    double getItemCooldown(std::string_view name) const;

    // The entry, or null.
    const nlohmann::json& getActiveItem(std::string_view name) const;
    const nlohmann::json& getAvailableItem(std::string_view name) const;
    // The entry exists and, for a count, is above 0.
    bool hasActiveItem(std::string_view name) const;
    bool hasAvailableItem(std::string_view name) const;
    // The first active record of the category whose end lies after the
    // server time, with its item name.
    std::optional<std::pair<nlohmann::json, std::string>> getActiveItemByCategory(std::string_view category) const;
    std::optional<std::pair<nlohmann::json, std::string>> getActiveItemByCategory2(std::string_view category) const;
    std::optional<std::pair<nlohmann::json, std::string>> getAvailableItemByCategory(std::string_view category) const;
    std::optional<nlohmann::json> getNextAvailableItem(std::string_view name) const;
    bool isInsuranceActive() const { return hasActiveItem("insurance"); }
    const nlohmann::json& available() const { return *available_; }
    const nlohmann::json& active() const { return *active_; }

    // False, sending nothing, when the item is not held.
    bool useItem(const std::string& name, const nlohmann::json& params, ItemCallback callback = {});
    bool useItem(const std::string& name);
    bool useActiveItem(const std::string& name, const nlohmann::json& params, ItemCallback callback = {});
    bool useSpin(const std::string& spinItem, const nlohmann::json& id, ItemCallback callback = {});
    bool unlockGame(const std::string& gameSlug, ItemCallback callback = {});

    // Switching back on does not run the automatic start; the next inventory does.
    void pauseAutoStart() { autoStart_ = false; }
    void resumeAutoStart() { autoStart_ = true; }
    bool isAutoStartOn() const { return autoStart_; }

    // The two handlers of the "inventory/activate" answer.
    void inventoryServerCallback(const nlohmann::json& reply, const ItemCallback& callback);
    void inventoryServerErrorCallback(const nlohmann::json& reply, const ItemCallback& callback);

    // Called after every inventory that arrived, once the automatic start
    // ran; a listener under a present tag replaces it.
    void addRefreshListener(const std::string& tag, std::function<void()> listener);
    void removeRefreshListener(const std::string& tag);

    int refreshes = 0;

private:
    bool send(const std::string& name, const nlohmann::json& params, ItemCallback callback);
    void runAutoStart();

    JsonBox available_, active_;  // always objects
    JsonBox config_;
    JsonBox cooldowns_;
    bool autoStart_ = true;
    std::map<std::string, std::function<void()>> refreshListeners_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<InventoryManager> inventoryManager;
