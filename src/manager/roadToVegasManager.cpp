/*
 * Keeps the journey state in one JSON box and changes it by replacing it, clearing it or merging a
 * partial state into it. A merge updates the task list and the active task together, so that
 * lookups through either agree. Merging and replacing do not notify by themselves; listeners are
 * called in a separate step. The edition's feature flag, the splash setting and the theme's prefix
 * are read here too.
 */
#include "src/manager/roadToVegasManager.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/roadtovegas/RoadToVegasLookups.h"
#include "src/manager/themeManager.h"

engine::Global<RoadToVegasManager> roadToVegasManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

// Copies the fields of `from` into the task record `into`; an empty text
// from the server never overwrites what is held.
void mergeTask(json& into, const json& from) {
    if (!into.is_object() || !from.is_object()) return;
    for (auto it = from.begin(); it != from.end(); ++it) {
        // Only empty text is skipped; null, 0 and false do overwrite. Held {status 1, text "Spin"}
        // merged with {status 2, text ""} gives status 2 and keeps "Spin".
        if (it->is_string() && it->get_ref<const std::string&>().empty()) continue;
        into[it.key()] = *it;
    }
}

}  // namespace

// --- Switches and settings ---------------------------------------------------------

bool RoadToVegasManager::isFeatureEnabled() const {
    if (dataManager->isTolvaneApp()) return dataManager->isFeatureEnabled("journeyV2EventTolvane");
    if (dataManager->isPennacorApp() || dataManager->isZentrixApp()) {
        return dataManager->isFeatureEnabled("journeyV2EventPennacor");
    }
    return dataManager->isFeatureEnabled("journeyV2Event");
}

double RoadToVegasManager::getMinLevel() const { return static_cast<double>(dataManager->getRoadToVegasMinLevel()); }

bool RoadToVegasManager::userHasLevel() const { return dataManager->getLevel() >= getMinLevel(); }

bool RoadToVegasManager::getSplashEnabled() const {
    const json value = dataManager->getLocalConfigValue(kSplashSetting);
    // A setting that was never stored reads as null and counts as on. Otherwise only a boolean
    // true does; a stored number 1 does not.
    return value.is_null() || value == true;
}

void RoadToVegasManager::setSplashEnabled(bool value) { dataManager->setLocalConfigValue(kSplashSetting, value); }

std::string RoadToVegasManager::featurePrefix() {
    if (!prefix_) {
        const json& value = themeManager->getDesignValueById("featureload_roadtovegas_theme");
        // A missing value is not kept, so the next call asks the theme again; once a text is
        // found, later theme changes are not seen.
        if (!value.is_string()) return "";
        prefix_ = value.get<std::string>();
    }
    return *prefix_;
}

// --- Listeners and resets -------------------------------------------------------------

void RoadToVegasManager::addListenerCallback(const void* owner, Callback callback) {
    if (callback) listeners_.push_back({owner, std::move(callback)});
}

void RoadToVegasManager::removeListenerCallback(const void* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

void RoadToVegasManager::notifyListeners() {
    // A listener may remove itself or another: call a copy.
    const auto listeners = listeners_;
    // Since the copy is walked, a listener removed during the round is still called in it, and one
    // added meanwhile waits for the next.
    for (const auto& listener : listeners) {
        // One listener's exception is logged and the rest are still called.
        try {
            listener.callback();
        } catch (const std::exception& e) {
            engine::log::debug(std::string("roadToVegasManager: a listener failed: ") + e.what());
        }
    }
}

void RoadToVegasManager::reset() {
    ++resets;
    journeyState = nullptr;
    record("reset");
}

void RoadToVegasManager::clear() {
    // The state is emptied first, so listeners already see that no journey is held.
    journeyState = nullptr;
    notifyListeners();
}

void RoadToVegasManager::replace(const json& journeyData) { journeyState = journeyData; }

// --- Merging a partial state ----------------------------------------------------------

void RoadToVegasManager::merge(const json& partial) {
    if (!partial.is_object()) return;
    // The wallet is set before the state is checked, so a balance counts even when no journey is
    // held.
    if (const auto& balance = jr::field(partial, "balance"); !balance.is_null()) dataManager->setWallet(balance);
    json& state = *journeyState;
    if (!state.is_object()) return;
    // Progress is replaced whole, and a key present with null replaces it too. It must be in place
    // before hasActiveTask() is asked below.
    if (partial.contains("progress")) state["progress"] = partial["progress"];
    json* tasks = state.contains("tasks") && state["tasks"].is_object() ? &state["tasks"] : nullptr;
    if (const auto& changed = jr::getObject(partial, "tasks"); tasks && changed.is_object()) {
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            // Only tasks already held are patched; an id the list does not know is ignored, not
            // added.
            if (auto held = tasks->find(it.key()); held != tasks->end()) mergeTask(*held, *it);
        }
    }
    if (partial.contains("activeTask")) {
        // A copy, because the text may be added to it and the partial state is read-only.
        json active = partial["activeTask"];
        // An active task sent without its text borrows it from the listed task: {taskId 7} takes
        // the text of entry "7".
        if (active.is_object() && !active.contains("text") && tasks) {
            const auto id = rtv::wholeOf(jr::field(active, "taskId"));
            if (const json* held = id ? rtv::entryByNumber(*tasks, *id) : nullptr) {
                active["text"] = jr::field(*held, "text");
            }
        }
        // Stored before the check below, which looks at the held state and not at the partial one.
        state["activeTask"] = active;
        if (tasks && hasActiveTask()) {
            const std::string key = rtv::keyText(jr::field(active, "taskId"));
            // The list entry follows the active task: {taskId 7, status 2} also sets status 2 on
            // entry "7".
            if (auto held = tasks->find(key); held != tasks->end()) mergeTask(*held, active);
        }
    }
    // These two are replaced whole, not field by field, so fields absent from the new value are
    // lost.
    if (partial.contains("journey")) state["journey"] = partial["journey"];
    if (partial.contains("starGoals")) state["starGoals"] = partial["starGoals"];
}
