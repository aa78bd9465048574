#pragma once

#include "src/view/factory/base-overlay.h"

// "src.view.profile.otherprofile": another player's card, opened from a
// ranking row with {userId, opener, boardType}: a framed popup with the
// player as the board listed them (avatar, name, title, place, level), or
// the name alone for a player no board listed, and a close button.
class OtherProfileOverlay final : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
};
