#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The win ladder of the slot race: the server's reward steps by flag
// threshold, read the same way by the flag bar and the win ladder overlay.
namespace slotrace {

struct WinLadderStep {
    double level = 0;
    double flags = 0;               // reached at this many flags
    nlohmann::json reward = nullptr;  // a record, or null without a reward
    bool current = false;           // the server's mark; only shown when reached
};

// The steps of `rewards` by level, lowest first; entries that are not
// records are left out (logged).
std::vector<WinLadderStep> winLadderSteps(const nlohmann::json& rewards);

// Where a flag count stands: the step reached last (the zero step before
// the lowest) and the next one. A complete ladder has the highest step as
// both, and its fraction is 1.
struct LadderPosition {
    WinLadderStep previous, next;
    bool complete = false;
    double gained = 0, span = 0;
    double fraction = 0;  // 0 to 1; 0 when the span is empty
};
// Nothing meaningful for an empty ladder; callers check the steps first.
LadderPosition ladderPosition(const std::vector<WinLadderStep>& steps, double count);

// A name part from the server that may go into a picture name; a refused
// one gives no picture at all (logged under `context`).
bool isPicturePart(const std::string& part, const char* context);

}  // namespace slotrace
