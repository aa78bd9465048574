#include "src/manager/tutorialManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<TutorialManager> tutorialManager;

void TutorialManager::showSkipUI() {
    ++skipQuestions;
    engine::log::debug("tutorialManager.showSkipUI");
}

void TutorialManager::onUserEvent(int eventType) { userEvents.push_back(eventType); }

void TutorialManager::resumeTutorial() {
    ++resumes;
    engine::log::debug("tutorialManager.resumeTutorial");
}

void TutorialManager::evaluateStep() {
    ++evaluations;
    engine::log::debug("tutorialManager.evaluateStep");
}

void TutorialManager::reset() {
    ++resets;
    active = false;
    currentStep = 0;
    starterPackTeaser = nullptr;
    levelUpCompleted = false;
    engine::log::debug("tutorialManager.reset");
}

void TutorialManager::completeLevelUp() {
    levelUpCompleted = true;
    ++levelUpCompletions;
    engine::log::debug("tutorialManager.completeLevelUp");
}
