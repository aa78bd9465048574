#pragma once

#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"

class AnimatedCoinStackLayer;
class OverlayRegistry;

// The celebration of a winning lottery ticket: palms and title from the
// top, the glowing ticket in a burst of twinkling beams, rising chip
// stacks, the prize from below and one button that closes it. The prize is
// fixed; the parameters it opens with are not read.
class ThermometerLotteryWin : public BaseOverlay {
public:
    static constexpr const char* kPath = "src.view.eventsystem.thermometer.views.lotterywin";
    static constexpr const char* kButton = "thermometer.win.button";
    static constexpr const char* kAmount = "10 000 000 000";
    static constexpr double kChips = 10000000000.0;
    static constexpr int kBeams = 30, kSparks = 5, kPicksPerTwinkle = 10;
    static constexpr std::int64_t kTwinkleMs = 100;

    ~ThermometerLotteryWin() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    // What is shown (tests read these).
    const std::shared_ptr<AnimatedCoinStackLayer>& coinStack() const { return stack_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& lights() const { return lights_; }
    int twinkles() const { return twinkles_; }

private:
    void buildTop();
    void buildCentre();
    void buildBottom();
    void twinkle();
    void collect();

    std::shared_ptr<AnimatedCoinStackLayer> stack_;
    std::vector<std::shared_ptr<engine::DisplayObject>> lights_;  // the beams, then the sparks
    int twinkles_ = 0;
};

void registerThermometerLotteryWin(OverlayRegistry& registry);
