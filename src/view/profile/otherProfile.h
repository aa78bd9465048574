#pragma once

#include "src/view/factory/base-overlay.h"

// "src.view.profile.otherprofile": another player's card, opened from a
// ranking row with {userId, opener, boardType}: a framed popup with the
// player's name (the id when no name is given) and a close button.
class OtherProfileOverlay final : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
};
