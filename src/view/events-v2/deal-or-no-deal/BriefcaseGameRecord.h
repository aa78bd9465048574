#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "utils/JsonBox.h"

// The briefcase game's whole state as the server sends it. The app never
// edits it: every answer and push brings a new one. Absent fields read as
// their defaults; a field that is there but does not read keeps the game as
// the player last saw it (see parse).
struct BriefcaseGameRecord {
    static constexpr const char* STATUS_RUN = "running";
    static constexpr const char* STATUS_COLLECT = "collectable";
    static constexpr const char* STATUS_OFFER = "offer";
    static constexpr const char* STATUS_FINISHED = "finished";
    static constexpr int STATE_SUITCASE_NONE = -1;  // an id the game does not name
    static constexpr int STATE_SUITCASE_PICKABLE = 0;
    static constexpr int STATE_SUITCASE_PICKED = 1;
    static constexpr int STATE_SUITCASE_USERCHOOSE = 2;

    std::string status;
    int amount = 0;
    int max = 0;
    double progress = 0;
    int round = 0;
    int needed = 0;
    // Case id as decimal text -> case state.
    std::vector<std::pair<std::string, int>> values;
    // Case id read as a number -> the revealed chip amount.
    std::vector<std::pair<double, double>> rewardMapping;
    std::vector<double> rewards;
    double offer = 0;
    double chips = 0;
    JsonBox extraRewards;  // a list, empty by default
    bool finalOffer = false;

    // Never throws; bad fields are logged. A field that is there but does not
    // read (a count in words, a case state of 1e9, a list that is none) and
    // a missing case list keep their value in `previous`, the record held
    // before: the answer to one tap cannot wipe the board or strand a case
    // the player could tap a moment ago. Without one they read as defaults.
    static BriefcaseGameRecord parse(const nlohmann::json& dond, const BriefcaseGameRecord* previous = nullptr);
    // False for a record whose status is there but names no phase of a game
    // (a number, a date): it tells nothing of where the game stands.
    static bool hasKnownPhase(const nlohmann::json& dond);

    int stateOf(int id) const;
    double rewardOf(double id) const;
    bool hasOwnCase() const;
    // The revealed amount of the case in the player's hands; 0 while none is
    // chosen or its amount is not revealed.
    double ownCaseReward() const;
};
