/*
 * Puts the explainer over a clear layer of its own and closes it along with that layer.
 */
#include "app/script/TreasureCardsInfoHost.h"

#include "src/view/ftue/overlays/treasureCardsInfoOverlay.h"

void TreasureCardsInfoHostOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0);
    present();
    info_ = TreasureCardsInfoOverlay::init();
}

void TreasureCardsInfoHostOverlay::destroy() {
    // The explainer may have closed itself already.
    if (info_ && !info_->isDestroyed()) info_->destroy();
    info_.reset();
    BaseOverlay::destroy();
}
