#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/connectionmanager/ChangeNotification.h"
#include "src/manager/connectionmanager/FeatureOperations.h"
#include "src/manager/connectionmanager/ServiceOperations.h"
#include "src/manager/connectionmanager/ServiceRequestCore.h"

// The game server connection: the request core with its retries and
// response cache, the login flag and change notification, and one operation
// per service path. Each group lives in one of the bases.
//
// The heartbeat and the casino socket are not built yet: a heartbeat asked
// for is counted (its callback, if any, is kept and never answered) and the
// socket operations do nothing.
class ConnectionManager final : public ServiceRequestCore,
                                public ChangeNotification,
                                public ServiceOperations,
                                public FeatureOperations {
public:
    // status: 1 success, 2 session invalid or parameter missing, 3 other
    // errors; none when the answer had no decodable body (reply is null).
    using HeartbeatCallback = std::function<void(std::optional<int> status, const nlohmann::json& reply)>;
    using SocketListener = std::function<void(const nlohmann::json& message)>;

    // Declared alike in several bases; these pick one.
    using ServiceOperations::ReplyFn;
    using ServiceOperations::Value;

    void makeHeartbeat(HeartbeatCallback callback = {});
    // The login heartbeat, confirming a stored session.
    void heartBeatInit(HeartbeatCallback callback);
    void startHeartbeat();
    void stopHeartbeat();
    void pauseHeartbeat();
    void resumeHeartbeat();

    // Closes the casino socket client when one exists (the logout).
    void resetConnections();
    void startWebSocketService();
    void startWebSocketService(const nlohmann::json& socketConfigs);
    void closeWebSocketService();
    void addWebSocketListener(const std::string& key, SocketListener listener);

    // What was asked of it so far (tests read these).
    int heartbeatRequests = 0;
    std::vector<std::string> localesSent;
    std::vector<std::string> collectBonusCalls;
};

extern engine::Global<ConnectionManager> connectionManager;
