/*
 * Holds the event's record, answers the gem counts from it and tells keyed listeners when it
 * changes. updateData() replaces the record whole and updateProgress() merges a push into it, so a
 * push before the first record is dropped. Both store first and notify last, so a listener that
 * asks for a count reads the new state.
 */
#include "src/view/riskyBar/riskyBarManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/datamanager/JsonValues.h"

engine::Global<RiskyBarManager> riskyBarManager;

namespace {

// A value that toNumber cannot read counts as 0.
double numberOf(const nlohmann::json& record, const char* key) {
    return jsonvalues::toNumber(engine::json::field(record, key)).value_or(0);
}

}  // namespace

RiskyBarManager::RiskyBarManager() : RecordedCalls("riskyBarManager") {}
RiskyBarManager::~RiskyBarManager() = default;

void RiskyBarManager::loadAssetsFromServer(std::function<void()> callback) {
    record("loadAssetsFromServer");
    // `fails` is copied when the load starts, so changing packLoadFails meanwhile does not alter
    // this load.
    auto end = [fails = packLoadFails, callback = std::move(callback)] {
        if (fails) engine::log::warn("riskyBarManager: the risky bar's pack failed to load");
        if (callback) callback();
    };
    // With no load time the callback runs before this method returns.
    if (packLoadMs <= 0) return end();
    engine::runtime().performWithDelay(packLoadMs, [end = std::move(end)](const engine::TimerEvent&) { end(); });
}

// A reply without the record clears it.
void RiskyBarManager::updateData(const nlohmann::json& data) {
    record("updateData", {data});
    record_ = data.is_object() ? std::make_unique<nlohmann::json>(data) : nullptr;
    listeners_.notify();
}

// Only onto a held record; the countdown fields never come from a push.
void RiskyBarManager::updateProgress(const nlohmann::json& payload) {
    record("updateProgress", {payload});
    if (!record_ || !payload.is_object()) return;
    for (const char* key : {"progress", "roundType", "collectedItems", "totalCollectableItems", "rewardCollect",
                            "rewardRisk", "rewardRiskLp", "rewardCollectLp", "level", "minBet"}) {
        // A push may carry only some fields; the others keep their value.
        if (payload.contains(key)) (*record_)[key] = payload[key];
    }
    listeners_.notify();
}

double RiskyBarManager::getCollectedItems() const {
    if (!record_) return 0;
    if (engine::json::getString(*record_, "roundType", "", "riskyBar") != "risk") {
        return numberOf(*record_, "collectedItems");
    }
    const double countdown = numberOf(*record_, "countdown"), base = numberOf(*record_, "countdownBase");
    if (countdown <= 0 || base <= 0) return 0;
    // The percentage left times 0.12, rounded up: 20 of 50 gives 40 * 0.12 = 4.8, so 5 gems, and
    // the last gem stays until the countdown reaches 0.
    return std::ceil(100 / base * countdown * 0.12);
}

double RiskyBarManager::getTotalCollectableItems() const {
    return record_ ? numberOf(*record_, "totalCollectableItems") : 0;
}

void RiskyBarManager::addUpdateListener(const std::string& key, std::function<void()> fn) {
    listeners_.add(key, std::move(fn));
}

void RiskyBarManager::removeUpdateListener(const std::string& key) { listeners_.remove(key); }

void RiskyBarManager::showRiskFailNotification() {
    record("showRiskFailNotification");
    // A tap only closes the banner.
    bannerQueueLink->showForced(notificationDataVO::newCustom("riskyBarRiskFail", nlohmann::json{{"endTime", 0}}, [](const JsonBox&) {}));
}

void RiskyBarManager::resetView() { record("resetView"); }
