#pragma once

#include <string>

// The main lobby's games list as teaser actions reach it: a filter by name
// and a reload of the list. The lobby scene offers them by deriving from
// this beside engine::Scene; a scene without them ignores the actions.
class LobbyListHooks {
public:
    virtual ~LobbyListHooks() = default;
    // An empty filter redraws the list with its last filter.
    virtual void filterGamesList(const std::string& filter) = 0;
    virtual void reloadList() = 0;
};
