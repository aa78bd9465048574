/*
 * Turns a server's achievement record into a value object and back into JSON, tolerating fields of
 * the wrong type. Each field goes through a reader that checks for the key first, apart from the
 * two flags, and the progress figure is then derived from the values read. That figure doubles as
 * a state: a percentage, or one of the marks for done, waiting and new.
 */
#include "src/data/vo/AchievementVO.h"

#include <cmath>
#include <string>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

using nlohmann::json;

namespace {

// A number, or numeric text, within `range`; anything else leaves the field at 0.
void readNumber(const json& record, const char* key, double& out, engine::json::Range range) {
    // An absent key keeps the member's default, whereas a present but unreadable or out-of-range
    // one overwrites it with 0.
    if (!engine::json::has(record, key)) return;
    const auto number = jsonvalues::toNumber(engine::json::field(record, key));
    out = number ? engine::json::numberInRange(*number, range, std::string("achievement:") + key).value_or(0) : 0;
}

// A text, or a whole number in its digits; one that no screen shows (a
// number in exponent form, a run of digits) leaves the field empty.
void readText(const json& record, const char* key, std::string& out) {
    if (!engine::json::has(record, key)) return;
    out = engine::json::shownText(engine::json::field(record, key), std::string("achievement:") + key);
}

void readAsIs(const json& record, const char* key, json& out) {
    if (engine::json::has(record, key)) out = engine::json::field(record, key);
}

}  // namespace

AchievementVO AchievementVO::fromServer(const json& serverData) {
    AchievementVO vo;
    // Anything but an object reads as an empty record. The conditional yields a temporary, which
    // the reference keeps alive to the end of the function.
    const json& r = serverData.is_object() ? serverData : json::object();
    if (engine::json::has(r, "achievementId")) {
        const auto id = jsonvalues::toNumber(engine::json::field(r, "achievementId"));
        vo.achievementId = id ? json(*id) : json();
    }
    readNumber(r, "configId", vo.configId, engine::json::range::kInt);
    readText(r, "slug", vo.slug);
    readText(r, "group", vo.group);
    readText(r, "style", vo.style);
    readText(r, "title", vo.title);
    readText(r, "description", vo.description);
    readText(r, "nextStageDescription", vo.nextStageDescription);
    readNumber(r, "stage", vo.stage, engine::json::range::kLevel);
    readNumber(r, "value", vo.value, engine::json::range::kAmount);
    readNumber(r, "stageValue", vo.stageValue, engine::json::range::kAmount);
    if (engine::json::has(r, "nextStageValue")) {
        const auto next = jsonvalues::toNumber(engine::json::field(r, "nextStageValue"));
        // An unreadable or out-of-range target ends up empty, which computeProgress treats as no
        // next stage.
        vo.nextStageValue = next ? engine::json::numberInRange(*next, engine::json::range::kAmount, "achievement:nextStageValue")
                                 : std::nullopt;
    }
    readAsIs(r, "rewards", vo.rewards);
    readAsIs(r, "nextStageRewards", vo.nextStageRewards);
    vo.unclaimed = jsonvalues::isTruthy(engine::json::field(r, "unclaimed"));
    vo.isNew = jsonvalues::isTruthy(engine::json::field(r, "new"));
    if (engine::json::has(r, "unlockedAt")) {
        const auto at = jsonvalues::toNumber(engine::json::field(r, "unlockedAt"));
        vo.unlockedAt = at ? json(*at) : json(false);
    }
    // Must come last, as it reads the amounts and both flags set above.
    vo.computeProgress();
    return vo;
}

void AchievementVO::computeProgress() {
    // A target of 0 counts as none: no next stage, or the last one done, so
    // the profile's sort never meets an endless or undefined number.
    if (nextStageValue && *nextStageValue != 0) {
        // With a next target of 50 and a value of 20, this gives 100 / 50 * 20 = 40.
        progress = 100 / *nextStageValue * value;
    } else if (stageValue == 0) {
        progress = kDone;
    } else {
        progress = 100 / stageValue * value;
        // Stage value 200 with value 50 stays at 25; value 200 reaches 100 and becomes the done
        // mark.
        if (progress >= 100) progress = kDone;
    }
    if (unclaimed) progress = kWaiting;
    // Tested after unclaimed, so an achievement that is both shows as new.
    if (isNew) progress = kNew;
}

// Needs no recomputation, because the new mark overrides every other progress.
void AchievementVO::setNew() {
    isNew = true;
    progress = kNew;
}

// A missing next target is written as false, and progress goes out although fromServer never reads
// it back.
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
