/*
 * Loads the running daily challenges, keeps the last usable reply in state_ and picks from its
 * status what a player's ask opens. The full load and the status load both end in storeReply,
 * which replaces the state, may raise the new-compilation flag, looks at the end warning again and
 * then tells the listeners. The reward calls send the held compilation id, so a load has to come
 * before them. Each of the four service replies is checked against the login token taken at the
 * request and dropped once that login has ended. Between loads, setProgress brings in a new count
 * and status.
 */
#include "src/manager/dailyChallengesManager.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/adManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/notificationManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/uiManager.h"

engine::Global<DailyChallengesManager> dailyChallengesManager;

using nlohmann::json;

namespace {

constexpr const char* kChallengesContext = "dailyChallenges";
constexpr std::int64_t kWarningAheadSeconds = 7200;
constexpr std::int64_t kRewardSlotDelayMs = 600;

struct RewardCategory {
    const char* name;
    std::vector<const char*> items;
};

// Built once at the first call and handed out by reference afterwards. Several item slugs map to
// one category; the row names are what loadReward passes on in place of the slugs.
const std::array<RewardCategory, 6>& rewardTable() {
    static const std::array<RewardCategory, 6> table{{
        {"chips_big", {"chips-1bio", "chips-750mio", "chips-500mio"}},
        {"chips_medium", {"chips-250mio", "chips-100mio", "chips-50mio", "chips-20mio"}},
        {"chips_small", {"chips-500k", "chips-15mio", "chips-10mio", "chips-5mio", "chips-2mio", "chips-1mio"}},
        {"level_turbo", {"xpbooster-x2-1hours", "xpbooster-x2-6hours", "xpbooster-x2-2hours"}},
        {"payment_multi", {"payment-multi-50-1day"}},
        {"premium", {"premium-5days", "premium-10days", "premium-20days"}},
    }};
    return table;
}

// Reads a reply value as an int. What toNumber cannot read gives the fallback, so each caller
// picks what a missing value means: 0 completed in a load, the held count in a push, -1 for the
// status.
int wholeNumber(const json& value, int fallback) {
    const auto number = jsonvalues::toNumber(value);
    return number ? static_cast<int>(engine::json::wholeNumber(*number, fallback, engine::json::range::kInt, "daily challenges:number")) : fallback;
}

}  // namespace

// --- Loading -------------------------------------------------------------------------

bool DailyChallengesManager::storeReply(const json& reply) {
    const json& body = engine::json::field(reply, "challenges");
    if (!body.is_object()) return false;
    const json& compilation = engine::json::getObject(body, "compilation", kChallengesContext);
    const json& list = engine::json::field(body, "challenges");
    state_.challenges = list.is_array() ? list : json();
    state_.compilationId = engine::json::field(compilation, "id");
    state_.status = engine::json::field(compilation, "status");
    state_.end = engine::json::wholeNumber(jsonvalues::toNumber(engine::json::field(compilation, "end")).value_or(0), 0,
                                                  engine::json::range::kTimeMs, "daily challenges:end");
    state_.challengesCompleted = wholeNumber(engine::json::field(compilation, "challengesCompleted"), 0);

    // The flag's parameters remember the compilation id it was last raised for. With 7 remembered,
    // a reply with id 7 leaves the flag alone and a reply with id 8 raises it and stores 8. A null
    // id raises nothing.
    const json known = engine::json::field(stateChangeManager->getStateParams(kNewCompilationFlag), "compilationId");
    if (!state_.compilationId.is_null() && known != state_.compilationId) {
        stateChangeManager->setState(kNewCompilationFlag, true, json{{"compilationId", state_.compilationId}});
    }
    // Both steps read state_, so they come after it is filled: the warning needs the new status
    // and end, and listeners ask the getters for the new values.
    evaluateEndWarning();
    listeners_.notify();
    return true;
}

void DailyChallengesManager::loadChallenges(LoadCallback callback) {
    // The token is taken before the request and tested in the reply. Without it, a late answer
    // could store one player's compilation in the next player's session. For an ended login the
    // callback is not called either.
    const auto session = loginSession->token();
    connectionManager->getDailyChallenges([session, callback = std::move(callback)](const json& reply) {
        if (!LoginSession::isLive(session)) return engine::log::debug("daily challenges of an ended session dropped");
        const bool stored = dailyChallengesManager->storeReply(reply);
        if (!stored) engine::log::warn("daily challenges not loaded; the held compilation stays");
        if (callback) callback(stored ? std::nullopt : std::optional<int>(-1));
    });
}

void DailyChallengesManager::loadStatus(LoadCallback callback) {
    if (!dataManager->isFeatureEnabled("dailychallenge")) return;
    const auto session = loginSession->token();
    connectionManager->getDailyCurrentStatus([session, callback = std::move(callback)](const json& reply) {
        if (!LoginSession::isLive(session)) return;
        const bool stored = dailyChallengesManager->storeReply(reply);
        if (!stored) engine::log::warn("daily challenge status not loaded; the held compilation stays");
        if (callback) callback(stored ? std::nullopt : std::optional<int>(-1));
    });
}

// --- Rewards -------------------------------------------------------------------------

std::string DailyChallengesManager::rewardCategory(const std::string& itemSlug) {
    for (const auto& row : rewardTable()) {
        for (const char* item : row.items) {
            if (itemSlug == item) return row.name;
        }
    }
    return "unknown";
}

json DailyChallengesManager::otherCategories(const std::string& category) {
    json names = json::array();
    for (const auto& row : rewardTable()) {
        // The comparison is by content, since category is a std::string. For "premium" the five
        // other names come back in table order; for "unknown", which matches no row, all six do.
        if (category != row.name) names.push_back(row.name);
    }
    return names;
}

void DailyChallengesManager::loadReward(std::function<void(const json& reward)> callback) {
    const auto session = loginSession->token();
    connectionManager->getDailyReward(state_.compilationId, [session, callback = std::move(callback)](const json& reply) {
        if (!LoginSession::isLive(session)) return;
        const json& body = engine::json::field(reply, "challenges");
        const json& slug = engine::json::field(body, "winSlug");
        if (!slug.is_string()) {
            engine::log::warn("daily challenge reward without a won item");
            if (callback) callback(json());
            return;
        }
        // Works on a copy, as the reply is const. The won item slug is overwritten by its
        // category: "chips-100mio" becomes "chips_medium", and rewardCollection gets the five
        // remaining names. A slug outside the table gives "unknown" here, not a failure.
        json reward = body;
        const std::string category = rewardCategory(slug.get<std::string>());
        reward["winSlug"] = category;
        reward["rewardCollection"] = otherCategories(category);
        if (callback) callback(reward);
    });
}

void DailyChallengesManager::collect(std::function<void(const json& reply)> callback) {
    const auto session = loginSession->token();
    connectionManager->collectDailyReward(state_.compilationId, [session, callback = std::move(callback)](const json& reply) {
        if (!LoginSession::isLive(session)) return;
        if (!engine::json::field(reply, "challenges").is_object()) {
            engine::log::warn("daily challenge reward not collected");
            if (callback) callback(json());
            return;
        }
        auto& manager = *dailyChallengesManager;
        // The status is set locally, without waiting for another load. Being no longer 0, it makes
        // evaluateEndWarning cancel the pending warning, and the listeners then already see the
        // compilation as collected.
        manager.state_.status = COMPILATION_STATUS_COLLECTED;
        manager.evaluateEndWarning();
        manager.listeners_.notify();
        if (callback) callback(reply);
    });
}

// --- The end warning -----------------------------------------------------------------

void DailyChallengesManager::evaluateEndWarning() {
    // Running means status 0, held as a JSON number. Any other status, or the feature switched
    // off, withdraws a warning set earlier, which is why this runs after a load and after a
    // collect.
    const bool running = statusValue() == 0 && state_.status.is_number();
    if (!running || !dataManager->isFeatureEnabled("local_notifications_daily_challenges_v1")) {
        notificationManager->cancelNotification(kEndWarningId);
        return;
    }
    // Seconds from now until two hours before the end. With the end at 100000 and the server time
    // at 90000, the warning is due in 100000 - 90000 - 7200 = 2800 seconds. At 95000 the result is
    // -2200 and none is set.
    const std::int64_t delay = state_.end - dataManager->getServerTime() - kWarningAheadSeconds;
    if (delay <= 0) return;
    // setNotification replaces an earlier warning, so one at most is pending.
    notificationManager->setNotification(
        kEndWarningId, notificationManager->createDelayedNotification(
                           delay, "dailychallenges", kit::S_("local_notificaion.daily_challenges_2h_warning_title"),
                           kit::S_("local_notificaion.daily_challenges_2h_warning_desc")));
}

// --- The push ------------------------------------------------------------------------

void DailyChallengesManager::setProgress(const json& challengesCompleted, const json& compilationStatus) {
    // An unreadable count keeps the held one, while the status is taken as it comes, null
    // included. Both are stored before the calls below, so code they reach reads the new values.
    state_.challengesCompleted = wholeNumber(challengesCompleted, state_.challengesCompleted);
    state_.status = compilationStatus;
    if (!compilationStatus.is_null()) appsflyerManager->checkDailyChallengeCompleted();
    const auto count = jsonvalues::toNumber(challengesCompleted);
    // The banner and the hint flag need a count above zero: a push with 3 stores 3 and shows the
    // banner for 3, one with 0 is stored silently. Listeners are told in either case.
    if (count && *count > 0) {
        showSuccessNotification(static_cast<int>(
            engine::json::wholeNumber(*count, 0, engine::json::range::kCount, "challengesCompleted")));
    }
    listeners_.notify();
}

void DailyChallengesManager::showSuccessNotification(int unlocked) {
    stateChangeManager->setState(kHintFlag, true);
    if (bannerLinks.success) {
        bannerLinks.success(unlocked);
    } else {
        engine::log::info("daily challenges: no banner subsystem for the success banner");
    }
}

void DailyChallengesManager::showWaitNextNotification(std::int64_t end) {
    if (bannerLinks.waitNext) {
        bannerLinks.waitNext(end);
    } else {
        engine::log::info("daily challenges: no banner subsystem for the wait banner");
    }
}

// --- Opening -------------------------------------------------------------------------

void DailyChallengesManager::showChallenges(const json& params) {
    // Whole seconds of the running clock: a device clock set back cannot
    // lock the feature, and a double tap starts one load.
    const auto second = static_cast<std::int64_t>(engine::runtime().getTimer() / 1000.0);
    if (second <= guardSecond_) return;
    // Blocks the rest of this second and the whole next one. A tap at 5.3 s sets the guard to 6,
    // so taps in seconds 5 and 6 are ignored and one from 7.0 s on passes.
    guardSecond_ = second + 1;

    uiManager->showWaitBlocker();
    // Lowered before the request goes out, because storeReply may raise the new-compilation flag
    // when the reply comes.
    stateChangeManager->setState(kNewCompilationFlag, false);
    stateChangeManager->setState(kHintFlag, false);
    loadChallenges([params](std::optional<int> failure) {
        uiManager->hideWaitBlocker();
        if (!failure) dailyChallengesManager->openByStatus(params);
    });
}

// Runs after a successful load, so the status is the fresh one. Status 1 leads to the reward slot
// and 2 to the wait banner; 0, an unreadable status (-1) and other values fall to the overview.
void DailyChallengesManager::openByStatus(const json& params) {
    switch (statusValue()) {
        case COMPILATION_STATUS_OPEN:
            openRewardSlot();
            break;
        case COMPILATION_STATUS_COLLECTED:
            showWaitNextNotification();
            break;
        default:
            uiManager->showOverlayOrQueue(overviewPath(), params);
            break;
    }
}

void DailyChallengesManager::openRewardSlot() {
    if (!uiManager->isAnyOverlayShown()) {
        // A game web view on top is left first, and the slot follows 600 ms after the step back;
        // otherwise it opens at once.
        if (uiManager->isGameWebViewOnTop()) {
            adManager->enableAdBlock();
            uiManager->historyBack();
            loginSession->later(kRewardSlotDelayMs, [] { uiManager->showOverlayOrQueue(kRewardSlot); });
        } else {
            uiManager->showOverlayOrQueue(kRewardSlot);
        }
    }
    // Held as collected, so a second ask before the next load does not open
    // the slot again; the next load brings the server's value.
    state_.status = COMPILATION_STATUS_COLLECTED;
}

// The order of the tests matters. With the feature off everyone gets the first layout; with it on,
// two editions get V2 without the split test being asked, and the others get V2 unless they are in
// the "old-layout" group.
std::string DailyChallengesManager::overviewPath() const {
    if (!dataManager->isFeatureEnabled("dailyChallengesV2")) return kOverlay;
    if (dataManager->isPennacorApp() || dataManager->isZentrixApp()) return kOverlayV2;
    return splitTestManager->isInTestGroup("mobile-daily-challenges-layout", "old-layout") ? kOverlay : kOverlayV2;
}

// --- State -----------------------------------------------------------------------------

int DailyChallengesManager::statusValue() const { return wholeNumber(state_.status, -1); }

void DailyChallengesManager::addUpdateListener(const std::string& name, std::function<void()> callback) {
    listeners_.add(name, std::move(callback));
}

void DailyChallengesManager::removeUpdateListener(const std::string& name) { listeners_.remove(name); }

// Listeners and banner links stay registered, as they belong to views and start-up, not to the
// player. The guard returns to -1 so that the next login's first ask is not held back.
void DailyChallengesManager::reset() {
    state_ = {};
    guardSecond_ = -1;
    if (notificationManager.exists()) notificationManager->cancelNotification(kEndWarningId);
}
