#include "src/view/events-v2/elevator-action/elevatorLevelRecord.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

namespace jr = engine::json;

namespace {

constexpr const char* kLevelRecordContext = "ElevatorLevelRecord";

bool carries(const nlohmann::json& j, const char* key) { return jr::has(j, key) && !jr::field(j, key).is_null(); }

void copyInt(const nlohmann::json& j, const char* key, std::int64_t& target) {
    if (carries(j, key)) target = jr::getInt(j, key, target, kLevelRecordContext);
}

void copyText(const nlohmann::json& j, const char* key, std::string& target) {
    if (carries(j, key)) target = jr::getString(j, key, target, kLevelRecordContext);
}

}  // namespace

void ElevatorLevelRecord::merge(const nlohmann::json& partial) {
    if (!partial.is_object()) return;
    copyInt(partial, "level", level);
    copyText(partial, "status", status);
    copyInt(partial, "spinBase", spinBase);
    copyInt(partial, "spinCurrent", spinCurrent);
    copyInt(partial, "winCurrent", winCurrent);
    copyInt(partial, "winTarget", winTarget);
    if (carries(partial, "progress")) progress = jr::getNumber(partial, "progress", progress, kLevelRecordContext);
    copyInt(partial, "rewardChips", rewardChips);
    copyInt(partial, "nextRewardChips", nextRewardChips);
    copyInt(partial, "bookRewardChips", bookRewardChips);
    if (carries(partial, "userWalletChips")) {
        userWalletChips =
            jr::getInt(partial, "userWalletChips", userWalletChips.value_or(0), kLevelRecordContext, jr::range::kAmount);
    }
    copyText(partial, "group", group);
}
