#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class LobbyItem;

// The slot launch as the game rules reach it. The launch is built with the
// lobby's screens, above the layers that call gameManager (the push table,
// the inventory, the casino start); the start-up links it (linkGameLaunch).
class GameLaunchLink {
public:
    using UrlReady = std::function<void(const std::string& url, const std::string& slug)>;

    virtual ~GameLaunchLink() = default;
    virtual void startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon) = 0;
    virtual void requestNewGameURL(UrlReady onComplete, std::optional<double> bet) = 0;
    virtual void restartGame() = 0;
};
