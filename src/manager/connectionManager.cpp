#include "src/manager/connectionManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Http.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/googleAnalyticsManager.h"

engine::Global<ConnectionManager> connectionManager;

namespace {

std::string serviceUrl(const std::string& path) {
    std::string base = appConfig->serviceBaseUrl;
    if (!base.empty() && base.back() != '/') base += '/';
    return base + path;
}

bool isSuccess(const std::optional<nlohmann::json>& reply) {
    return reply && jsonvalues::toNumber(engine::json::field(*reply, "status")) == 200.0;
}

}  // namespace

ConnectionManager::ConnectionManager() = default;
ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::post(const std::string& path, const nlohmann::json& body, PostDone done) {
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    request.url = serviceUrl(path);
    request.headers.add("Content-Type", "application/json");
    // Device texts may hold broken UTF-8; they go out replaced, never as a throw.
    request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::weak_ptr<int> alive = alive_;
    (void)engine::net::request(std::move(request), [alive, path, done = std::move(done)](
                                                       const engine::net::HttpResult& result) {
        if (alive.expired()) return;
        std::optional<nlohmann::json> reply;
        if (result.ok() || result.failure == engine::net::HttpFailure::HttpStatus) {
            reply = engine::json::parse(result.body);
            if (!reply) engine::log::warn(fmt::format("the reply of \"{}\" is not JSON", path));
        } else {
            engine::log::warn(fmt::format("\"{}\" got no answer: {}", path, result.reason));
        }
        done(reply);
    });
}

void ConnectionManager::initDeviceData(const nlohmann::json& record, ReplyCallback onComplete) {
    std::weak_ptr<int> alive = alive_;
    post("init", record, [this, alive, record, onComplete](const std::optional<nlohmann::json>& reply) {
        if (isSuccess(reply)) {
            if (onComplete) onComplete(*reply);
            return;
        }
        engine::log::warn("the device init failed; asking the player to try again");
        googleAnalyticsManager->trackErrorWithData("Init Error", reply.value_or(nlohmann::json()));
        engine::platform::alerts().show(
            kInitErrorTitle, kInitErrorMessage, {kInitErrorButton},
            [this, alive, record, onComplete](const engine::platform::AlertEvent& event) {
                if (alive.expired() || event.action != "clicked") return;
                initDeviceData(record, onComplete);
            });
    });
}

void ConnectionManager::sendInstallConversionData(const InstallConversion& data, ReplyCallback onComplete,
                                                  std::function<void()> onError) {
    nlohmann::json body{{"deviceId", dataManager->getDeviceId()}, {"sessionId", dataManager->getSessionID()}};
    auto put = [&body](const char* name, const std::optional<std::string>& value) {
        if (value) body[name] = *value;
    };
    put("mediaSource", data.mediaSource);
    put("campaign", data.campaign);
    put("agency", data.agency);
    put("adSet", data.adSet);
    put("siteId", data.siteId);
    put("appId", data.appId);
    put("countryCode", data.countryCode);
    put("platform", data.platform);
    post("appsflyer/onAppUserCall", body, [onComplete, onError](const std::optional<nlohmann::json>& reply) {
        if (isSuccess(reply)) {
            if (onComplete) onComplete(*reply);
        } else if (onError) {
            onError();
        }
    });
}

void ConnectionManager::makeHeartbeat(HeartbeatCallback) {
    ++heartbeatRequests;
    engine::log::debug("connectionManager.makeHeartbeat");
}

void ConnectionManager::_dispatchChangeEvent(bool) {
    ++changeEvents;
    engine::log::debug("connectionManager._dispatchChangeEvent");
}

void ConnectionManager::setLocale(const std::string& longLocale) {
    localesSent.push_back(longLocale);
    engine::log::debug("connectionManager.setLocale " + longLocale);
}
