#include "src/view/events-v2/deal-or-no-deal/BriefcaseGameRecord.h"

#include <unordered_map>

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

// A case's state is one of the three a game knows.
bool isCaseState(double state) {
    return state == BriefcaseGameRecord::STATE_SUITCASE_PICKABLE || state == BriefcaseGameRecord::STATE_SUITCASE_PICKED ||
           state == BriefcaseGameRecord::STATE_SUITCASE_USERCHOOSE;
}

}  // namespace

bool BriefcaseGameRecord::hasKnownPhase(const json& dond) {
    if (!engine::json::has(dond, "status")) return true;
    const json& status = engine::json::field(dond, "status");
    if (!status.is_string()) return false;
    const auto& phase = status.get_ref<const std::string&>();
    return phase == STATUS_RUN || phase == STATUS_COLLECT || phase == STATUS_OFFER || phase == STATUS_FINISHED;
}

BriefcaseGameRecord BriefcaseGameRecord::parse(const json& dond, const BriefcaseGameRecord* previous) {
    static const BriefcaseGameRecord none;
    const BriefcaseGameRecord& before = previous ? *previous : none;
    // What a field falls back to: its last value when the record has it but
    // it does not read, the default when the record leaves it out.
    const auto fallback = [&dond](const char* key, auto last) {
        return engine::json::has(dond, key) ? last : decltype(last){};
    };
    const auto wholeOf = [&](const char* key, int last,
                             engine::json::Range range = engine::json::range::kCount) {
        return static_cast<int>(engine::json::getInt(dond, key, fallback(key, last), kContext, range));
    };
    BriefcaseGameRecord record;
    record.status = engine::json::getString(dond, "status", {}, kContext);
    // Counts of cases: the teaser shows one per slot of its pile at most; a
    // need beyond any list is held to the largest, so it still shows them all.
    record.amount = wholeOf("amount", before.amount);
    // A full game has at most twelve cases, the board's and the teasers'
    // places. A record without a whole number of 1 to 12 there (missing, a
    // text, 0, 10000) would read "all 0 cases collected" beside an open door,
    // or ask for more cases than a game holds: it counts as the full board.
    // No record at all (an empty one) has no game and no cases.
    record.max = wholeOf("max", before.max, {1, kBoardPlaces});
    if (record.max < 1 && dond.is_object() && !dond.empty()) record.max = kBoardPlaces;
    record.progress = engine::json::getNumber(dond, "progress", fallback("progress", before.progress), kContext);
    record.round = wholeOf("round", before.round);
    record.needed = wholeOf("needed", before.needed);
    const auto amountOf = [&](const char* key, double last) {
        return static_cast<double>(engine::json::getInt(dond, key, fallback(key, static_cast<std::int64_t>(last)),
                                                        kContext, engine::json::range::kAmount));
    };
    record.offer = amountOf("offer", before.offer);
    record.chips = amountOf("chips", before.chips);
    record.finalOffer =
        engine::json::getBool(dond, "finalOffer", fallback("finalOffer", before.finalOffer), kContext);

    const json& values = engine::json::getObject(dond, "values", kContext);
    if (!values.is_object()) {
        // Every answer lists the cases; one without a readable list leaves the board as it was.
        record.values = before.values;
    } else {
        // Cases without a readable state keep their last one; looked up by
        // id, so a long list costs one pass, and logged as one line.
        std::unordered_map<std::string, int> last;
        std::size_t unreadable = 0, keptLast = 0;
        for (const auto& [id, state] : values.items()) {
            const auto number = jsonvalues::toNumber(state);
            if (number && isCaseState(*number)) {
                record.values.emplace_back(id, static_cast<int>(*number));
                continue;
            }
            if (last.empty())
                for (const auto& entry : before.values) last.emplace(entry.first, entry.second);
            ++unreadable;
            if (const auto it = last.find(id); it != last.end()) {
                record.values.emplace_back(id, it->second);
                ++keptLast;
            }
        }
        if (unreadable > 0)
            engine::log::warn(std::string(kContext) + ": " + std::to_string(unreadable) +
                              " cases have no state; " + std::to_string(keptLast) +
                              " keep their last one, the others stay out of the game");
    }
    const json& mapping = engine::json::getObject(dond, "rewardMapping", kContext);
    if (mapping.is_object()) {
        // A case once opened stays opened with its amount.
        std::unordered_map<double, double> opened;
        std::size_t unreadable = 0;
        for (const auto& [id, amount] : mapping.items()) {
            const auto key = jsonvalues::toNumber(json(id));
            const auto chips = jsonvalues::toNumber(amount);
            if (key && chips && isAmount(*chips)) {
                record.rewardMapping.emplace_back(*key, *chips);
                continue;
            }
            ++unreadable;
            if (opened.empty())
                for (const auto& entry : before.rewardMapping) opened.emplace(entry.first, entry.second);
            if (const auto it = key ? opened.find(*key) : opened.end(); it != opened.end() && it->second > 0)
                record.rewardMapping.emplace_back(*key, it->second);
        }
        if (unreadable > 0)
            engine::log::warn(std::string(kContext) + ": " + std::to_string(unreadable) +
                              " revealed amounts unreadable; opened cases keep theirs");
    }
    const json& rewards = engine::json::getArray(dond, "rewards", kContext);
    if (!rewards.is_array()) record.rewards = before.rewards;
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
