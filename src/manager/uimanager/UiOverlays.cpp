// The overlay side of the screen manager: one overlay at a time, the queue
// of overlays waiting for a free screen, the counted covering layers and the
// asset-pack gate.
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/native/nativeUIController.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/scenes/appBackground.h"

namespace {

constexpr std::int64_t kOverlayBlockMs = 2000;
constexpr std::int64_t kQueueCheckMs = 3000;
constexpr double kDefaultOfferBlockSeconds = 120;
constexpr const char* kOfferBlockReason = "overlay_block";

void traceOverlay(const char* action, const std::string& name) {
    engine::trace::emit("overlay", {{"action", action}, {"name", name}});
}

// Runs fn, turning an exception into its text; empty when it succeeded.
std::optional<std::string> protectedCall(const std::function<void()>& fn) {
    try {
        fn();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

void destroyProtected(Overlay& overlay, const std::string& name) {
    if (auto error = protectedCall([&] { overlay.destroy(); })) {
        engine::log::error(fmt::format("ERROR: in overlay destroy:{}: {}", name, *error));
    }
}

}  // namespace

OverlayResult UiManager::showOverlay(const std::string& name, OverlayParams params, HideCallback hideCallback,
                                     OverlayOptions options) {
    if (isSceneChangeForbidden() && !options.ignoreBlock) {
        traceOverlay("refused", name);
        return OverlayResult::Refused;
    }
    // A screen whose spend is unanswered is not replaced, as its close
    // controls hold: it would lose the answer. What asked to open (a link,
    // a push) waits in the queue for the free screen instead.
    if (const std::string current = currentOverlayName_.value_or("");
        !current.empty() && spendCalls.exists() && !spendCalls->inFlightOwnedBy(current).empty()) {
        engine::log::info("overlay " + name + " waits: " + current + " is waiting for the answer of its spend");
        if (isOverlayInQueueOrShow(name)) return OverlayResult::Queued;
        queue_.push_back({name, std::move(params), std::move(hideCallback), options.noLowProfile});
        traceOverlay("queued", name);
        return OverlayResult::Queued;
    }
    if (!options.ignoreBlockSceneChanges) blockSceneChanges(kOverlayBlockMs);
    nativeUIController->hideAll();
    // A current overlay, or one whose init is still running, is replaced:
    // its hide callback runs before the new overlay is built.
    if (currentOverlay_ || overlayActive_) hideOverlay();

    const std::uint64_t serial = ++openingSerial_;
    currentOverlayName_ = name;
    overlayActive_ = true;
    hideCallback_ = std::move(hideCallback);

    if (isGameWebViewOnTop()) {
        if (auto* scene = dynamic_cast<WebViewSceneHooks*>(getCurrentScene())) scene->hideWebView();
    }
    if (dataManager->isFeatureEnabled("overlay_offer_block_all")) {
        const auto& seconds = dataManager->getConfigValue("overlay_block_time");
        offerManager->setOfferForbidden(seconds.is_number() ? seconds.get<double>() : kDefaultOfferBlockSeconds,
                                        kOfferBlockReason);
    }
    if (getCurrentSceneName() == kMainLobbyScene && !options.noLowProfile) {
        if (auto* lobby = dynamic_cast<LobbySceneHooks*>(getCurrentScene())) lobby->enableLowProfile();
        if (!soundManager->isBackgroundMusicAllowed(name)) soundManager->stopSound(SoundManager::kLobbyMusic);
    }
    if (appBackground.exists()) appBackground->enableLowProfile();
    if (auto* bar = barLinks->bottomBar; bar && !options.noLowProfile) bar->hide(true);
    if (auto* bar = barLinks->sideBar) bar->hide(true);
    apteligentManager->logBreadcrump("showOverlay: " + name);

    std::shared_ptr<Overlay> overlay;
    auto error = protectedCall([&] {
        overlay = overlays_.get(name);
        if (!overlay) throw std::runtime_error("no overlay is registered under this path");
        overlay->init(params);
    });
    if (error) {
        engine::log::error(fmt::format("ERROR: in overlay init:{}: {}", name, *error));
        apteligentManager->logBreadcrump("Overlay " + name + " - Error: " + *error);
        if (overlay) {
            destroyProtected(*overlay, name);
            overlay->removeSelf();
        }
        traceOverlay("failed", name);
        // Calls this opening's hide callback, allows offers, lifts the block.
        hideOverlay();
        return OverlayResult::Failed;
    }
    if (serial != openingSerial_ || !overlayActive_) {
        // Its init closed it or opened another overlay: it never became
        // current, so what init built goes now.
        destroyProtected(*overlay, name);
        overlay->removeSelf();
        return OverlayResult::Failed;
    }

    overlay->toFront();
    currentOverlay_ = overlay;
    dataManager->setLastScreen(name);
    cancelQueueCheck();
    traceOverlay("show", name);
    offerParserManager->setOfferToFront();
    if (realVuzidiManager.exists()) realVuzidiManager->buyOfferToFront();
    return OverlayResult::Opened;
}

void UiManager::hideOverlay(HideOptions options) {
    overlayActive_ = false;
    const std::string scene = getCurrentSceneName();
    if (!scene.empty()) dataManager->setLastScreen(scene);
    const std::string closing = currentOverlayName_.value_or("");
    if (spendCalls.exists()) spendCalls->reportTornDown(closing, closing);
    apteligentManager->logBreadcrump(closing.empty() ? std::string("hideOverlay") : "hideOverlay: " + closing);
    offerManager->setOfferAllowed(kOfferBlockReason);

    if (currentOverlay_) {
        auto overlay = std::move(currentOverlay_);
        currentOverlay_.reset();
        destroyProtected(*overlay, closing);
    }
    currentOverlayName_ = "";
    if (!closing.empty()) traceOverlay("hide", closing);

    if (!options.ignoreWebview && isGameWebViewOnTop() && displayGroupCount_ == 0 &&
        !offerParserManager->isOfferVisible()) {
        if (auto* web = dynamic_cast<WebViewSceneHooks*>(getCurrentScene())) web->showWebView(true);
    }
    if (scene == kMainLobbyScene) {
        if (auto* lobby = dynamic_cast<LobbySceneHooks*>(getCurrentScene())) lobby->disableLowProfile();
    }
    if (appBackground.exists()) appBackground->disableLowProfile();
    engine::stage().setVerticalOffset(0);
    if (!options.doNotUnblockSceneChange) unblockSceneChanges();
    if (isInLobby() && !isAnyOverlayShown()) {
        if (auto* bar = barLinks->bottomBar) bar->show();
        if (auto* bar = barLinks->sideBar) bar->show();
    }
    deviceConfig->hideSystemStatusBarUI();
    offerParserManager->setOfferToFront();
    requestMemoryCleanup();

    auto callback = std::move(hideCallback_);
    hideCallback_ = {};
    if (callback) engine::runtime().guard("overlay hide callback", callback);
    armQueueCheck();
}

OverlayResult UiManager::showOverlayOrQueue(const std::string& name, OverlayParams params,
                                            HideCallback hideCallback, QueueOptions options) {
    // A free screen under a running scene-change block queues the request
    // too, so an overlay asked for right after a game start is not lost.
    if (!isAnyOverlayShown() && (options.ignoreBlock || !isSceneChangeForbidden())) {
        return showOverlay(name, std::move(params), std::move(hideCallback),
                           {.ignoreBlock = options.ignoreBlock, .noLowProfile = options.noLowProfile});
    }
    queue_.push_back({name, std::move(params), std::move(hideCallback), options.noLowProfile});
    traceOverlay("queued", name);
    return OverlayResult::Queued;
}

bool UiManager::isOverlayInQueueOrShow(const std::string& name) const {
    if (currentOverlayName_ == name) return true;
    for (auto& entry : queue_) {
        if (entry.name == name) return true;
    }
    return false;
}

void UiManager::deleteFromQueue(const std::string& name) {
    std::erase_if(queue_, [&](const QueueEntry& entry) { return entry.name == name; });
}

std::vector<std::string> UiManager::queuedOverlayNames() const {
    std::vector<std::string> names;
    for (auto& entry : queue_) names.push_back(entry.name);
    return names;
}

void UiManager::armQueueCheck() {
    cancelQueueCheck();
    queueTimer_ = engine::runtime().performWithDelay(kQueueCheckMs, [this](const engine::TimerEvent&) {
        queueTimer_ = {};
        runQueueCheck();
    });
}

void UiManager::cancelQueueCheck() {
    engine::runtime().cancelTimer(queueTimer_);
    queueTimer_ = {};
}

void UiManager::runQueueCheck() {
    if (isAnyOverlayShown() || queue_.empty()) return;
    // The block would refuse the oldest entry; it stays at the head, and
    // lifting the block checks again.
    if (isSceneChangeForbidden()) return;
    QueueEntry entry = std::move(queue_.front());
    queue_.pop_front();
    showOverlay(entry.name, std::move(entry.params), std::move(entry.hideCallback),
                {.noLowProfile = entry.noLowProfile});
}

void UiManager::displayGroupShown() {
    ++displayGroupCount_;
    if (auto* web = dynamic_cast<WebViewSceneHooks*>(getCurrentScene())) web->hideWebView();
    if (auto* bar = barLinks->bottomBar) bar->hide(true);
    if (auto* bar = barLinks->sideBar) bar->hide(true);
}

void UiManager::displayGroupHidden() {
    // Never below 0, also while an overlay is shown: a stray report must not
    // make the next covering layer count for nothing.
    if (displayGroupCount_ > 0) --displayGroupCount_;
    if (overlayActive_ || displayGroupCount_ >= 1) return;
    if (isInLobby()) {
        if (auto* bar = barLinks->bottomBar) bar->show();
        if (auto* bar = barLinks->sideBar) bar->show();
    }
    displayGroupCount_ = 0;
    if (!offerParserManager->isOfferVisible()) {
        if (auto* web = dynamic_cast<WebViewSceneHooks*>(getCurrentScene())) web->showWebView(true);
    }
    if (!isAnyOverlayShown()) armQueueCheck();
}

void UiManager::initFeature(const std::string& featureName, const std::string& featureText,
                            FeatureCallback callBack, const std::string& version, bool forceDownload) {
    const auto state = assetFeatureLoadManager->checkFeatureInfoState(featureName, version);
    if (engine::json::getBool(state, "ready", false, "featureInfoState")) {
        if (callBack) callBack(true, engine::json::getObject(state, "featureInfo"), 0);
        return;
    }
    if (auto it = packWaiters_.find(featureName); it != packWaiters_.end()) {
        // The loader is one screen: opening it again would drop the first
        // caller's answer and leave the screen open.
        if (callBack) it->second->push_back(std::move(callBack));
        return;
    }
    auto waiting = std::make_shared<std::vector<FeatureCallback>>();
    packWaiters_[featureName] = waiting;
    auto forget = [this, featureName, weak = std::weak_ptr<std::vector<FeatureCallback>>(waiting)] {
        auto it = packWaiters_.find(featureName);
        if (it != packWaiters_.end() && it->second == weak.lock()) packWaiters_.erase(it);
    };
    auto answerAll = [forget, waiting, callBack = std::move(callBack)](bool ok, const nlohmann::json& info, int code) {
        forget();
        auto joined = std::move(*waiting);
        waiting->clear();
        if (callBack) callBack(ok, info, code);
        for (auto& next : joined) next(ok, info, code);
    };
    displayGroupShown();
    const char* loader = dataManager->isFeatureEnabled("featureloaderv3") ? "src.view.featureLoader-v2.overlay"
                                                                           : "src.view.featureLoader.overlay";
    OverlayParams params({{"featureName", featureName},
                          {"featureVersion", version},
                          {"forceDownload", forceDownload},
                          {"featureText", featureText}});
    params.with("onCompleteCallback", FeatureCallback(std::move(answerAll)));
    // The loader's destroy closes the counted layer; a loader that never
    // opened must not leave it counted, or nothing queued would open again.
    // Once it closes, a new ask opens a new loader (a player's close answers
    // nobody, as before).
    if (showOverlay(loader, std::move(params), forget, {.ignoreBlock = true}) != OverlayResult::Opened) {
        forget();
        displayGroupHidden();
    }
}
