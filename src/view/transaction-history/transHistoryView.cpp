/*
 * Shows the transaction history as an overlay of its own, built in layers: a dark shade, a
 * background picture, the history component and a close button on top. init() calls present()
 * itself, and destroy() ends the component before the base overlay.
 */
#include "src/view/transaction-history/transHistoryView.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/transaction-history/transHistoryComponentView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"

void TransHistoryView::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void TransHistoryView::present() {
    BaseOverlay::present();
    const auto [width, height] = layoutManager->getActualSize();
    auto shade = engine::Rect::create(content().get(), 0, 0, width, height);
    shade->setFillColor(0, 0, 0, 0.7);
    auto background = kit::_newImg(content(), "real-vuzidi/background");
    // Keeps touches on the picture from reaching what lies beneath it.
    kit::Utils::stopPropagation(*background);
    historyViewComp_ = transHistoryComponentView::Component::init(transHistoryComponentView::createDataVo());
    content()->insert(historyViewComp_->getView());
    // A player without a back key leaves the history by its close button,
    // a little in from the corner so its rim keeps off the screen's edges.
    auto closeButton = kit::Interface::createCloseButton(content().get(), [this] { close(); });
    closeButton.view->setName(kCloseButton);
    // Coordinates run from the centre: on an 800 by 600 screen the button sits at (376, -276).
    closeButton.view->setPosition(width / 2 - 24, -height / 2 + 24);
}

void TransHistoryView::destroy() {
    if (historyViewComp_) historyViewComp_->destroy();
    historyViewComp_.reset();
    BaseOverlay::destroy();
}

// Registers a factory, so a view is made only when the registry calls it.
void registerTransHistoryView(OverlayRegistry& registry) {
    registry.add(TransHistoryView::kName, [] { return std::make_shared<TransHistoryView>(); });
}
