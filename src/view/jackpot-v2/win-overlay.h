#pragma once

#include <cstdint>

#include "src/view/factory/base-overlay.h"
#include "src/view/jackpot-v2/winScene.h"

class OverlayRegistry;

// The celebration of a won slot jackpot: coins, the amount counting up and
// a collect button, live from the start and the only way out. Collect
// closes, claims the paying achievement (when there is one) and fires the
// change notification at once, and again once the claim has answered.
class JackpotWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.jackpot-v2.win-overlay";
    static constexpr std::int64_t kCountMs = 1500;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    void collect();

    const JackpotWinScene& scene() const { return scene_; }

private:
    JackpotWinScene scene_;
};

void registerJackpotWinOverlay(OverlayRegistry& registry);
