/*
 * Turns a game's raw jackpot list into checked tier records, hands them to the activation layer
 * and restarts the game at the bet chosen there. showSelection() gathers the records, the level
 * and the last bet; the layer later calls chooseJackpotBet(), which needs no manager state. The
 * update listeners and the stored minimum bet stand apart from that path.
 */
#include "src/view/jackpot-v2/jackpotManager.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/gameManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/webViewManager.h"

engine::Global<JackpotManager> jackpotManager;

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr int kNoLevel = 999;

// Amounts and bets are drawn and sent on as the restart's bet: a value out
// of range is refused (logged once) and the tier takes the default.
double numberOr(const json& entry, const char* key, double fallback, jr::Range range) {
    // A value that is no number takes the fallback here, before the range check.
    const auto number = jsonvalues::toNumber(jr::field(entry, key));
    if (!number) return fallback;
    return jr::numberInRange(*number, range, std::string("jackpot tier:") + key).value_or(fallback);
}

}  // namespace

void JackpotManager::reset() {
    minBetAmount_ = 0;
}

void JackpotManager::addUpdateListener(const std::string& tag, Listener callback) {
    // A second listener under the same tag replaces the first.
    callbacks_[tag] = std::move(callback);
}

void JackpotManager::removeUpdateListener(const std::string& tag) { callbacks_.erase(tag); }

void JackpotManager::notifyUpdateListener() {
    // A listener may remove itself while called.
    const auto listeners = callbacks_;
    // Since the loop runs over a copy, a listener removed during the round is still called in it.
    for (const auto& [tag, callback] : listeners) {
        if (callback) callback();
    }
}

bool JackpotManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpotDisplay-v2"); }

json JackpotManager::parseJackpots(const json& jackpots) {
    json tiers = json::array();
    if (!jackpots.is_array()) return tiers;
    for (const json& entry : jackpots) {
        // An entry with only a minBetAmount of 500 becomes 500, 999 and 0, so the list keeps its
        // length and order.
        tiers.push_back({{"minBetAmount", numberOr(entry, "minBetAmount", 0, jr::range::kAmount)},
                         {"minUserLevel", numberOr(entry, "minUserLevel", kNoLevel, jr::range::kLevel)},
                         {"amount", numberOr(entry, "amount", 0, jr::range::kAmount)}});
    }
    return tiers;
}

void JackpotManager::showSelection(const json& game, std::optional<double> lastBetAmount) {
    const json chosen = game.is_object() ? game : gameManager->getLastPlayedGame();
    const json& jackpots = jr::getArray(chosen, "jackpots", "jackpotManager");
    // An empty jackpot array passes this check; the layer then closes itself.
    if (!chosen.is_object() || !jackpots.is_array()) return;
    const double lastBet = lastBetAmount ? *lastBetAmount : dataManager->lastBetAmount().value_or(0);
    json params = {{"jackpotsData", parseJackpots(jackpots)},
                   {"userLevel", dataManager->getLevel()},
                   {"lastBetAmount", lastBet}};
    uiManager->showOverlay(kInfoLayer, OverlayParams(params).with(kOnChoose, ChooseCallback(&chooseJackpotBet)));
}

void JackpotManager::chooseJackpotBet(double betAmount) {
    // The scene is checked when the address arrives, not at the tap, as the player may have left
    // the slot meanwhile.
    gameManager->requestNewGameURL(
        [](const std::string& url, const std::string& slug) {
            // Elsewhere only the session is asked for: no game to reload.
            if (uiManager->getCurrentSceneName() == kGameWebViewScene) webViewManager->reloadFullSceneWithUrl(url, slug);
        },
        betAmount);
}
