/*
 * Shows the wizard alone over a full background and builds it only once the exchange configuration
 * has arrived. init() makes the showing_ token and then calls present(), which sends the request
 * with a weak copy of it. destroy() drops the token first, so a late reply or wizard callback does
 * nothing.
 */
#include "src/view/transaction-iban/transActionView.h"

#include "app_config.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/layoutManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/transaction-iban/transActionComponentView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

void TransActionView::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Must be set before present(): a weak copy of an empty pointer is already expired, and the
    // reply would be ignored.
    showing_ = std::make_shared<int>(0);
    present();
}

void TransActionView::present() {
    BaseOverlay::present();
    const auto [width, height] = layoutManager->getActualSize();
    auto background = kit::_newImg(content(), "real-vuzidi/background");
    kit::Utils::stopPropagation(*background);

    auto back = kit::_newGrp(content());
    back->setName("transactionview.back");
    kit::_newImg(back, "realshop/btn_back");
    // With an actual size of 480 by 320 this gives (-200, -120).
    back->setPosition(-width / 2 + 40, -height / 2 + 40);
    back->setHitTestable(true);
    back->addTouchListener([](const engine::TouchEvent&) { return true; });
    back->addTapListener([this](const engine::TapEvent&) {
        if (wizard_) wizard_->back();
        return true;
    });

    // The wizard needs the exchange configuration, as in the cashier.
    std::weak_ptr<int> showing = showing_;
    realVuzidiManager->callExchangeConfigData([this, showing](bool ok, int) {
        // After a failed reply wizard_ stays null and a tap on back does nothing; a second reply
        // never replaces a wizard.
        if (showing.expired() || !ok || wizard_) return;
        wizard_ = transActionComponentView::Component::init(transActionComponentView::createDataVo([this, showing] {
            if (showing.expired()) return;
            // Released before close(), so destroy() no longer finds a wizard to destroy.
            wizard_.reset();
            close();
        }));
        addToContent(wizard_->getView());
    });
}

void TransActionView::destroy() {
    showing_.reset();
    if (wizard_) wizard_->destroy();
    wizard_.reset();
    BaseOverlay::destroy();
}

void registerTransActionView(OverlayRegistry& registry) {
    if (appConfig->isReleaseBuild) return;
    registry.add(TransActionView::kName, [] { return std::make_shared<TransActionView>(); });
}
