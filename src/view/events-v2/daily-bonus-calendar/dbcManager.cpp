#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"

#include "engine/core/Log.h"

engine::Global<DbcManager> dbcManager;

void DbcManager::reset() {
    ++resets;
    engine::log::debug("dbcManager.reset");
}
