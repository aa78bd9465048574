#include "src/manager/connectionmanager/ServiceAlerts.h"

#include <utility>

#include "engine/platform/alerts/Alerts.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"

namespace servicealerts {

void showServiceUnavailable(std::function<void()> retry) {
    googleAnalyticsManager->trackError("Request", "Retrycount >3", 0);
    engine::platform::alerts().show(kit::S_("connection.service_not_available"),
                                    kit::S_("connection.check_connection"), {kit::S_("connection.bt_try_again")},
                                    [retry = std::move(retry)](const engine::platform::AlertEvent&) { retry(); });
}

void showMaintenance(std::function<void()> retry) {
    uiManager->showMessageLayer({.type = "message",
                                 .title = kit::S_("connection.con_maintenance"),
                                 .desc = kit::S_("connection.con_maintenance_desc"),
                                 .button = kit::S_("connection.bt_try_again"),
                                 .onButton = std::move(retry),
                                 .onClose = {}});
}

}  // namespace servicealerts
