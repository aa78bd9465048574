/*
 * Keeps the day's flags in one JSON table that is written back whole through dataManager. Reads go
 * through entry(), which loads the table on first use; both setState forms end in store(), which
 * saves and then calls notify(). callState and addListener reach the same notify() without storing
 * a state. Listeners live beside the table in State and are never saved.
 */
#include "src/manager/stateChangeManager.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "src/manager/dataManager.h"

engine::Global<StateChangeManager> stateChangeManager;

namespace {

// The full local date: a table begun on the same day of another year is not today's.
std::string today() { return engine::formatTime("%Y-%m-%d", engine::runtime().deviceTime()); }

}  // namespace

// Defined here because the JSON member needs the full type, which the header only
// forward-declares.
struct StateChangeManager::State {
    bool loaded = false;
    nlohmann::json table = nlohmann::json::object();
    struct Entry {
        Listener fn;
        OwnerToken owner;
        engine::Handle handle;
    };
    std::map<std::string, Entry> listeners;
};

StateChangeManager::StateChangeManager() : s_(std::make_unique<State>()) {}
// Defaulted where State is complete; unique_ptr cannot delete an incomplete type.
StateChangeManager::~StateChangeManager() = default;

void StateChangeManager::init() {
    // Set whatever the load brings, so a missing or malformed table does not make entry() and
    // store() run init() again.
    s_->loaded = true;
    nlohmann::json stored = dataManager->loadTable(kTable);
    if (!stored.is_null() && !stored.is_object()) {
        engine::log::warn("the stored state flags are not a table; starting a new day's table");
    }
    std::string date = today();
    // A table without a date compares as null and is replaced like an old one. The date is checked
    // only here, so a table in use past midnight stays until init() runs again.
    if (stored.is_object() && stored.value(kDateKey, nlohmann::json()) == nlohmann::json(date)) {
        s_->table = std::move(stored);
        return;
    }
    s_->table = nlohmann::json{{kDateKey, date}};
    if (!dataManager->storeTable(kTable, s_->table)) engine::log::warn("the new day's state flags could not be stored");
}

// Gives a pointer into the live table, or null for the date key, a missing flag or a malformed
// one. Use it before the next store() or init(), which may overwrite what it points to.
const nlohmann::json* StateChangeManager::entry(const std::string& slug) {
    if (!s_->loaded) init();
    if (slug == kDateKey) return nullptr;
    auto it = s_->table.find(slug);
    if (it == s_->table.end()) return nullptr;
    if (!it->is_object()) {
        engine::log::once(engine::log::Level::Warn, "stateflag." + slug,
                          fmt::format("the state flag \"{}\" is stored in another form; it counts as unset", slug));
        return nullptr;
    }
    return &*it;
}

nlohmann::json StateChangeManager::getState(const std::string& slug) {
    const nlohmann::json* e = entry(slug);
    if (!e) return false;
    auto it = e->find("state");
    // An entry without "state" gives null, while a missing entry gives false.
    return it == e->end() ? nlohmann::json() : *it;
}

nlohmann::json StateChangeManager::getStateParams(const std::string& slug) {
    const nlohmann::json* e = entry(slug);
    if (!e) return nlohmann::json::object();
    auto it = e->find("params");
    return it != e->end() && it->is_object() ? *it : nlohmann::json::object();
}

void StateChangeManager::setState(const std::string& slug, const nlohmann::json& state, ParamsRule rule) {
    nlohmann::json kept = nlohmann::json::object();
    // getStateParams returns a copy, so the parameters survive when store() overwrites the entry.
    if (rule == ParamsRule::Keep && entry(slug)) kept = getStateParams(slug);
    store(slug, state, kept);
}

void StateChangeManager::setState(const std::string& slug, const nlohmann::json& state,
                                  const nlohmann::json& params) {
    // Null does not clear the parameters; pass an empty object or ParamsRule::Clear for that.
    if (params.is_null()) return setState(slug, state, ParamsRule::Keep);
    store(slug, state, params);
}

void StateChangeManager::store(const std::string& slug, const nlohmann::json& state, const nlohmann::json& params) {
    // The date shares the table with the flags; overwriting it would make the next init() drop
    // them all.
    if (slug == kDateKey) {
        engine::log::warn("a state flag cannot be named \"__date\"");
        return;
    }
    if (!s_->loaded) init();
    s_->table[slug] = {{"state", state}, {"params", params}};
    if (!dataManager->storeTable(kTable, s_->table)) engine::log::warn("the state flags could not be stored");
    // Runs even when saving failed, since the table in memory already holds the new state.
    notify(slug, state);
}

void StateChangeManager::callState(const std::string& slug, const nlohmann::json& state) { notify(slug, state); }

engine::Handle StateChangeManager::addListener(const std::string& slug, Listener fn, OwnerToken owner) {
    const engine::Handle handle = engine::nextHandle();
    // Entered before notify(), which finds the listener by slug. If the owner is already gone,
    // notify() erases the entry without calling it.
    s_->listeners[slug] = {std::move(fn), std::move(owner), handle};
    notify(slug, getState(slug));
    return handle;
}

void StateChangeManager::removeListener(const std::string& slug) { s_->listeners.erase(slug); }

void StateChangeManager::removeListener(engine::Handle listener) {
    std::erase_if(s_->listeners, [listener](const auto& entry) { return entry.second.handle == listener; });
}

// A copy runs: the listener may replace or remove itself.
void StateChangeManager::notify(const std::string& slug, const nlohmann::json& state) {
    auto it = s_->listeners.find(slug);
    if (it == s_->listeners.end()) return;
    if (it->second.owner.isGone()) {
        s_->listeners.erase(it);
        return;
    }
    Listener listener = it->second.fn;
    if (listener) listener(state);
}
