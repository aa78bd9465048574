/*
 * Reads the server's reward steps into a list sorted by level and works out where a flag count
 * stands between two of them. The list from winLadderSteps() is what ladderPosition() expects: it
 * stops at the first threshold above the count, so its answer holds only if thresholds rise with
 * the level. A separate check decides whether a name part may go into a picture name.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "utils/kit/AssetPath.h"

namespace jr = engine::json;

namespace slotrace {

namespace {
constexpr const char* kWinLadderContext = "slot race win ladder";
}

std::vector<WinLadderStep> winLadderSteps(const nlohmann::json& rewards) {
    std::vector<WinLadderStep> steps;
    // Anything but an array gives an empty ladder, without a log line.
    if (!rewards.is_array()) return steps;
    for (const auto& entry : rewards) {
        if (!entry.is_object()) {
            engine::log::warn(std::string(kWinLadderContext) + ": a step that is no record is left out");
            continue;
        }
        WinLadderStep step;
        step.level = jr::getNumber(entry, "level", 0, kWinLadderContext);
        step.flags = jr::getNumber(entry, "flags", 0, kWinLadderContext);
        if (const auto it = entry.find("reward"); it != entry.end() && it->is_object()) step.reward = *it;
        step.current = jr::getBool(entry, "current", false, kWinLadderContext);
        steps.push_back(std::move(step));
    }
    // Stable, so steps of equal level keep the order the server sent them in.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const WinLadderStep& a, const WinLadderStep& b) { return a.level < b.level; });
    return steps;
}

// With thresholds 5, 10 and 20 and a count of 12, next is 20 and previous 10, so gained is 2, span
// 10 and fraction 0.2.
LadderPosition ladderPosition(const std::vector<WinLadderStep>& steps, double count) {
    LadderPosition position;
    if (steps.empty()) return position;
    const auto next = std::find_if(steps.begin(), steps.end(), [count](const auto& s) { return s.flags > count; });
    if (next == steps.end()) {
        // Every step reached: a full bar over the highest threshold.
        position.complete = true;
        position.previous = position.next = steps.back();
        // Here gained may exceed span, for instance 25 over 20, while the fraction stays 1.
        position.gained = count;
        position.span = steps.back().flags;
        position.fraction = 1;
        return position;
    }
    position.next = *next;
    // Below the lowest step previous keeps its zero defaults, so a count of 3 towards 5 gives 0.6.
    if (next != steps.begin()) position.previous = *(next - 1);
    position.gained = count - position.previous.flags;
    position.span = position.next.flags - position.previous.flags;
    // An empty span (a count below a threshold of 0) never divides.
    position.fraction = position.span > 0 ? std::clamp(position.gained / position.span, 0.0, 1.0) : 0;
    return position;
}

// An empty part passes, as it adds nothing to the name.
bool isPicturePart(const std::string& part, const char* context) {
    if (part.empty() || kit::isSafeAssetPath(part)) return true;
    engine::log::warn(std::string(context) + ": no picture for the name part \"" + part + "\"");
    return false;
}

}  // namespace slotrace
