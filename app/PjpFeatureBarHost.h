#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class PJPFeatureBarComponent;

// Test machinery of the scripted runs, in the runner's own overlays: no
// screen of the app builds the personal jackpot's in-game bar, so this layer
// stands it at the top right of the current screen, where a slot's feature
// bar sits, while a personal-jackpot record is loaded; without one it shows
// nothing.
class PjpFeatureBarHostOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.personal-jackpots.featurebar.host";

    PjpFeatureBarHostOverlay();
    ~PjpFeatureBarHostOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    std::unique_ptr<PJPFeatureBarComponent> bar_;
};
