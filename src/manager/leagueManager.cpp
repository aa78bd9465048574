#include "src/manager/leagueManager.h"

#include "engine/core/Log.h"

engine::Global<LeagueManager> leagueManager;

void LeagueManager::clear() {
    ++clears;
    engine::log::debug("leagueManager.clear");
}
