#include "src/manager/journeyManager.h"

#include "engine/core/Log.h"

engine::Global<JourneyManager> journeyManager;

void JourneyManager::clear() {
    ++clears;
    engine::log::debug("journeyManager.clear");
}
