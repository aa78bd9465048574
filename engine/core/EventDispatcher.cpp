/*
 * Keeps one listener list per event name and runs the listeners before dispatchEvent returns, each
 * inside its own runtime guard. Handles are unique across the process, so removal needs no name
 * and searches the lists in turn.
 */
#include "engine/core/EventDispatcher.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace engine {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

Handle EventDispatcher::addEventListener(const std::string& name, Listener listener) {
    return byName_[name].add(std::move(listener));
}

bool EventDispatcher::removeEventListener(Handle handle) {
    for (auto& [name, list] : byName_) {
        if (list.remove(handle)) return true;
    }
    return false;
}

void EventDispatcher::removeAllEventListeners() {
    // The lists stay in the map: one of them may be dispatching right now.
    for (auto& [name, list] : byName_) list.clear();
}

int EventDispatcher::dispatchEvent(const std::string& name, const nlohmann::json& fields) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return 0;
    // The event refers to the caller's fields without copying them, so a listener that needs them
    // later must take its own copy.
    NamedEvent event{name, fields};
    int ran = 0;
    it->second.dispatch([&](Listener& listener) {
        ++ran;
        runtime().guard("event " + name, [&] { listener(event); });
        return false;
    });
    return ran;
}

int EventDispatcher::dispatchEvent(const std::string& name) {
    static const nlohmann::json empty = nlohmann::json::object();
    return dispatchEvent(name, empty);
}

}  // namespace engine
