/*
 * Points the functions of the global tutorialLinks at tutorialManager, so that code below the
 * tutorial can ask it questions without including it. Each lambda looks the manager up when it is
 * called and captures nothing.
 */
#include <nlohmann/json.hpp>

#include "src/manager/tutorialManager.h"
#include "src/view/welcome-flow/components/TaskPanel.h"

void linkTutorial() {
    auto& links = *tutorialLinks;
    links.isActive = [] { return tutorialManager->isActive(); };
    links.getCurrentStep = [] { return tutorialManager->getCurrentStep(); };
    links.showSkipUI = [] { tutorialManager->showSkipUI(); };
    links.onUserEvent = [](int eventType) { tutorialManager->onUserEvent(eventType); };
    links.evaluateStep = [] { tutorialManager->evaluateStep(); };
    links.resumeTutorial = [] { tutorialManager->resumeTutorial(); };
    links.getStarterPackTeaser = [] { return tutorialManager->getStarterPackTeaser(); };
    links.isStarterOfferAvailable = [] { return tutorialManager->isStarterOfferAvailable(); };
    links.hasCompletedLevelUpTutorial = [] { return tutorialManager->hasCompletedLevelUpTutorial(); };
    links.completeLevelUp = [] { tutorialManager->completeLevelUp(); };
    links.createTaskPanel = [](engine::Group& parent) -> std::shared_ptr<void> {
        const int step = tutorialManager->getCurrentStep();
        // The step is checked at the moment of the call, and both ends of the range count as task
        // steps, so the spin task and the two-level task each get a panel.
        if (step < TutorialManager::STEP_PLAY_GAME_TASKS_SPIN ||
            step > TutorialManager::STEP_PLAY_GAME_TASKS_REACH_TWO_MORE_LEVEL) {
            return nullptr;
        }
        return TaskPanel::create(parent);
    };
}
