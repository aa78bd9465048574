/*
 * Looks up and runs intent handlers, and tests whether an incoming message belongs to a subscribed
 * channel.
 */
#include "src/socket/ChannelIntents.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

bool ChannelIntents::callIntent(const std::string& tag, const nlohmann::json& params) const {
    const auto it = callbacks_.find(tag);
    // A tag registered with an empty function counts as unhandled; calling it would throw.
    if (it == callbacks_.end() || !it->second) return false;
    auto handler = it->second;  // the handler may replace itself or end its owner
    handler(params);
    return true;
}

bool ChannelIntents::accepts(const nlohmann::json& message) const {
    if (!message.is_object()) return false;
    const auto& channel = engine::json::field(message, "c");
    return channel.is_string() && isSubscribed(channel.get<std::string>());
}
