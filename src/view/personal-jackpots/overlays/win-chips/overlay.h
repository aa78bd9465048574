#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class CoinEffects;

// The chips a personal-jackpot payout booked, over falling coins. Collecting
// closes it and then lets the wallet and the bars redraw; the back key only closes.
class PJPChipsWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kCollect = "pjp.winchips.collect";
    static constexpr const char* kAmount = "pjp.winchips.amount";
    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    std::shared_ptr<CoinEffects> coins_;
};
