/*
 * Passes a platform event on in a fixed order: first to the casino shell or the session-length
 * report, then to the breadcrumb log, and last to the installed callback.
 */
#include "src/init/systemEventHandler/systemEventHandler.h"

#include <string>

#include "engine/core/Runtime.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/apteligentManager.h"
#include "src/vuzidiMain.h"

engine::Global<SystemEventHandler> systemEventHandler;

void SystemEventHandler::init(Callback callback) {
    callback_ = std::move(callback);
    // Without this check a second init would register again and an event would be handled twice.
    if (listener_) return;
    listener_ = engine::runtime().addSystemListener(
        [](const engine::SystemEvent& event) { systemEventHandler->onSystemEvent(event); });
}

void SystemEventHandler::onSystemEvent(const engine::SystemEvent& event) {
    const std::string type = engine::systemEventName(event.type);
    // An event type without a name is dropped here, before the breadcrumb and the callback.
    if (type.empty()) return;
    switch (event.type) {
        case engine::SystemEventType::ApplicationSuspend: vuzidi->onSuspendApp(); break;
        case engine::SystemEventType::ApplicationResume: vuzidi->onResumeApp(); break;
        case engine::SystemEventType::ApplicationExit: appsflyerManager->trackAppClosedSessionLength(); break;
        default: break;
    }
    apteligentManager->logBreadcrump("onSystemEvent TYPE: " + type);
    // Copied: the callback may install another one.
    auto callback = callback_;
    if (callback) callback(event);
}
