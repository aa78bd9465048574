/*
 * Keeps the player's league standing with the current and previous season, and opens the league
 * screens. Records arrive whole through setData, which the division path request feeds, or in part
 * through update; an accepted payload ends with a call to the listeners. Screens go through
 * openAfterPack, which waits for the feature pack. Replies are checked against the login token
 * taken when the request was made, so an answer for an ended login changes nothing here. setData
 * raises the result screen or a rank notice only after setReady, and clear withdraws that again.
 */
#include "src/manager/leagueManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/leaguemanager/LeagueLinks.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

using nlohmann::json;
namespace jr = engine::json;

engine::Global<LeagueManager> leagueManager;

namespace {

constexpr const char* kFeatureFlag = "leagueloyalty";
constexpr const char* kDivisionPath = "league2/division/get/path";

bool featureOn() { return dataManager->isFeatureEnabled(kFeatureFlag); }

// Absent, null or false: the server has no league for the player now.
bool noRecord(const json& league) { return league.is_null() || (league.is_boolean() && !league.get<bool>()); }

}  // namespace

// --- Screens -------------------------------------------------------------------

void LeagueManager::showLeague(std::function<void()> callback, const std::string& startView) {
    engine::log::debug("leagueManager.showLeague " + startView);
    // Reaching the minimum is enough: if it is 20, level 20 opens the league and level 19 the
    // locked screen. Without data the locked screen opens at any level.
    if (hasData() && dataManager->getLevel() >= static_cast<double>(dataManager->getLeagueMinLevel())) {
        showOverlay(std::move(callback), startView);
    } else {
        showLocked(std::move(callback));
    }
}

void LeagueManager::showOverlay(std::function<void()> callback, const std::string& startView) {
    openAfterPack(kOverlay, json{{"startView", startView}}, std::move(callback), false);
}

void LeagueManager::showLocked(std::function<void()> callback) {
    openAfterPack(kLockedOverlay, json::object(), std::move(callback), false);
}

void LeagueManager::showLockedNoData(std::function<void()> callback) {
    openAfterPack(kLockedNoDataOverlay, json::object(), std::move(callback), false);
}

void LeagueManager::showResult(std::function<void()> callback) {
    engine::log::debug("leagueManager.showResult");
    openAfterPack(kResultOverlay, json::object(), std::move(callback), true);
}

void LeagueManager::openAfterPack(const std::string& overlay, const json& params, std::function<void()> callback,
                                  bool queued) {
    // The token is read now rather than when the pack arrives, so that a logout in between is
    // noticed. In that case the callback does not run either.
    uiManager->initFeature(
        kPack, "",
        [overlay, params, callback = std::move(callback), queued, session = loginSession->token()](
            bool ok, const json&, int code) {
            // A pack that arrives for an ended login opens nothing.
            if (!LoginSession::isLive(session)) return;
            if (!ok) {
                engine::log::warn("the league pack is not there (" + std::to_string(code) + "): " + overlay +
                                  " does not open");
                // The caller may be waiting for the screen to finish, so a missing pack still runs
                // its callback.
                if (callback) callback();
                return;
            }
            // Only showResult asks for queueing; the other screens are requested for immediate
            // showing.
            const auto result = queued ? uiManager->showOverlayOrQueue(overlay, params, callback)
                                       : uiManager->showOverlay(overlay, params, callback);
            // A refused opening still lets the caller go on.
            if (result == OverlayResult::Refused && callback) callback();
        },
        "");
}

// --- Queries -------------------------------------------------------------------

int LeagueManager::getProgressState() const {
    // Gives 1 for a rise, -1 for a fall, and 0 for no change or when either record is missing.
    if (!userStatus_ || !lastSeason_) return 0;
    // Lower numbers are better, and the rank counts only within an unchanged division. Going from
    // division 9, rank 2 to division 8, rank 40 gives 1; staying in division 8 while moving from
    // rank 3 to rank 5 gives -1.
    const auto compare = [](double now, double before) { return now < before ? 1 : (now > before ? -1 : 0); };
    if (const int byDivision = compare(userStatus_->division, lastSeason_->division)) return byDivision;
    return compare(userStatus_->rank, lastSeason_->rank);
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

// Searches the ranking of every division. Without a match both texts keep their defaults; if an id
// occurs more than once, the last entry wins, since the loops run to the end.
LeagueUserData LeagueManager::findUserDataByUserId(const json& leagueData, const std::string& userId) {
    LeagueUserData found;
    const auto& divisions = jr::getArray(leagueData, "divisions", "league");
    if (!divisions.is_array()) return found;
    for (const auto& division : divisions) {
        const auto& users = jr::getArray(division, "rankingUsers", "league");
        if (!users.is_array()) continue;
        for (const auto& user : users) {
            // The check for the key comes first because a missing id reads as an empty text, which
            // would equal an empty userId.
            if (!jr::has(user, "_id") || jr::getString(user, "_id", "", "league") != userId) continue;
            found.avatarUrl = jr::getString(user, "avatarUrl", "", "league");
            found.userName = jr::getString(user, "name", "", "league", jr::kTextLimit);
        }
    }
    return found;
}

// --- Data and actions ----------------------------------------------------------

void LeagueManager::setData(const json& league) {
    engine::log::debug("leagueManager.setData");
    if (!featureOn()) return;
    // An answer without a league keeps the records already held, yet the listeners still run.
    if (noRecord(league)) {
        notify();
        return;
    }
    if (!league.is_object() || !jr::field(league, "user").is_object() ||
        !jr::field(league, "seasonCurrent").is_object()) {
        // Both are needed to build the records; the held ones stay.
        engine::log::error("[VO-ERROR] league record without user or seasonCurrent ignored");
        return;
    }
    // Copied before the records are replaced, as the rank comparison below needs the old standing.
    const std::optional<UserStatusVO> held = userStatus_;
    season_ = SeasonStatusVO::fromServer(league["seasonCurrent"]);
    userStatus_ = UserStatusVO::fromServer(league["user"]);
    const auto& previous = jr::field(league, "seasonPrevious");
    if (!noRecord(previous) && previous.is_object()) {
        lastSeason_ = LastSeasonStatusVO::fromServer(previous);
    } else {
        // A full record without a previous season drops the held one; update, by contrast, leaves
        // it in place.
        lastSeason_.reset();
    }
    // A season waiting to be collected takes precedence over a rank notice. On the first load
    // there is no earlier standing, so no notice can follow.
    if (ready_) {
        if (hasPriviousSeasonToCollect()) {
            applyResultRule();
        } else if (held && held->rank != userStatus_->rank) {
            notifyRankChange(held->rank, userStatus_->rank, held->division);
        }
    }
    notify();
}

void LeagueManager::applyResultRule() {
    // setData and update can both arrive here repeatedly while the same season is uncollected, so
    // a result screen already open or queued is not requested again.
    if (!uiManager->isOverlayInQueueOrShow(kResultOverlay)) showResult();
}

void LeagueManager::notifyRankChange(double oldRank, double rank, double division) {
    engine::log::debug("leagueManager.notifyRankChange " + std::to_string(jr::wholeNumber(oldRank)) + " -> " +
                       std::to_string(jr::wholeNumber(rank)) + " in division " +
                       std::to_string(jr::wholeNumber(division)));
}

void LeagueManager::loadUserDivisionPath(std::function<void(const json&)> onDone) {
    // onDone runs only after a successful reply in the same login; a failed request is just
    // logged.
    apiManager->request(
        kDivisionPath,
        [onDone = std::move(onDone), session = loginSession->token()](const json& reply) {
            if (!LoginSession::isLive(session)) return;
            const json data = jr::field(reply, "data");
            leagueManager->setData(data);
            // Runs after setData, so the held records are up to date by then. It also runs when
            // setData ignored the record, so onDone must cope with any data.
            if (onDone) onDone(data);
        },
        [](const json&) { engine::log::warn(std::string(kDivisionPath) + " failed"); }, json::object());
}

void LeagueManager::seasonRedeem(std::function<void()> onDone, std::function<void()> onFailure) {
    leagueLinks->seasonRedeem(
        [onDone = std::move(onDone), onFailure = std::move(onFailure), session = loginSession->token()](
            const json& reply) {
            // After a logout neither onDone nor onFailure runs.
            if (!LoginSession::isLive(session)) return;
            // The collect reports a failure as no answer: nothing is counted.
            if (reply.is_null()) {
                engine::log::warn("league2/season/reward/collect failed: the season stays uncollected");
                if (onFailure) onFailure();
                return;
            }
            const auto& balance = jr::field(jr::field(reply, "league"), "balance");
            // The balance is optional in the reply; without one the wallet stays as it is.
            if (!balance.is_null()) dataManager->setWallet(balance);
            auto& self = *leagueManager;
            if (self.lastSeason_) self.lastSeason_->collected = true;
            // The wallet and the collected mark are set before onDone, and the listeners run last,
            // so both see the new state.
            if (onDone) onDone();
            self.notify();
        });
}

void LeagueManager::handleNotification(const json& message) {
    engine::log::debug("leagueManager.handleNotification");
    const auto& payload = jr::field(message, "payload");
    if (payload.is_null()) {
        engine::log::error("ERROR - leagueManager/handleNotification - data is nil");
        return;
    }
    const std::string event = jr::getString(payload, "event", "default", "league");
    const std::string userId = jr::getString(message, "id", "", "league");
    const std::string otherId = jr::getString(payload, "userId", "", "league");
    // The push carries only ids, so names and avatars are looked up in a fresh division path. That
    // request also refreshes the held records, and if it fails no banner appears. The texts are
    // captured by value because the reply comes after this call has returned.
    loadUserDivisionPath([event, userId, otherId](const json& league) {
        const auto user = findUserDataByUserId(league, userId);
        const auto other = findUserDataByUserId(league, otherId);
        const json data = {{"event", event},
                           {"userData", {{"avatarUrl", user.avatarUrl}, {"userName", user.userName}}},
                           {"otherUserData", {{"avatarUrl", other.avatarUrl}, {"userName", other.userName}}}};
        // Opening goes through showLeague, so the level check applies here too.
        auto record = notificationDataVO::newCustomWithPath(kNotificationView, data, [](const JsonBox&) {
            leagueManager->showLeague();
        });
        bannerQueueLink->showForced(std::move(record), true);
    });
}

void LeagueManager::update(const json& payload) {
    if (!featureOn()) return;
    // Changes an existing standing only; the first one has to come from setData.
    if (userStatus_) userStatus_->update(jr::field(payload, "user"));
    const auto& previous = jr::field(payload, "seasonPrevious");
    if (previous.is_object()) lastSeason_ = LastSeasonStatusVO::fromServer(previous);
    if (hasPriviousSeasonToCollect()) applyResultRule();
    notify();
}

void LeagueManager::setReady() {
    ready_ = true;
    engine::log::debug("leagueManager.setReady");
}

// Listeners stay registered across a logout and are not told of it. With ready_ off, the next
// login's setData fills the records without raising screens until setReady is called again.
void LeagueManager::clear() {
    ready_ = false;
    season_.reset();
    userStatus_.reset();
    lastSeason_.reset();
    divisionConfig_.reset();
    divisionStatus_.reset();
    engine::log::debug("leagueManager.clear");
}

void LeagueManager::addUpdateListener(const std::string& tag, std::function<void()> callback) {
    // A second callback under the same tag replaces the first.
    listeners_[tag] = std::move(callback);
}

void LeagueManager::removeUpdateListener(const std::string& tag) { listeners_.erase(tag); }

void LeagueManager::notify() {
    // Erasing from the map while looping over it would break the loop, hence the copy. A listener
    // removed by another during a round may therefore still be called in that round, and one added
    // then waits for the next.
    auto listeners = listeners_;  // a listener may remove itself
    for (auto& [tag, callback] : listeners) {
        if (callback) callback();
    }
}
