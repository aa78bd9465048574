#include "src/view/events-v2/deal-or-no-deal/BriefcaseGameRecord.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

using nlohmann::json;

namespace {

constexpr const char* kContext = "dealnodeal record";

bool isAmount(double chips) {
    return chips >= 0 && chips <= static_cast<double>(engine::json::range::kAmount.max);
}

constexpr int kBoardPlaces = 12;

int wholeOf(const json& dond, const char* key, engine::json::Range range = engine::json::range::kCount) {
    return static_cast<int>(engine::json::getInt(dond, key, 0, kContext, range));
}

}  // namespace

BriefcaseGameRecord BriefcaseGameRecord::parse(const json& dond) {
    BriefcaseGameRecord record;
    record.status = engine::json::getString(dond, "status", {}, kContext);
    // Counts of cases: the teaser shows one per slot of its pile at most; a
    // need beyond any list is held to the largest, so it still shows them all.
    record.amount = wholeOf(dond, "amount");
    // A full game has at most twelve cases, the board's and the teasers'
    // places. A record without a whole number of 1 to 12 there (missing, a
    // text, 0, 10000) would read "all 0 cases collected" beside an open door,
    // or ask for more cases than a game holds: it counts as the full board.
    // No record at all (an empty one) has no game and no cases.
    record.max = wholeOf(dond, "max", {1, kBoardPlaces});
    if (record.max < 1 && dond.is_object() && !dond.empty()) record.max = kBoardPlaces;
    record.progress = engine::json::getNumber(dond, "progress", 0, kContext);
    record.round = wholeOf(dond, "round");
    record.needed = wholeOf(dond, "needed");
    record.offer = static_cast<double>(engine::json::getInt(dond, "offer", 0, kContext, engine::json::range::kAmount));
    record.chips = static_cast<double>(engine::json::getInt(dond, "chips", 0, kContext, engine::json::range::kAmount));
    record.finalOffer = engine::json::getBool(dond, "finalOffer", false, kContext);

    const json& values = engine::json::getObject(dond, "values", kContext);
    if (values.is_object()) {
        for (const auto& [id, state] : values.items()) {
            const auto number = jsonvalues::toNumber(state);
            if (!number || *number != std::floor(*number) || std::fabs(*number) > engine::json::range::kInt.max) {
                engine::log::warn(std::string(kContext) + ": case " + id + " has no state; it stays out of the game");
                continue;
            }
            record.values.emplace_back(id, static_cast<int>(*number));
        }
    }
    const json& mapping = engine::json::getObject(dond, "rewardMapping", kContext);
    if (mapping.is_object()) {
        for (const auto& [id, amount] : mapping.items()) {
            const auto key = jsonvalues::toNumber(json(id));
            const auto chips = jsonvalues::toNumber(amount);
            if (!key || !chips || !isAmount(*chips)) {
                engine::log::warn(std::string(kContext) + ": revealed amount of case " + id + " unreadable");
                continue;
            }
            record.rewardMapping.emplace_back(*key, *chips);
        }
    }
    const json& rewards = engine::json::getArray(dond, "rewards", kContext);
    if (rewards.is_array()) {
        for (const auto& value : rewards) {
            // A win list shows what can be won: no losses, no 16-digit sums.
            if (const auto number = jsonvalues::toNumber(value); number && isAmount(*number)) {
                record.rewards.push_back(*number);
            } else {
                engine::log::once(engine::log::Level::Warn, "dealnodeal:rewards",
                                  std::string(kContext) + ": a reward that is no chip amount was left out");
            }
        }
    }
    const json& extras = engine::json::getArray(dond, "extraRewards", kContext);
    record.extraRewards = extras.is_array() ? extras : json::array();
    return record;
}

int BriefcaseGameRecord::stateOf(int id) const {
    const std::string key = std::to_string(id);
    for (const auto& [name, state] : values) {
        if (name == key) return state;
    }
    return STATE_SUITCASE_NONE;
}

double BriefcaseGameRecord::rewardOf(double id) const {
    for (const auto& [key, chips] : rewardMapping) {
        if (key == id) return chips;
    }
    return 0;
}

bool BriefcaseGameRecord::hasOwnCase() const {
    for (const auto& entry : values) {
        if (entry.second == STATE_SUITCASE_USERCHOOSE) return true;
    }
    return false;
}

double BriefcaseGameRecord::ownCaseReward() const {
    for (const auto& [name, state] : values) {
        if (state != STATE_SUITCASE_USERCHOOSE) continue;
        const auto id = jsonvalues::toNumber(json(name));
        return id ? rewardOf(*id) : 0;
    }
    return 0;
}
