#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

// The lock badge over a closed game's thumbnail. The game start breaks it
// open when it finds the game unlocked; the item pauses its tease while out
// of view.
class LobbyLock {
public:
    virtual ~LobbyLock() = default;
    virtual void breakLock() = 0;
    virtual void pauseEffect() = 0;
    virtual void unPauseEffect() = 0;
    // Ends its timers and particles and removes its view; a second call does
    // nothing.
    virtual void destroy() = 0;
    // Switches to the teaser look and starts the tease loop; the icon calls
    // it right after making the badge.
    virtual void teasePayUnlockEffect() = 0;
    // The badge's display group, which its icon places over the thumbnail;
    // null for a badge without one.
    virtual std::shared_ptr<engine::Group> lockView() const = 0;
};

// One entry of the lobby's games list: game icons, jackpot icons and the
// list's other entries share this contract. Call order: the creator sets
// `itemWidth`/`itemHeight`, then `init`, then `onIntoView(index)`, any
// sequence of `onOutOfView`/`onIntoView`, and finally `removeSelf`.
class LobbyItem {
public:
    virtual ~LobbyItem() = default;

    // The display group the list places; it exists from construction.
    virtual const std::shared_ptr<engine::Group>& group() const = 0;

    // Builds the content group and the touch handling; nothing is drawn yet.
    virtual void init() = 0;
    // index is the item's 1-based place in the lobby's list. The first call
    // after init draws the full display and sets `ready`.
    virtual void onIntoView(int index) = 0;
    virtual void onOutOfView() = 0;
    virtual std::string getSlug() const = 0;
    virtual void createLock() {}
    virtual void refreshLock() {}
    // Releases what the item owns; a second call does nothing.
    virtual void removeSelf() = 0;

    double itemWidth = 0;
    double itemHeight = 0;
    // The lock badge, or nothing; read by the game start.
    std::shared_ptr<LobbyLock> lock;
    bool ready = false;
};
