#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/data/vo/AchievementVO.h"

// The player's achievements: the list of the last "achievements/all" reply,
// the rewards waiting to be claimed, the counts, the flag
// "achievements-unclaimed" and the banner that announces a waiting reward.
// One load at a time; loads asked meanwhile wait for it.
class AchievementManager {
public:
    static constexpr const char* kUnclaimedFlag = "achievements-unclaimed";
    static constexpr const char* kBannerView = "src.view.profile.components.achievement-notification";
    static constexpr const char* kProfileOverlay = "src.view.profile.overlay";
    static constexpr std::int64_t kCheckMs = 60000;

    // onCachedData runs at once when a list is held; onComplete when the
    // load ends, also when it failed.
    void loadAchievements(std::function<void()> onComplete = {}, std::function<void()> onCachedData = {});
    // Claims the reward of that id ("achievements/claim"); the answer's
    // balance sets the wallet. onClaimed runs after every answer.
    void collectWithId(const nlohmann::json& achievementId, std::function<void()> onClaimed = {});
    // The same, telling whether the claim went through.
    void collectWithId(const nlohmann::json& achievementId, std::function<void(bool claimed)> onDone);
    // Claims a listed record's reward; a failed claim leaves it claimable.
    // Nothing happens for a record without an id.
    void collect(AchievementVO& achievement, std::function<void(bool claimed)> onDone = {});
    void addCollectable(const nlohmann::json& achievement);
    void showNotification();

    bool hasCollectables() const;
    std::optional<AchievementVO> getNextCollectableAchievement();
    const AchievementVO* getLastCompletedAchievement() const;
    std::vector<AchievementVO>& getAchievements() { return achievements_; }
    std::vector<AchievementVO>& getCollectableAchievements() { return collectables_; }
    std::optional<double> getCompletedCount() const { return completed_; }
    std::optional<double> getTotalCount() const { return total_; }
    bool isLoading() const { return loading_; }

    // Logout: the lists, counts and the cached reply are one player's
    // rewards; the next player must not see or claim them.
    void reset();

    // Loads and claims sent so far (the start-up's and the screens' checks
    // read them).
    int loads = 0;
    int claims = 0;

private:
    std::vector<AchievementVO> achievements_, collectables_;
    std::optional<double> completed_, total_;
    bool loading_ = false;
    std::vector<std::function<void()>> waiting_;
    engine::Handle checkTimer_;

    void onLoaded(const nlohmann::json& reply);
    void endLoad();
    void armCheck();
    void setUnclaimedFlag();
};

extern engine::Global<AchievementManager> achievementManager;
