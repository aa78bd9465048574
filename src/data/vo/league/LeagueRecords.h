#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The league as the device holds it, built from the server's league record.
// Building never fails: a field the server object lacks, or whose number
// does not convert, keeps its default and logs one "[VO-ERROR]" line.

// The player's standing in the running season.
struct UserStatusVO {
    static constexpr const char* STATE_CHAMPION = "champion";
    static constexpr const char* STATE_PROMOTE = "promotion";
    static constexpr const char* STATE_RETAINING = "retaining";
    static constexpr const char* STATE_RELEGATE = "relegation";

    // Kept exactly as received, even when it is none of the four states.
    std::string status = STATE_RETAINING;
    double score = 0;
    double division = 1;  // 1 highest .. 11 lowest
    double rank = 1;      // 1 is first

    static UserStatusVO fromServer(const nlohmann::json& data);
    // Overwrites only what data carries; logs nothing for the rest.
    void update(const nlohmann::json& data);
};

// The running season; times are server seconds.
struct SeasonStatusVO {
    std::string slug;
    double started = 0;
    double ended = 0;

    static SeasonStatusVO fromServer(const nlohmann::json& data);
};

// The player's result in the previous season.
struct LastSeasonStatusVO {
    double division = 0;
    double rank = 0;
    double score = 0;
    std::string status;
    double reward = 0;  // chips; 0 for none
    // A season sent without the flag counts as collected.
    bool collected = true;

    static LastSeasonStatusVO fromServer(const nlohmann::json& data);
};
