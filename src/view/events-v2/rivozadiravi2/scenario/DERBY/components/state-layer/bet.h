#pragma once

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/statelayer.h"

// The choice of entry: with the game's stake (only when the chip wallet
// holds it) or free. Either button acts once for both; a command that did
// not go out (no connection) arms them again.
class DerbyBetLayer : public DerbyStateLayer {
public:
    explicit DerbyBetLayer(const DerbySetup& setup);

    void onBet();
    void onNoBet();

    const DerbyLayerButton& betButton() const { return bet_; }
    const DerbyLayerButton& noBetButton() const { return noBet_; }
    bool hasActed() const { return acted_; }

private:
    void setActed(bool acted);

    DerbyLayerButton bet_, noBet_;
    bool acted_ = false;
};
