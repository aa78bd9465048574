/*
 * Keeps a card's text at the collected and total items of riskyBarManager. init builds the card
 * through its base and subscribes on a first build; each notification then writes labelText again,
 * until onDestroy ends the subscription. One card object serves every request.
 */
#include "src/view/eventsystem/risky-bar/superteaser.h"

#include <cmath>

#include "engine/json/JsonRead.h"
#include "src/manager/riskyBarManager.h"

namespace {

// Halves are rounded away from zero before the conversion, so 2.5 is converted as 3.
std::string count(double value) { return std::to_string(engine::json::wholeNumber(std::round(value), 0, engine::json::range::kAmount)); }

}  // namespace

RiskyBarSuperTeaser::RiskyBarSuperTeaser() : AdditionalTextSuperTeaser("riskybar.superteaser.count", true) {}

std::shared_ptr<engine::Group> RiskyBarSuperTeaser::init(const nlohmann::json& record, const std::string& eventId,
                                                         LegacyTeaserFrame frame) {
    // Read before the base init, which can create the view: afterwards a first build could not be
    // told from a repeated call, and the listener would be added again.
    const bool fresh = !view();
    auto built = AdditionalTextSuperTeaser::init(record, eventId, std::move(frame));
    if (fresh && built) {
        std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
        riskyBarManager->addUpdateListener(kListenerKey, [weak] {
            if (auto self = std::static_pointer_cast<RiskyBarSuperTeaser>(weak.lock())) self->updateCollectItems();
        });
    }
    return built;
}

std::string RiskyBarSuperTeaser::labelText() const {
    return count(riskyBarManager->getCollectedItems()) + "/" + count(riskyBarManager->getTotalCollectableItems());
}

void RiskyBarSuperTeaser::updateCollectItems() { setAdditionalText(labelText()); }

void RiskyBarSuperTeaser::onDestroy() {
    riskyBarManager->removeUpdateListener(kListenerKey);
    AdditionalTextSuperTeaser::onDestroy();
}

void registerRiskyBarSuperTeaser(LegacyTeaserRegistry& registry) {
    auto card = std::make_shared<RiskyBarSuperTeaser>();
    registry.addView("risky-bar", "superteaser", [card] { return card; });
}
