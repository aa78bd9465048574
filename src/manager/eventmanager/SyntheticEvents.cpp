// The events that client features add to the list at every rebuild, in
// their fixed order, each only while its producer offers it.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/eventmanager/EventRebuild.h"
#include "src/manager/eventmanager/EventRecords.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"

namespace {

constexpr const char* kCompetitionType = "rivozadiravi2";

// Anything that is not an object is skipped, so a producer can answer null when it has nothing to
// show. What passes is copied into a new shared record.
void addOne(std::vector<EventRecordPtr>& events, const nlohmann::json& event) {
    if (event.is_object()) events.push_back(std::make_shared<nlohmann::json>(event));
}

void addEach(std::vector<EventRecordPtr>& events, const nlohmann::json& list) {
    if (!list.is_array()) return;
    for (const auto& event : list) addOne(events, event);
}

// The type is compared in lower case, so "RivoZadiravi2" in an event still counts as the
// competition.
bool isCompetition(const nlohmann::json& event) {
    return eventrecords::asciiLower(engine::json::getString(event, "event_type", {}, eventrecords::kContext)) ==
           kCompetitionType;
}

}  // namespace

// Appends to the list already in `next.events`, so the order of the blocks is the order of the
// added events. The lobby switch has to stay last, because it may empty the list first.
void EventManager::appendSyntheticEvents(Rebuild& next) {
    auto& events = next.events;
    if (mobileToWebManager.exists()) addOne(events, mobileToWebManager->getMobile2WebFakeEventData());
    if (dbcManager.exists()) addEach(events, dbcManager->getEventConfig());
    if (bankVaultManager.exists()) addEach(events, bankVaultManager->getEventConfig());
    if (Rivozadiravi2.exists()) {
        // Notes whether the raw list holds a competition at all, visible or not. A competition
        // that is merely hidden therefore does not lead to the reset below.
        bool any = false;
        for (const auto& event : next.raw) {
            if (!isCompetition(*event)) continue;
            any = true;
            // An event whose manager key is another one is listed already.
            if (Rivozadiravi2->isVisible() && std::find(events.begin(), events.end(), event) == events.end()) {
                // The search before this compares shared pointers, so it finds the very same
                // record and not one with equal content. The raw record is shared here, where
                // addOne would make a copy.
                events.push_back(event);
            }
        }
        if (!any) Rivozadiravi2->reset();
    }
    if (shopTombolaManager.exists()) {
        // The configuration is set up before the teasers are read from it, and the change flag is
        // asked for after both.
        shopTombolaManager->initConfig();
        addEach(events, shopTombolaManager->getEventTeaserConfig());
        next.assetsChanged = shopTombolaManager->teaserChanged();
    }
    if (elevatorManager.exists() && elevatorManager->isAfterEvent()) {
        addEach(events, elevatorManager->createAfterEventTeaser());
    }
    if (revarevsTreasureManager->isFeatureEnabled()) addOne(events, revarevsTreasureManager->getInGameEventConfig());
    if (jackpotJourneyManager->isFeatureEnabled() && jackpotJourneyManager->hasLevelReached()) {
        addOne(events, jackpotJourneyManager->getInGameEventConfig());
    }
    if (!tutorialLinks->isActive() && dataManager->isZentrixApp() && realVuzidiManager.exists()) {
        const auto lobbySwitch = realVuzidiManager->getLobbyRealVuzidiTeaser();
        if (lobbySwitch.is_object()) {
            // In the real-money lobby the switch is the only event, and the
            // asset check runs on every rebuild there.
            if (realVuzidiManager->isRealVuzidiVisible()) {
                // Clearing comes before the switch is added below; the other way round the list
                // would end up empty. Outside the real-money lobby the switch just joins the other
                // events.
                events.clear();
                lastEventSlugs_.reset();
                next.newSlugs.clear();
            }
            addOne(events, lobbySwitch);
        }
    }
}
