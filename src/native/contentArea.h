#pragma once

#include "engine/core/Global.h"

// The display's visible area in content units (letterbox margins included)
// and the left safe-area inset, as the display setup reports them. The
// display module of the engine will own these numbers; until it is wired in,
// the display setup writes them here and tests pin them.
struct ContentArea {
    double actualContentWidth = 568.888888888889;
    double actualContentHeight = 320;
    // How far the safe area's left edge lies right of the screen's left edge.
    double safeAreaLeftInset = 0;
};

extern engine::Global<ContentArea> contentArea;
