#pragma once

#include <string>
#include <vector>

#include "src/manager/eventManager.h"

// What one rebuild of the live-event list gathers before it replaces the
// old list at its end.
struct EventManager::Rebuild {
    std::vector<EventRecordPtr> events;  // to be listed
    std::vector<EventRecordPtr> raw;     // the admitted server events
    std::vector<std::string> newSlugs;   // of the admitted server events
    bool assetsChanged = false;          // a producer's teasers changed their state
};
