#include "src/data/vo/AchievementVO.h"

#include <cmath>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

using nlohmann::json;

namespace {

// A number, or numeric text; anything else leaves the field without a value.
void readNumber(const json& record, const char* key, double& out) {
    if (!engine::json::has(record, key)) return;
    out = jsonvalues::toNumber(engine::json::field(record, key)).value_or(0);
}

void readText(const json& record, const char* key, std::string& out) {
    if (!engine::json::has(record, key)) return;
    const json& v = engine::json::field(record, key);
    if (v.is_string()) {
        out = v.get<std::string>();
    } else if (v.is_number()) {
        const double n = v.get<double>();
        out = n == std::floor(n) && std::abs(n) < 1e15 ? std::to_string(static_cast<long long>(n)) : v.dump();
    }
}

void readAsIs(const json& record, const char* key, json& out) {
    if (engine::json::has(record, key)) out = engine::json::field(record, key);
}

}  // namespace

AchievementVO AchievementVO::fromServer(const json& serverData) {
    AchievementVO vo;
    const json& r = serverData.is_object() ? serverData : json::object();
    if (engine::json::has(r, "achievementId")) {
        const auto id = jsonvalues::toNumber(engine::json::field(r, "achievementId"));
        vo.achievementId = id ? json(*id) : json();
    }
    readNumber(r, "configId", vo.configId);
    readText(r, "slug", vo.slug);
    readText(r, "group", vo.group);
    readText(r, "style", vo.style);
    readText(r, "title", vo.title);
    readText(r, "description", vo.description);
    readText(r, "nextStageDescription", vo.nextStageDescription);
    readNumber(r, "stage", vo.stage);
    readNumber(r, "value", vo.value);
    readNumber(r, "stageValue", vo.stageValue);
    if (engine::json::has(r, "nextStageValue")) vo.nextStageValue = jsonvalues::toNumber(engine::json::field(r, "nextStageValue"));
    readAsIs(r, "rewards", vo.rewards);
    readAsIs(r, "nextStageRewards", vo.nextStageRewards);
    vo.unclaimed = jsonvalues::isTruthy(engine::json::field(r, "unclaimed"));
    vo.isNew = jsonvalues::isTruthy(engine::json::field(r, "new"));
    if (engine::json::has(r, "unlockedAt")) {
        const auto at = jsonvalues::toNumber(engine::json::field(r, "unlockedAt"));
        vo.unlockedAt = at ? json(*at) : json(false);
    }
    vo.computeProgress();
    return vo;
}

void AchievementVO::computeProgress() {
    // A target of 0 counts as none: no next stage, or the last one done, so
    // the profile's sort never meets an endless or undefined number.
    if (nextStageValue && *nextStageValue != 0) {
        progress = 100 / *nextStageValue * value;
    } else if (stageValue == 0) {
        progress = kDone;
    } else {
        progress = 100 / stageValue * value;
        if (progress >= 100) progress = kDone;
    }
    if (unclaimed) progress = kWaiting;
    if (isNew) progress = kNew;
}

void AchievementVO::setNew() {
    isNew = true;
    progress = kNew;
}

json AchievementVO::toJson() const {
    return {{"achievementId", achievementId},
            {"configId", configId},
            {"slug", slug},
            {"group", group},
            {"style", style},
            {"title", title},
            {"description", description},
            {"nextStageDescription", nextStageDescription},
            {"stage", stage},
            {"value", value},
            {"stageValue", stageValue},
            {"nextStageValue", nextStageValue ? json(*nextStageValue) : json(false)},
            {"rewards", rewards},
            {"nextStageRewards", nextStageRewards},
            {"unclaimed", unclaimed},
            {"new", isNew},
            {"unlockedAt", unlockedAt},
            {"progress", progress}};
}
