/*
 * Hands the callback over to the linked check by move, so from then on that check decides when
 * `done` runs.
 */
#include "src/manager/eventmanager/EventLinks.h"

#include "engine/core/Log.h"

engine::Global<EventLinks> eventLinks;

void EventLinks::callStartAssetCheck(std::function<void()> done) const {
    if (startAssetCheck) {
        startAssetCheck(std::move(done));
        return;
    }
    engine::log::debug("eventManager: no event asset check is linked; the listeners are told at once");
    if (done) done();
}
