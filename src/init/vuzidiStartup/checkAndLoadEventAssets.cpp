/*
 * Runs the asset check as a chain of short timers that ends in the caller's callback. The callback
 * sits behind a shared pointer that the closures pass along, so overlapping runs do not mix
 * theirs.
 */
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/eventManager.h"
#include "src/manager/eventmanager/EventLinks.h"
#include "src/manager/riskyBarManager.h"

engine::Global<CheckAndLoadEventAssets> checkAndLoadEventAssets;

namespace {

using Done = std::shared_ptr<std::function<void()>>;

void after(std::int64_t ms, std::function<void()> fn) {
    engine::runtime().performWithDelay(ms, [fn = std::move(fn)](const engine::TimerEvent&) { fn(); });
}

void finish(const Done& done) {
    after(CheckAndLoadEventAssets::kStepMs, [done] {
        if (*done) (*done)();
    });
}

// The risky bar's pack, when its event is listed; the check goes on
// whether the load succeeded or not.
void riskyBarStep(const Done& done) {
    if (!eventManager->getEventByEventType("risky-bar")) return finish(done);
    riskyBarManager->loadAssetsFromServer([done] { finish(done); });
}

}  // namespace

void CheckAndLoadEventAssets::startCalls(std::function<void()> callback) {
    ++runs_;
    // The switch is read once per start; turning it off later does not stop a chain under way.
    if (!on_) {
        if (callback) callback();
        return;
    }
    engine::log::debug("checkAndLoadEventAssets.startCalls");
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    // Two waits put riskyBarStep 10 ms after the start; with no event listed, finish adds 5 ms, so
    // the callback comes after about 15 ms.
    after(kStepMs, [done] { after(kStepMs, [done] { riskyBarStep(done); }); });
}

void linkEventAssetCheck() {
    eventLinks->startAssetCheck = [](std::function<void()> done) {
        checkAndLoadEventAssets->startCalls(std::move(done));
    };
}
