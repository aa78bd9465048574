/*
 * Loads the player's achievements into two lists, the full one and the one of collectables, and
 * drives the unclaimed flag and the banner from them. Callers that ask while a load is under way
 * share its answer. A claim takes the wallet balance from the server's answer and then updates the
 * records in both lists. Answers carry the login's token and are dropped once that login is over,
 * so reset has to clear the loading state itself.
 */
#include "src/manager/achievementManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Log.h"

engine::Global<AchievementManager> achievementManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kAchievementContext = "achievements";

// A collection of records: an array, or an object whose keys do not count.
std::vector<json> recordsOf(const json& collection) {
    std::vector<json> out;
    if (collection.is_array() || collection.is_object()) {
        // An object's records come out in the text order of their keys, so "10" comes before "2".
        for (const auto& record : collection) out.push_back(record);
    }
    return out;
}

bool onIos() { return engine::runtime().device().platform == "ios"; }

// The balance of a claim's answer; none for a failure (-1) or without it.
std::optional<json> balanceOf(const json& reply) {
    if (!reply.is_object()) return std::nullopt;
    const json& balance = jr::field(jr::field(reply, "achievement"), "balance");
    if (balance.is_null()) return std::nullopt;
    return balance;
}

}  // namespace

void AchievementManager::loadAchievements(std::function<void()> onComplete, std::function<void()> onCachedData) {
    // Records already held are offered before this call returns, but they do not replace the load,
    // which still goes out below.
    if (!achievements_.empty() && onCachedData) onCachedData();
    if (onComplete) waiting_.push_back(std::move(onComplete));
    // A caller that arrives during a load only joins the queue: three calls during one request
    // raise loads by 1 and get three callbacks at its end.
    if (loading_) return;
    loading_ = true;
    ++loads;
    const auto session = loginSession->token();
    connectionManager->loadAchievements(
        [session](const json& reply) {
            // A dropped answer must not touch loading_, which may by then belong to the next
            // login's load.
            if (!LoginSession::isLive(session)) return;
            achievementManager->onLoaded(reply);
        },
        [session](const json&) {
            if (!LoginSession::isLive(session)) return;
            // Clearing the flag lets the next load go out; the waiting
            // callers hear the end of this one.
            engine::log::warn("achievements not loaded");
            achievementManager->endLoad();
        });
    armCheck();
}

// The banner check runs 60 s after the last load that was started, for
// this login only.
void AchievementManager::armCheck() {
    // Each new load restarts the wait, so several loads in a row lead to one check.
    if (checkTimer_) engine::runtime().cancelTimer(checkTimer_);
    checkTimer_ = loginSession->later(kCheckMs, [] {
        auto& self = *achievementManager;
        // The handle is cleared first because this timer has fired; armCheck would otherwise
        // cancel a spent one.
        self.checkTimer_ = {};
        if (self.hasCollectables()) self.showNotification();
    });
}

void AchievementManager::onLoaded(const json& reply) {
    // Both lists are rebuilt from the answer, so pointers into them, such as the one from
    // getLastCompletedAchievement, end here.
    achievements_.clear();
    collectables_.clear();
    // Zero, not empty: an answer without stats still counts as loaded, and the iOS step below
    // dereferences both values.
    completed_ = 0;
    total_ = 0;
    const json& body = jr::field(reply, "achievements");
    for (const auto& record : recordsOf(jr::field(body, "achievements"))) {
        achievements_.push_back(AchievementVO::fromServer(record));
    }
    const json& stats = jr::field(body, "stats");
    if (stats.is_object()) {
        completed_ = jsonvalues::toNumber(jr::field(stats, "user")).value_or(0);
        total_ = jsonvalues::toNumber(jr::field(stats, "total")).value_or(0);
    }
    // On iOS one achievement is left out of the total, and the completed count is capped to match:
    // 40 of 40 becomes 39 of 39, while 12 of 40 becomes 12 of 39.
    if (onIos()) {
        *total_ -= 1;
        completed_ = std::min(*completed_, *total_);
    }
    for (auto record : recordsOf(jr::field(body, "unclaimed"))) {
        if (!record.is_object()) continue;
        // The mark goes in before the conversion, because hasCollectables tests each record's flag
        // and not its presence in the list.
        record["unclaimed"] = true;
        collectables_.push_back(AchievementVO::fromServer(record));
    }
    const auto count = static_cast<double>(collectables_.size());
    stateChangeManager->setState(kUnclaimedFlag, count > 0, json{{"count", count}});
    // The "new" entries carry only ids, so this runs after both lists are filled and marks each
    // match in either one.
    for (const auto& marked : recordsOf(jr::field(body, "new"))) {
        const auto id = jsonvalues::toNumber(jr::field(marked, "achievementId"));
        if (!id) continue;
        for (auto* list : {&achievements_, &collectables_}) {
            for (auto& vo : *list) {
                if (vo.hasId() && vo.achievementId.get<double>() == *id) vo.setNew();
            }
        }
    }
    // Comes last, so that waiting callers find the lists, the counts and the flag already updated.
    endLoad();
}

void AchievementManager::endLoad() {
    loading_ = false;
    // The queue is emptied before the callbacks run. A callback that loads again then starts a new
    // request and waits for that one, and is not called twice here.
    auto callbacks = std::exchange(waiting_, {});
    // A failing caller does not stop the others.
    for (auto& fn : callbacks) kit::logPCallv2_("achievements callback", fn);
}

void AchievementManager::collectWithId(const json& achievementId, std::function<void()> onClaimed) {
    // The lambda takes a bool, which selects the other overload instead of this one again. Its
    // value is dropped, so onClaimed also runs after a refused claim.
    collectWithId(achievementId, [onClaimed = std::move(onClaimed)](bool) {
        if (onClaimed) onClaimed();
    });
}

void AchievementManager::collectWithId(const json& achievementId, std::function<void(bool claimed)> onDone) {
    ++claims;
    const auto session = loginSession->token();
    connectionManager->collectAchievement(achievementId, [session, onDone = std::move(onDone)](const json& reply) {
        if (!LoginSession::isLive(session)) return;
        // The presence of a balance decides whether the claim succeeded. The wallet is set before
        // onDone, so the caller can already read the new amount.
        const auto balance = balanceOf(reply);
        if (balance) dataManager->setWallet(*balance);
        if (onDone) onDone(balance.has_value());
    });
}

void AchievementManager::collect(AchievementVO& achievement, std::function<void(bool claimed)> onDone) {
    // Without an id no request goes out and onDone never runs.
    if (!achievement.hasId()) return;
    // The record is found again by id: a load may have replaced the lists
    // while the claim was under way.
    const json id = achievement.achievementId;
    collectWithId(id, [id, onDone = std::move(onDone)](bool claimed) {
        auto& self = *achievementManager;
        if (claimed) {
            for (auto* list : {&self.achievements_, &self.collectables_}) {
                for (auto& vo : *list) {
                    // One achievement can sit in both lists, so both copies are changed. The
                    // record stays in the list and only its flag falls.
                    if (vo.achievementId == id) vo.unclaimed = false;
                }
            }
        }
        // The flag is lowered first and raised again only while another record is unclaimed.
        stateChangeManager->setState(kUnclaimedFlag, false);
        if (self.hasCollectables()) stateChangeManager->setState(kUnclaimedFlag, true);
        if (onDone) onDone(claimed);
    });
}

void AchievementManager::addCollectable(const json& achievement) {
    engine::log::debug("achievementManager.addCollectable");
    // Anything but an object becomes an empty record that carries just the unclaimed mark.
    json record = achievement.is_object() ? achievement : json::object();
    record["unclaimed"] = true;
    collectables_.push_back(AchievementVO::fromServer(record));
    setUnclaimedFlag();
}

void AchievementManager::setUnclaimedFlag() {
    const auto count = static_cast<double>(collectables_.size());
    stateChangeManager->setState(kUnclaimedFlag, true, json{{"count", count}});
}

bool AchievementManager::hasCollectables() const {
    return std::any_of(collectables_.begin(), collectables_.end(), [](const auto& vo) { return vo.unclaimed; });
}

std::optional<AchievementVO> AchievementManager::getNextCollectableAchievement() {
    if (collectables_.empty()) return std::nullopt;
    // The record is moved out before its slot is erased, and the caller then owns it. The list is
    // served from the front, so the earliest added goes first.
    AchievementVO next = std::move(collectables_.front());
    collectables_.erase(collectables_.begin());
    return next;
}

const AchievementVO* AchievementManager::getLastCompletedAchievement() const {
    const AchievementVO* last = nullptr;
    for (const auto& vo : achievements_) {
        // Records without a numeric unlock time are skipped. On a tie the earlier record stays:
        // times 100, 300, 300 give the second. The pointer is null when none qualifies.
        if (!vo.unlockedAt.is_number()) continue;
        if (!last || vo.unlockedAt.get<double>() > last->unlockedAt.get<double>()) last = &vo;
    }
    return last;
}

void AchievementManager::showNotification() {
    engine::log::debug("achievementManager.showNotification");
    // This takes the record off the collectables, so each banner shows a different one.
    const auto next = getNextCollectableAchievement();
    json data = {{"theme", "achievement_unlocked"}};
    if (next) data["achievement"] = next->toJson();
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(kBannerView, data,
                                                                      [](const JsonBox&) {
                                                                          uiManager->showOverlay(
                                                                              kProfileOverlay,
                                                                              json{{"tabId", "achievements"}});
                                                                      }),
                                true);
}

void AchievementManager::reset() {
    achievements_.clear();
    collectables_.clear();
    completed_.reset();
    total_.reset();
    // Needed because a late answer of the old login is dropped before it reaches endLoad; a flag
    // left set would stop all later loads.
    loading_ = false;
    waiting_.clear();
    // The banner check ends with the session's delayed steps.
    checkTimer_ = {};
    if (connectionManager.exists()) connectionManager->lastCachedRequests().erase("achievements/all");
    engine::log::debug("achievementManager.reset");
}
