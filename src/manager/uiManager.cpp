// The scene side of the screen manager: the current scene and its history,
// the back key, the scene-change block, the slot game's web view, starting
// and resetting the screen frame, the bars and the memory clean-up. The
// overlay side is in uimanager/UiOverlays.cpp.
#include "src/manager/uiManager.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "utils/kit/Interface.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/FrameLinks.h"
#include "src/native/nativeUIController.h"
#include "app_config.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/webViewManager.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/view/weblayer/webLayer.h"

engine::Global<UiManager> uiManager;

namespace {

// Serves both as the length of the scene effects and as the wait before historyBack changes the
// scene.
constexpr std::int64_t kTransitionMs = 500;
// The longest such a block lasts when nothing lifts it earlier.
constexpr std::int64_t kDefaultBlockMs = 5000;
constexpr std::int64_t kCleanupDelayMs = 30;
constexpr const char* kMagicBonusReduceTime = "video/magicWheel";

// Scenes the back navigation must not return to; addToHistory drops them.
bool isIgnoredInHistory(const std::string& path) {
    return path == kGameWebViewScene || path == kLoginScene || path == "src.view.scenes.splash";
}

// A bar that has not been set up yet comes back null and is skipped, so a block may start before
// the bars exist.
void setBarsWaitState(bool on) {
    if (auto* bar = barLinks->initedMainBar()) bar->showWaitState(on);
    if (auto* bar = barLinks->initedRealMoneyBar()) bar->showWaitState(on);
}

}  // namespace

UiManager::UiManager() {
    // Every close button asks the one busy question of the screen.
    kit::Interface::setCloseGuard([] { return uiManager.exists() && uiManager->isBusy(); });
    // Installed with the module and kept for the app's life.
    keyListener_ = engine::runtime().addKeyListener([this](const engine::KeyEvent& event) {
        // Only the release counts, so one press of a key acts once.
        if (event.phase != engine::KeyPhase::Up) return false;
        if (event.keyName == "back") {
            onDevicePressBackButton();
            return true;
        }
        // Developer shortcuts on hardware keyboards. "x" asks for the reward
        // that otherwise follows only a watched video, so release builds
        // leave both keys alone.
        if ((event.keyName == "x" || event.keyName == "l") && !appConfig->isReleaseBuild) {
            onKey(event.keyName);
            return true;
        }
        return false;
    });
}

// These callbacks hold a raw this and would run on a destroyed object if they stayed registered. A
// new timer or listener member has to be released here too.
UiManager::~UiManager() {
    auto& rt = engine::runtime();
    rt.removeKeyListener(keyListener_);
    rt.removeFrameListener(settleListener_);
    for (auto h : {blockTimer_, cleanupTimer_, backTimer_, queueTimer_, unblockedTimer_}) rt.cancelTimer(h);
}

void UiManager::onKey(const std::string& key) {
    if (key == "x") {
        frameLinks->request(kMagicBonusReduceTime);
    } else if (key == "l") {
        insuranceManager->showOverlay();
    }
}

// --- Scenes ---------------------------------------------------------------------

std::string UiManager::getCurrentSceneName() const {
    // A change is applied at the next frame; until then the scene it goes
    // to already counts as current, as every caller expects.
    auto& sm = engine::scenes();
    // requestedScene_ is not cleared when the change is done; the isChanging test is what keeps an
    // old value from being returned.
    if (!requestedScene_.empty() && sm.isChanging()) return requestedScene_;
    return sm.currentSceneName();
}

// During a pending change this looks for the scene that is coming, which may not be made yet, so
// callers must be ready for null.
engine::Scene* UiManager::getCurrentScene() const {
    auto name = getCurrentSceneName();
    return name.empty() ? nullptr : engine::scenes().findScene(name);
}

bool UiManager::isGameWebViewOnTop() const { return getCurrentSceneName() == kGameWebViewScene; }

// True for any named scene except the game web view and the login, so not only for the main lobby;
// the splash counts as well.
bool UiManager::isInLobby() const {
    auto name = getCurrentSceneName();
    return !name.empty() && name != kGameWebViewScene && name != kLoginScene;
}

void UiManager::removeCurrentScene() {
    auto name = getCurrentSceneName();
    if (name.empty()) return;
    // Cleared only after the name was read, because that name may have come from this very field.
    requestedScene_.clear();
    engine::scenes().removeScene(name);
}

void UiManager::addToHistory(const std::string& sceneName) {
    if (sceneName.empty() || isIgnoredInHistory(sceneName)) return;
    // Repeats are kept; historyBack copes with a top entry that equals the current scene.
    history_.push_back(sceneName);
}

void UiManager::gotoScene(const std::string& path, const std::string& effect, std::int64_t timeMs,
                          const nlohmann::json& params) {
    auto& sm = engine::scenes();
    // Checked before requestedScene_ is set, so a wrong path leaves the current scene name as it
    // was. A scene that already exists passes even if it is not in the registry.
    if (!sm.registry().contains(path) && !sm.findScene(path)) {
        engine::log::warn(fmt::format("uiManager: no scene \"{}\"; the scene stays", path));
        return;
    }
    requestedScene_ = path;
    sm.gotoScene(path, {.effect = effect, .timeMs = timeMs, .params = engine::sceneParams(params)});
}

// Holds one waiter at a time: a second call before the scene settles replaces the first, whose
// function then never runs.
void UiManager::whenSceneSettled(std::function<void()> fn) {
    auto& rt = engine::runtime();
    rt.removeFrameListener(settleListener_);
    auto pending = std::make_shared<std::function<void()>>(std::move(fn));
    settleListener_ = rt.addFrameListener([this, pending](const engine::FrameEvent&) {
        if (engine::scenes().isChanging()) return;
        // The listener is removed and its handle cleared before the function runs, so that
        // function may itself call whenSceneSettled.
        engine::runtime().removeFrameListener(settleListener_);
        settleListener_ = {};
        auto run = std::move(*pending);
        if (run) run();
    });
}

// --- The scene-change block -----------------------------------------------------

bool UiManager::isSceneChangeForbidden() const {
    // A blockEnd_ of 0 means no block. The clock decides, not the timer: a block of 5000 ms set at
    // 1000 forbids changes up to and including 6000, even if its timer fires later.
    return blockEnd_ > 0 && engine::runtime().getTimer() <= blockEnd_;
}

// A new block replaces the running one instead of adding to it: 5000 ms set at 0 and again at 4000
// end at 9000, and a shorter second block would end sooner than the first.
void UiManager::blockSceneChanges(std::int64_t ms) {
    auto& rt = engine::runtime();
    rt.cancelTimer(blockTimer_);
    blockEnd_ = rt.getTimer() + static_cast<double>(ms);
    setBarsWaitState(true);
    blockTimer_ = rt.performWithDelay(ms, [this](const engine::TimerEvent&) {
        // Cleared first, so that unblockSceneChanges does not cancel the timer whose callback is
        // running.
        blockTimer_ = {};
        unblockSceneChanges();
    });
}

// Blocks are not counted: one call ends the block, whoever set it. It may also be called when none
// is set.
void UiManager::unblockSceneChanges() {
    blockEnd_ = 0;
    setBarsWaitState(false);
    engine::runtime().cancelTimer(blockTimer_);
    blockTimer_ = {};
    // Openings the block held back in the queue get their turn.
    if (!queue_.empty() && !queueTimer_) armQueueCheck();
    if (!unblockedWaiters_.empty()) armUnblockedCheck();
}

void UiManager::whenSceneChangesAllowed(std::function<void()> fn) {
    if (!fn) return;
    // Runs at once only if nobody is waiting already; otherwise a later caller would overtake
    // earlier ones.
    if (!isSceneChangeForbidden() && unblockedWaiters_.empty()) {
        fn();
        return;
    }
    unblockedWaiters_.push_back(std::move(fn));
    // A block whose end was already passed lifts no more by itself.
    if (!isSceneChangeForbidden()) armUnblockedCheck();
}

// At the next frame, not inside the call that lifted the block: that may be
// an overlay's closing with its own steps still to run.
void UiManager::armUnblockedCheck() {
    // One pending check is enough, since it works through the whole list.
    if (unblockedTimer_) return;
    unblockedTimer_ = engine::runtime().performWithDelay(0, [this](const engine::TimerEvent&) {
        unblockedTimer_ = {};
        runUnblockedWaiters();
    });
}

void UiManager::runUnblockedWaiters() {
    // Each may open an overlay and so start a new block: the rest wait for its end.
    while (!unblockedWaiters_.empty() && !isSceneChangeForbidden()) {
        // Taken off the list before it runs, so the function may add new waiters itself, and the
        // loop condition then looks at the changed list and block.
        auto fn = std::move(unblockedWaiters_.front());
        unblockedWaiters_.pop_front();
        engine::runtime().guard("scene-change wait", fn);
    }
}

// --- History and the back key -----------------------------------------------------

bool UiManager::historyBack(bool force) {
    // Before the back-to-lobby step of a running tutorial, going back only offers to skip the
    // tutorial. With force, both this check and the block are passed over.
    if (!force && tutorialLinks->isActive() &&
        tutorialLinks->getCurrentStep() < TutorialLinks::STEP_PLAY_GAME_TASKS_SET_GO_BACK_TO_LOBBY) {
        tutorialLinks->showSkipUI();
        return false;
    }
    if (!force && isSceneChangeForbidden()) return false;

    // Covers the wait until the scene changes; finishHistoryBack or the else branch below lifts
    // it.
    blockSceneChanges(kDefaultBlockMs);
    std::optional<std::string> entry;
    if (!history_.empty()) {
        entry = history_.back();
        history_.pop_back();
    }
    // The top entry is used up even if it names the current scene. In that case nothing changes on
    // screen, yet the call returns true.
    if (entry && *entry != getCurrentSceneName()) {
        nativeUIController->hideAll();
        requestMemoryCleanup();
        auto& rt = engine::runtime();
        rt.cancelTimer(backTimer_);
        // The target is copied into the callback because its entry has already left history_.
        backTimer_ = rt.performWithDelay(kTransitionMs, [this, target = *entry](const engine::TimerEvent&) {
            backTimer_ = {};
            finishHistoryBack(target);
        });
    } else {
        updateChangeScene();
        unblockSceneChanges();
    }
    return true;
}

// The order matters: gotoScene makes the target count as the current scene, so updateChangeScene
// sets the bars for the target and not for the scene being left.
void UiManager::finishHistoryBack(const std::string& target) {
    gotoScene(target, "", 0, nlohmann::json::object());
    dataManager->setLastScreen(target);
    updateChangeScene();
    unblockSceneChanges();
    if (FeatureConfigManager::isValue("offer", "mainbar-icon")) {
        const auto& notice = offerManager->getLastOfferData();
        // Only a JSON object is shown as an offer; null or any other value is skipped.
        if (notice.is_object()) {
            offerManager->showOfferWithURL(engine::json::getString(notice, "url", {}, "lastOfferData"),
                                           engine::json::getString(notice, "layerId", {}, "lastOfferData"), true,
                                           "auto-offer-notice");
        }
    }
    if (FeatureConfigManager::isValue("offer", "request-offer-on-lobby-return")) {
        const auto& slug = FeatureConfigManager::getValue("offer", "request-slug");
        if (slug.is_string()) offerManager->showOfferWithSlug(slug.get<std::string>());
    }
    requestMemoryCleanup();
}

// Works from the topmost layer down, and only the first branch that applies acts. The payment
// page, the web layer and the offer come before the busy check, so they close even while a spend
// is under way.
bool UiManager::onDevicePressBackButton() {
    engine::stage().setVerticalOffset(0);
    // closePurchasePage does the closing inside the condition; its result only tells whether there
    // was a page to close.
    if (realVuzidiManager.exists() && realVuzidiManager->closePurchasePage()) {
        // The out-of-store payment page over everything went.
    } else if (webLayer->isWebLayerVisible()) {
        webLayer->close();
    } else if (offerParserManager->isOfferVisible()) {
        offerParserManager->hideOffer();
    } else if (isBusy()) {
        // A spend or a purchase is under way: the screen that asked for it
        // stays, over a scene too, until its answer is shown.
        engine::log::info("back key: " + getCurrentOverlayName().value_or(getCurrentSceneName()) +
                          " is waiting for the server and stays open");
    } else if (isOverlayOnTop()) {
        // Also while scene changes are blocked.
        if (auto top = getCurrentOverlay(); top && top->takeBackKey()) {
            // The screen closed a layer of its own and stays.
        } else {
            hideOverlay();
        }
    } else if (dataManager->getLastScreen() == "webLayer") {
        webLayer->close();
    } else {
        auto scene = getCurrentSceneName();
        // The main lobby is the end of the way back: here the key only resets the game filter and
        // leaves the history untouched. On the login scene it does nothing.
        if (scene == kMainLobbyScene) {
            returnToRegularLobby();
        } else if (scene != kLoginScene) {
            historyBack();
        }
    }
    // The back key never closes the app.
    return true;
}

// Either reason is enough, so a spend in flight counts as busy even with no overlay open.
bool UiManager::isBusy() const {
    if (spendCalls.exists() && spendCalls->anyInFlight()) return true;
    return currentOverlay_ && currentOverlay_->isBusy();
}

// False means the overlay stayed open. Code that calls hideOverlay directly, as start and
// showLogin do, passes by this question.
bool UiManager::closeByPlayer(HideOptions options) {
    if (isBusy()) {
        engine::log::info("close: " + currentOverlayName_.value_or("") + " is waiting for the server and stays open");
        return false;
    }
    hideOverlay(options);
    return true;
}

// True only if the filter was really changed. The cast yields null both for a missing scene and
// for one without the filter hooks.
bool UiManager::returnToRegularLobby() {
    if (getCurrentSceneName() != kMainLobbyScene) return false;
    auto* lobby = dynamic_cast<LobbyFilterHooks*>(getCurrentScene());
    if (!lobby || lobby->getLastActiveFilter() == LobbyFilterHooks::kRegularFilter) return false;
    lobby->filterGamesList(LobbyFilterHooks::kRegularFilter);
    return true;
}

// --- The slot game's web view and the lobby ---------------------------------------

void UiManager::showWebView(WebViewRequest request) {
    // The skip callback runs both when the request is refused here and when an open web view is
    // reloaded below, so it tells the caller that no new scene was opened.
    if (isSceneChangeForbidden()) {
        if (request.onSkipCallback) request.onSkipCallback();
        return;
    }
    apteligentManager->logBreadcrump(request.link ? "showWebView link: " + *request.link
                                                  : std::string("showWebView link is NIL"));
    // Only a request with a game id blocks scene changes. Nothing in this method lifts the block,
    // so it lasts until another call does or its time is up.
    if (request.gameId) blockSceneChanges(kDefaultBlockMs);
    // Reloading in place adds nothing to the history and changes no scene; a missing link or game
    // id is passed as an empty string.
    if (isGameWebViewOnTop()) {
        webViewManager->reloadFullSceneWithUrl(request.link.value_or(""), request.gameId.value_or(""));
        if (request.onSkipCallback) request.onSkipCallback();
        return;
    }
    // Must come before gotoScene, after which the web view already counts as the current scene.
    addToHistory(getCurrentSceneName());
    nlohmann::json params = {{"bottomMargin", request.bottomMargin}};
    if (request.link) params["link"] = *request.link;
    // A position is passed on only when both coordinates are given.
    if (request.x && request.y) {
        params["posX"] = *request.x;
        params["posY"] = *request.y;
    }
    if (request.gameId) params["gameId"] = *request.gameId;
    gotoScene(kGameWebViewScene, request.ignoreFadeIn ? "" : "fade", kTransitionMs, params);
    if (request.gameId) dataManager->setLastScreen(std::string(kGameWebViewScene));
    updateChangeScene();
}

// With noSceneChange the page is hidden but its scene stays; otherwise the lobby follows, unless a
// block makes showCategoryLobby return at once.
void UiManager::hideWebView(bool noSceneChange) {
    if (!isGameWebViewOnTop()) return;
    if (auto* scene = dynamic_cast<WebViewSceneHooks*>(getCurrentScene())) scene->hideWebView();
    if (noSceneChange) return;
    requestMemoryCleanup();
    showCategoryLobby();
}

void UiManager::reloadWebView(const std::string&) {
    if (!isGameWebViewOnTop()) return;
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(getCurrentScene())) scene->reloadContent();
}

void UiManager::showWebViewElement(bool overwriteHidden) {
    if (auto* scene = dynamic_cast<WebViewSceneHooks*>(getCurrentScene())) scene->showWebView(overwriteHidden);
}

void UiManager::showCategoryLobby() {
    if (isSceneChangeForbidden()) return;
    blockSceneChanges(kDefaultBlockMs);
    // Coming from the game web view this adds nothing, as that scene is kept out of the history.
    addToHistory(getCurrentSceneName());
    gotoScene(kMainLobbyScene, "slideLeft", kTransitionMs, nlohmann::json::object());
    dataManager->setLastScreen(std::string(kMainLobbyScene));
    updateChangeScene();
    unblockSceneChanges();
}

// --- Start, reset, bars ------------------------------------------------------------

void UiManager::start(std::function<void()> callback) {
    hideOverlay({.ignoreWebview = true});
    gotoScene(kMainLobbyScene, "", 0, nlohmann::json::object());
    dataManager->setLastScreen(std::string(kMainLobbyScene));
    if (auto* bar = barLinks->initedMainBar()) {
        bar->show();
        // The real-money bar is shown only together with a main bar that has been set up.
        if (auto* real = barLinks->realMoneyBar) real->show();
        if (isInLobby() && !isAnyOverlayShown()) setBarsWaitState(false);
    }
    webLayer->blockLayer(false);
    // The lobby is made at the next frame; the callback waits for it.
    whenSceneSettled([this, callback = std::move(callback)] {
        auto* lobby = getCurrentSceneName() == kMainLobbyScene ? dynamic_cast<LobbySceneHooks*>(getCurrentScene())
                                                               : nullptr;
        if (lobby) {
            // The callback runs exactly one way: handed to the lobby for the end of its intro, or
            // called directly if the settled scene is no such lobby.
            lobby->setIntroAnimationEndCallback(callback);
        } else if (callback) {
            callback();
        }
    });
    if (!isAnyOverlayShown()) armQueueCheck();
    wasStartedBefore_ = true;
}

void UiManager::reset(bool hideOverlayParam) {
    // A stale fallback or banned view must not stay on a splash that remains.
    hideFallbackLogin();
    if (hideOverlayParam) hideOverlay({.ignoreWebview = true});
    if (auto* bar = barLinks->bottomBar) bar->hide(true);
    if (auto* bar = barLinks->sideBar) bar->hide(true);
    if (auto* bar = barLinks->initedMainBar()) bar->hide(true);
    if (auto* bar = barLinks->initedRealMoneyBar()) bar->hide(true);
    // Emptied together with its check, so an opening queued before the reset does not appear after
    // it. The scene history is not cleared here.
    queue_.clear();
    cancelQueueCheck();
    requestMemoryCleanup();
}

void UiManager::showBars() {
    // The bottom and side bars follow this both ways, while the main bar is only ever shown here
    // and must be hidden elsewhere.
    bool free = isInLobby() && !isAnyOverlayShown();
    if (auto* bar = barLinks->bottomBar) free ? bar->show() : bar->hide();
    if (auto* bar = barLinks->initedMainBar(); bar && free) {
        bar->show();
        bar->showWaitState(false);
        if (auto* real = barLinks->realMoneyBar) {
            real->show();
            real->showWaitState(false);
        }
    }
    if (auto* bar = barLinks->sideBar) free ? bar->show() : bar->hide();
}

// Call it after gotoScene, because the bars are chosen by the scene that counts as current at that
// moment.
void UiManager::updateChangeScene() {
    showBars();
    if (!isAnyOverlayShown()) armQueueCheck();
}

// The bottom bar is built when it is shown; its init has nothing to do.
void UiManager::initBottomBar() {}

void UiManager::showLogin() {
    hideOverlay({.ignoreWebview = true});
    if (auto* bar = barLinks->initedMainBar()) bar->hide();
    if (auto* bar = barLinks->bottomBar) bar->hide();
    if (auto* bar = barLinks->sideBar) bar->hide();
    gotoScene(kLoginScene, "", 0, nlohmann::json::object());
    dataManager->setLastScreen(std::string(kLoginScene));
    updateChangeScene();
    // Comes after updateChangeScene, which may just have armed a queue check; the other way round,
    // that check would survive into the login.
    queue_.clear();
    cancelQueueCheck();
}

// Each call restarts the wait, so several in a row lead to one trim: calls at 0 and 20 ms trim
// once, at about 50 ms.
void UiManager::requestMemoryCleanup() {
    auto& rt = engine::runtime();
    rt.cancelTimer(cleanupTimer_);
    cleanupTimer_ = rt.performWithDelay(kCleanupDelayMs, [this](const engine::TimerEvent&) {
        cleanupTimer_ = {};
        engine::runtime().trimMemory();
    });
}
