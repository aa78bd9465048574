/*
 * Builds the windows shown when a request to the game server fails, and finds the player's text
 * inside a reply. Some go up as the platform's native alert, others as uiManager's message layer.
 * Nothing here repeats a request: the caller hands in what to run, and the window's handler runs
 * it.
 */
#include "src/manager/connectionmanager/ServiceAlerts.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"

namespace servicealerts {

namespace {
constexpr const char* kSplashOverlay = "src.view.scenes.splash";
}  // namespace

void showServiceUnavailable(std::function<void()> retry) {
    googleAnalyticsManager->trackError("Request", "Retrycount >3", 0);
    // The handler ignores which event closed the alert and calls retry unchecked, so retry must
    // not be empty.
    engine::platform::alerts().show(kit::S_("connection.service_not_available"),
                                    kit::S_("connection.check_connection"), {kit::S_("connection.bt_try_again")},
                                    [retry = std::move(retry)](const engine::platform::AlertEvent&) { retry(); });
}

void showMaintenance(std::function<void()> retry) {
    // onClose stays empty here, so retry is tied to the button alone.
    uiManager->showMessageLayer({.type = "message",
                                 .title = kit::S_("connection.con_maintenance"),
                                 .desc = kit::S_("connection.con_maintenance_desc"),
                                 .button = kit::S_("connection.bt_try_again"),
                                 .onButton = std::move(retry),
                                 .onClose = {}});
}

void showUnusableReply() {
    engine::platform::alerts().show(kit::S_("connection.server_error"), kit::S_("connection.service_not_available_text"),
                                    {kit::S_("button.ok")}, {});
}

void showRefusedRequest(std::function<void()> onClosed) {
    uiManager->showMessageLayer({.type = "message",
                                 .title = kit::S_("connection.server_error"),
                                 .desc = kit::S_("connection.service_not_available_text"),
                                 .button = kit::S_("button.ok"),
                                 .onButton = onClosed,
                                 .onClose = onClosed});
}

void showGameStartFailed() {
    // Over the splash the call returns without showing or logging anything.
    if (uiManager->getCurrentOverlayName() == kSplashOverlay) return;
    engine::platform::alerts().show(kit::S_("connection.server_error"), kit::S_("connection.server_error_play"),
                                    {kit::S_("button.ok")}, {});
}

std::string serverMessage(const nlohmann::json& reply) {
    namespace jr = engine::json;
    // The three places are tried in order, and an empty or non-string text is passed over. For
    // {"message": "", "errors": [{"message": "No chips"}], "error": "E1"} the result is "No
    // chips". Of the errors only the first is looked at.
    const auto& message = jr::field(reply, "message");
    if (message.is_string() && !message.get<std::string>().empty()) return message.get<std::string>();
    const auto& errors = jr::field(reply, "errors");
    if (errors.is_array() && !errors.empty()) {
        const auto& first = jr::field(errors.front(), "message");
        if (first.is_string() && !first.get<std::string>().empty()) return first.get<std::string>();
    }
    const auto& error = jr::field(reply, "error");
    return error.is_string() ? error.get<std::string>() : std::string();
}

bool showServerMessage(const nlohmann::json& reply) {
    const std::string message = serverMessage(reply);
    // False lets the caller choose a window of its own. It also leaves before spendCalls is
    // touched, so told() runs only for a reply whose text is really put in front of the player.
    if (message.empty()) return false;
    const bool unknown = servicewire::isOutcomeUnknown(reply);
    if (unknown) spendCalls->told();
    engine::platform::alerts().show(kit::S_(unknown ? "connection.outcome_unknown_title" : "connection.server_error"),
                                    message, {kit::S_("button.ok")}, {});
    return true;
}

}  // namespace servicealerts
