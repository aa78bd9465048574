/*
 * Answers questions about games from the server's list and from two locally stored lists, and
 * passes slot launches on to the linked launch object. Two separate checks describe a lock:
 * isLocked weighs level and loyalty rank while the jackpot wheel is on, and isUserUnlocked weighs
 * the level and the stored unlocks. GameLaunch::checkLocks combines both to decide what a tap
 * does. Favourites and unlocked slugs go through dataManager's local config, while the filter
 * listeners and the last started slug live only in this object.
 */
#include "src/manager/gameManager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "utils/kit/TableKit.h"

engine::Global<GameManager> gameManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

const json& mobileOf(const json& game) { return jr::getObject(game, "mobile", "GameRecord"); }

// The record's unlock level when it holds one, as a number; text that is no
// number counts as missing.
std::optional<double> unlockLevelOf(const json& game) {
    const json& mobile = mobileOf(game);
    // Missing is kept apart from 0. In isUserUnlocked a level of 0 passes for a player at level 0
    // or above, while a missing one leaves only the stored list to decide.
    if (!jr::has(mobile, "unlockLevel")) return std::nullopt;
    return jsonvalues::toNumber(mobile["unlockLevel"]);
}

bool contains(const json& list, const std::string& slug) {
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&](const json& v) { return v.is_string() && v == slug; });
}

// A key that holds no array reads as an empty list, so callers can append and search without a
// check of their own.
json storedList(const char* key) {
    json list = dataManager->getLocalConfigValue(key);
    return list.is_array() ? list : json::array();
}

}  // namespace

std::string GameManager::getGameName(const std::string& slug) const {
    return jr::getString(dataManager->getGameBySlug(slug), "name", "", "GameRecord", jr::kTextLimit);
}

json GameManager::getGameId(const std::string& slug) const {
    json game = dataManager->getGameBySlug(slug);
    // The id keeps its JSON type, so a numeric id stays a number. A record without an id also
    // gives "".
    return jr::has(game, "id") ? game["id"] : json("");
}

bool GameManager::checkGameCompatible(const json& game) const {
    const std::int64_t memory = deviceConfig->totalDeviceMemory();
    // -1 means the memory is unknown, and then the game passes, as does one without a numeric
    // requirement. The bound is inclusive: a need of 2048 passes on a device with 2048.
    if (memory == -1) return true;
    const json& need = jr::field(mobileOf(game), "minDeviceMemory");
    if (!need.is_number()) return true;
    return need.get<double>() <= static_cast<double>(memory);
}

json GameManager::checkGameListCompatible(const json& games) {
    json kept = json::array();
    if (!games.is_array()) return kept;
    const bool memoryKnown = deviceConfig->totalDeviceMemory() != -1;
    const bool noPremium = dataManager->isPremiumGamesDisabled();
    for (const auto& game : games) {
        if (memoryKnown && !checkGameCompatible(game)) continue;
        if (noPremium) {
            const json& mobile = mobileOf(game);
            // With premium games off, a record without a "mobile" object is dropped because its
            // flag cannot be read. A "mobile" object without the flag counts as not premium and
            // stays.
            if (!mobile.is_object() || jr::getBool(mobile, "isPremium", false, "GameRecord.mobile")) continue;
        }
        kept.push_back(game);
    }
    return kept;
}

// The first rule that matches decides, and an unknown slug is not locked. With unlock level 20,
// player level 12 and rank 3 the second test gives true. With unlock level 5 instead, both tests
// pass it by and the last line gives false, since 12 is not below 3.
bool GameManager::isLocked(const std::string& slug) const {
    if (!jackpotWheelManager->isFeatureEnabled()) return false;
    const double rank = loyaltyManager->getCurrentRank();
    const double level = dataManager->getLevel();
    json game = dataManager->getGameBySlug(slug);
    if (!game.is_object()) return false;
    const auto unlockLevel = unlockLevelOf(game);
    if (unlockLevel && *unlockLevel == 1 && rank <= level) return false;
    if (unlockLevel && *unlockLevel > level) return true;
    return level < rank;
}

// Neither the rank nor the jackpot-wheel feature counts here. A game with unlock level 10 is
// closed to a player at level 8 until unlock has stored its slug.
bool GameManager::isUserUnlocked(const std::string& slug) {
    json game = dataManager->getGameBySlug(slug);
    if (!game.is_object()) return false;
    const auto unlockLevel = unlockLevelOf(game);
    if (unlockLevel && (*unlockLevel == 1 || *unlockLevel <= dataManager->getLevel())) return true;
    return contains(storedList(kUnlockedGames), slug);
}

void GameManager::unlock(const std::string& slug) {
    // storedList hands out a copy, so the new slug counts only once the whole list is written
    // back.
    json list = storedList(kUnlockedGames);
    list.push_back(slug);
    dataManager->setLocalConfigValue(kUnlockedGames, list);
}

// The record's own level is lowered to the player's, and the stored list is not touched. For a
// game at 20 and a player at 8 it becomes 8, which passes the level tests of both isLocked and
// isUserUnlocked; the rank test in isLocked still applies.
void GameManager::unlockGameByPayment(const std::string& slug) {
    const double level = dataManager->getLevel();
    dataManager->updateGameBySlug(slug, [level](json& game) {
        // A "mobile" value that is text or a number is replaced first, since indexing it with a
        // key would throw.
        if (!game["mobile"].is_object()) game["mobile"] = json::object();
        game["mobile"]["unlockLevel"] = level;
    });
}

bool GameManager::isFavoriteGame(const std::string& slug) { return contains(storedList(kFavoriteGames), slug); }

json GameManager::getFavoriteGames() { return storedList(kFavoriteGames); }

void GameManager::setFavoriteGame(const std::string& slug, bool state) {
    json list = storedList(kFavoriteGames);
    if (state) {
        list.push_back(slug);
    } else {
        auto it = std::find(list.begin(), list.end(), json(slug));
        if (it != list.end()) list.erase(it);
    }
    dataManager->setLocalConfigValue(kFavoriteGames, list);
}

void GameManager::addGameListFilterUpdateListener(const std::string& tag, std::function<void()> callback) {
    // One callback is kept per tag: adding a second under the same tag replaces the first.
    filterListeners_[tag] = std::move(callback);
}

void GameManager::removeGameListFilterUpdateListener(const std::string& tag) { filterListeners_.erase(tag); }

void GameManager::notifyGameListFilterUpdateListener() {
    // A listener may remove itself or others: call a snapshot.
    auto listeners = filterListeners_;
    // Because of the copy, a listener removed during this round may still be called in it, so its
    // callback must cope with that.
    for (auto& [tag, fn] : listeners) {
        if (fn) engine::runtime().guard(fmt::format("game-list filter listener {}", tag), fn);
    }
}

void GameManager::openHelpSupport() {
    if (dataManager->isFeatureEnabled("intercom")) {
        engine::platform::nativePlugin().showIntercom();
        return;
    }
    const json& address = dataManager->getConfigValue("supportEmail");
    if (address.is_string()) openEmailApp(address.get<std::string>());
}

void GameManager::openEmailApp(const std::string& address) {
    std::string clean = address;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold. Lowering the case first also lets the search below find "MailTo:".
    std::transform(clean.begin(), clean.end(), clean.begin(), [](unsigned char c) { return std::tolower(c); });
    // The search starts over after each removal, because a removal can join a new prefix.
    // "mailmailto:to:x" first becomes "mailto:x" and then "x".
    for (auto at = clean.find("mailto:"); at != std::string::npos; at = clean.find("mailto:")) clean.erase(at, 7);
    // The address comes from the server; anything but one plain address
    // could carry a subject, a body or further recipients into the mail.
    if (clean.empty() || !kit::Utils::emailValidationCheck(clean)) {
        engine::log::warn(fmt::format("gameManager: no mail opened for the support address \"{}\"", address));
        return;
    }
    engine::platform::urls().openURL("mailto:" + clean);
}

// --- The launch -------------------------------------------------------------------

void GameManager::startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon, bool) {
    if (!launch_) {
        engine::log::warn(fmt::format("gameManager: no game launch is linked; \"{}\" does not start", slug));
        return;
    }
    launch_->startGame(slug, icon);
}

void GameManager::requestNewGameURL(GameLaunchLink::UrlReady onComplete, std::optional<double> bet) {
    // Without a linked launch onComplete does not run and nothing is logged, so a caller must not
    // wait for it.
    if (launch_) launch_->requestNewGameURL(std::move(onComplete), bet);
}

void GameManager::restartGame() {
    if (launch_) launch_->restartGame();
}

json GameManager::getLastPlayedGame() const {
    // GameLaunch::play sets the slug, so a start stopped by a lock does not count as played, while
    // one whose server call fails afterwards does.
    if (!lastStarted_) return nullptr;
    return dataManager->getGameBySlug(*lastStarted_);
}
