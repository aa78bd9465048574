#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class CoinFountain;

namespace channelrace::horse {

// The race won: the player as winner, the prize ("winAmount", none for 0)
// between two flags, and a fountain of chips behind the panel.
class WinLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.win-layer";

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<CoinFountain>& fountain() const { return fountain_; }
    bool amountShown() const { return amountShown_; }

private:
    std::shared_ptr<CoinFountain> fountain_;
    bool amountShown_ = false;
};

}  // namespace channelrace::horse
