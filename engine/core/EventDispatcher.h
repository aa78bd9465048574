#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"

namespace engine {

// A named event: its name and a table of fields, as plug-in answers and
// app-wide notifications carry them.
struct NamedEvent {
    std::string name;
    const nlohmann::json& fields;
};

// Listeners by event name with synchronous dispatch. Used for the app-wide
// events and by any object that serves as a plain event dispatcher.
class EventDispatcher {
public:
    using Listener = std::function<void(const NamedEvent&)>;

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Handle addEventListener(const std::string& name, Listener listener);
    bool removeEventListener(Handle handle);
    void removeAllEventListeners();

    // Calls every listener of `name` now; returns how many ran.
    int dispatchEvent(const std::string& name, const nlohmann::json& fields);
    int dispatchEvent(const std::string& name);

private:
    std::map<std::string, ListenerList<Listener>> byName_;
};

}  // namespace engine
