#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"
#include "src/view/personal-jackpots/overlays/collection/components/Panels.h"

struct PJPDraw;

// The result of a finished draw: the drawn numbers against the held ones,
// every match pulsing with its partner, and the payout the draw allows.
class PJPCollectionOverlay : public BaseOverlay {
public:
    enum class Ending { Solatium, Lost, Chips, ChipsAndMoney };
    // The ending of a draw, tested in the order the screen offers them.
    static Ending endingOf(const PJPDraw& draw, bool realMoney);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

private:
    void build();
    void onCollectChips();
    void onSolatium();
    void onLost();

    pjpcollection::Panel chips_;
    bool collecting_ = false;
    std::shared_ptr<int> alive_;
};
