#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

// What every channel client keeps: the handler of each intent name and the
// channels it listens to. A message {i, c, u, p} counts only on one of
// those channels.
class ChannelIntents {
public:
    using IntentFn = std::function<void(const nlohmann::json& params)>;

    // A later registration under the same intent replaces the first.
    void setIntent(const std::string& tag, IntentFn fn) { callbacks_[tag] = std::move(fn); }
    // Calls the handler of tag with params; false when there is none.
    bool callIntent(const std::string& tag, const nlohmann::json& params) const;

    void subscribe(const std::string& channel) { subscribed_.insert(channel); }
    void unsubscribe(const std::string& channel) { subscribed_.erase(channel); }
    bool isSubscribed(const std::string& channel) const { return subscribed_.count(channel) > 0; }
    // True when the message's `c` is a subscribed channel.
    bool accepts(const nlohmann::json& message) const;

private:
    std::map<std::string, IntentFn> callbacks_;
    std::set<std::string> subscribed_;
};
