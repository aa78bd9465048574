#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The game server connection. Until the connection's request layer is built
// this holds only what its neighbours call: the device's "init" and the
// install attribution are posted for real (JSON to the service base URL plus
// the path); a heartbeat asked for is counted (its callback, if any, is kept
// and never answered), the change notification is counted, a locale change
// is remembered.
class ConnectionManager {
public:
    using HeartbeatCallback = std::function<void(int code, const nlohmann::json& reply)>;
    using ReplyCallback = std::function<void(const nlohmann::json& reply)>;

    // The attribution of the install; fields left empty are not sent.
    struct InstallConversion {
        std::optional<std::string> mediaSource, campaign, agency, adSet, siteId, appId, countryCode, platform;
    };

    static constexpr const char* kInitErrorTitle = "Service not available!";
    static constexpr const char* kInitErrorMessage =
        "Temporary server error in the initialization phase. Please check your Internet connection or try again "
        "later.";
    static constexpr const char* kInitErrorButton = "Try again";

    ConnectionManager();
    ~ConnectionManager();
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Posts "init" with the device record as the whole body; onComplete gets
    // the first reply of status 200. Any other outcome reports "Init Error"
    // and shows an alert whose one button posts the same record again.
    void initDeviceData(const nlohmann::json& record, ReplyCallback onComplete);
    // Posts "appsflyer/onAppUserCall" with the device and session ids.
    void sendInstallConversionData(const InstallConversion& data, ReplyCallback onComplete = {},
                                   std::function<void()> onError = {});

    void makeHeartbeat(HeartbeatCallback callback = {});
    void _dispatchChangeEvent(bool isSpinUpdate = false);
    // Sends "user/setLocale" with the long locale; the answer is not awaited.
    void setLocale(const std::string& longLocale);

    // What was asked of it so far (tests read these).
    int heartbeatRequests = 0;
    int changeEvents = 0;
    std::vector<std::string> localesSent;

private:
    // Answers the decoded reply body, or nothing when no JSON came back.
    using PostDone = std::function<void(const std::optional<nlohmann::json>& reply)>;
    void post(const std::string& path, const nlohmann::json& body, PostDone done);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<ConnectionManager> connectionManager;
