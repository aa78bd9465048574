#include "src/view/events-v2/elevator-action/elevatorLevelRecord.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

namespace jr = engine::json;

namespace {

constexpr const char* kLevelRecordContext = "ElevatorLevelRecord";

bool carries(const nlohmann::json& j, const char* key) { return jr::has(j, key) && !jr::field(j, key).is_null(); }

// A value outside the field's range is refused (logged once) and the field
// keeps its value, so a chip count below zero or of 20 digits never reaches the
// car or the after-event cell.
void copyInt(const nlohmann::json& j, const char* key, std::int64_t& target, jr::Range range) {
    if (carries(j, key)) target = jr::getInt(j, key, target, kLevelRecordContext, range);
}

// The floors run from 0 to 999; spins are counts.
constexpr jr::Range kFloor{0, 999};

void copyText(const nlohmann::json& j, const char* key, std::string& target) {
    if (carries(j, key)) target = jr::getString(j, key, target, kLevelRecordContext);
}

}  // namespace

void ElevatorLevelRecord::merge(const nlohmann::json& partial) {
    if (!partial.is_object()) return;
    copyInt(partial, "level", level, kFloor);
    copyText(partial, "status", status);
    copyInt(partial, "spinBase", spinBase, jr::range::kCount);
    copyInt(partial, "spinCurrent", spinCurrent, jr::range::kCount);
    copyInt(partial, "winCurrent", winCurrent, jr::range::kAmount);
    copyInt(partial, "winTarget", winTarget, jr::range::kAmount);
    if (carries(partial, "progress")) {
        const double read = jr::getNumber(partial, "progress", progress, kLevelRecordContext);
        progress = jr::numberInRange(read, jr::range::kProgress).value_or(progress);
    }
    copyInt(partial, "rewardChips", rewardChips, jr::range::kAmount);
    copyInt(partial, "nextRewardChips", nextRewardChips, jr::range::kAmount);
    copyInt(partial, "bookRewardChips", bookRewardChips, jr::range::kAmount);
    if (carries(partial, "userWalletChips")) {
        userWalletChips =
            jr::getInt(partial, "userWalletChips", userWalletChips.value_or(0), kLevelRecordContext, jr::range::kAmount);
    }
    copyText(partial, "group", group);
}
