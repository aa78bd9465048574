/*
 * Turns the world-event record into what the page draws, without keeping any state outside
 * PayInAmount. listMilestones builds the marked list first; targetPosition and barFill then work
 * on that list, and a position in it also picks the slot, so the order of the list decides the
 * layout. markOf reads the role flags that listMilestones adds.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc::worldevent {

namespace {

// The outer slots stand 85 either side of the centre, the same distance as kSlotStretch, so the
// bar's fill meets the icons only while the two agree.
constexpr MilestoneSlot kSlots[] = {{-85, -38, 0.5, 1, true}, {0, -46, 0.65, 1, false}, {85, -38, 0.5, 0.8, true}};
constexpr double kSlotStretch = 85;

double numberOf(const json& milestone, const char* key) { return jr::getNumber(milestone, key, 0, "dbc"); }
// Only a JSON true counts; a number 1 or a text "true" reads as not set.
bool flagOf(const json& milestone, const char* key) { return jr::field(milestone, key) == json(true); }

// An amount equal to the threshold counts as reached, and so does a record lacking both numbers,
// since 0 is not above 0.
bool reached(const json& milestone) { return !(numberOf(milestone, "treshold") > numberOf(milestone, "amount")); }

}  // namespace

const MilestoneSlot& slotAt(std::size_t position) { return kSlots[std::min<std::size_t>(position, 2)]; }

json listMilestones(const json& worldEvent) {
    json list = json::array();
    const auto& milestones = jr::field(worldEvent, "milestones");
    for (const char* role : {"last", "current", "next"}) {
        const auto& milestone = jr::field(milestones, role);
        // A skipped role leaves no gap: without `last`, `current` moves to position 0 and takes
        // the left slot.
        if (!milestone.is_object()) continue;
        // The role is set on a copy, so the manager's record stays as it was.
        json marked = milestone;
        marked[role] = true;
        list.push_back(std::move(marked));
    }
    return list;
}

json collectableMilestone(const json& worldEvent) {
    const auto& waiting = jr::field(worldEvent, "collectableMilestone");
    return waiting.is_object() && !waiting.empty() ? waiting : json();
}

std::optional<std::size_t> targetPosition(const json& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A milestone flagged as collected is passed over even when its amount is below the
        // threshold.
        if (!reached(list[i]) && !flagOf(list[i], "collected")) return i;
    }
    return std::nullopt;
}

std::optional<double> barFill(const json& list, double barWidth) {
    const auto target = targetPosition(list);
    if (!target) return std::nullopt;
    const auto& milestone = list[*target];
    // The target is unreached, so its threshold exceeds its amount; with an amount of 0 or more
    // the divisor is positive and p stays below 1.
    const double p = numberOf(milestone, "amount") / numberOf(milestone, "treshold");
    const double half = barWidth / 2;
    // Each stretch starts where the one before ends, so the fill never jumps back as the target
    // moves on. With a bar 400 wide and p at 0.5, position 0 gives (200 - 85) * 0.5 = 57.5,
    // position 1 gives 115 + 42.5 = 157.5 and position 2 gives 200 + 42.5 = 242.5.
    switch (std::min<std::size_t>(*target, 2)) {
        case 0: return (half - kSlotStretch) * p;
        case 1: return half - kSlotStretch + kSlotStretch * p;
        default: return half + kSlotStretch * p;
    }
}

// The order of the tests matters. A `current` milestone at 40 of 100 gets Participants, while the
// same numbers under `next` give Plain. A record that did not pass through listMilestones may lack
// its role flag and then reads as Missed when the player took no part.
MilestoneMark markOf(const json& milestone) {
    const bool participated = flagOf(milestone, "participated");
    const bool next = flagOf(milestone, "next");
    if (participated && numberOf(milestone, "treshold") == numberOf(milestone, "amount")) return MilestoneMark::Collected;
    if (!participated && !flagOf(milestone, "current") && !next) return MilestoneMark::Missed;
    if (!reached(milestone) && !next) return MilestoneMark::Participants;
    return MilestoneMark::Plain;
}

void PayInAmount::set(int wanted, double count) {
    amount_ = std::max(0, wanted);
    // Rounds the count down to a whole step: with a count of 13, a wish for 15 becomes 10. A
    // negative count allows 0. The cast below runs only when the limit is under amount_, so a huge
    // count is never forced into an int.
    const double allowed = std::floor(std::max(0.0, count) / kStep) * kStep;
    if (amount_ > allowed) amount_ = static_cast<int>(allowed);
}

}  // namespace dbc::worldevent
