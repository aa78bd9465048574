#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"

// The ad manager's one call into the booster shop, which is built above the
// service layer: wired to the booster shop manager at start-up; until then
// the default logs that nothing is linked, starts the heartbeat again and
// calls onClosed at once, so the ad manager's road goes on.
struct AdLinks {
    AdLinks();

    // Opens the video gift-box pick for adUnit; onClosed runs after the
    // pick has closed (and the repeating heartbeat runs again).
    std::function<void(const std::string& adUnit, std::function<void()> onClosed)> showVideoReward;
};

extern engine::Global<AdLinks> adLinks;
