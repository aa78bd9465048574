#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"

namespace engine::net {
class WebSocket;
struct SocketEvent;
}  // namespace engine::net

// What a socket hands its owner: the session started (the server's open
// packet), or a pushed message of the events "u" and "b" with its decoded
// record (null when the text did not decode).
enum class SocketIOEventType { Connected, Message };

// The app's socket client: Engine.IO text framing with Socket.IO packets over
// one WebSocket. It keeps the session alive with its own pings, watches it
// with a repeating liveness check and reconnects by itself, at most once per
// 5 seconds. While connections keep failing that gap doubles, up to a
// minute, so that a server that drops every connection is not hammered; a
// connection that held a minute starts it again at 5 seconds. Several
// instances run side by side, each with its own timers.
//
// Made owned (create), because its timers and connection events hold it only
// weakly: dropping the last reference stops everything and calls nothing back.
class SocketIOClass : public std::enable_shared_from_this<SocketIOClass> {
public:
    using EventFn = std::function<void(SocketIOEventType type, const nlohmann::json& data)>;
    using RawFn = std::function<void(const nlohmann::json& value)>;
    using BinaryFn = std::function<void(const std::string& bytes)>;

    struct Callbacks {
        EventFn onEvent;
        RawFn onRaw{};        // the open packet's record and every event array
        BinaryFn onBinary{};  // every binary frame
    };

    static constexpr std::int64_t kDefaultPingIntervalMs = 25000;
    static constexpr std::int64_t kDefaultPingTimeoutMs = 60000;
    static constexpr std::int64_t kPriorityCheckMs = 3000;
    static constexpr std::int64_t kReconnectGapSeconds = 5;
    static constexpr std::int64_t kLongestReconnectGapSeconds = 60;
    // A connection open this long held: the next reconnect's gap starts over.
    static constexpr std::int64_t kHeldConnectionSeconds = 60;

    // Connects at once. A priority socket checks its liveness every 3000 ms,
    // any other every 3 to 10 seconds, drawn anew on each connect.
    static std::shared_ptr<SocketIOClass> create(std::string uri, std::vector<std::string> protocols,
                                                 Callbacks callbacks, bool prioritySocket = false);
    ~SocketIOClass();
    SocketIOClass(const SocketIOClass&) = delete;
    SocketIOClass& operator=(const SocketIOClass&) = delete;

    // Final: stops the timers and closes the connection; never connects again.
    void close();
    bool isShutDown() const { return shutDown_; }

    // A connection exists and is open. With check, runs the liveness check
    // (which may reconnect) and answers its result.
    bool isConnected(bool check = false);
    bool checkConnection();
    void reconnect();

    // "42" + ["command", record]; dropped unless connected. Whether it went out.
    bool sendMessage(const nlohmann::json& record);
    // The intent "subscribe" for the channel with the player's user id and an
    // empty payload; nothing unless connected.
    void subscribe(const std::string& channel);
    // "42" + ["message", JSON text of {i, c, u, p}]; dropped unless connected.
    void sendIntent(const std::string& intent, const std::string& channel, const nlohmann::json& payload);
    // The text as it stands, over the current connection.
    void sendRaw(std::string_view text);
    void pingWebsocket();

    // The handlers of incoming frames.
    void handleTextMessage(std::string_view text);
    void handleBinaryData(const std::string& bytes);

    const std::string& uri() const { return uri_; }
    const std::string& tag() const { return tag_; }
    const std::string& sid() const { return sid_; }
    std::int64_t pingInterval() const { return pingIntervalMs_; }
    std::int64_t pingTimeout() const { return pingTimeoutMs_; }
    std::int64_t hbtime() const { return hbtime_; }
    std::int64_t lastReconnectTime() const { return lastReconnectTime_; }
    // The liveness tick of the current connection, milliseconds.
    std::int64_t livenessIntervalMs() const { return livenessMs_; }
    bool hasConnection() const { return ws_ != nullptr; }

    // The frame texts, as sent.
    static std::string commandFrame(const nlohmann::json& record);
    static std::string intentFrame(const nlohmann::json& content);

    struct Passkey {
        explicit Passkey() = default;
    };
    SocketIOClass(Passkey, std::string uri, std::vector<std::string> protocols, Callbacks callbacks,
                  bool prioritySocket);

private:
    std::string uri_;
    std::vector<std::string> protocols_;
    Callbacks callbacks_;
    bool priority_ = false;
    std::string tag_;
    std::unique_ptr<engine::net::WebSocket> ws_;
    std::uint64_t generation_ = 0;  // tells events of a replaced connection apart
    bool shutDown_ = false;
    std::int64_t lastReconnectTime_ = 0;
    // Reconnects since the last connection that held, and when the current
    // connection's open packet came and when it was lost (-1: not yet).
    int failedReconnects_ = 0;
    std::int64_t openedAt_ = -1;
    std::int64_t lostAt_ = -1;
    std::int64_t hbtime_ = 0;
    std::string sid_;
    std::int64_t pingIntervalMs_ = kDefaultPingIntervalMs;
    std::int64_t pingTimeoutMs_ = kDefaultPingTimeoutMs;
    std::int64_t livenessMs_ = 0;
    engine::Handle pingTimer_;
    engine::Handle livenessTimer_;

    void connect();
    void onSocketEvent(std::uint64_t generation, const engine::net::SocketEvent& event);
    void handleOpenPacket(std::string_view body);
    void handleSocketIOPacket(std::string_view packet);
    void handleEvent(const nlohmann::json& array);
    void closeConnection();
    void cancelTimers();
    void startPingTimer();
    bool sendText(const std::string& text);
    void traceEvent(std::string_view event, const nlohmann::json& extra) const;
    std::int64_t nextReconnectGapSeconds();
};

// Whole seconds on the loop's clock, the unit of `hbtime` and the reconnect gap.
std::int64_t socketClockSeconds();
// A user id as it goes into a socket query: text as it stands, a whole number
// in digits, every byte outside the unreserved set percent-encoded.
std::string socketQueryValue(const nlohmann::json& value);
