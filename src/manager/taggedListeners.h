#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
        std::vector<std::string> tags;
        tags.reserve(listeners_.size());
        for (const auto& entry : listeners_) tags.push_back(entry.first);
        for (const auto& tag : tags) {
            const auto it = listeners_.find(tag);
            if (it == listeners_.end() || !it->second) continue;
            auto fn = it->second;  // alive through a call that removes it
            fn(args...);
        }
    }

private:
    std::map<std::string, Fn> listeners_;
};
