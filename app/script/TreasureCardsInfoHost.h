#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class TreasureCardsInfoOverlay;

// Test machinery of the scripted runs, in the runner's own overlays: nothing
// in the app opens the treasure cards' explainer, so this layer shows it over
// the current screen (it stands on its own above the layer and closes itself;
// the layer stays, clear, until the back key or the next screen closes it).
class TreasureCardsInfoHostOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.ftue.treasureCardsInfo.host";

    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    std::shared_ptr<TreasureCardsInfoOverlay> info_;
};
