#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

// Named event kinds and their observers. An observer hears the kind's id and
// the payload (empty when none was given), so one function can observe
// several kinds and branch on the id. Observers are removed by the handle
// `observe` gave; they stay until then.
class EventEmitter {
public:
    using EventId = int;
    using Observer = std::function<void(EventId id, const std::any& payload)>;

    // A new kind under a name; every call gives a distinct id.
    EventId create(std::string name);
    // The name the kind was created under (empty for an id it never gave).
    const std::string& eventKindName(EventId id) const;

    // Every observer of the id, in the order they came; an observer added or
    // removed meanwhile counts from the next emit.
    void emit(EventId id, const std::any& payload = {}) const;
    engine::Handle observe(EventId id, Observer fn);
    void unobserve(engine::Handle handle);
    std::size_t countObservers(EventId id) const;

private:
    struct Entry {
        EventId id;
        engine::Handle handle;
        Observer fn;
    };
    std::vector<std::string> names_;
    std::vector<Entry> observers_;
};
