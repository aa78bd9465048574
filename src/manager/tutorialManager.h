#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "utils/JsonBox.h"

// One in-game task of the tutorial, as the task panel draws it.
struct TutorialTask {
    int taskIndex = 0;  // 1 to 4
    double progress = 0;  // the bar, 0 to 1 (the last task can pass 1 slightly)
    double current = 0;
    double max = 0;
    std::string text, startText, rewardText;  // translated; the last task has no reward text
    std::string infoPointer;                  // the control the panel points at, or ""
    std::optional<int> rewardPose;
    bool isFinal = false;
};

// The welcome tutorial: leads a brand-new player through the lobby's step
// screens, four tasks in the first slot game, the way back to the lobby and
// the starter offer, and reports each finished step to the server. It holds
// the step in memory only; the starter offer's end is a local setting so
// the offer outlives restarts. Callers below the feature layer reach it
// through tutorialLinks.
class TutorialManager {
public:
    static constexpr int STEP_INTRO = TutorialLinks::STEP_INTRO;
    static constexpr int STEP_WELCOME_BONUS = 2;
    static constexpr int STEP_HOUR_BONUS_START = 3;
    static constexpr int STEP_HOUR_BONUS_COMPLETE = 4;
    static constexpr int STEP_PLAY_GAME = TutorialLinks::STEP_PLAY_GAME;
    static constexpr int STEP_PLAY_GAME_TASKS_SPIN = 6;
    static constexpr int STEP_PLAY_GAME_TASKS_REACH_NEXT_LEVEL = 7;
    static constexpr int STEP_PLAY_GAME_TASKS_SET_MAXBET = 8;
    static constexpr int STEP_PLAY_GAME_TASKS_REACH_TWO_MORE_LEVEL = 9;
    static constexpr int STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY = TutorialLinks::STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY;
    static constexpr int STEP_SHOW_OFFER = TutorialLinks::STEP_SHOW_OFFER;
    static constexpr int STEP_SKIPPED = 99;
    static constexpr int TASK_COUNT = 4;
    static constexpr int EVENT_LEVELUP = TutorialLinks::EVENT_LEVELUP;
    static constexpr int EVENT_SPIN = TutorialLinks::EVENT_SPIN;
    static constexpr int EVENT_INFOPOINTER_CLOSED = TutorialLinks::EVENT_INFOPOINTER_CLOSED;
    static constexpr int EVENT_LEVELUP_COMPLETE = TutorialLinks::EVENT_LEVELUP_COMPLETE;
    static constexpr int EVENT_LEVEL_PROGRESS = EVENT_LEVELUP_COMPLETE;
    static constexpr const char* kConfigName = "welcomeflow";
    static constexpr const char* kOfferEndKey = "starterpack_end";
    static constexpr const char* kStarterOfferModule = "src.view.welcome-flow.starter-offer";

    using Listener = std::function<void()>;

    // --- Steps ----------------------------------------------------------------
    // Starts step 1 for a qualifying new player; safe to call at any time.
    void init();
    bool isActive();
    int getCurrentStep() const { return currentStep_; }
    void nextStep(bool noEval = false);
    void evaluateStep();
    void resumeTutorial();
    void finishStep(int step = 1, const std::optional<std::string>& action = std::nullopt);
    void completeTutorial();
    void showSkipUI();
    // The logout: no tutorial, the starter offer over.
    void reset();
    bool isFeatureEnabled() const;

    // --- Tasks and the in-game task panel -----------------------------------
    const TutorialTask* getCurrentTask() const { return currentTask_ ? &*currentTask_ : nullptr; }
    void onUserEvent(int eventType);
    void setTaskChangeListener(Listener fn) { taskChanged_ = std::move(fn); }
    void setTaskProgressListener(Listener fn) { taskProgressed_ = std::move(fn); }
    void setTaskCompleteListener(Listener fn) { taskCompleted_ = std::move(fn); }
    // Kept for the panel; the manager does not use it.
    void setSideUI(std::weak_ptr<void> panel) { sideUI_ = std::move(panel); }
    void showNativeTextBubble(const std::string& text, double x, double y, const std::string& pointer = "left");
    void hideNativeTextBubble();

    void completeLevelUp() { completedLevelUp_ = true; }
    bool hasCompletedLevelUpTutorial() const { return completedLevelUp_; }

    // --- Starter offer and reminders -------------------------------------------
    // The offer of the player's split-test group; null without a configuration.
    nlohmann::json getOffer() const;
    nlohmann::json getOfferSmall() const;
    nlohmann::json getOfferLarge() const;
    // The store id of priceId, or of the group's offer without one.
    std::string getProductStoreId(const std::optional<std::string>& priceId = std::nullopt) const;
    void loadProduct(std::function<void()> callback = {});
    std::string getProductPrice();
    std::string getProductPriceSmall();
    std::string getProductPriceLarge();
    void purchase(const std::optional<std::string>& offerType, PurchaseCallback callback = {});
    bool isStarterOfferAvailable() const;
    std::int64_t getStartPackOfferCountDown() const;
    void setStartPackOfferCountDown();
    void setStartPackOfferCountDownComplete();
    // The starter-pack pseudo event while the offer runs; null else.
    nlohmann::json getStarterPackTeaser() const;
    void setLocalFirstDayNotification();
    void setLocalSecondDayNotification();

private:
    JsonBox config_;  // "welcomeflow"; null until read
    int currentStep_ = 0;
    std::optional<TutorialTask> currentTask_;
    bool completedLevelUp_ = false;
    std::function<void(int)> taskHandler_;
    Listener taskChanged_, taskProgressed_, taskCompleted_;
    std::weak_ptr<void> sideUI_;

    void openStepScreen(int step);
    void showAgainAfterClosing(int step);
    void startTask(int step);
    void completeTask(int step);
    void callListener(const Listener& listener) const;
    void scheduleReminder(const char* id, std::int64_t delaySeconds, const char* titleKey, const char* textKey,
                          const char* amount, const char* rewardPath);
};

extern engine::Global<TutorialManager> tutorialManager;

// Creates the tutorial manager and points tutorialLinks at it.
void linkTutorial();
