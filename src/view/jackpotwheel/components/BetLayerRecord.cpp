/*
 * Turns a game session's jackpot list into the few numbers the bet layer and display are built
 * from, and supplies the player's level.
 */
#include "src/view/jackpotwheel/components/BetLayerRecord.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"

namespace jr = engine::json;

BetLayerRecord BetLayerRecord::count(const nlohmann::json& gameSession, bool countJoker,
                                     std::function<void(std::optional<double>)> onPress) {
    BetLayerRecord record;
    record.gameSessionDataVo = gameSession;
    record.onPress = std::move(onPress);
    const auto& jackpots = jr::getArray(gameSession, "jackpots", "gameSession");
    // Without a list the count stays 0, but the session and onPress are already set, so bets can
    // still be offered.
    if (!jackpots.is_array()) return record;
    for (const auto& entry : jackpots) {
        if (!countJoker && jr::getString(entry, "type") == "joker") continue;
        // The first counted entry gives both minimums: for a joker, then entries with minimum bets
        // 5 and 10, and countJoker false, the amount is 2 and the minimum bet 5.
        if (record.jackpotAmount++ == 0) {
            record.minJackpotBetSize = jsonvalues::toNumber(jr::field(entry, "minBetAmount")).value_or(0);
            record.minJackpotLevel = jsonvalues::toNumber(jr::field(entry, "minUserLevel")).value_or(0);
        }
    }
    record.isJackpotSlot = record.jackpotAmount > 0;
    return record;
}

double BetLayerRecord::playerLevel() {
    const double level = dataManager->getLevel();
    return level > 0 ? level : 1;
}
