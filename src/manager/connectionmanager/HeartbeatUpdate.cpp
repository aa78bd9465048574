// The app-update check at the end of a heartbeat reply, and the casino
// socket's host check.
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/Heartbeat.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/updatereminder/updateReminder.h"

namespace {
constexpr const char* kUpdateContext = "heartbeat update";
}

std::int64_t Heartbeat::versionValue(const std::string& text, char separator) {
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        auto end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        // A part too long for an int reads as unreadable, so the value
        // below cannot overflow.
        std::int32_t value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        if (ec == std::errc() && ptr == text.data() + end) parts[i] = value;
        start = end + 1;
    }
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

bool Heartbeat::updateReminderDue(const nlohmann::json& reply) const {
    const std::int64_t appValue = versionValue(dataManager->getVersion(), '.');
    std::int64_t serverValue = appValue;
    const auto& update = engine::json::getObject(reply, "update", kUpdateContext);
    const auto& current = engine::json::field(update, "currentVersion");
    if (current.is_string()) serverValue = versionValue(current.get<std::string>(), '_');
    const bool force = engine::json::getBool(update, "force", false, kUpdateContext);
    const std::int64_t now = engine::runtime().deviceTime();
    const bool due = force || now - updateReminderShownTime_ >= kUpdateReminderGapSeconds;
    return appValue < serverValue && due;
}

void Heartbeat::_handleUpdate(const nlohmann::json& reply, std::function<void()> onContinue) {
    if (!updateReminderDue(reply)) {
        if (onContinue) onContinue();
        return;
    }
    const auto& update = engine::json::getObject(reply, "update", kUpdateContext);
    const bool force = engine::json::getBool(update, "force", false, kUpdateContext);
    const auto& reward = engine::json::field(
        engine::json::getObject(engine::json::getObject(update, "versionUpgrade", kUpdateContext), "reward", kUpdateContext),
        "chips");
    auto& registry = uiManager->overlays();
    if (!registry.contains(kUpdateReminder)) registerUpdateReminderOverlay(registry);
    // A whole amount of chips in the amounts' range: 1e300 or -1 offers none.
    const auto chips = engine::json::wholeNumber(jsonvalues::toNumber(reward).value_or(0), 0, engine::json::range::kAmount,
                                                 "update:reward chips");
    nlohmann::json params = {{"force", force}, {"reward", chips}};
    // Once at most, however the reminder behaves.
    auto pending = std::make_shared<std::function<void()>>(std::move(onContinue));
    std::function<void()> goOn = [pending] {
        auto fn = std::move(*pending);
        *pending = {};
        if (fn) fn();
    };
    // The login heartbeat comes inside the block the splash's opening
    // started: the reminder waits for the block's end instead of being
    // refused, and belongs to the session it was asked in.
    std::weak_ptr<int> alive = alive_;
    LoginSession::Token session = loginSession->token();
    uiManager->whenSceneChangesAllowed([this, alive, session, force, params = std::move(params), goOn] {
        if (alive.expired() || !LoginSession::isLive(session)) return;
        // The reminder lets the app go on when the player leaves it; a
        // session ended by then has nothing left to go on with.
        std::function<void()> leave = [session, goOn] {
            if (LoginSession::isLive(session)) goOn();
        };
        auto result = uiManager->showOverlay(kUpdateReminder, OverlayParams(params).with("continue", leave));
        if (result == OverlayResult::Opened) {
            // Muted for the gap only once the player has seen it.
            updateReminderShownTime_ = engine::runtime().deviceTime();
            return;
        }
        engine::log::warn(force ? "the forced update reminder could not be opened"
                                : "update reminder not shown; the heartbeat goes on");
        // A reminder that could not open must not hold the caller for ever.
        if (!force) goOn();
    });
}

void Heartbeat::checkVuzidiSocket(const nlohmann::json& newConfig) {
    const auto& last = casinoSocket->lastVuzidiSocketHost();
    if (!last) return;
    const auto& host = engine::json::field(newConfig, "host");
    if (host.is_string() && host.get<std::string>() == *last) return;
    // A record the new socket could not be opened with must not cost the
    // player the socket that works.
    if (CasinoSocket::socketUri(host, engine::json::field(newConfig, "port"), dataManager->userField("userId")).empty()) {
        engine::log::warn("heartbeat: the casino socket record names no usable host and port; the socket stays");
        return;
    }
    engine::log::info("SocketIO Adress changed| reconnect");
    self().closeWebSocketService();
    self().startWebSocketService();
}
