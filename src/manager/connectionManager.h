#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The game server connection. Until the connection is built this holds only
// what the player-state store calls, and sends nothing: a heartbeat asked for
// is counted (its callback, if any, is kept and never answered), the change
// notification is counted, a locale change is remembered.
class ConnectionManager {
public:
    using HeartbeatCallback = std::function<void(int code, const nlohmann::json& reply)>;

    void makeHeartbeat(HeartbeatCallback callback = {});
    void _dispatchChangeEvent(bool isSpinUpdate = false);
    // Sends "user/setLocale" with the long locale; the answer is not awaited.
    void setLocale(const std::string& longLocale);

    // What was asked of it so far (tests read these).
    int heartbeatRequests = 0;
    int changeEvents = 0;
    std::vector<std::string> localesSent;
};

extern engine::Global<ConnectionManager> connectionManager;
