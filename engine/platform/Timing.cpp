/*
 * Schedules a service's answer as a runtime timer and checks, when it fires, that the service
 * still exists.
 */
#include "engine/platform/Timing.h"

#include <string>

#include "engine/core/Runtime.h"

namespace engine::platform {

void deliver(const Timing& timing, std::weak_ptr<void> alive, std::string_view what, std::function<void()> fn) {
    if (timing.never || !fn) return;
    // `what` is only a view, so its text is copied to last until the timer fires.
    runtime().performWithDelay(timing.delayMs, [alive = std::move(alive), label = std::string(what),
                                                 fn = std::move(fn)](const TimerEvent&) {
        if (alive.expired()) return;
        runtime().guard(label, fn);
    });
}

}  // namespace engine::platform
