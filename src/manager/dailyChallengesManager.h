#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"

// The running compilation of daily challenges as the server last sent it.
struct DailyChallengeState {
    nlohmann::json challenges;     // the records in reply order; null: none held
    nlohmann::json compilationId;  // null: no compilation known
    nlohmann::json status;         // null: none held
    std::int64_t end = 0;          // server seconds
    int challengesCompleted = 0;
};

// The daily challenges: the held compilation, its four services, the
// "daily-challenge" push, the two state flags, the success and wait banners,
// the end warning and the choice of the screen a player's ask opens.
class DailyChallengesManager {
public:
    static constexpr int COMPILATION_STATUS_OPEN = 1;
    static constexpr int COMPILATION_STATUS_COLLECTED = 2;

    static constexpr const char* kOverlay = "src.view.dailychallenges.overlay";
    static constexpr const char* kOverlayV2 = "src.view.dailychallenges.overlay-v2";
    static constexpr const char* kRewardSlot = "src.view.dailychallenges.slotreels";
    static constexpr const char* kEndWarningId = "dailychallenges-end";
    static constexpr const char* kNewCompilationFlag = "new-challenge-compilation";
    static constexpr const char* kHintFlag = "challenge-hint";

    // cb() after a stored reply, cb(-1) after a failure.
    using LoadCallback = std::function<void(std::optional<int> failure)>;

    void showChallenges(const nlohmann::json& params = nlohmann::json::object());
    void setProgress(const nlohmann::json& challengesCompleted, const nlohmann::json& compilationStatus);
    void loadChallenges(LoadCallback callback = {});
    // Nothing at all (no request, no callback) while "dailychallenge" is off.
    void loadStatus(LoadCallback callback = {});
    // cb(the reward record) or cb(null).
    void loadReward(std::function<void(const nlohmann::json& reward)> callback);
    // cb(the reply) after a stored collect; cb(null) after a failure, so a
    // waiting reward slot can end.
    void collect(std::function<void(const nlohmann::json& reply)> callback);

    // The held list, or null.
    const nlohmann::json& getChallenges() const { return state_.challenges; }
    // The list for a view to fill in (titles, done progress); null when none.
    nlohmann::json& challengesForView() { return state_.challenges; }
    int getCompletedChallenges() const { return state_.challengesCompleted; }
    std::int64_t getEndTime() const { return state_.end; }
    bool hasCompilation() const { return !state_.compilationId.is_null(); }
    // The held status as a number; -1 when none is held or it is no number.
    int statusValue() const;

    void addUpdateListener(const std::string& name, std::function<void()> callback);
    void removeUpdateListener(const std::string& name);

    void showSuccessNotification(int unlocked);
    void showWaitNextNotification() { showWaitNextNotification(getEndTime()); }
    void showWaitNextNotification(std::int64_t endTime);

    // A category by item slug ("unknown" outside the table) and the names of
    // all other categories.
    static std::string rewardCategory(const std::string& itemSlug);
    static nlohmann::json otherCategories(const std::string& category);

    // The logout: one player's compilation and warning do not reach the next.
    void reset();

    // How the banners reach the banner subsystem, which sits above this
    // layer; it sets them at start-up. Unset, a banner is logged and dropped.
    struct BannerLinks {
        std::function<void(int unlocked)> success;
        std::function<void(std::int64_t endTime)> waitNext;
    } bannerLinks;

    // Tests set a held state directly.
    DailyChallengeState& stateForTest() { return state_; }

private:
    DailyChallengeState state_;
    TaggedListeners<> listeners_;
    std::int64_t guardSecond_ = -1;  // none yet

    bool storeReply(const nlohmann::json& reply);
    void evaluateEndWarning();
    void openByStatus(const nlohmann::json& params);
    void openRewardSlot();
    std::string overviewPath() const;
};

extern engine::Global<DailyChallengesManager> dailyChallengesManager;
