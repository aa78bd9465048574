#include "src/manager/connectionmanager/AlertRetry.h"

#include <nlohmann/json.hpp>

#include "engine/platform/alerts/Alerts.h"
#include "src/manager/connectionmanager/Operation.h"
#include "src/manager/loginSession.h"
#include "src/manager/connectionmanager/ServiceRequestCore.h"
#include "src/manager/connectionmanager/ServiceWire.h"

void postWithAlertRetry(ServiceRequestCore& core, std::shared_ptr<const AlertRetry> call) {
    std::weak_ptr<int> alive = core.aliveToken();
    // "Try again" posts only within the login the call was made in.
    auto session = loginSession->token();
    core.doRequestService(call->path, *call->message, call->onSuccess,
                          [&core, alive, session, call](const nlohmann::json& reply) {
                              trackOperationError(call->label, reply);
                              // The lost session already ended the login and
                              // shows the fallback login; a retry would be refused too.
                              if (servicewire::isSessionLost(reply)) return;
                              engine::platform::alerts().show(
                                  call->title, call->text, call->buttons,
                                  [&core, alive, session, call](const engine::platform::AlertEvent& event) {
                                      if (alive.expired() || !LoginSession::isLive(session)) return;
                                      if (call->retryButton == 0 || event.index == call->retryButton)
                                          postWithAlertRetry(core, call);
                                  });
                          });
}
