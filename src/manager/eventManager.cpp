// The live-event list: the rebuild, its listeners and the logout reset.
#include "src/manager/eventManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventmanager/EventLinks.h"
#include "src/manager/eventmanager/EventRebuild.h"
#include "src/manager/eventmanager/EventRecords.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/goldrush/goldrushManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/spincup/spincupManager.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "utils/kit/Log.h"

engine::Global<EventManager> eventManager;

namespace {

// The list is sorted from high to low, so this value puts the "ftue" event ahead of those with a
// smaller order.
constexpr double kFtueOrder = 99999998;

}  // namespace

EventManager::EventManager() = default;
EventManager::~EventManager() = default;

void EventManager::refreshFromServer(const nlohmann::json& events, bool silent) {
    // Copies the list first, because the other overload moves the records out of what it is given.
    refreshFromServer(nlohmann::json(events), silent);
}

void EventManager::refreshFromServer(nlohmann::json&& events, bool silent) {
    std::vector<EventRecordPtr> input;
    if (events.is_array()) {
        input.reserve(events.size());
        for (auto& event : events) {
            if (event.is_object()) {
                // Each record becomes one shared object. The listed and the raw events point to
                // the same records, so a change made through one list shows in the other.
                input.push_back(std::make_shared<nlohmann::json>(std::move(event)));
            } else {
                engine::log::warn("eventManager: an event that is not an object is left out: " + event.dump());
            }
        }
    } else if (!events.is_null()) {
        // Null passes quietly as an empty list, other types are logged; both still lead to a
        // rebuild without server events.
        engine::log::warn("eventManager: the events are not a list; the list is rebuilt without them");
    }
    rebuild(std::move(input), silent);
}

void EventManager::reInitEventData(bool silent) {
    // Copies the pointers, not the records, since rebuild replaces or clears eventsRaw_ while it
    // works. The raw list is used because events_ lacks those that executeCustomEventCode took
    // over.
    auto input = eventsRaw_;
    kit::logPCallv2_("reInitEventData", [&] { rebuild(std::move(input), silent); });
}

void EventManager::rebuild(std::vector<EventRecordPtr> input, bool silent) {
    ++rebuilds_;
    if (appSwitchManager->isBlockMode()) {
        // Both lists are emptied, but the remembered slugs stay and no listener is called.
        events_.clear();
        eventsRaw_.clear();
        engine::log::debug("eventManager.refreshFromServer: the app switch blocks every event");
        return;
    }
    Rebuild next;
    const auto appVersion = eventrecords::versionValue(dataManager->getVersion());
    for (auto& event : input) {
        // When the app's own version gives no value, the filter is off and events of all versions
        // pass.
        if (appVersion && !eventrecords::admittedByVersion(*event, *appVersion)) continue;
        // Written into the shared record, so a later rebuild from the raw list finds the order
        // already set.
        if (engine::json::field(*event, "order").is_null()) (*event)["order"] = 1;
        if (eventrecords::slugOf(*event) == "ftue") (*event)["order"] = kFtueOrder;
        // When the custom code returns true, the event is kept out of the visible list. It still
        // enters the slugs and the raw list, so it counts for the asset check and reInitEventData
        // runs its code again.
        if (!executeCustomEventCode(*event)) next.events.push_back(event);
        next.newSlugs.push_back(eventrecords::slugOf(*event));
        next.raw.push_back(event);
    }
    // Runs before the sort, so that whatever it adds to the events is placed by its order too.
    appendSyntheticEvents(next);
    // Highest order first, and equal orders keep their incoming sequence: orders 1, 5, 1 become 5,
    // then the first 1, then the second.
    std::stable_sort(next.events.begin(), next.events.end(), [](const EventRecordPtr& a, const EventRecordPtr& b) {
        return eventrecords::orderOf(*a) > eventrecords::orderOf(*b);
    });
    // Only an added slug counts; an event that ended loads nothing.
    bool loadAssets = next.assetsChanged || !lastEventSlugs_;
    for (const auto& slug : next.newSlugs) {
        // This test must come before the lookup: without remembered slugs loadAssets is already
        // true, and the empty optional is not dereferenced. With "a" and "b" remembered, a new
        // list of "a" alone loads nothing, while "a" and "c" does.
        if (loadAssets) break;
        loadAssets = std::find(lastEventSlugs_->begin(), lastEventSlugs_->end(), slug) == lastEventSlugs_->end();
    }
    // Replaced only after the comparison above, and before the listeners run, so that they read
    // the new lists.
    lastEventSlugs_ = std::move(next.newSlugs);
    events_ = std::move(next.events);
    eventsRaw_ = std::move(next.raw);
    engine::log::info(fmt::format("eventManager.refreshFromServer: {} events listed{}", events_.size(),
                                   silent ? ", silently" : loadAssets ? ", assets checked first" : ""));
    if (silent) return;
    if (loadAssets) {
        // The callback captures nothing and finds the manager through the global when it runs.
        // Until then the new lists are in place, but the listeners have not been told.
        eventLinks->callStartAssetCheck([] { eventManager->tellListeners(); });
    } else {
        tellListeners();
    }
}

void EventManager::tellListeners() {
    // A listener may add or remove others; each tag is looked up again
    // before its call, so a removed listener is never called.
    std::vector<std::string> tags;
    tags.reserve(listeners_.size());
    for (const auto& [tag, fn] : listeners_) tags.push_back(tag);
    // Goes over the tags noted at the start, so a listener added under a new tag during this pass
    // waits for the next one.
    for (const auto& tag : tags) {
        const auto it = listeners_.find(tag);
        if (it == listeners_.end() || !it->second) continue;
        // The copy keeps the function alive when the listener removes or replaces its own entry
        // while running.
        auto fn = it->second;
        kit::logPCallv2_("eventManager: the update listener \"" + tag + "\" failed:", fn);
    }
}

void EventManager::reset() {
    if (theBallManager.exists()) theBallManager->reset();
    if (bonusBazarManager.exists()) bonusBazarManager->reset();
    if (ziveridManager.exists()) ziveridManager->reset();
    if (slotRaceManager.exists()) slotRaceManager->reset();
    if (dealnodealmanager.exists()) dealnodealmanager->reset();
    if (bingoManager.exists()) bingoManager->reset();
    // The next player sees no floor of this one.
    if (elevatorManager.exists()) elevatorManager->reset();
    if (goldenHourManager.exists()) goldenHourManager->reset();
    if (spinCupManager.exists()) spinCupManager->stopRound();
    if (goldrush.exists()) goldrush->disconnect();
    if (derby.exists()) derby->disconnect();
    if (Rivozadiravi2.exists()) Rivozadiravi2->reset();
    // Listeners do not survive a logout; whoever needs updates afterwards has to add itself again.
    listeners_.clear();
    // With no slugs remembered, the next rebuild that is not silent checks the assets first,
    // whatever events it holds.
    lastEventSlugs_.reset();
    events_.clear();
    eventsRaw_.clear();
}

void EventManager::addUpdateListener(const std::string& tag, std::function<void()> fn) {
    // One listener is held per tag: the same tag replaces the earlier function, and an empty
    // function removes it.
    if (fn) {
        listeners_[tag] = std::move(fn);
    } else {
        listeners_.erase(tag);
    }
}

void EventManager::removeUpdateListener(const std::string& tag) { listeners_.erase(tag); }
