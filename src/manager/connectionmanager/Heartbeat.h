#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"

class ConnectionManager;

// The periodic state exchange with the game server: every 40 s and on demand
// the app posts the service "heartbeat"; the reply is handed, in one fixed
// order, to the stores and managers that own its parts, then the app-update
// check runs and the caller hears the outcome. Also watches the casino
// socket's host. Part of connectionManager.
class Heartbeat {
public:
    // status: 1 success, 2 session invalid or parameter missing, 3 other
    // errors; none when the answer had no decodable body (reply is null).
    using HeartbeatCallback = std::function<void(std::optional<int> status, const nlohmann::json& reply)>;

    static constexpr std::int64_t kHeartbeatIntervalMs = 40000;
    static constexpr std::int64_t kUpdateReminderGapSeconds = 1800;
    static constexpr const char* kUpdateReminder = "src.view.updatereminder.updateReminder";

    Heartbeat();
    ~Heartbeat();
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;

    // One regular heartbeat now; not sent while logged out or paused.
    void makeHeartbeat(HeartbeatCallback callback = {});
    // The login heartbeat, confirming a stored session: sent also while
    // logged out, with `chat` 1.
    void heartBeatInit(HeartbeatCallback callback);
    // One repeating timer; its first tick comes 40 s after the (last) start.
    void startHeartbeat();
    void stopHeartbeat();
    // While paused every heartbeat asked for is dropped and never answered.
    void pauseHeartbeat();
    void resumeHeartbeat();
    bool isHeartbeatPaused() const { return paused_; }
    bool isHeartbeatRunning() const;

    // newConfig: the `casinosocket` record {host, port} of a reply. Restarts
    // the casino socket when its host differs from the last socket start's.
    void checkVuzidiSocket(const nlohmann::json& newConfig);
    // The app-update check: onContinue at once, or when the update reminder
    // lets the app go on.
    void _handleUpdate(const nlohmann::json& reply, std::function<void()> onContinue);

    // The version texts' values: "4.7.00" and "4_7_0" give 4007000.
    static std::int64_t versionValue(const std::string& text, char separator);

    // The request core's two answers to one heartbeat: a reply of status 200
    // is applied; any other (null: no decodable body) goes through the
    // failure table. Public for the fuzz target, which has no server.
    // Applying takes the reply's event list over for the event manager, so
    // the callback gets the reply without "events".
    void onHeartbeatReply(nlohmann::json&& reply, const HeartbeatCallback& callback, bool isLogin,
                          const std::weak_ptr<const void>& session);
    void onHeartbeatError(const nlohmann::json& reply, const HeartbeatCallback& callback, bool isLogin);

    // Heartbeats posted so far (tests read it).
    int heartbeatRequests = 0;

private:
    engine::Handle timer_;
    bool paused_ = false;
    std::int64_t updateReminderShownTime_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    ConnectionManager& self();
    // Whether the update check would open the reminder (and so may let the
    // app go on only later) rather than go on at once.
    bool updateReminderDue(const nlohmann::json& reply) const;
    void doHeartBeat(HeartbeatCallback callback, bool isLogin);
    // The forty steps up to the update check; the event list is moved out.
    void applyReply(nlohmann::json& reply, bool isLogin);
};
