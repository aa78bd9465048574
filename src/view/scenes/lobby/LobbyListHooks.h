#pragma once

#include <string>

// The lobby operations the games list's entries call on the current scene.
// The main lobby offers them by deriving from this beside engine::Scene; an
// entry asks with dynamic_cast and leaves a scene without them alone.
class LobbyListHooks {
public:
    virtual ~LobbyListHooks() = default;
    // Redraws the games list with the filter ("vip", "popular").
    virtual void filterGamesList(const std::string& filter) = 0;
    // Scrolls the games list to its start (true) or back (false).
    virtual void scrollToStart(bool toStart) = 0;
};

// The current scene's hooks, or null.
LobbyListHooks* currentLobbyListHooks();
