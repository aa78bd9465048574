#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/connectionmanager/ChangeNotification.h"
#include "src/manager/connectionmanager/FeatureOperations.h"
#include "src/manager/connectionmanager/Heartbeat.h"
#include "src/manager/connectionmanager/ServiceOperations.h"
#include "src/manager/connectionmanager/ServiceRequestCore.h"

// The game server connection: the request core with its retries and
// response cache, the login flag and change notification, and one operation
// per service path, and the heartbeat. Each group lives in one of the bases.
// The casino push socket is casinoSocket's; the operations below hand on to it.
class ConnectionManager final : public ServiceRequestCore,
                                public ChangeNotification,
                                public ServiceOperations,
                                public FeatureOperations,
                                public Heartbeat {
public:
    using HeartbeatCallback = Heartbeat::HeartbeatCallback;
    using SocketListener = std::function<void(const nlohmann::json& message)>;

    // Declared alike in several bases; these pick one.
    using ServiceOperations::ReplyFn;
    using ServiceOperations::Value;

    // Closes the casino socket client when one exists (the logout).
    void resetConnections();
    void startWebSocketService();
    void startWebSocketService(const nlohmann::json& socketConfigs);
    void closeWebSocketService();
    void addWebSocketListener(const std::string& key, SocketListener listener);
    void removeWebSocketListener(const std::string& key);

    // What was asked of it so far (tests read these).
    std::vector<std::string> localesSent;
};

extern engine::Global<ConnectionManager> connectionManager;
