/*
 * Keeps the state of the running spin-rewards period and tells the teasers when it changes. Server
 * records come in through set, either directly or from the replies to claim and restart, while
 * setStatus changes the progress alone. Banners and the minimum-bet layer are built from the
 * stored values, with the theme naming their picture folder.
 */
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/uiManager.h"

engine::Global<SpinRewardEventManager> spinRewardEventManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

std::optional<double> numberField(const json& record, const char* key) {
    return jsonvalues::toNumber(jr::field(record, key));
}

json numberOrNull(const std::optional<double>& value) { return value ? json(*value) : json(); }

}  // namespace

void SpinRewardEventManager::setTheme(const json& theme) {
    // A value that is not a string leaves the earlier theme in place.
    if (theme.is_string()) theme_ = theme.get<std::string>();
}

void SpinRewardEventManager::set(const json& data) {
    if (data.is_null()) {
        expiry_ = percentage_ = minBet_ = reward_ = winAmount_ = secondsLeft_ = std::nullopt;
        claimable_ = false;
        return;
    }
    if (!data.is_object()) {
        engine::log::warn("spinrewards: a record that is not an object is ignored");
        return;
    }
    // The period stored has run out: the record is the next one. An end
    // time of 0 is none, or every heartbeat would bring the banner.
    if (expiry_ && *expiry_ > 0 && *expiry_ < static_cast<double>(dataManager->getServerTime())) {
        // A missing end time is passed as 0 and not as null, because null would put the old
        // period's end into the banner. A missing reward does go in as null and falls back to the
        // stored one.
        showRestartNotification(numberOrNull(numberField(data, "reward")),
                                numberField(data, "expiry").value_or(0));
    }
    expiry_ = numberField(data, "expiry").value_or(0);
    minBet_ = numberField(data, "minBet");
    winAmount_ = numberField(data, "winAmount");
    reward_ = numberField(data, "reward");
    claimable_ = jr::getBool(data, "claimable", false, "SpinRewardsRecord");
    percentage_ = numberField(data, "percentage");
    secondsLeft_ = numberField(data, "secondsLeft");
    notify();
}

void SpinRewardEventManager::setStatus(const json& percentage, const json& /*round*/) {
    // Cleared along with the new value, since getPercentage answers 100 for as long as the reward
    // is claimable and would hide the reported progress.
    claimable_ = false;
    percentage_ = jsonvalues::toNumber(percentage);
    notify();
}

std::optional<double> SpinRewardEventManager::getPercentage() const {
    if (claimable_) return 100.0;
    return percentage_;
}

void SpinRewardEventManager::notify() { listeners_.notifyProtected("spinRewardEventManager"); }

void SpinRewardEventManager::showClaimNotification(const json& amount) {
    // The amount travels as "winAmount", the same key the restart banner uses for its reward, so
    // both banners read it alike.
    const json data = {{"winAmount", amount}, {"theme", getTheme()}};
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(kClaimBanner, data, [](const JsonBox&) {}), true);
}

void SpinRewardEventManager::showRestartNotification(const json& reward) { showRestartNotification(reward, json()); }

void SpinRewardEventManager::showRestartNotification(const json& reward, const json& expiry) {
    const json shownReward = reward.is_null() ? numberOrNull(reward_) : reward;
    const json shownExpiry = expiry.is_null() ? json(getTimeLeft()) : expiry;
    const json data = {{"winAmount", shownReward}, {"expiry", shownExpiry}, {"theme", getTheme()}};
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(kRestartBanner, data, [](const JsonBox&) {}),
                                true);
    notify();
}

void SpinRewardEventManager::showMinBetLayer(std::function<void()> onDone) {
    // Compares with the last bet shown: after a layer for 500, another record with 500 goes
    // straight to onDone, while 1000 shows the layer again. Clearing the record with null does not
    // reset that memory.
    if (!minBet_ || *minBet_ <= 0 || minBet_ == lastMinBetShown_) {
        if (onDone) onDone();
        return;
    }
    json params = {{"multilanguage", true}, {"spinpointMinBet", *minBet_}};
    // Sent only when a theme was set; the default name is not filled in here.
    if (!theme_.empty()) params["theme"] = theme_;
    const auto result = uiManager->showOverlay(kMinBetOverlay, params, [onDone] {
        if (onDone) onDone();
    });
    // A refused layer never calls back: the game must open anyway, and the
    // bet counts as not shown.
    if (result == OverlayResult::Refused) {
        engine::log::info("spinrewards: the minimum-bet layer was refused");
        if (onDone) onDone();
        return;
    }
    lastMinBetShown_ = minBet_;
}

void SpinRewardEventManager::claim(std::function<void(bool)> onComplete) {
    // The reply may come after the event has ended, so the callback captures no this and looks the
    // manager up again. A reply without "spinrewards" counts as a failed claim.
    connectionManager->claimSpinRewardEvent([onComplete = std::move(onComplete)](const json& reply) {
        if (spinRewardEventManager.exists() && jr::has(reply, "spinrewards")) {
            spinRewardEventManager->set(jr::field(reply, "spinrewards"));
            // The wallet is set before onComplete runs, so the caller already finds the new
            // balance.
            if (jr::has(reply, "balance")) dataManager->setWallet(jr::field(reply, "balance"));
            if (onComplete) onComplete(true);
            return;
        }
        if (onComplete) onComplete(false);
    });
}

void SpinRewardEventManager::restart(std::function<void()> onComplete) {
    connectionManager->restartSpinRewardEvent([onComplete = std::move(onComplete)](const json& reply) {
        if (spinRewardEventManager.exists() && jr::has(reply, "spinrewards")) {
            spinRewardEventManager->set(jr::field(reply, "spinrewards"));
        }
        // Runs whether or not a record came back; unlike claim, it does not report which.
        if (onComplete) onComplete();
    });
}
