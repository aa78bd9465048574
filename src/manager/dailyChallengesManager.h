#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The daily challenges. Until it is built each call is recorded and logged;
// the compilation's end is what tests set, and `loadStatus` answers at once.
class DailyChallengesManager : public RecordedCalls {
public:
    DailyChallengesManager() : RecordedCalls("dailyChallengesManager") {}
    void setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus);
    void showChallenges(const nlohmann::json& params);
    bool hasCompilation() const { return endTime > 0; }
    // The compilation's end in server seconds, 0 when none.
    std::int64_t getEndTime() const { return endTime; }
    void loadStatus(std::function<void()> callback);
    // The success banner for `unlocked` completed challenges and the banner
    // that counts down to the next set (endTime in server seconds, 0: none).
    void showSuccessNotification(int unlocked);
    void showWaitNextNotification(std::int64_t endTime);

    // How the banners reach the banner subsystem, which sits above this
    // layer; it sets them at start-up. Unset, a banner is logged and dropped.
    struct BannerLinks {
        std::function<void(int unlocked)> success;
        std::function<void(std::int64_t endTime)> waitNext;
    } bannerLinks;

    // The stand-in's state (tests set and read these).
    std::int64_t endTime = 0;
    // The loaded set's status; 2: its reward is collected.
    int compilationStatus = 0;
    int statusLoads = 0;
};

extern engine::Global<DailyChallengesManager> dailyChallengesManager;
