#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/socket/ChannelIntents.h"

namespace engine::net {
class WebSocket;
}

namespace channelrace::gold {

// A second client for the competitions' channel messages, on a plain
// WebSocket with SockJS framing ("wss://" + host + "/rivozadiravi/" +
// server id + "/" + session id + "/websocket", both ids drawn anew for each
// connection). It keeps the same intent table and channel filter as the
// shared channel service, sends only subscriptions, and reconnects 1000 ms
// after the server closed it unless it was told to disconnect. Events of a
// socket it no longer holds are ignored. Nothing in the app opens it.
class CompetitionSockService {
public:
    static constexpr const char* CMD_LEAVE_CHANNEL = "leave";
    static constexpr const char* CMD_JOIN_CHANNEL = "join";
    static constexpr const char* MSG_SYNC = "sync";
    static constexpr const char* MSG_STATS = "stats";
    static constexpr const char* MSG_FINISH = "finish";
    static constexpr const char* MSG_CHAT = "chat-message";
    static constexpr const char* CHANNELTYPE_GAME = "game";
    static constexpr const char* CHANNELTYPE_LOBBY = "lobby";
    static constexpr std::int64_t kReconnectMs = 1000;
    static constexpr int kServerMin = 100, kServerMax = 900;
    static constexpr std::int64_t kSessionMin = 10000000, kSessionMax = 99999999;

    CompetitionSockService();
    ~CompetitionSockService();
    CompetitionSockService(const CompetitionSockService&) = delete;
    CompetitionSockService& operator=(const CompetitionSockService&) = delete;

    // A new connection to socketURL (a host, optionally with its port); the
    // kept one without an argument. A host that is not one of the app's
    // opens nothing.
    void connect(const std::string& socketURL);
    void connect();
    void disconnect();
    void closeSocket();

    void setIntent(const std::string& tag, ChannelIntents::IntentFn fn) { intents_.setIntent(tag, std::move(fn)); }
    void callIntent(const std::string& tag, const nlohmann::json& params);
    // With push the subscription is sent; the channel counts as subscribed either way.
    void addSubscription(const std::string& channel, bool push);
    void removeSubscription(const std::string& channel) { intents_.unsubscribe(channel); }
    bool hasSubscription(const std::string& channel) const { return intents_.isSubscribed(channel); }

    bool isConnected() const { return isConnected_; }
    bool hasSocket() const { return ws_ != nullptr; }
    const std::string& socketURL() const { return socketURL_; }
    // The address of the present (or last) connection.
    const std::string& address() const { return address_; }

private:
    void onOpen(std::uint64_t socket);
    void onFrame(std::uint64_t socket, const std::string& frame);
    void onClosed(std::uint64_t socket);

    std::unique_ptr<engine::net::WebSocket> ws_;
    std::uint64_t socketId_ = 0;
    bool isConnected_ = false, stopReconnect_ = false;
    ChannelIntents intents_;
    std::string socketURL_, address_;
    engine::Handle reconnect_{};
    // Ends with the object: its sockets' events and its timer check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace channelrace::gold

// The standalone competition socket client.
extern engine::Global<channelrace::gold::CompetitionSockService> compSock;
