/*
 * Keeps one socket per service and turns its events into calls of handlers registered by intent.
 * connect() checks the address, replaces a socket that is not connected and gives the new one a
 * callback that leads to onSocketEvent(). There a message passes the channel filter, gets its
 * intent by the handler mode and goes on to callIntent(), which looks up the handler or, with the
 * queue on, stores the message until the owner fetches it. Channels can be added only after
 * connect() has made a socket.
 */
#include "src/socket/SocketServiceClass.h"

#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Url.h"
#include "src/manager/dataManager.h"

namespace {

// An entry point is a path of plain segments: letters, digits, "-", "_", "."
// and "~", joined by "/"; no "..", no query, no escapes.
bool isPlainEntryPoint(std::string_view entryPoint) {
    if (entryPoint.empty()) return false;
    std::string_view rest = entryPoint;
    while (true) {
        auto slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        // An empty segment means a leading, trailing or doubled slash: "a/b" passes as "a" then
        // "b", while "a/" leaves an empty rest and is refused.
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            // isalnum() is undefined for a negative char, hence the cast.
            bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~';
            if (!plain) return false;
        }
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace

SocketServiceClass::SocketServiceClass(bool debug)
    : debug_(debug), self_(std::make_shared<SocketServiceClass*>(this)) {}

SocketServiceClass::~SocketServiceClass() {
    // Reset before close(), so that an event raised by the closing finds the weak pointer expired
    // and does not reach a service under destruction.
    self_.reset();
    if (socketIO_) socketIO_->close();
}

void SocketServiceClass::debugLog(const std::string& line) const {
    if (debug_) engine::log::debug(line);
}

void SocketServiceClass::connect(const std::string& socketURL, const std::string& entryPoint) {
    if (socketIO_ && socketIO_->isConnected()) {
        debugLog("[SOCKETIO] already connected");
        return;
    }
    intentQueue_.clear();
    socketURL_ = socketURL;
    entryPoint_ = entryPoint;
    // A socket still opening or reconnecting would go on by itself next to the
    // new one, and every message would be handled twice.
    if (socketIO_) {
        socketIO_->close();
        socketIO_.reset();
    }
    // Both parts come from server data: the host must stay a host and the
    // entry point a path, so that neither can reshape the upgrade request.
    auto address = engine::net::Url::parse("wss://" + socketURL);
    // socketURL may not bring a user part, path, query or fragment of its own. By now the old
    // socket is gone and the new address is stored, so a refusal leaves the service without a
    // socket.
    if (!address || address->host.empty() || !address->userInfo.empty() || !address->path.empty() ||
        address->query || address->fragment || !isPlainEntryPoint(entryPoint)) {
        engine::log::error("channel socket not opened: its host or entry point is not a plain host and path");
        return;
    }
    // The host comes from an event record: only one of the app's own.
    if (!appConfig->isAllowedHost(address->host)) {
        engine::log::warn("channel socket not opened: its host is not one of the app's");
        return;
    }
    std::string uri = address->origin() + "/" + entryPoint + "/?transport=websocket&userId=" +
                      socketQueryValue(dataManager->userField("userId"));
    std::weak_ptr<SocketServiceClass*> weak = self_;
    SocketIOClass::Callbacks callbacks;
    callbacks.onEvent = [weak](SocketIOEventType type, const nlohmann::json& data) {
        // The weak pointer does not keep the service alive: once the destructor has reset self_,
        // lock() fails and the event is dropped.
        if (auto self = weak.lock()) (*self)->onSocketEvent(type, data);
    };
    socketIO_ = SocketIOClass::create(std::move(uri), {"hixie-75"}, std::move(callbacks), false);
}

bool SocketServiceClass::isConnected() const { return socketIO_ && socketIO_->isConnected(); }

void SocketServiceClass::onSocketEvent(SocketIOEventType type, const nlohmann::json& data) {
    // The opened connection becomes the intent "connect" before the channel filter is asked, and
    // is queued like a message when the queue is on.
    if (type == SocketIOEventType::Connected) {
        callIntent("connect", nullptr);
        return;
    }
    if (!data.is_object()) return;
    if (!intents_.accepts(data)) {
        const auto& channel = engine::json::field(data, "c");
        debugLog("[SOCKETIO UNSUPSCRIBED CHANNEL] " + (channel.is_string() ? channel.get<std::string>() : channel.dump()));
        return;
    }
    const auto& payload = engine::json::field(data, "p");
    // Mode 2 drops a message with a null payload, whereas mode 1 passes it on. A payload type of
    // "win" calls the intent "win"; a type that is no string calls "unknown".
    if (intentHandlerMode_ == INTENT_MODE_PAYLOADTYPE) {
        if (payload.is_null()) return;
        const auto& payloadType = engine::json::field(payload, "type");
        callIntent(payloadType.is_string() ? payloadType.get<std::string>() : "unknown", payload);
        return;
    }
    callIntent(engine::json::getString(data, "i", "", "channel message"), payload);
}

void SocketServiceClass::setIntent(const std::string& tag, IntentFn fn) { intents_.setIntent(tag, std::move(fn)); }

void SocketServiceClass::callIntent(const std::string& tag, const nlohmann::json& params) {
    if (intentQueueEnabled_) {
        intentQueue_.push_back({tag, params});
        return;
    }
    debugLog("[SOCKETIO INTENT] " + tag);
    if (!intents_.callIntent(tag, params)) debugLog("[SOCKETIO UNKNOWN INTENT] " + tag);
}

void SocketServiceClass::addSubscription(const std::string& channel, bool push) {
    if (!socketIO_) {
        debugLog("[SOCKETIO] NO SOCKET addSubscription()");
        return;
    }
    if (push) socketIO_->subscribe(channel);
    intents_.subscribe(channel);
}

// Changes the local filter only; nothing is sent to the server from here.
void SocketServiceClass::removeSubscription(const std::string& channel) { intents_.unsubscribe(channel); }

bool SocketServiceClass::hasSubscription(const std::string& channel) const {
    return intents_.isSubscribed(channel);
}

void SocketServiceClass::disconnect() {
    debugLog("[SOCKETIO] disconnect()");
    closeSocket();
}

void SocketServiceClass::closeSocket() {
    intentQueue_.clear();
    if (!socketIO_) return;
    debugLog("[SOCKETIO] closeSocket()");
    // Moved out first, so that code reached from close() already finds no socket here and does not
    // close it a second time.
    auto doomed = std::move(socketIO_);
    doomed->close();
}

// No method of the class turns the queue off again, so from here on the owner has to fetch the
// intents itself.
void SocketServiceClass::enableIntentQueue() { intentQueueEnabled_ = true; }

// Hands out the oldest entry first. closeSocket(), and connect() when no socket is connected,
// empty the queue, so entries not fetched by then are lost.
std::optional<SocketServiceClass::QueuedIntent> SocketServiceClass::getNextIntentFromQueue() {
    if (intentQueue_.empty()) return std::nullopt;
    QueuedIntent next = std::move(intentQueue_.front());
    intentQueue_.pop_front();
    return next;
}

void SocketServiceClass::setIntentHandlerMode(int mode) {
    if (mode != INTENT_MODE_DEFAULT && mode != INTENT_MODE_PAYLOADTYPE) {
        engine::log::warn("socket service: unknown intent handler mode " + std::to_string(mode) + " was ignored");
        return;
    }
    // Counts for messages that arrive from now on; queued ones keep the intent chosen on their
    // arrival.
    intentHandlerMode_ = mode;
}
