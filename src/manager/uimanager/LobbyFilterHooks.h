#pragma once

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
};
