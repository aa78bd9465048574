#pragma once

#include <functional>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace engine {
struct SystemEvent;
}

// The platform's system events: suspend and resume go to the casino shell,
// exit reports the session length, every event leaves a crash-report
// breadcrumb, and then the entry module's callback sees it.
class SystemEventHandler {
public:
    using Callback = std::function<void(const engine::SystemEvent&)>;

    // Registers once; a later call only replaces the callback.
    void init(Callback callback);
    void onSystemEvent(const engine::SystemEvent& event);

private:
    Callback callback_;
    engine::Handle listener_;
};

extern engine::Global<SystemEventHandler> systemEventHandler;
