#include "src/manager/dailyChallengesManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DailyChallengesManager> dailyChallengesManager;

void DailyChallengesManager::setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus) {
    record("setProgress", {challengesCompleted, compilationStatus});
    if (challengesCompleted.is_number() && challengesCompleted.get<double>() > 0) {
        showSuccessNotification(static_cast<int>(challengesCompleted.get<double>()));
    }
}

void DailyChallengesManager::showChallenges(const nlohmann::json& params) {
    record("showChallenges", {params});
    if (compilationStatus == 2) showWaitNextNotification(endTime);
}

void DailyChallengesManager::showSuccessNotification(int unlocked) {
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

void DailyChallengesManager::loadStatus(std::function<void()> callback) {
    ++statusLoads;
    record("loadStatus");
    if (callback) callback();
}
