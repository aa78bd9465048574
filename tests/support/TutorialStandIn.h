#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"

// Plain fields behind tutorialLinks, for tests of the features that ask the
// welcome tutorial: they set what it answers and read what it was told.
struct TutorialStandIn {
    bool active = false;
    int currentStep = 0;
    int skipQuestions = 0;
    std::vector<int> userEvents;
    nlohmann::json starterPackTeaser;
    bool starterOfferAvailable = false;
    int resumes = 0;
    int evaluations = 0;
    bool levelUpCompleted = false;
    int levelUpCompletions = 0;

    void link() {
        auto& links = *tutorialLinks;
        links.isActive = [this] { return active; };
        links.getCurrentStep = [this] { return currentStep; };
        links.showSkipUI = [this] { ++skipQuestions; };
        links.onUserEvent = [this](int eventType) { userEvents.push_back(eventType); };
        links.evaluateStep = [this] { ++evaluations; };
        links.resumeTutorial = [this] { ++resumes; };
        links.getStarterPackTeaser = [this] { return starterPackTeaser; };
        links.isStarterOfferAvailable = [this] { return starterOfferAvailable; };
        links.hasCompletedLevelUpTutorial = [this] { return levelUpCompleted; };
        links.completeLevelUp = [this] {
            levelUpCompleted = true;
            ++levelUpCompletions;
        };
    }
};

// The test's stand-in, linked at its first use; the app's reset between
// tests drops it with the links.
inline TutorialStandIn& tutorialStandIn() {
    static engine::Global<TutorialStandIn> holder;
    if (!holder.exists()) holder->link();
    return *holder;
}
