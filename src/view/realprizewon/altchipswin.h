#pragma once

#include <memory>

#include "src/manager/uimanager/Overlay.h"

class AnimatedCoinStackLayer;

// "src.view.realprizewon.altchipswin", opened with {altChips}: the chips
// taken instead of a prize fly into the wallet; the layer closes itself
// once they have arrived. The booking was done before it opened.
class RealPrizeChipsOverlay : public Overlay {
public:
    static constexpr const char* kName = "src.view.realprizewon.altchipswin";
    static constexpr std::int64_t kFadeMs = 300;

    ~RealPrizeChipsOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<AnimatedCoinStackLayer>& layer() const { return layer_; }

private:
    std::shared_ptr<AnimatedCoinStackLayer> layer_;
    std::shared_ptr<int> showing_;
};
