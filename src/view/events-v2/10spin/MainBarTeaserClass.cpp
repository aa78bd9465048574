/*
 * Shows the player's event spins in the main bar and keeps them current through the connection
 * manager's updates. create() starts the teaser, onBuilt() makes the label and check and
 * subscribes, and each update ends in refresh(), until destroy() unsubscribes.
 */
#include "src/view/events-v2/10spin/MainBarTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<MainBarTeaser10spin> MainBarTeaser10spin::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaser10spin>(slug);
    teaser->start();
    return teaser;
}

MainBarTeaser10spin::MainBarTeaser10spin(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

// Compared as shown: a maximum that reads "0" is none.
std::pair<std::string, bool> MainBarTeaser10spin::valueText(double spins, double max) {
    // 10 of 10 gives the completed text and true; 3 of 10, or any spins with a maximum of 0, gives
    // the count and false.
    const std::string shownMax = kit::Utils::formatNumber(max);
    if (shownMax != "0" && kit::Utils::formatNumber(spins) == shownMax) {
        return {kit::S_("journeyv2.challenge_completed"), true};
    }
    return {countText(spins, max), false};
}

// Label and check come first, because refresh() returns without doing anything while either is
// missing.
void MainBarTeaser10spin::onBuilt() {
    setAmountLabel(makeValueLabel());
    check_ = kit::_newImg(content(), kCheck);
    check_->setScale(0.3, 0.3);
    // Per teaser: with one fixed tag only the latest teaser would hear.
    auto listener = refreshWhileBuilt([tag = listenerTag()] { connectionManager->removeUpdateListener(tag); });
    connectionManager->addUpdateListener(listenerTag(), [listener](const changedInfo&) { listener(); });
    listening_ = true;
    refresh();
}

void MainBarTeaser10spin::refresh() {
    if (!amountLabel() || !check_) return;
    const auto [text, done] = valueText(dataManager->getEventSpins(), dataManager->getMaxEventSpins());
    amountLabel()->setText(text);
    check_->setVisible(done);
    // Placed after the new text is set, since its width decides: 60 wide gives x 38.
    if (done) check_->setX(amountLabel()->group()->width() / 2 + 8);
}

bool MainBarTeaser10spin::checkShown() const { return check_ && check_->isVisible(); }

void MainBarTeaser10spin::destroy() {
    // The manager may already be gone at shutdown, so it is asked for before use.
    if (listening_ && connectionManager.exists()) connectionManager->removeUpdateListener(listenerTag());
    listening_ = false;
    MainBarTeaserBase::destroy();
}
