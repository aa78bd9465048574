#include "src/manager/roadToVegasManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"

engine::Global<RoadToVegasManager> roadToVegasManager;

namespace {

constexpr const char* kContext = "roadToVegasManager";

bool sameNumber(const nlohmann::json& value, std::int64_t n) {
    const auto number = jsonvalues::toNumber(value);
    return number && *number == static_cast<double>(n);
}

// The entry of a map whose key has the number n (keys are text).
const nlohmann::json* entryByNumber(const nlohmann::json& map, std::int64_t n) {
    if (!map.is_object()) return nullptr;
    if (auto it = map.find(std::to_string(n)); it != map.end()) return &*it;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (sameNumber(it.key(), n)) return &it.value();
    }
    return nullptr;
}

std::optional<std::int64_t> wholeOf(const nlohmann::json& value) {
    const auto number = jsonvalues::toNumber(value);
    if (!number) return std::nullopt;
    return engine::json::wholeNumber(*number);
}

}  // namespace

void RoadToVegasManager::updateTaskProgress(const nlohmann::json& payload) {
    record("updateTaskProgress", {payload});
    if (!payload.is_object()) return;
    const auto stage = getActiveStageId();
    const int before = stage ? getCompletedAndCollectedStars(stage) : -1;
    if (!engine::json::getBool(payload, "reload", false, kContext)) return;
    loadJourney([stage, before] {
        if (stage && roadToVegasManager->getCompletedAndCollectedStars(stage) > before) {
            roadToVegasManager->showGetStarNotificationBar();
        }
    });
}

bool RoadToVegasManager::hasData() const { return !journeyState->is_null(); }

bool RoadToVegasManager::isJourneyEnabled() const {
    if (!journeyState->is_object()) return false;
    auto it = journeyState->find("journey");
    return it == journeyState->end() || *it != nlohmann::json(false);
}

void RoadToVegasManager::loadJourney(std::function<void()> onLoaded) {
    record("loadJourney");
    if (!post) {
        if (onLoaded) onLoaded();
        return;
    }
    auto token = loginSession->token();
    post(
        kIndexService,
        [token, onLoaded](const nlohmann::json& reply) {
            if (!LoginSession::isLive(token)) return;
            if (reply.is_object()) roadToVegasManager->journeyState = reply;
            if (onLoaded) onLoaded();
        },
        [token, onLoaded] {
            engine::log::warn("roadToVegasManager: the journey state could not be loaded");
            if (LoginSession::isLive(token) && onLoaded) onLoaded();
        });
}

void RoadToVegasManager::showGetStarNotificationBar() {
    record("showGetStarNotificationBar");
    bannerQueueLink->showForced(notificationDataVO::newCustom(
        "roadtovegasv2Star", nlohmann::json::object(), [](const JsonBox&) { roadToVegasManager->showRoadToVegas(); }));
}

bool RoadToVegasManager::showCurrentInfoNotificationBar() {
    record("showCurrentInfoNotificationBar");
    if (!hasActiveTask()) return false;
    bannerQueueLink->showForced(notificationDataVO::newCustom(
        "roadtovegasv2Info", nlohmann::json::object(), [](const JsonBox&) { roadToVegasManager->showRoadToVegas(); }));
    return true;
}

bool RoadToVegasManager::hasActiveTask() const {
    const auto& task = engine::json::field(*journeyState, "activeTask");
    const auto& progress = engine::json::field(*journeyState, "progress");
    return !task.is_null() && !task.is_boolean() && !progress.is_null() && !progress.is_boolean();
}

const nlohmann::json* RoadToVegasManager::getActiveTask() const {
    return hasActiveTask() ? &engine::json::field(*journeyState, "activeTask") : nullptr;
}

std::optional<std::int64_t> RoadToVegasManager::getActiveStageId() const {
    const auto* task = getActiveTask();
    return task ? wholeOf(engine::json::field(*task, "challenge")) : std::nullopt;
}

std::optional<std::int64_t> RoadToVegasManager::getTaskIdByStageAndTaskNr(std::int64_t stage, std::int64_t taskNr) const {
    const auto* record = entryByNumber(engine::json::getObject(*journeyState, "challenges", kContext), stage);
    if (!record) return std::nullopt;
    const auto* id = entryByNumber(engine::json::getObject(*record, "taskIds", kContext), taskNr);
    return id ? wholeOf(*id) : std::nullopt;
}

const nlohmann::json* RoadToVegasManager::getTaskById(std::int64_t taskId) const {
    if (const auto* active = getActiveTask(); active && sameNumber(engine::json::field(*active, "taskId"), taskId)) {
        return active;
    }
    return entryByNumber(engine::json::getObject(*journeyState, "tasks", kContext), taskId);
}

int RoadToVegasManager::getCompletedAndCollectedStars(std::optional<std::int64_t> stage) const {
    if (!stage) return 0;
    const auto* record = entryByNumber(engine::json::getObject(*journeyState, "challenges", kContext), *stage);
    if (!record) return 0;
    int stars = 0;
    const auto& ids = engine::json::getObject(*record, "taskIds", kContext);
    for (std::int64_t nr = 1; ids.is_object() && nr <= static_cast<std::int64_t>(ids.size()); ++nr) {
        const auto id = getTaskIdByStageAndTaskNr(*stage, nr);
        const auto* task = id ? getTaskById(*id) : nullptr;
        const auto status = task ? engine::json::getInt(*task, "status", -1, kContext) : -1;
        stars += status == kCompleted || status == kCollected;
    }
    return stars;
}

bool RoadToVegasManager::isStarCollected(std::int64_t stage, std::int64_t taskNr) const {
    const auto id = getTaskIdByStageAndTaskNr(stage, taskNr);
    const auto* task = id ? getTaskById(*id) : nullptr;
    return task && engine::json::getInt(*task, "status", -1, kContext) == kCollected;
}

void RoadToVegasManager::reset() {
    ++resets;
    journeyState = nullptr;
    record("reset");
}
