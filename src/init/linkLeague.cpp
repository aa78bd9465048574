/*
 * Forwards the league's season redeem to connectionManager, handing the caller's answer callback
 * on unchanged.
 */
#include "src/init/linkLeague.h"

#include <utility>

#include "src/manager/connectionManager.h"
#include "src/manager/leaguemanager/LeagueLinks.h"

void linkLeague() {
    leagueLinks->seasonRedeem = [](std::function<void(const nlohmann::json&)> onAnswer) {
        connectionManager->leagueSeasonRedeem(std::move(onAnswer));
    };
}
