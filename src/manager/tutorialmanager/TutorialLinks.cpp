#include "src/manager/tutorialmanager/TutorialLinks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<TutorialLinks> tutorialLinks;

namespace {

void unlinked(const char* name) { engine::log::debug(std::string("tutorial link not set: ") + name); }

}  // namespace

TutorialLinks::TutorialLinks()
    : isActive([] { return false; }),
      getCurrentStep([] { return 0; }),
      showSkipUI([] { unlinked("showSkipUI"); }),
      onUserEvent([](int) { unlinked("onUserEvent"); }),
      evaluateStep([] { unlinked("evaluateStep"); }),
      resumeTutorial([] { unlinked("resumeTutorial"); }),
      getStarterPackTeaser([] { return nlohmann::json(); }),
      isStarterOfferAvailable([] { return false; }),
      hasCompletedLevelUpTutorial([] { return false; }),
      completeLevelUp([] { unlinked("completeLevelUp"); }),
      createTaskPanel([](engine::Group&) { return std::shared_ptr<void>(); }) {}
