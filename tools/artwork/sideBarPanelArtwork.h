#pragma once

// The backdrop of a panel in the side bar beside a running slot.
#include "tools/artwork/ArtworkKit.h"

namespace artwork {

// The bar lays a panel's backdrop with its left 26 units past the screen's
// left edge (the room a notch takes where the bar moves right of it), and the
// bar is 110 units wide: a panel painted over the whole picture lost its left
// rim under the screen's edge. The panel is painted in the 110 units that
// show; the rest stays clear.
inline constexpr double kSideBarShownWidth = 110;

inline Paint sideBarPanel(Paint base) {
    return [base = std::move(base)](engine::Group& g, double w, double h) {
        auto shown = engine::Group::create(&g);
        shown->setX(w - kSideBarShownWidth);
        base(*shown, kSideBarShownWidth, h);
    };
}

}  // namespace artwork
