#pragma once

#include <utility>

#include "engine/core/Global.h"

// The visible part of the screen in content coordinates. The content area
// is letterboxed and centred, so where the screen's aspect differs the
// visible area reaches past it equally on both sides (negative left or top).
// Every answer is read afresh from the display, so an orientation or size
// change shows at once.
//
// In landscape, a reported pair whose height exceeds its width is swapped
// (the content pair and the visible pair each on its own).
class LayoutManager {
public:
    double getWidth() const;   // the visible width
    // The content height as the display reports it, without the swap: the
    // content height, not the visible height.
    double getHeight() const;
    double getLeft() const;
    double getRight() const;
    double getTop() const;
    double getBottom() const;
    double getCenterX() const;  // the content width / 2
    double getCenterY() const;  // the content height / 2
    std::pair<double, double> getActualSize() const;   // visible (w, h)
    std::pair<double, double> getContentSize() const;  // content (w, h)
};

extern engine::Global<LayoutManager> layoutManager;
