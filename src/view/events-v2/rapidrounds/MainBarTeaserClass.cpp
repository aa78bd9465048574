/*
 * A main-bar teaser whose label shows the countdown text for the seconds left in its record,
 * written once when it is built and then again every second.
 */
#include "src/view/events-v2/rapidrounds/MainBarTeaserClass.h"

#include <utility>

#include "src/view/events-v2/components/MainBarCountdown.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<MainBarTeaserHighrollerRR> MainBarTeaserHighrollerRR::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserHighrollerRR>(slug);
    teaser->start();
    return teaser;
}

MainBarTeaserHighrollerRR::MainBarTeaserHighrollerRR(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

void MainBarTeaserHighrollerRR::onBuilt() {
    // The label has to be set first, since refresh returns without one.
    setAmountLabel(makeValueLabel());
    refresh();
    refreshEverySecond();
}

void MainBarTeaserHighrollerRR::refresh() {
    if (isDestroyed() || !amountLabel()) return;
    amountLabel()->setText(mainBarCountdownText(mainBarSecondsLeft(params())));
}
