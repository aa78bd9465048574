#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One achievement as the server sends it, with the code the profile sorts
// by: 102 a reward waits, 101 new, else the percentage of the way to the
// target, -1 the last stage done.
struct AchievementVO {
    static constexpr double kWaiting = 102, kNew = 101, kDone = -1;

    nlohmann::json achievementId = false;  // a number, or false; sent as `aId`
    double configId = 0;
    std::string slug, group, style, title, description, nextStageDescription;
    double stage = 0, value = 0, stageValue = 0;
    // No value when the server sends one that is not a number.
    std::optional<double> nextStageValue = 0.0;
    nlohmann::json rewards = false, nextStageRewards = false;
    bool unclaimed = false;
    bool isNew = false;                // the server's `new`
    nlohmann::json unlockedAt = false;  // false, or a number
    double progress = 0;

    // A field the record leaves out keeps its default; never throws.
    static AchievementVO fromServer(const nlohmann::json& serverData);
    bool hasRewards() const { return rewards != false; }
    bool hasId() const { return achievementId.is_number(); }
    void setNew();
    void computeProgress();
    // The record in the server's field names, for the banner's data.
    nlohmann::json toJson() const;
};
