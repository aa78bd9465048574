#pragma once

#include <functional>

#include "src/view/factory/base-overlay.h"

// The question whether to buy joker jackpot spins for jokers. Its
// parameters are {spins, cost} and the extra "onConfirm"; the buy button
// confirms and closes, the close button and the background only close.
class JokerConfirmOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.jackpotwheel.confirm";
    static constexpr const char* kOnConfirm = "onConfirm";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

private:
    std::function<void()> onConfirm_;
};
