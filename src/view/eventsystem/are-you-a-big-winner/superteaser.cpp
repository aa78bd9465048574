/*
 * Keeps one LED text on a teaser card equal to the player's biggest win. The beforeShow hook
 * creates the text, completed subscribes to the connection manager under kListenerKey, and
 * onDestroy unsubscribes and drops the text. The registered factory hands out one shared card
 * object, so what a showing leaves behind has to be cleared before the next one.
 */
#include "src/view/eventsystem/are-you-a-big-winner/superteaser.h"

#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kTeaserWidth = 182.5, kTeaserHeight = 360;

}  // namespace

BiggestWinSuperTeaser::BiggestWinSuperTeaser()
    : SuperTeaserBase({.fixedWidth = kTeaserWidth, .fixedHeight = kTeaserHeight, .alwaysTranslated = true, .infoButton = false}) {}


void BiggestWinSuperTeaser::addWinAmounts() {
    // A repeated call keeps the existing text; onDestroy resets amount_, which lets a later view
    // get its own.
    if (!view() || amount_) return;
    amount_ = kit::Utils::createTextOption(view().get(), {.text = {},
                                                          .size = 30,
                                                          .font = UiManager::getLEDFont(),
                                                          .color = kit::Utils::gradient("#D8D8D8", "#E8B923"),
                                                          .y = kTeaserHeight / 6,
                                                          .maxWidth = kTeaserWidth - 20});
    amount_->group()->setName("bigwin.superteaser.amount");
    updateWinAmount();
}

void BiggestWinSuperTeaser::updateWinAmount() {
    if (amount_) amount_->setText(kit::Utils::formatNumber(dataManager->getBiggestWin()));
}

void BiggestWinSuperTeaser::completed() {
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    // Captures a weak pointer, so the stored listener does not keep the card alive and does
    // nothing once it is gone.
    connectionManager->addUpdateListener(kListenerKey, [weak](const changedInfo&) {
        if (auto self = std::static_pointer_cast<BiggestWinSuperTeaser>(weak.lock())) self->updateWinAmount();
    });
}

void BiggestWinSuperTeaser::onDestroy() {
    connectionManager->removeUpdateListener(kListenerKey);
    amount_.reset();
}

void registerBiggestWinSuperTeaser(LegacyTeaserRegistry& registry) {
    auto card = std::make_shared<BiggestWinSuperTeaser>();
    registry.addView("are-you-a-big-winner", "superteaser", [card] { return card; });
}
