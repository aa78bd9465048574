#pragma once

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

// The win-and-gain reward: a plain screen congratulating the player on the
// reward layer of the event ({rewardlayer_slug}); a tap anywhere closes it
// through the screen manager, so its opener's hide callback runs.
class WinAndGainWinOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.win-and-gain.win-overlay";

    void init(const OverlayParams& params) override;
};

void registerWinAndGainOverlay(OverlayRegistry& registry);
