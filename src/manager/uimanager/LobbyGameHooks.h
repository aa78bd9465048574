#pragma once

#include <string>

// The main lobby redraws one game's icon (after the game was unlocked); a
// lobby scene offers it by deriving from this beside engine::Scene.
class LobbyGameHooks {
public:
    virtual ~LobbyGameHooks() = default;
    virtual void refreshGame(const std::string& slug) = 0;
};
