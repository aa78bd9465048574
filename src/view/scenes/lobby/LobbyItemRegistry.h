#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

class LobbyItem;
class LobbyLock;

// What a lock badge is made with: the level shown on a level lock, whether
// it may be opened now, the game's premiumSkip as the record has it (1 or
// true adds the premium badge), the game's slug and VIP level (above 0: a
// VIP lock; a value that is no number counts as 0).
struct LobbyLockParams {
    double unlockLevel = 0;
    bool unLockable = false;
    bool premiumUnlockable = false;
    std::string slug = {};
    double vipLevel = 0;
};

// What a free-spin display is made with, as getFreeSpinsForGame answers it.
struct FreeSpinDisplayParams {
    double amount = 0;
    double betAmount = 0;  // not shown
    double publisherFreeSpins = 0;
    std::string publisher = {};
};

// A lobby item's own view that lives as long as its item (the free-spin
// display).
class LobbyItemPart {
public:
    virtual ~LobbyItemPart() = default;
    virtual const std::shared_ptr<engine::Group>& group() const = 0;
    virtual void destroy() = 0;
};

// The games list's entries, their lock badges and free-spin displays by
// module path ("src.view.scenes.lobby.gameIcon"). The lobby picks an item's
// module per list entry and the icons reach their badges here, so a module
// the registry does not hold makes nothing (logged) instead of naming code
// by server data. Filled by registerLobbyItems at start-up.
class LobbyItemRegistry {
public:
    // An item from its list entry: a game record, or a tag ("vip-slots").
    using ItemFactory = std::function<std::shared_ptr<LobbyItem>(const nlohmann::json& value)>;
    using LockFactory = std::function<std::shared_ptr<LobbyLock>(const LobbyLockParams&)>;
    using PartFactory = std::function<std::shared_ptr<LobbyItemPart>(const FreeSpinDisplayParams&)>;
    // The factories by path; the views each makes carry its tag ("lobby-item",
    // "lobby-lock", "lobby-part").
    struct Modules {
        std::map<std::string, ItemFactory> items;
        std::map<std::string, LockFactory> locks;
        std::map<std::string, PartFactory> parts;  // the free-spin displays
    };
    static constexpr const char* kItemTag = "lobby-item";
    static constexpr const char* kLockTag = "lobby-lock";
    static constexpr const char* kPartTag = "lobby-part";

    // Adding under a present path replaces it.
    void addItem(const std::string& path, ItemFactory factory);
    void addLock(const std::string& path, LockFactory factory);
    void addFreeSpinDisplay(const std::string& path, PartFactory factory);
    bool containsItem(const std::string& path) const;
    // Every module held: what the makers below read.
    const Modules& modules() const { return modules_; }

    // Null (logged) for a path the registry does not hold.
    std::shared_ptr<LobbyItem> createItem(const std::string& path, const nlohmann::json& value) const;
    std::shared_ptr<LobbyLock> createLock(const std::string& path, const LobbyLockParams& params) const;
    std::shared_ptr<LobbyItemPart> createFreeSpinDisplay(const std::string& path,
                                                         const FreeSpinDisplayParams& params) const;

private:
    Modules modules_;
};

extern engine::Global<LobbyItemRegistry> lobbyItemRegistry;

namespace lobbymodules {
inline constexpr const char* kGameIcon = "src.view.scenes.lobby.gameIcon";
inline constexpr const char* kGameIconV2 = "src.view.scenes.lobby.gameIcon-v2";
inline constexpr const char* kGameIconRealVuzidi = "src.view.scenes.lobby.gameIcon-realVuzidi";
inline constexpr const char* kVipIcon = "src.view.scenes.lobby.vipIcon";
inline constexpr const char* kGameIconJackpot = "src.view.scenes.lobby.gameIconJackpot";
inline constexpr const char* kGameIconJackpotTolvane = "src.view.scenes.lobby.gameIconJackpotTolvane";
inline constexpr const char* kGameIconVipJackpot = "src.view.scenes.lobby.gameIconVipJackpot";
inline constexpr const char* kGameIconPrizepot = "src.view.scenes.lobby.gameIconPrizepot";
inline constexpr const char* kGameIconBigJackpot = "src.view.scenes.lobby.gameIconBigJackpot";
inline constexpr const char* kSeperator = "src.view.scenes.lobby.seperator";
inline constexpr const char* kBackIcon = "src.view.scenes.lobby.backIcon";
inline constexpr const char* kBlank = "src.view.scenes.lobby.blank";
inline constexpr const char* kLock = "src.view.scenes.lobby.lock";
inline constexpr const char* kFreespinBadge = "src.view.scenes.lobby.freespinBadge";
}  // namespace lobbymodules

// Adds the game icons, the jackpot icons, the list entries, the lock badge and the free-spin
// display of the lobby.
void registerLobbyItems(LobbyItemRegistry& registry);
