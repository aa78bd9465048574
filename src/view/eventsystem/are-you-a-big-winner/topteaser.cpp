/*
 * Puts the biggest win on the small top-bar tile once its background has arrived, then refreshes
 * it on change notifications. The text does not exist before backgroundArrived, and the listener
 * set there ends itself when the tile is gone.
 */
#include "src/view/eventsystem/are-you-a-big-winner/topteaser.h"

#include "engine/display/Group.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

BiggestWinTopTeaser::BiggestWinTopTeaser()
    : LegacyTopTeaser({.width = 75, .height = 41.5, .reportsFailure = false, .backgroundOnArrival = true}) {}


void BiggestWinTopTeaser::backgroundArrived() {
    amount_ = kit::Utils::createTextOption(content().get(), {.size = 11, .font = UiManager::getLEDFont(),
                                                             .color = kit::Utils::gradient("d8d8d8", "f5c242"),
                                                             .y = 5});
    amount_->group()->setName("legacyteaser.biggestwin");
    updateBiggestWinAmount();
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    connectionManager->addUpdateListener(kListener, [weak](const changedInfo&) {
        auto self = std::static_pointer_cast<BiggestWinTopTeaser>(weak.lock());
        // No destroy hook unsubscribes here: the first notification after the view's removal takes
        // the listener out.
        if (!self || !self->view() || self->view()->isRemoved()) {
            connectionManager->removeUpdateListener(kListener);
            return;
        }
        self->updateBiggestWinAmount();
    });
}

void BiggestWinTopTeaser::updateBiggestWinAmount() {
    // The method is public, so it may run before the background has arrived, when amount_ is still
    // null.
    if (!amount_ || !view() || view()->isRemoved()) return;
    amount_->setText(kit::Utils::formatNumber(dataManager->getBiggestWin()));
    // Fitted into 58 x 11.
    amount_->setMaxSize(58, 11);
}
