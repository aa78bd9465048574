#pragma once

#include <functional>
#include <string>

// The main lobby's games-list filter as teaser actions reach it. The lobby
// scene offers it by deriving from this beside engine::Scene; a scene without
// it ignores the actions. (The lobby's own list hooks live with the lobby.)
class LobbyFilterHooks {
public:
    virtual ~LobbyFilterHooks() = default;
    // The regular list's filter.
    static constexpr const char* kRegularFilter = "popular";

    // An empty filter redraws the list with its last filter.
    virtual void filterGamesList(const std::string& filter) = 0;
    virtual const std::string& getLastActiveFilter() const = 0;
    // Rebuilds the event list and draws the games list with the filter (a
    // fade when effect is set), then calls callback.
    virtual void drawLobby(const std::string& filter, bool effect, std::function<void()> callback) = 0;
};
