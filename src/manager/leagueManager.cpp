#include "src/manager/leagueManager.h"

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"

engine::Global<LeagueManager> leagueManager;

void LeagueManager::clear() {
    ++clears;
    engine::log::debug("leagueManager.clear");
}

void LeagueManager::setReady() {
    ready = true;
    engine::log::debug("leagueManager.setReady");
}

void LeagueManager::showResult(std::function<void()> callback) {
    ++resultsShown;
    engine::log::debug("leagueManager.showResult");
    if (uiManager->showOverlayOrQueue(kResultOverlay, {}, callback) == OverlayResult::Refused && callback) callback();
}
