/*
 * Shows a single HelpView in an overlay of its own, built as soon as init runs and released before
 * the base overlay is destroyed.
 */
#include "src/view/events-v2/bank-vault/helpOverlay.h"

#include "engine/display/Group.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/components/helpView.h"

void VaultHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void VaultHelpOverlay::present() {
    BaseOverlay::present();
    // The overlay owns the help, which is given this handler; a strong pointer here could keep
    // both alive for good.
    std::weak_ptr<Overlay> weak = weak_from_this();
    help_ = std::make_shared<HelpView>(*content(), tweenGroup(), [weak] {
        if (auto self = std::static_pointer_cast<VaultHelpOverlay>(weak.lock()); self && !self->isDestroyed()) {
            uiManager->hideOverlay();
        }
    });
    help_->container()->toFront();
}

void VaultHelpOverlay::destroy() {
    help_.reset();
    BaseOverlay::destroy();
}
