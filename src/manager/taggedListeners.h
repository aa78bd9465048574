#pragma once

#include <functional>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// Listeners under caller-chosen tags, the way the feature managers keep
// them: adding under a present tag replaces the listener. A notification
// reaches the tags present when it starts and skips any removed meanwhile,
// so a listener may remove itself or another.
template <class... Args>
class TaggedListeners {
public:
    using Fn = std::function<void(Args...)>;

    void add(const std::string& tag, Fn fn) { listeners_[tag] = std::move(fn); }
    void remove(const std::string& tag) { listeners_.erase(tag); }
    bool has(const std::string& tag) const { return listeners_.count(tag) > 0; }
    void clear() { listeners_.clear(); }

    void notify(Args... args) {
        each([&](const Fn& fn) { fn(args...); });
    }

    // The same, each listener guarded: a failing one is logged under owner
    // and neither stops the others nor reaches the caller.
    void notifyProtected(const char* owner, Args... args) {
        each([&](const Fn& fn) {
            try {
                fn(args...);
            } catch (const std::exception& e) {
                engine::log::warn(std::string(owner) + ": a listener failed: " + e.what());
            } catch (...) {
                engine::log::warn(std::string(owner) + ": a listener failed");
            }
        });
    }

private:
    template <class Call>
    void each(const Call& call) {
        std::vector<std::string> tags;
        tags.reserve(listeners_.size());
        for (const auto& entry : listeners_) tags.push_back(entry.first);
        for (const auto& tag : tags) {
            const auto it = listeners_.find(tag);
            if (it == listeners_.end() || !it->second) continue;
            const Fn fn = it->second;  // alive through a call that removes it
            call(fn);
        }
    }

    std::map<std::string, Fn> listeners_;
};
