#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The welcome tutorial. Until it is built: never active, at step 0; the skip
// question, the user events and the step evaluations are only recorded.
class TutorialManager {
public:
    static constexpr int STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY = 10;
    static constexpr int STEP_SHOW_OFFER = 11;
    static constexpr int EVENT_LEVELUP = 1;
    static constexpr int EVENT_LEVELUP_COMPLETE = 4;
    static constexpr int EVENT_SPIN = 2;

    bool isActive() const { return active; }
    int getCurrentStep() const { return currentStep; }
    void showSkipUI();
    void onUserEvent(int eventType);
    // The starter-pack pseudo event shown during the tutorial; null when none.
    const nlohmann::json& getStarterPackTeaser() const { return *starterPackTeaser; }
    // The starter offer of the tutorial can be shown now.
    bool isStarterOfferAvailable() const { return starterOfferAvailable; }
    void resumeTutorial();
    // Shows the current step's screen again.
    void evaluateStep();
    // The logout: the player's tutorial ends.
    void reset();
    // Whether the level-up step (the hint on the level-up screen) was shown.
    bool hasCompletedLevelUpTutorial() const { return levelUpCompleted; }
    // Marks the level-up step shown; recorded.
    void completeLevelUp();

    // The stand-in's state (tests set and read these).
    bool active = false;
    int currentStep = 0;
    int skipQuestions = 0;
    std::vector<int> userEvents;
    JsonBox starterPackTeaser;
    bool starterOfferAvailable = false;
    int resumes = 0;
    int evaluations = 0;
    int resets = 0;
    bool levelUpCompleted = false;
    int levelUpCompletions = 0;
};

extern engine::Global<TutorialManager> tutorialManager;
