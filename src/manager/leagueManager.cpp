#include "src/manager/leagueManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"

engine::Global<LeagueManager> leagueManager;

void LeagueManager::clear() {
    ++clears;
    engine::log::debug("leagueManager.clear");
}

void LeagueManager::setData(const nlohmann::json& league) {
    dataSet.push_back(league.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    engine::log::debug("leagueManager.setData");
}

void LeagueManager::handleNotification(const nlohmann::json& message) {
    notifications.push_back(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    engine::log::debug("leagueManager.handleNotification");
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

void LeagueManager::showLeague(std::function<void()> callback, const std::string& startView) {
    leaguesShown.push_back(startView);
    engine::log::debug("leagueManager.showLeague " + startView);
    OverlayParams params(nlohmann::json{{"startView", startView}});
    if (uiManager->showOverlay(kOverlay, std::move(params), callback) == OverlayResult::Refused && callback) {
        callback();
    }
}

std::string LeagueManager::getDivisionHexColor(int division) {
    if (division >= 10) return "#ba8574";
    if (division == 9) return "#9a9a9a";
    if (division == 8) return "b08c37";
    return "80aac1";
}

std::string LeagueManager::getDivisionColor(int division) {
    if (division >= 10) return "bronze";
    if (division == 9) return "silver";
    if (division == 8) return "gold";
    return "platinum";
}
