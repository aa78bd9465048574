/*
 * Keeps one server record and a fixed table of wheel tiles, and answers questions by combining the
 * two. setServerData replaces the record and may open the overlay; the getters read it afresh on
 * each call, so nothing derived has to be refreshed. prepairSlotResult turns the recorded amounts
 * into tile ids through the table built in the constructor. bookSpin clears the record's bookable
 * flag before it asks the server, and reset empties the record but leaves the table and the
 * auto-open block as they are.
 */
#include "src/manager/welcomeWheelManager.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"

engine::Global<WelcomeWheelManager> welcomeWheelManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kWelcomeWheelContext = "WelcomeWheelRecord";
constexpr int kWheels = 7;

// Amounts compare in whole hundredths: values as sent (2.5, 24.999) find
// their tile after rounding, never by float equality.
std::int64_t hundredthsOf(double amount) { return jr::wholeNumber(std::round(amount * 100)); }

WelcomeWheelManager::Tile tile(const std::string& slug, int id, double amount) {
    return {slug, id, amount, hundredthsOf(amount)};
}

// Ids follow the order of insertion: 25 to 100 in steps of 5 gives ids 1 to 16, then 125 to 1000
// gives 17 to 21. Inserting a tile in the middle would shift the ids after it.
std::vector<WelcomeWheelManager::Tile> amountWheel() {
    std::vector<WelcomeWheelManager::Tile> tiles;
    int id = 0;
    for (int n = 25; n <= 100; n += 5) tiles.push_back(tile("tile_" + std::to_string(n), ++id, n));
    for (int n : {125, 250, 500, 750, 1000}) tiles.push_back(tile("tile_" + std::to_string(n), ++id, n));
    return tiles;
}

// Whole factors 2 to 10 take ids 1 to 9, the tenths 1.1 to 1.6 and 1.8 take 10 to 16, and the
// listed rest takes 17 to 21. The last group is not sorted: 2.5 has id 19 and 2.25 has id 20.
std::vector<WelcomeWheelManager::Tile> multiplierWheel() {
    std::vector<WelcomeWheelManager::Tile> tiles;
    int id = 0;
    for (int n = 2; n <= 10; ++n) tiles.push_back(tile("tile_multi_" + std::to_string(n), ++id, n));
    // The slug carries the tenths digit and the amount is computed from it: n = 8 gives
    // tile_multi_1_8 with 1.8.
    for (int n : {1, 2, 3, 4, 5, 6, 8}) tiles.push_back(tile("tile_multi_1_" + std::to_string(n), ++id, 1 + n / 10.0));
    const std::pair<const char*, double> last[] = {
        {"tile_multi_1_75", 1.75}, {"tile_multi_2_2", 2.2}, {"tile_multi_2_5", 2.5}, {"tile_multi_2_25", 2.25},
        {"tile_multi_3_5", 3.5}};
    for (const auto& [slug, amount] : last) tiles.push_back(tile(slug, ++id, amount));
    return tiles;
}

// A value without a numeric reading counts as 0, so the getters built on this need no error path.
double wheelNumberOr0(const json& value) { return jsonvalues::toNumber(value).value_or(0); }

}  // namespace

WelcomeWheelManager::WelcomeWheelManager() {
    // Wheels 1 to 6 carry amounts and wheel 7 the multipliers. Wheel ids start at 1 to match the
    // days.
    for (int wheel = 1; wheel <= kWheels; ++wheel) {
        slotConfig_.push_back({wheel, wheel < kWheels ? amountWheel() : multiplierWheel()});
    }
}

void WelcomeWheelManager::setServerData(const json& record) {
    const auto& current = uiManager->getCurrentOverlayName();
    if (current && *current == kOverlay) {
        // The open overlay reads this record; it must not change under it.
        engine::log::debug("welcome wheel record dropped while its overlay is open");
        return;
    }
    // Anything but an object is stored as null, which hasData reports as no data.
    record_ = record.is_object() ? record : json();
    if (record_->is_object()) {
        // The non-const operator[] adds a missing key as null, so a missing, null or false reward
        // ends up as an object with 0 chips.
        json& signup = (*record_)["signupReward"];
        if (signup.is_null() || signup == false) signup = {{"chips", 0}};
    }
    // A record that was just cleared fails isWelcomeWheelReady, so clearing does not open the
    // overlay. The queue check keeps a second record from queueing the overlay twice.
    if (!autoOpenBlocked && isWelcomeWheelReady() && !uiManager->isOverlayInQueueOrShow(kOverlay) &&
        !tutorialLinks->isActive()) {
        const OverlayResult result = uiManager->showOverlayOrQueue(kOverlay);
        if (result == OverlayResult::Failed || result == OverlayResult::Refused) {
            engine::log::warn("the welcome wheel's overlay did not open");
        }
    }
}

// Lifting the block opens nothing by itself; the conditions are tested again when the next record
// arrives. The flag starts as true, so auto-opening needs an explicit call with false.
void WelcomeWheelManager::setBlockAutoOpen(bool block) {
    autoOpenBlocked = block;
    engine::log::debug(std::string("welcomeWheelManager.setBlockAutoOpen ") + (block ? "true" : "false"));
}

void WelcomeWheelManager::reset() {
    ++resets;
    record_ = json();
}

bool WelcomeWheelManager::hasData() const { return record_->is_object(); }

bool WelcomeWheelManager::isBookable() const { return jr::getBool(*record_, "bookable", false, kWelcomeWheelContext); }

bool WelcomeWheelManager::isWelcomeWheelReady() const {
    return hasData() && dataManager->isFeatureEnabled("welcomewheel") && isBookable();
}

void WelcomeWheelManager::bookSpin() {
    if (!hasData()) return;
    // Read before the flag is cleared, since the old value decides whether a request goes out.
    // Clearing it ahead of the reply means that a second call while the request is under way sends
    // nothing. A failed booking does not set it back.
    const bool bookable = isBookable();
    (*record_)["bookable"] = false;
    if (!bookable) return;
    connectionManager->bookWelcomeWheel(
        [session = loginSession->token()](const json& reply) {
            // A reply may arrive after the session that asked has ended; its balances must not be
            // written into another player's wallet.
            if (!LoginSession::isLive(session)) return;
            const json& wallet = jr::getObject(jr::getObject(reply, "user", kWelcomeWheelContext), "wallet", kWelcomeWheelContext);
            if (jr::has(wallet, "real")) dataManager->setRealWallet(jr::field(wallet, "real"));
            if (jr::has(wallet, "chips")) {
                dataManager->setWallet(jr::field(wallet, "chips"));
                // Sent after setWallet, so listeners are told once the new chip balance has been
                // handed over.
                connectionManager->_dispatchChangeEvent();
            }
        },
        [](const json&) { engine::log::warn("welcome wheel spin not booked"); });
}

double WelcomeWheelManager::getCurrentDay() const { return wheelNumberOr0(jr::field(*record_, "day")); }
double WelcomeWheelManager::getTotalAmount() const { return wheelNumberOr0(jr::field(*record_, "totalAmount")); }
std::string WelcomeWheelManager::getStartSubText() const { return jr::getString(*record_, "startSubText", "", kWelcomeWheelContext); }
std::string WelcomeWheelManager::getChipsText() const { return jr::getString(*record_, "chipsText", "", kWelcomeWheelContext); }
double WelcomeWheelManager::getSignupReward() const { return numberAt("signupReward", "chips"); }

const json& WelcomeWheelManager::getWheelResult() const {
    // The method returns a reference, so the fallback array has to outlive the call; a local one
    // would dangle.
    static const json empty = json::array();
    const json& list = jr::getArray(*record_, "resultSymbols", kWelcomeWheelContext);
    return list.is_array() ? list : empty;
}

double WelcomeWheelManager::numberAt(const char* group, const char* key) const {
    return wheelNumberOr0(jr::field(jr::field(*record_, group), key));
}

double WelcomeWheelManager::getFacebookAmount() const { return numberAt("facebook", "amount"); }
double WelcomeWheelManager::getLeagueAmount() const { return numberAt("league", "amount"); }
double WelcomeWheelManager::getLeagueMultiplier() const { return numberAt("league", "multiplier"); }
double WelcomeWheelManager::getLoyaltyAmount() const { return numberAt("loyalty", "amount"); }
double WelcomeWheelManager::getLoyaltyMultiplier() const { return numberAt("loyalty", "multiplier"); }
double WelcomeWheelManager::getPremiumAmount() const { return numberAt("premium", "amount"); }
double WelcomeWheelManager::getPremiumMultiplier() const { return numberAt("premium", "multiplier"); }

// No value means the record has no name as a string, which callers can tell apart from an empty
// name.
std::optional<std::string> WelcomeWheelManager::getLoyaltyLevel() const {
    const json& name = jr::field(jr::field(*record_, "loyalty"), "name");
    if (!name.is_string()) return std::nullopt;
    return name.get<std::string>();
}

int WelcomeWheelManager::getSlotTileIdByWheelAndAmount(int wheelId, double amount) const {
    // NaN and infinity have no whole-number form, so they are turned away before the rounding.
    if (!std::isfinite(amount)) return -1;
    // An amount of 24.999 becomes 2499.9, rounds to 2500 and finds tile_25, id 1 on wheel 1. An
    // amount of 2.5 becomes 250, which is id 19 on wheel 7 and on no tile of wheel 1.
    const std::int64_t wanted = hundredthsOf(amount);
    for (const Wheel& wheel : slotConfig_) {
        if (wheel.wheelId != wheelId) continue;
        for (const Tile& t : wheel.slotConfig) {
            if (t.hundredths == wanted) return t.id;
        }
    }
    return -1;
}

std::vector<int> WelcomeWheelManager::prepairSlotResult() const {
    std::vector<int> ids;
    const json& results = getWheelResult();
    const double day = getCurrentDay();
    for (std::size_t k = 0; k < results.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const auto value = jsonvalues::toNumber(results[k]);
        // On day 3 the results 25, 30, 999 and 2 give ids 1 and 2: 999 is on no tile and is
        // logged, and the fourth entry lies beyond the day. Entries without a numeric reading are
        // passed over without a log line.
        if (i > day || !value) continue;
        const int id = getSlotTileIdByWheelAndAmount(i, *value);
        if (id < 0) {
            engine::log::error("SLOTTILE WHEEL-ID: " + std::to_string(i) + " VALUE: " +
                               json(*value).dump() + " NOT POSSIBLE!");
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}
