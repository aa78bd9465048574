#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/socket/ChannelIntents.h"
#include "src/socket/SocketIOClass.h"
#include "utils/JsonBox.h"

// A channel-and-intent layer over one socket, for the competitions that talk
// in channel messages {i intent, c channel, u user id, p payload}. It keeps the
// channels its owner listens to, drops messages of any other channel and
// calls the owner's handler of the message's intent.
class SocketServiceClass {
public:
    // Mode 1: the intent is the message's `i`. Mode 2: the intent is the
    // payload's `type` ("unknown" when it has none). The handler gets `p`.
    static constexpr int INTENT_MODE_DEFAULT = 1;
    static constexpr int INTENT_MODE_PAYLOADTYPE = 2;

    using IntentFn = ChannelIntents::IntentFn;
    struct QueuedIntent {
        std::string intent;
        JsonBox params;
    };

    explicit SocketServiceClass(bool debug = false);
    ~SocketServiceClass();
    SocketServiceClass(const SocketServiceClass&) = delete;
    SocketServiceClass& operator=(const SocketServiceClass&) = delete;

    // Opens "wss://" + socketURL + "/" + entryPoint +
    // "/?transport=websocket&userId=" + the player's user id, unless a socket
    // is connected already. A socket object that exists but is not connected
    // is closed first, so that one socket per service runs.
    void connect(const std::string& socketURL, const std::string& entryPoint);
    bool isConnected() const;
    bool hasSocket() const { return isConnected(); }

    // A later registration under the same intent replaces the first.
    void setIntent(const std::string& tag, IntentFn fn);
    // Queued while the queue is on; else the handler of tag, when there is one.
    void callIntent(const std::string& tag, const nlohmann::json& params);

    // Without a socket: nothing. Else marks the channel, and with push sends
    // the subscription (only while the socket is connected).
    void addSubscription(const std::string& channel, bool push);
    void removeSubscription(const std::string& channel);
    bool hasSubscription(const std::string& channel) const;

    // Both close the socket for good and drop it; handlers, subscriptions and
    // the queue switch stay.
    void disconnect();
    void closeSocket();

    void enableIntentQueue();
    std::optional<QueuedIntent> getNextIntentFromQueue();
    void setIntentHandlerMode(int mode);

    // The socket of the last connect, while it is held.
    SocketIOClass* socketIO() const { return socketIO_.get(); }
    const std::string& socketURL() const { return socketURL_; }
    const std::string& entryPoint() const { return entryPoint_; }

private:
    bool debug_ = false;
    std::shared_ptr<SocketIOClass> socketIO_;
    // The intent table and the channel filter, as every channel client keeps them.
    ChannelIntents intents_;
    int intentHandlerMode_ = INTENT_MODE_DEFAULT;
    bool intentQueueEnabled_ = false;
    std::deque<QueuedIntent> intentQueue_;
    std::string socketURL_;
    std::string entryPoint_;
    // Shared with the socket's event handler, which may run after we are gone.
    std::shared_ptr<SocketServiceClass*> self_;

    void onSocketEvent(SocketIOEventType type, const nlohmann::json& data);
    void debugLog(const std::string& line) const;
};
