#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Listeners in registration order, safe to change while dispatching: a
// dispatch calls a snapshot of the listeners present when it started, skips
// those removed meanwhile, and leaves those added meanwhile for the next one.
// A listener removed during its own call stays alive until it returns.
// Removing or clearing destroys the listeners off the list: their captures
// may remove or add listeners here from their destructors.
template <class Fn>
class ListenerList {
public:
    Handle add(Fn fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
        Handle handle = nextHandle();
        entries_.push_back({handle, slot});
        return handle;
    }

    bool remove(Handle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->handle == handle) {
                it->slot->alive = false;
                const auto dying = std::move(it->slot);
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void clear() {
        auto dying = std::move(entries_);
        entries_.clear();
        for (auto& entry : dying) entry.slot->alive = false;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Calls `call(fn)` for each listener; stops early when it returns true.
    // Returns whether some call stopped the dispatch.
    template <class Call>
    bool dispatch(Call&& call) {
        auto snapshot = takeSnapshot();
        for (auto& slot : snapshot) {
            if (slot->alive && call(slot->fn)) return true;
        }
        return false;
    }

    // The same, newest listener first: the top-most screen sees a key first.
    template <class Call>
    bool dispatchNewestFirst(Call&& call) {
        auto snapshot = takeSnapshot();
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->alive && call((*it)->fn)) return true;
        }
        return false;
    }

private:
    struct Slot {
        Fn fn;
        bool alive;
    };
    struct Entry {
        Handle handle;
        std::shared_ptr<Slot> slot;
    };
    std::vector<Entry> entries_;

    std::vector<std::shared_ptr<Slot>> takeSnapshot() const {
        std::vector<std::shared_ptr<Slot>> snapshot;
        snapshot.reserve(entries_.size());
        for (auto& entry : entries_) snapshot.push_back(entry.slot);
        return snapshot;
    }
};

}  // namespace engine
