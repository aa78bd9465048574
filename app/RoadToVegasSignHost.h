#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class RoadToVegasComponentClass;

// Test machinery of the scripted runs, in the runner's own overlays: no bar
// of the app builds the road-to-vegas entry, so this layer stands it at the
// bottom centre of the current screen, where a bottom-bar entry sits. Its
// sign shows only while the feature is switched on; its tap opens the
// feature as the entry would.
class RoadToVegasSignHostOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.roadtovegas.host";

    RoadToVegasSignHostOverlay();
    ~RoadToVegasSignHostOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    std::unique_ptr<RoadToVegasComponentClass> entry_;
};
