// The round update: the state a running slot pushes after each spin.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/analyticsManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connection/ownerAdapters.h"
#include "src/manager/connection/pushRowKit.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"
#include "src/manager/webViewManager.h"
#include "src/view/insurance/insuranceManager.h"

using namespace pushkit;
using nlohmann::json;
using engine::json::field;
using engine::json::has;

namespace {

constexpr std::int64_t kBailoutReloadMs = 5000;
constexpr std::int64_t kJackpotWinDelayMs = 3000;
// Used when the last-played game is unknown or its record names no positive delay of its own.
constexpr double kDefaultWinNotifyDelayMs = 2500;
constexpr double kLongestDelayMs = 3600000;

// The slug at the end of the last-played list; empty when there is none.
std::string lastPlayedSlug() {
    const auto list = dataManager->getLastPlayedGames();
    if (!list.is_array() || list.empty() || !list.back().is_string()) return {};
    return list.back().get<std::string>();
}

// True only for a text slug that dataManager has a game record for.
bool knownGame(const json& slug) {
    return slug.is_string() && !dataManager->getGameBySlug(slug.get<std::string>()).is_null();
}

void applyWallet(const json& user, const json& round) {
    if (!has(user, "wallet")) return;
    // The new balance must be stored before the comparison below, which reads it back through
    // getWallet.
    applyWallets(field(user, "wallet"));
    auto bet = number(field(round, "betAmount"));
    // A bet of 500 with 300 chips left goes on to the bail-out; a balance equal to the bet does
    // not, nor does a round without a numeric bet.
    if (!bet.is_number() || !(static_cast<double>(dataManager->getWallet()) < bet.get<double>())) return;
    // Too few chips for the bet: the joker bail-out has topped up the
    // wallet, which the slot page learns after its own animation.
    later(kBailoutReloadMs, [] { webViewManager->callJSReloadCoinsZurivud(); });
    // The event is tracked at once; only the slot page's reload waits.
    const std::string slug = lastPlayedSlug();
    googleAnalyticsManager->trackEvent("User Status", "Bailout", slug.empty() ? "nogame" : slug, 1);
}

void applyRound(const json& round, PushMemory& memory) {
    if (!round.is_object()) return;
    // Win and bet are taken over on every push, before the round id is looked at. A win of 0 is
    // stored as well, while a bet must be above 0 to replace the last one.
    auto win = number(field(round, "winAmount"));
    if (win.is_number()) dataManager->setSessionField("lastWinAmount", win);
    auto bet = number(field(round, "betAmount"));
    if (bet.is_number() && bet.get<double>() > 0) dataManager->setLastBetAmount(bet.get<double>());
    const auto& id = field(round, "id");
    if (id == *memory.lastRoundId) return;
    memory.lastRoundId = id;
    // Reached only when the id differs from the remembered one, so a second push for the same
    // round does not count another spin.
    if (tutorialLinks->isActive()) tutorialLinks->onUserEvent(TutorialLinks::EVENT_SPIN);
    dataManager->increaseSpinCount();
    appsflyerManager->gameSpinDetected();
}

void applyLevelUp(const json& levelUp) {
    uiManager->showBigLevelUp(levelUp);
    dataManager->setHasLevelUpNotification(true);
    // Without a readable newLevel the overlay, the notification flag and the tracking (as level 0)
    // still happen; the feature checks below are skipped.
    const auto newLevel = jsonvalues::toNumber(field(levelUp, "newLevel"));
    analyticsManager->trackLevelup(jsonvalues::roundHalfUp(newLevel.value_or(0)), dataManager->getWallet());
    if (!newLevel) return;
    // The level must match exactly, so the journey is loaded on the push that reaches the minimum
    // level and not again on later ones. The treasure cards below follow the same rule.
    if (*newLevel == roadToVegasManager->getMinLevel() && roadToVegasManager->isFeatureEnabled()) {
        roadToVegasManager->loadJourney();
        stateChangeManager->setState("zado2vizov-hint", true);
    }
    if (*newLevel == treasureCardManager->getUnlockLevel() && treasureCardManager->isFeatureEnabled()) {
        treasureCardManager->callGetCompilations();
    }
}

void updateJackpotAmounts(const json& jackpots) {
    for (const auto& jackpot : jackpots) {
        const auto& game = field(jackpot, "game");
        auto amount = number(field(jackpot, "amount"));
        // An entry without a game slug or a numeric amount is skipped and the rest are still
        // applied.
        if (!game.is_string() || !amount.is_number()) continue;
        const auto& slug = field(jackpot, "slug");
        // Rounded up to whole units: 1200.2 is stored as 1201.
        const double whole = std::ceil(amount.get<double>());
        dataManager->updateGameBySlug(game.get<std::string>(), [&](json& record) {
            auto list = record.find("jackpots");
            if (list == record.end() || !list->is_array()) return;
            // Every jackpot of the game with this slug gets the amount. A slug the game does not
            // list is not added.
            for (auto& entry : *list) {
                if (entry.is_object() && field(entry, "slug") == slug) entry["amount"] = whole;
            }
        });
    }
}

// The order of the cases matters. Style "jackpot" with a known game is shown as the current kind;
// with an unknown game it can still be shown as a legacy jackpot if its slug is one of the three
// below. Prize pots and spin pots need a known game, and anything else shows nothing.
void showWonJackpot(const json& entry) {
    const std::string style = text(entry, "style");
    const std::string slug = text(entry, "slug");
    const bool known = knownGame(field(entry, "game"));
    if (style == "jackpot" && known) {
        // Copied because the entry is const and the flag has to be added for the overlay.
        json record = entry;
        record["isLegacyJackpot"] = false;
        uiManager->showJackpot(record);
    } else if (slug == "jackpot-bronze" || slug == "jackpot-silver" || slug == "jackpot-gold") {
        json record = entry;
        record["isLegacyJackpot"] = true;
        uiManager->showJackpot(record);
    } else if (style == "prizepot" && known) {
        uiManager->checkAndOpenRealPrizeLayer(entry, nullptr, {}, true);
    } else if (style == "spinpot" && known) {
        queueOverlay("src.view.freespins.overlay",
                     {{"amount", field(entry, "freespins")}, {"betAmount", field(entry, "betAmount")}});
    }
}

void applyJackpots(const json& jackpotData) {
    const auto& jackpots = field(jackpotData, "jackpots");
    // Amounts are refreshed whether or not anything was won.
    if (jackpots.is_array()) updateJackpotAmounts(jackpots);
    const auto& won = field(jackpotData, "jackpotWon");
    if (!won.is_array() || won.empty()) return;
    // Only the first won jackpot is shown. It is copied because the message may be gone when the
    // delayed step runs.
    json entry = won.front();
    later(kJackpotWinDelayMs, [entry] { showWonJackpot(entry); });
}

void notifyAfterRound(const json& round) {
    auto win = number(field(round, "winAmount"));
    // Without a win there is nothing to wait for, so the change goes out at once, marked as a spin
    // update.
    if (!win.is_number() || win.get<double>() <= 0) {
        changeNotification(true);
        return;
    }
    double delay = kDefaultWinNotifyDelayMs;
    const std::string slug = lastPlayedSlug();
    if (!slug.empty()) {
        auto gameDelay = number(field(field(dataManager->getGameBySlug(slug), "mobile"), "delay"));
        // A game delay of 4000 replaces the default of 2500; 0, a negative or a non-numeric one
        // keeps it. One of 7200000 is cut to 3600000 below.
        if (gameDelay.is_number() && gameDelay.get<double>() > 0) delay = gameDelay.get<double>();
    }
    // The slot shows its win first; the bars count up after it. (Kept within
    // the range of a timer's delay, whatever the game record says.)
    later(static_cast<std::int64_t>(std::min(delay, kLongestDelayMs)), [] { changeNotification(false); });
}

}  // namespace

// Takes the state over in a fixed order: wallet and user fields first, then the round, inventory
// and level-up, and the change notification last. The level-up tracking reads the wallet, so it
// must come after applyWallet. Without a `user` record the whole message is ignored, its inventory
// included.
void applyRoundUpdate(const json& message, PushMemory& memory) {
    const auto& p = payload(message);
    const auto& user = field(p, "user");
    if (!user.is_object()) return;
    const auto& round = field(p, "round");
    applyWallet(user, round);
    if (has(user, "jackpotJoker")) dataManager->setJackpotJoker(field(user, "jackpotJoker"));
    for (const char* key : {"level", "levelProgress", "multiplier"}) {
        // Only the keys that were sent are written, so a partial update keeps the other values.
        if (has(user, key)) dataManager->setUserField(key, field(user, key));
    }
    applyRound(round, memory);
    if (has(p, "inventory")) inventoryManager->refreshInventoryData(field(p, "inventory"));
    if (text(p, "event") == "insurance-used") insuranceManager->onInsurancePaid(field(field(p, "rewards"), "chips"));
    if (has(user, "levelUp")) applyLevelUp(field(user, "levelUp"));
    // A missing jackpotData reads as null, and then nothing is updated or shown.
    applyJackpots(field(user, "jackpotData"));
    // Last, so that whoever reacts to the notification reads the values stored above.
    notifyAfterRound(round);
}
