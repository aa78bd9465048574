#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// What the services, the screen frame and the features beside the welcome
// tutorial ask of it. The tutorial lives above them, so each question is a
// replaceable function, wired to the tutorial manager by the app's start-up
// (linkTutorial); until then the defaults answer "no tutorial": never active,
// step 0, no starter offer, and the calls that would act only log.
struct TutorialLinks {
    static constexpr int STEP_INTRO = 1;
    static constexpr int STEP_PLAY_GAME = 5;
    static constexpr int STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY = 10;
    static constexpr int STEP_SHOW_OFFER = 11;
    static constexpr int EVENT_LEVELUP = 1;
    static constexpr int EVENT_SPIN = 2;
    static constexpr int EVENT_INFOPOINTER_CLOSED = 3;
    static constexpr int EVENT_LEVELUP_COMPLETE = 4;

    TutorialLinks();

    std::function<bool()> isActive;
    std::function<int()> getCurrentStep;
    // The back navigation below the back-to-lobby step asks this instead.
    std::function<void()> showSkipUI;
    std::function<void(int eventType)> onUserEvent;
    // Evaluates the current step (the lobby's entry at a lobby step or the
    // starter offer).
    std::function<void()> evaluateStep;
    // The casino start: the current step's screen opens after login.
    std::function<void()> resumeTutorial;
    // The starter-pack pseudo event while the starter offer runs; null else.
    std::function<nlohmann::json()> getStarterPackTeaser;
    std::function<bool()> isStarterOfferAvailable;
    // The level-up layer's tutorial hint, shown once per run.
    std::function<bool()> hasCompletedLevelUpTutorial;
    std::function<void()> completeLevelUp;
    // The slot scene's task panel while a task step runs, inserted into
    // parent; the scene keeps what it returns (null: no panel) for as long
    // as the panel shows.
    std::function<std::shared_ptr<void>(engine::Group& parent)> createTaskPanel;
};

extern engine::Global<TutorialLinks> tutorialLinks;
