#pragma once

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

// The cake-day celebration: a picture, the slogan and a collect button that
// grants nothing. Only a tap on the darkened background closes it; it opens
// through the teaser action "overlay" with its module path.
class CakeDayOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.cakeday.overlay";

    void init(const OverlayParams& params) override;
    void present() override;
};

void registerCakeDayOverlay(OverlayRegistry& registry);
