/*
 * Feeds a main bar teaser with the item count from riskyBarManager. onBuilt() subscribes and draws
 * the first count, refresh() draws the later ones, and destroy() ends the subscription.
 */
#include "src/view/events-v2/risky-bar/MainBarTeaserClass.h"

#include <utility>

#include "src/manager/riskyBarManager.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<MainBarTeaserRiskyBar> MainBarTeaserRiskyBar::create(const std::string& slug) {
    // start() waits for the finished object, since virtual calls made during base construction
    // would not reach the overrides here.
    auto teaser = std::make_shared<MainBarTeaserRiskyBar>(slug);
    teaser->start();
    return teaser;
}

MainBarTeaserRiskyBar::MainBarTeaserRiskyBar(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

void MainBarTeaserRiskyBar::onBuilt() {
    // The label comes first, because refresh() returns without drawing when there is none.
    setAmountLabel(makeValueLabel());
    // Per teaser: with one fixed tag only the latest teaser would hear.
    riskyBarManager->addUpdateListener(
        listenerTag(), refreshWhileBuilt([tag = listenerTag()] { riskyBarManager->removeUpdateListener(tag); }));
    listening_ = true;
    refresh();
}

void MainBarTeaserRiskyBar::refresh() {
    if (!amountLabel()) return;
    amountLabel()->setText(countText(riskyBarManager->getCollectedItems(), riskyBarManager->getTotalCollectableItems()));
}

void MainBarTeaserRiskyBar::destroy() {
    // Clearing listening_ afterwards makes a repeated destroy() skip the removal.
    if (listening_ && riskyBarManager.exists()) riskyBarManager->removeUpdateListener(listenerTag());
    listening_ = false;
    MainBarTeaserBase::destroy();
}
