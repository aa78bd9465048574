#pragma once

// The main lobby's list reload as other features reach it through the
// current scene. A scene that offers it is the main lobby, which is how the
// teaser router tells that the lobby is on show.
class LobbyReloadHooks {
public:
    virtual ~LobbyReloadHooks() = default;
    // Rebuilds the event list with its listeners, which redraws the list.
    virtual void reloadList() = 0;
};
