#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/gamemanager/GameLaunchLink.h"

class LobbyItem;

// The game rules over the server's game list: names and ids by slug, the
// device filter, the level and loyalty locks, the games unlocked on this
// device, favourites, the game-list filter listeners and the support entry;
// and the door to the slot launch, which the start-up links.
class GameManager {
public:
    static constexpr const char* kUnlockedGames = "unlocked_games";
    static constexpr const char* kFavoriteGames = "favoriteGames";

    // "" when the slug is not in the list.
    std::string getGameName(const std::string& slug) const;
    // The record's id as sent; "" when the slug is not in the list.
    nlohmann::json getGameId(const std::string& slug) const;

    // The games the device can run, in order.
    nlohmann::json checkGameListCompatible(const nlohmann::json& games);
    bool checkGameCompatible(const nlohmann::json& game) const;

    // Whether the game is barred (only while the jackpot-wheel feature is on).
    bool isLocked(const std::string& slug) const;
    // Whether no level lock is left to break.
    bool isUserUnlocked(const std::string& slug);
    void unlock(const std::string& slug);
    void unlockGameByPayment(const std::string& slug);

    bool isFavoriteGame(const std::string& slug);
    nlohmann::json getFavoriteGames();
    void setFavoriteGame(const std::string& slug, bool state);

    void addGameListFilterUpdateListener(const std::string& tag, std::function<void()> callback);
    void removeGameListFilterUpdateListener(const std::string& tag);
    void notifyGameListFilterUpdateListener();

    // The support chat, or a mail to the support address, or nothing.
    void openHelpSupport();
    void openEmailApp(const std::string& address);

    // --- The launch (through the linked launch) -----------------------------
    // The only way into a slot game: icon is the tapped lobby item or
    // nothing; the third value is accepted and not used.
    void startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon = nullptr,
                   bool interstitialAllowed = true);
    void requestNewGameURL(GameLaunchLink::UrlReady onComplete, std::optional<double> bet = std::nullopt);
    void restartGame();
    // The record of the last started game, or null.
    nlohmann::json getLastPlayedGame() const;
    const std::optional<std::string>& getLastStartedSlug() const { return lastStarted_; }
    void setLastStartedSlug(const std::string& slug) { lastStarted_ = slug; }

    void linkLaunch(GameLaunchLink* launch) { launch_ = launch; }

private:
    std::map<std::string, std::function<void()>> filterListeners_;
    std::optional<std::string> lastStarted_;
    GameLaunchLink* launch_ = nullptr;
};

extern engine::Global<GameManager> gameManager;
