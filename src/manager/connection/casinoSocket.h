#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/connection/casinoNeighbours.h"
#include "src/socket/SocketIOClass.h"

// One row of the push table: the first row whose target, type and payload
// condition all hold takes a message, and no later row is tried. A row's
// further conditions (a feature on, a manager present) belong in `handle`.
struct PushRow {
    enum class Target { Any, User, Broadcast };

    std::string name;                // for the log
    Target target = Target::Any;
    std::vector<std::string> types;  // empty: every type
    // Optional condition on the message (its payload fields).
    std::function<bool(const nlohmann::json& message)> when{};
    std::function<void(const nlohmann::json& message)> handle{};
};

// The casino push socket: after login one socket to the game server's push
// service brings PushMessage records {target, type, payload}. Raw listeners
// see every message first; then one dispatcher hands it to the first row of
// the push table that takes it. Pushes about others' wins and personal
// notifications become in-game banner records. Also books bonuses.
class CasinoSocket {
public:
    using Listener = std::function<void(const nlohmann::json& message)>;

    CasinoSocket();
    ~CasinoSocket();

    // Opens the casino socket with the `casinosocket` record {host, port} of
    // the stored socket configuration, else of the argument. Skipped while
    // logged out or before the server configuration arrived. A socket of an
    // earlier start is closed first.
    void startWebSocketService(const nlohmann::json& socketConfigs);
    void startWebSocketService();
    // Closes the casino socket; the instance stays reachable until the next start.
    void closeWebSocketService();
    std::shared_ptr<SocketIOClass> getSocketIO() const { return socket_; }
    // The host of the last start (compared by the heartbeat's socket check).
    const std::optional<std::string>& lastVuzidiSocketHost() const { return lastHost_; }

    // A second registration under a key replaces the first.
    void addWebSocketListener(const std::string& key, Listener fn);
    void removeWebSocketListener(const std::string& key);
    // Hands the message to every raw listener.
    void handleResonseData(const nlohmann::json& message);

    // The socket's event handler: messages only, records only, raw listeners
    // first, then the first row that takes the message. Each message goes to
    // the trace as kind "push" with its target, type and the row's name (null
    // when no row took it).
    void dispatch(SocketIOEventType type, const nlohmann::json& data);
    // The push table is in place from the start; tests may put their own.
    void setPushRows(std::vector<PushRow> rows);
    const std::vector<PushRow>& pushRows() const { return rows_; }

    // Turns a pushed message into banner records and asks the banner queue to
    // show them.
    void setupNotification(const nlohmann::json& message);

    // Books the bonus of `bonusType` with the service "bonus"; with a magic
    // bonus in the answer plays the big chip rain after dialogTimeDelayMs.
    void collectBonus(const std::string& bonusType, std::function<void()> onPreComplete = {},
                      std::function<void()> onComplete = {}, std::function<void()> onError = {},
                      bool noAutoDispatch = false, std::int64_t dialogTimeDelayMs = 1000);

    CasinoNeighbours& neighbours() { return neighbours_; }

    // The socket URI of a host and port; empty when either is unusable.
    static std::string socketUri(const nlohmann::json& host, const nlohmann::json& port, const nlohmann::json& userId);

private:
    CasinoNeighbours neighbours_;
    std::shared_ptr<SocketIOClass> socket_;
    std::optional<std::string> lastHost_;
    std::map<std::string, Listener> listeners_;
    std::vector<PushRow> rows_;
    // Service answers may come back after we are gone.
    std::shared_ptr<CasinoSocket*> self_;

    void onBonusBooked(const nlohmann::json& reply, std::function<void()> onPreComplete,
                       std::function<void()> onComplete, bool noAutoDispatch, std::int64_t dialogTimeDelayMs);
    void makeBroadcastRecord(const nlohmann::json& message);
    void makeUserRecord(const nlohmann::json& message);
};

extern engine::Global<CasinoSocket> casinoSocket;
