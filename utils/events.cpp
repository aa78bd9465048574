/*
 * Keeps kind names and observers in two separate lists, linked only by the id. Emitting filters
 * the observer list by id, so registration order is call order.
 */
#include "utils/events.h"

#include <algorithm>

EventEmitter::EventId EventEmitter::create(std::string name) {
    names_.push_back(std::move(name));
    // Taken after the push, so the first id is 1 and id n has its name at index n - 1.
    return static_cast<EventId>(names_.size());
}

const std::string& EventEmitter::eventKindName(EventId id) const {
    static const std::string none;
    return id >= 1 && static_cast<std::size_t>(id) <= names_.size() ? names_[static_cast<std::size_t>(id) - 1] : none;
}

void EventEmitter::emit(EventId id, const std::any& payload) const {
    // Works on copies because an observer may call observe or unobserve, which would otherwise
    // invalidate the loop or destroy the running function.
    std::vector<Observer> fns;
    for (const auto& entry : observers_) {
        if (entry.id == id) fns.push_back(entry.fn);
    }
    for (const auto& fn : fns) fn(id, payload);
}

engine::Handle EventEmitter::observe(EventId id, Observer fn) {
    const auto handle = engine::nextHandle();
    observers_.push_back({id, handle, std::move(fn)});
    return handle;
}

void EventEmitter::unobserve(engine::Handle handle) {
    std::erase_if(observers_, [handle](const Entry& e) { return e.handle == handle; });
}

std::size_t EventEmitter::countObservers(EventId id) const {
    return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(),
                                                  [id](const Entry& e) { return e.id == id; }));
}
