#pragma once

#include <string>

// The first league generation's view of the held league, for the legacy
// league screens: the standing's `status` read as `state`, the season's
// `started` and `ended` as `startDate` and `endDate`.
struct LegacyUserStatus {
    static constexpr const char* STATE_RUNNERUP = "runnerup";
    std::string state;
    double division = 1, rank = 1, score = 0;
};

struct LegacySeasonStatus {
    double startDate = 0, endDate = 0;
};

// The stars of a first-generation season. The live league has no stars, so
// none counts as collected.
struct LegacyStarsStatus {
    bool isStarCollected(int) const { return false; }
};
