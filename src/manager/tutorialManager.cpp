#include "src/manager/tutorialManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/analyticsManager.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/uiManager.h"
#include "src/native/nativeUIController.h"
#include "utils/kit/Globals.h"

engine::Global<TutorialManager> tutorialManager;

namespace {

constexpr const char* kLobbyScene = "src.view.scenes.mainLobby";
constexpr const char* kSlotScene = "src.view.webview.webView";
constexpr const char* kFinishStepService = "tutorial/finishStep";
constexpr std::int64_t kOfferBlockSeconds = 1800;
constexpr double kTextBubbleWidth = 200;
constexpr double kSkipBubbleX = 90;
constexpr double kSkipBubbleLift = 50;

// The lobby step screens, by step.
const char* lobbyScreen(int step) {
    switch (step) {
        case TutorialManager::STEP_INTRO: return "src.view.welcome-flow.intro";
        case TutorialManager::STEP_WELCOME_BONUS: return "src.view.welcome-flow.welcome-bonus";
        case TutorialManager::STEP_HOUR_BONUS_START: return "src.view.welcome-flow.magic-bonus-collect";
        case TutorialManager::STEP_HOUR_BONUS_COMPLETE: return "src.view.welcome-flow.magic-bonus-complete";
        case TutorialManager::STEP_PLAY_GAME: return "src.view.welcome-flow.game-select";
        default: return nullptr;
    }
}

constexpr const char* kBackToLobbyScreen = "src.view.welcome-flow.back-to-lobby";

}  // namespace

// --- Start and state ---------------------------------------------------------------

void TutorialManager::init() {
    if (config_->is_null()) config_ = dataManager->getConfigValue(kConfigName);
    const double progress = dataManager->userField("levelProgress").is_number()
                                ? dataManager->userField("levelProgress").get<double>()
                                : -1;
    if (dataManager->getLevel() != 1 || progress != 0 || currentStep_ != 0 || config_->is_null() ||
        !isFeatureEnabled()) {
        return;
    }
    currentStep_ = STEP_INTRO;
    engine::log::info("tutorial: started for a new player");
    if (engine::runtime().device().platform != "ios" && !splitTestManager->isInTestGroup("tutorial-localpush", "hide-push")) {
        setLocalFirstDayNotification();
        setLocalSecondDayNotification();
    }
    analyticsManager->trackTutorialStepComplete(-1);
    loadProduct();
}

bool TutorialManager::isActive() {
    init();
    return currentStep_ >= 1 && currentStep_ <= 98 && isFeatureEnabled();
}

bool TutorialManager::isFeatureEnabled() const {
    if (splitTestManager->isInTestGroup("mobile-tutorial", "disabled")) return false;
    return dataManager->isFeatureEnabled("welcome_tutorial");
}

void TutorialManager::nextStep(bool noEval) {
    if (currentStep_ == STEP_SKIPPED) return;
    ++currentStep_;
    if (!noEval) evaluateStep();
}

void TutorialManager::resumeTutorial() {
    if (config_->is_null() || !isActive()) return;
    offerManager->setOfferForbidden(kOfferBlockSeconds, "tutorial");
    evaluateStep();
}

void TutorialManager::reset() {
    currentStep_ = 0;
    setStartPackOfferCountDownComplete();
}

// --- Evaluating a step ---------------------------------------------------------------

void TutorialManager::evaluateStep() {
    if (currentStep_ == STEP_SKIPPED) return;
    taskHandler_ = {};
    const int step = currentStep_;
    if (lobbyScreen(step)) {
        if (uiManager->getCurrentSceneName() == kLobbyScene) openStepScreen(step);
    } else if (step >= STEP_PLAY_GAME_TASKS_SPIN && step <= STEP_PLAY_GAME_TASKS_REACH_TWO_MORE_LEVEL) {
        startTask(step);
    } else if (step == STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY) {
        if (uiManager->getCurrentSceneName() == kSlotScene) openStepScreen(step);
    } else if (step == STEP_SHOW_OFFER) {
        if (!dataManager->isFeatureEnabled("starter-offer")) {
            completeTutorial();
            return;
        }
        setStartPackOfferCountDown();
        openStepScreen(step);
    } else {
        currentStep_ = 0;
    }
}

void TutorialManager::openStepScreen(int step) {
    const char* screen = step == STEP_SHOW_OFFER                              ? kStarterOfferModule
                         : step == STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY ? kBackToLobbyScreen
                                                                             : lobbyScreen(step);
    if (!screen) return;
    // The lobby's entry and the casino start may both ask: one screen.
    if (uiManager->isOverlayInQueueOrShow(screen)) return;
    const OverlayOptions flags{.ignoreBlock = true, .noLowProfile = true};
    const OverlayOptions unblocked{.ignoreBlock = true, .noLowProfile = true, .ignoreBlockSceneChanges = true};
    if (step == STEP_SHOW_OFFER) {
        uiManager->showOverlay(
            screen, {},
            [this] {
                finishStep(STEP_SHOW_OFFER, "complete");
                completeTutorial();
            },
            unblocked);
        return;
    }
    // A screen that failed to open is not shown again at once: it would fail again.
    auto opened = std::make_shared<bool>(false);
    auto closed = [this, step, opened] {
        if (step == STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY && !dataManager->isFeatureEnabled("starter-offer")) {
            finishStep(step, "complete");
        } else {
            finishStep(step);
        }
        if (*opened) showAgainAfterClosing(step);
    };
    OverlayResult result;
    if (step == STEP_INTRO) {
        result = uiManager->showOverlayOrQueue(screen, {}, closed, QueueOptions{.noLowProfile = true});
    } else if (step == STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY) {
        result = uiManager->showOverlay(screen, {}, closed, unblocked);
    } else {
        result = uiManager->showOverlay(screen, {}, closed, flags);
    }
    *opened = result == OverlayResult::Opened || result == OverlayResult::Queued;
}

// A step screen closed while its step still stands (the back key, the return
// from a long suspension) is shown again once the closing is over, so the
// player is never left in a tutorial with no screen. A screen the player
// moved on from has changed the step by then; another overlay that took
// the screen's place keeps it, and the lobby's next entry asks again.
void TutorialManager::showAgainAfterClosing(int step) {
    loginSession->later(0, [this, step] {
        if (currentStep_ != step || !isActive() || uiManager->isAnyOverlayShown()) return;
        evaluateStep();
    });
}

// --- Reporting, skipping, completion ---------------------------------------------------

void TutorialManager::finishStep(int step, const std::optional<std::string>& action) {
    if (currentStep_ == STEP_SKIPPED) return;
    analyticsManager->trackTutorialStepComplete(step);
    nlohmann::json data = {{"step", step}};
    if (action) data["action"] = *action;
    apiManager->request(
        kFinishStepService, [](const nlohmann::json&) { engine::log::debug("tutorial: step reported"); },
        [step](const nlohmann::json& error) {
            engine::log::warn("tutorial: reporting step " + std::to_string(step) + " failed: " + error.dump());
        },
        data);
}

void TutorialManager::completeTutorial() {
    currentStep_ = 0;
    analyticsManager->trackTutorialStepComplete(-2);
    connectionManager->makeHeartbeat();
    connectionManager->_dispatchChangeEvent();
    connectionManager->resetTutorial();
}

void TutorialManager::showSkipUI() {
    nativeUIController->showBubbleDialog(
        kit::S_("welcomeflow.phrase23"), kit::S_("welcomeflow.phrase24"), kit::S_("welcomeflow.phrase25"), kSkipBubbleX,
        kit::_screenHeight() / 2 - kSkipBubbleLift,
        [this](const nlohmann::json& event) {
            nativeUIController->hideBubbleDialog();
            const auto answer = event.value("returnValue", std::string());
            if (answer != "btn1") return;
            analyticsManager->trackTutorialStepComplete(0);
            finishStep(currentStep_, "skipped");
            currentStep_ = STEP_SKIPPED;
            setStartPackOfferCountDown();
            connectionManager->makeHeartbeat();
            uiManager->historyBack(true);
        },
        "left", loginSession->token());
}

void TutorialManager::showNativeTextBubble(const std::string& text, double x, double y, const std::string& pointer) {
    nativeUIController->showTextBubble(text, x, y, {}, kTextBubbleWidth, pointer, loginSession->token());
}

void TutorialManager::hideNativeTextBubble() { nativeUIController->hideTextBubble(); }

