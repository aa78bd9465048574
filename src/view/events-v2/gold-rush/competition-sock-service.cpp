/*
 * Keeps one SockJS connection to the competition server and turns its messages into intents for
 * registered handlers. connect() checks the host and opens a numbered socket; its events pass
 * through onOpen(), onFrame() and onClosed(), which ignore any number but the current one. An
 * unexpected close schedules a new connect() to the same host. Channel membership lives in
 * intents_, which also decides whether an incoming message is accepted.
 */
#include "src/view/events-v2/gold-rush/competition-sock-service.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocket.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"

engine::Global<channelrace::gold::CompetitionSockService> compSock;

namespace channelrace::gold {

namespace {

// Only a string or a whole number is sent as the id; null, a fraction or any other type becomes an
// empty string.
nlohmann::json userIdValue() {
    const auto& id = dataManager->userField("userId");
    return id.is_string() || id.is_number_integer() ? id : nlohmann::json("");
}

nlohmann::json channelPayload(const ChannelMessage& message) {
    nlohmann::json p{{"type", message.type}, {"channel", message.channel}};
    if (message.ts) p["ts"] = *message.ts;
    return p;
}

}  // namespace

CompetitionSockService::CompetitionSockService() = default;

CompetitionSockService::~CompetitionSockService() {
    // Goes first: socket callbacks test this token, so events raised while the members below are
    // torn down return without touching the object.
    alive_.reset();
    if (reconnect_) engine::runtime().cancelTimer(reconnect_);
    ws_.reset();
}

void CompetitionSockService::connect() { connect(socketURL_); }

void CompetitionSockService::connect(const std::string& socketURL) {
    stopReconnect_ = false;
    // An empty argument keeps the last host. connect() without arguments passes the member itself,
    // which the assignment tolerates.
    if (!socketURL.empty()) socketURL_ = socketURL;
    auto& random = engine::runtime().random();
    const auto server = random.integer(kServerMin, kServerMax);
    const auto session = random.integer(kSessionMin, kSessionMax);
    // The old socket goes before the host check, so a refused host leaves the service with no
    // socket.
    closeSocket();
    // The host comes from server data: a plain host of the app's own only.
    const auto parsed = engine::net::Url::parse("wss://" + socketURL_);
    // Parsing with the scheme in front exposes extra parts: a host followed by a path, query or
    // fragment, or preceded by user info, is refused. This return schedules no retry.
    if (!parsed || parsed->host.empty() || !parsed->userInfo.empty() || !parsed->path.empty() || parsed->query ||
        parsed->fragment || !appConfig->isAllowedHost(parsed->host)) {
        engine::log::warn("competition socket not opened: its host is not a plain host of the app's");
        return;
    }
    // SockJS expects a server number, a session id and the transport in the path. Both numbers are
    // drawn afresh for each connection.
    address_ = parsed->origin() + "/rivozadiravi/" + std::to_string(server) + "/" + std::to_string(session) +
               "/websocket";
    // The callback keeps this number, so late events of a replaced socket no longer match
    // socketId_.
    const std::uint64_t id = ++socketId_;
    std::weak_ptr<int> alive = alive_;
    ws_ = std::make_unique<engine::net::WebSocket>(
        address_, std::vector<std::string>{}, [this, alive, id](const engine::net::SocketEvent& event) {
            if (alive.expired()) return;
            switch (event.kind) {
                case engine::net::SocketEvent::Kind::Open: return onOpen(id);
                case engine::net::SocketEvent::Kind::Message:
                    if (!event.binary) onFrame(id, event.data);
                    return;
                case engine::net::SocketEvent::Kind::Close:
                case engine::net::SocketEvent::Kind::Error: return onClosed(id);
            }
        });
}

void CompetitionSockService::disconnect() {
    stopReconnect_ = true;
    closeSocket();
}

void CompetitionSockService::closeSocket() {
    if (ws_) {
        // Moved out before closing: should close() report an event at once, the handlers find ws_
        // empty and ignore it, and no reconnection is scheduled.
        auto doomed = std::move(ws_);
        doomed->close();
    }
    isConnected_ = false;
}

void CompetitionSockService::callIntent(const std::string& tag, const nlohmann::json& params) {
    if (!intents_.callIntent(tag, params)) engine::log::debug("competition socket: no handler for \"" + tag + "\"");
}

void CompetitionSockService::addSubscription(const std::string& channel, bool push) {
    if (push) {
        const nlohmann::json message{{"i", "subscribe"}, {"c", channel}, {"u", userIdValue()}};
        // SockJS carries the message's JSON text as a JSON string.
        if (!ws_ || !ws_->sendText(nlohmann::json(message.dump()).dump())) {
            engine::log::info("competition socket: the subscription to \"" + channel + "\" could not be sent");
        }
    }
    // The channel is recorded locally even if nothing was sent or sending failed.
    intents_.subscribe(channel);
}

void CompetitionSockService::onOpen(std::uint64_t socket) {
    if (socket != socketId_ || !ws_) return;
    isConnected_ = true;
    // Raised on every open, reconnections included.
    callIntent("connect", nullptr);
}

void CompetitionSockService::onFrame(std::uint64_t socket, const std::string& frame) {
    if (socket != socketId_ || !ws_ || frame.empty() || frame == "o") return;
    // The frame type, then a JSON array whose first element is a message's JSON text.
    const auto list = nlohmann::json::parse(frame.substr(1), nullptr, false);
    // A SockJS heartbeat "h" leaves no text to parse, and a close frame such as c[3000,"Go away!"]
    // starts with a number, so both end here. Parsing reports bad JSON as a discarded value
    // instead of throwing.
    if (!list.is_array() || list.empty() || !list.front().is_string()) return;
    const auto message = nlohmann::json::parse(list.front().get<std::string>(), nullptr, false);
    if (!message.is_object() || !intents_.accepts(message)) return;
    const std::string intent = engine::json::getString(message, "i", "", "competition socket");
    const auto& p = engine::json::field(message, "p");
    if (intent == CMD_LEAVE_CHANNEL) {
        const ChannelMessage leave = newLeaveMessagePayload(p);
        // The channel is dropped before the handler runs, just as a join is recorded first, so
        // handlers see the membership already updated.
        intents_.unsubscribe(leave.channel);
        return callIntent(intent, channelPayload(leave));
    }
    if (intent == CMD_JOIN_CHANNEL) {
        const ChannelMessage join = newJoinMessagePayload(p);
        if (!join.channel.empty()) intents_.subscribe(join.channel);
        return callIntent(intent, channelPayload(join));
    }
    callIntent(intent, p);
}

void CompetitionSockService::onClosed(std::uint64_t socket) {
    // A socket already replaced or closed by us says nothing about the present one.
    if (socket != socketId_ || !ws_) return;
    isConnected_ = false;
    if (stopReconnect_) {
        stopReconnect_ = false;
        return;
    }
    // An error is followed by its close: one reconnection for both.
    if (reconnect_) return;
    std::weak_ptr<const void> owner = alive_;
    reconnect_ = engine::runtime().performWithDelay(owner, kReconnectMs, [this](const engine::TimerEvent&) {
        // Cleared first, so that a later close can schedule the next attempt.
        reconnect_ = {};
        // Another connect() may have succeeded during the delay; that connection is left alone.
        if (!isConnected_) connect();
    });
}

}  // namespace channelrace::gold
