/*
 * Runs one Engine.IO session over a WebSocket and replaces the connection when it is lost or falls
 * silent. Incoming frames pass from onSocketEvent to handleTextMessage, which strips the Engine.IO
 * type digit, then to handleSocketIOPacket and handleEvent, which call the owner. Pings and their
 * answers drive each other through a one-shot timer, while a separate repeating timer runs
 * checkConnection and, through it, reconnect. The generation number, the shutDown_ flag and the
 * times of the last answer, opening and loss tie these paths together. Owner callbacks may close
 * or drop the socket, so the code checks its state again after them.
 */
#include "src/socket/SocketIOClass.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "engine/net/HttpTypes.h"
#include "engine/net/NetTrace.h"
#include "engine/net/WebSocket.h"
#include "src/manager/dataManager.h"

using engine::net::SocketEvent;
using engine::net::SocketState;
using engine::net::WebSocket;

namespace {

constexpr const char* kTagPrefix = "#######SocketIO####### ";

// Longer waits than a day are held at a day: the ping timer and the sum of
// interval and timeout stay far from overflowing.
constexpr std::int64_t kMaxIntervalMs = 24LL * 60 * 60 * 1000;

// A positive whole number of milliseconds from the open packet, if it holds one.
std::optional<std::int64_t> intervalField(const nlohmann::json& record, const char* key) {
    const auto& value = engine::json::field(record, key);
    if (value.is_null()) return std::nullopt;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with zero and negative numbers.
    if (!value.is_number() || !(value.get<double>() > 0) || !std::isfinite(value.get<double>())) {
        engine::log::once(engine::log::Level::Warn, std::string("socketio:open.") + key,
                          fmt::format("socket open packet: {} is not a positive number and was ignored", key));
        return std::nullopt;
    }
    const std::int64_t ms = engine::json::wholeNumber(std::round(value.get<double>()));
    if (ms > kMaxIntervalMs) {
        engine::log::once(engine::log::Level::Warn, std::string("socketio:open.long.") + key,
                          fmt::format("socket open packet: {} of {} ms is held at a day", key, ms));
        return kMaxIntervalMs;
    }
    return ms;
}

}  // namespace

// The division drops the fraction: 1999999 microseconds is still second 1.
std::int64_t socketClockSeconds() { return engine::runtime().nowUs() / 1000000; }

std::string socketQueryValue(const nlohmann::json& value) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_integer() || value.is_number_unsigned()) {
        text = value.dump();
    } else if (value.is_number_float()) {
        double number = value.get<double>();
        // A whole number held as a float loses its fraction mark: 12345.0 becomes 12345, where
        // dump() would write 12345.0. Null matches none of the branches and leaves the text empty.
        text = std::isfinite(number) && number == std::floor(number) ? fmt::format("{:.0f}", number) : value.dump();
    } else if (!value.is_null()) {
        text = value.dump();
    }
    return engine::net::percentEncode(text);
}

std::shared_ptr<SocketIOClass> SocketIOClass::create(std::string uri, std::vector<std::string> protocols,
                                                     Callbacks callbacks, bool prioritySocket) {
    auto socket = std::make_shared<SocketIOClass>(Passkey{}, std::move(uri), std::move(protocols),
                                                  std::move(callbacks), prioritySocket);
    // Connecting is a step of its own because weak_from_this() yields an empty pointer until a
    // shared_ptr owns the object; called from the constructor, the timer and event callbacks would
    // find no one.
    socket->connect();
    return socket;
}

// tag_ reads the member uri_, not the parameter, which has been moved from by then; this relies on
// uri_ being declared before tag_.
SocketIOClass::SocketIOClass(Passkey, std::string uri, std::vector<std::string> protocols, Callbacks callbacks,
                             bool prioritySocket)
    : uri_(std::move(uri)),
      protocols_(std::move(protocols)),
      callbacks_(std::move(callbacks)),
      priority_(prioritySocket),
      tag_(kTagPrefix + engine::net::trace::maskUrl(uri_)) {}

SocketIOClass::~SocketIOClass() {
    cancelTimers();
    ws_.reset();  // closes without calling back
}

void SocketIOClass::connect() {
    engine::log::info(tag_ + " connect socket");
    // Raised before the new WebSocket is made, so its callback captures the new number and events
    // from an earlier one no longer match.
    ++generation_;
    std::weak_ptr<SocketIOClass> weak = weak_from_this();
    ws_ = std::make_unique<WebSocket>(uri_, protocols_, [weak, generation = generation_](const SocketEvent& e) {
        if (auto self = weak.lock()) self->onSocketEvent(generation, e);
    });
    // Counts as a first answer: the new connection gets the full ping timeout before
    // checkConnection can call it silent.
    hbtime_ = socketClockSeconds();
    openedAt_ = -1;
    lostAt_ = -1;

    livenessMs_ = priority_ ? kPriorityCheckMs : engine::runtime().random().integer(3, 10) * 1000;
    // The last argument, 0, makes this timer repeat, unlike the ping timer, which fires once per
    // start.
    livenessTimer_ = engine::runtime().performWithDelay(
        livenessMs_,
        [weak](const engine::TimerEvent&) {
            if (auto self = weak.lock()) self->checkConnection();
        },
        0);
}

void SocketIOClass::onSocketEvent(std::uint64_t generation, const SocketEvent& event) {
    // Events of a connection that a reconnect has replaced, or that arrive
    // after the drop or the final close, belong to no one.
    if (shutDown_ || !ws_ || generation != generation_) return;
    switch (event.kind) {
        case SocketEvent::Kind::Open:
            engine::log::debug(tag_ + " WS connection: ONOPEN");
            break;
        case SocketEvent::Kind::Message:
            if (event.binary) {
                handleBinaryData(event.data);
            } else {
                handleTextMessage(event.data);
            }
            break;
        case SocketEvent::Kind::Close:
        case SocketEvent::Kind::Error:
            // The liveness check notices the lost connection and reconnects.
            if (lostAt_ < 0) lostAt_ = socketClockSeconds();
            traceEvent(event.kind == SocketEvent::Kind::Close ? "lost" : "error",
                       {{"code", event.closeCode}, {"reason", event.reason}});
            break;
    }
}

// The first character is the Engine.IO packet type: 0 open, 1 close, 3 pong, 4 message. The rest
// is the body.
void SocketIOClass::handleTextMessage(std::string_view text) {
    if (text.empty()) return;
    auto keepAlive = shared_from_this();  // an owner's callback may drop us
    switch (text[0]) {
        case '0':
            handleOpenPacket(text.substr(1));
            break;
        case '1':
            engine::runtime().cancelTimer(pingTimer_);
            pingTimer_ = {};
            traceEvent("server-close", nullptr);
            // shutDown_ stays false and the liveness timer keeps running, so a later check finds
            // the socket closed and reconnects.
            if (isConnected()) ws_->close();
            break;
        case '3':
            // Apart from connect(), this is the one place that moves hbtime_; events and binary
            // frames do not count as a sign of life. The pong also schedules the next ping, one
            // interval from now.
            hbtime_ = socketClockSeconds();
            startPingTimer();
            break;
        case '4':
            handleSocketIOPacket(text.substr(1));
            break;
        default:
            break;  // server pings, upgrade, noop: the client never answers them
    }
}

void SocketIOClass::handleOpenPacket(std::string_view body) {
    auto record = engine::json::parse(body);
    // Without a sid there is no session: the owner is not told Connected and no ping is started.
    if (!record || !record->is_object() || !record->contains("sid")) return;
    const auto& sid = (*record)["sid"];
    sid_ = sid.is_string() ? sid.get<std::string>() : sid.dump();
    auto interval = intervalField(*record, "pingInterval");
    auto timeout = intervalField(*record, "pingTimeout");
    pingIntervalMs_ = interval.value_or(kDefaultPingIntervalMs);
    // The server's timeout counts from the end of an interval, so the two are added: 25000 and
    // 20000 give 45000 ms since the last pong. If either is absent or was refused, the default is
    // taken whole.
    pingTimeoutMs_ = interval && timeout ? *timeout + *interval : kDefaultPingTimeoutMs;
    // A second open packet on the same connection does not restart the count toward a held
    // connection.
    if (openedAt_ < 0) openedAt_ = socketClockSeconds();
    startPingTimer();
    traceEvent("connected", {{"sid", engine::trace::mask(sid_)},
                             {"pingInterval", pingIntervalMs_},
                             {"pingTimeout", pingTimeoutMs_}});

    auto onEvent = callbacks_.onEvent;
    if (onEvent) onEvent(SocketIOEventType::Connected, nullptr);
    // The owner may have called close() inside the callback; nothing more is delivered or sent
    // then.
    if (shutDown_) return;
    auto onRaw = callbacks_.onRaw;
    if (onRaw) onRaw(*record);
    if (shutDown_) return;
    pingWebsocket();
}

// Takes what follows the Engine.IO 4, so the frame 42["u","{}"] arrives as 2["u","{}"]. Disconnect
// (1) and event (2) are acted on; the other types are dropped.
void SocketIOClass::handleSocketIOPacket(std::string_view packet) {
    if (packet.empty() || packet[0] < '0' || packet[0] > '6') return;
    if (packet[0] == '1') {
        traceEvent("server-disconnect", nullptr);
        closeConnection();
        return;
    }
    if (packet[0] != '2') return;
    auto array = engine::json::parse(packet.substr(1));
    if (!array || !array->is_array() || array->empty()) return;
    handleEvent(*array);
}

// The array must not be empty, which the caller has checked. For "u" and "b" the second element is
// JSON text: ["u","{\"type\":\"x\"}"] reaches onEvent as the object {"type":"x"}, then onRaw gets
// the whole array with the text still encoded. Other events go to onRaw alone.
void SocketIOClass::handleEvent(const nlohmann::json& array) {
    const auto& name = array[0];
    bool pushed = name == "u" || name == "b";
    nlohmann::json data;
    if (pushed && array.size() > 1 && array[1].is_string()) {
        if (auto decoded = engine::json::parse(array[1].get<std::string>())) data = std::move(*decoded);
    }
    nlohmann::json line = {{"name", name.is_string() ? name : nlohmann::json(name.dump())}};
    if (data.is_object() && data.contains("type")) line["type"] = data["type"];
    traceEvent("event", line);

    if (pushed) {
        auto onEvent = callbacks_.onEvent;
        if (onEvent) onEvent(SocketIOEventType::Message, data);
        if (shutDown_) return;
    }
    auto onRaw = callbacks_.onRaw;
    if (onRaw) onRaw(array);
}

void SocketIOClass::handleBinaryData(const std::string& bytes) {
    auto keepAlive = shared_from_this();
    auto onBinary = callbacks_.onBinary;
    if (onBinary) onBinary(bytes);
}

bool SocketIOClass::isConnected(bool check) {
    if (check) return checkConnection();
    return ws_ && ws_->state() == SocketState::Open;
}

bool SocketIOClass::checkConnection() {
    bool connected = isConnected();
    // Three seconds are allowed on top of the timeout: with the last pong at second 100 and a
    // timeout of 45000 ms, second 148 still passes and 149 reconnects.
    double limit = static_cast<double>(hbtime_) + static_cast<double>(pingTimeoutMs_) / 1000.0 + 3;
    if (connected && static_cast<double>(socketClockSeconds()) <= limit) return true;
    if (connected) {
        engine::log::warn(tag_ + " connectionCheck client heartbeat timeout");
    } else {
        engine::log::warn(tag_ + " connectionCheck websocket not connected: " +
                          (ws_ ? engine::net::socketStateName(ws_->state()) : "none"));
    }
    auto keepAlive = shared_from_this();
    reconnect();
    return false;
}

void SocketIOClass::reconnect() {
    std::int64_t now = socketClockSeconds();
    // Despite its name, lastReconnectTime_ holds the earliest second at which the next reconnect
    // may run. A refusal leaves the connection and timers as they are, so the liveness timer tries
    // again on its next tick.
    if (now < lastReconnectTime_) {
        engine::log::warn(tag_ + " reconnecting to fast! keep 5s delay");
        traceEvent("reconnect-refused", nullptr);
        return;
    }
    if (ws_) {
        ws_->close();
        ws_.reset();
    }
    // After close() this call lets go of the old WebSocket but opens no new one.
    if (shutDown_) return;
    // Must come before connect(), which resets the opening and loss times the gap is worked out
    // from.
    const std::int64_t gap = nextReconnectGapSeconds();
    lastReconnectTime_ = now + gap;
    // connect() overwrites the liveness handle, so an old timer left running could no longer be
    // cancelled and would check alongside the new one.
    cancelTimers();
    traceEvent("reconnect", {{"gap", gap}});
    connect();
}

// Successive failures give 5, 10, 20, 40 and then 60 seconds, the doubled 80 being cut to the
// maximum. A connection opened at 100 and lost at 160 held, so the next gap is 5 again. When no
// loss was recorded, as with a silent server, the present time stands in. Each call counts one
// more reconnect, so call it once per attempt.
std::int64_t SocketIOClass::nextReconnectGapSeconds() {
    const std::int64_t endedAt = lostAt_ >= 0 ? lostAt_ : socketClockSeconds();
    const bool held = openedAt_ >= 0 && endedAt - openedAt_ >= kHeldConnectionSeconds;
    if (held) failedReconnects_ = 0;
    std::int64_t gap = kReconnectGapSeconds;
    for (int i = 0; i < failedReconnects_ && gap < kLongestReconnectGapSeconds; ++i) gap *= 2;
    if (failedReconnects_ < 30) ++failedReconnects_;
    return std::min(gap, kLongestReconnectGapSeconds);
}

void SocketIOClass::close() {
    if (shutDown_) return;
    // Set before the WebSocket is closed, so that onSocketEvent ignores the closing event.
    shutDown_ = true;
    cancelTimers();
    if (ws_) ws_->close();
    traceEvent("closed", nullptr);
}

// Unlike close(), this keeps the timers and shutDown_ untouched, which leaves the way open for a
// reconnect.
void SocketIOClass::closeConnection() {
    if (ws_) ws_->close();
}

void SocketIOClass::cancelTimers() {
    auto& loop = engine::runtime();
    if (pingTimer_) loop.cancelTimer(pingTimer_);
    if (livenessTimer_) loop.cancelTimer(livenessTimer_);
    pingTimer_ = {};
    livenessTimer_ = {};
}

void SocketIOClass::startPingTimer() {
    if (shutDown_) return;
    if (pingTimer_) engine::runtime().cancelTimer(pingTimer_);
    std::weak_ptr<SocketIOClass> weak = weak_from_this();
    pingTimer_ = engine::runtime().performWithDelay(pingIntervalMs_, [weak](const engine::TimerEvent&) {
        if (auto self = weak.lock()) {
            // The timer has fired, so its handle is cleared. No new one starts here: without a
            // pong the pings stop and checkConnection ends the connection.
            self->pingTimer_ = {};
            self->pingWebsocket();
        }
    });
}

bool SocketIOClass::sendText(const std::string& text) {
    if (!isConnected()) return false;
    return ws_->sendText(text);
}

void SocketIOClass::pingWebsocket() {
    if (isConnected()) ws_->sendTextAwaitingAnswer("2");
}

// Asks only that a WebSocket exists, not that it is open, and does not report the result.
void SocketIOClass::sendRaw(std::string_view text) {
    if (ws_) ws_->sendText(text);
}

std::string SocketIOClass::commandFrame(const nlohmann::json& record) {
    return "42" + nlohmann::json::array({"command", record}).dump();
}

std::string SocketIOClass::intentFrame(const nlohmann::json& content) {
    // The content travels as its own JSON text inside the outer array, in the
    // field order i, c, u, p.
    nlohmann::ordered_json inner = nlohmann::ordered_json::object();
    // A plain json object would sort its keys to c, i, p, u; the ordered type keeps them as
    // inserted.
    for (const char* key : {"i", "c", "u", "p"}) {
        inner[key] = nlohmann::ordered_json(engine::json::field(content, key));
    }
    // The content is serialized twice, so its quotes arrive escaped:
    // 42["message","{\"i\":\"subscribe\",...}"].
    return "42" + nlohmann::json::array({"message", inner.dump()}).dump();
}

bool SocketIOClass::sendMessage(const nlohmann::json& record) { return sendText(commandFrame(record)); }

void SocketIOClass::sendIntent(const std::string& intent, const std::string& channel, const nlohmann::json& payload) {
    if (!isConnected()) return;
    nlohmann::json content = {{"i", intent},
                              {"c", channel},
                              {"u", dataManager->userField("userId")},
                              {"p", payload.is_null() ? nlohmann::json::object() : payload}};
    sendText(intentFrame(content));
}

// The channel is not remembered here, and connect() sends no subscriptions again: after a
// reconnect the owner has to subscribe anew, for which the Connected event is the signal.
void SocketIOClass::subscribe(const std::string& channel) {
    if (!isConnected()) return;
    sendIntent("subscribe", channel, nlohmann::json::object());
}

void SocketIOClass::traceEvent(std::string_view event, const nlohmann::json& extra) const {
    if (!engine::trace::enabled()) return;
    nlohmann::json line = {{"url", engine::net::trace::maskUrl(uri_)}, {"event", event}};
    // Anything but an object, such as the nullptr many callers pass, adds no fields.
    if (extra.is_object()) line.update(extra);
    engine::trace::emit("socketio", line);
}
