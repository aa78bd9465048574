/*
 * Hosts the jackpot journey's display beside the slot. The background loads first, then the pack
 * state is checked: a ready pack goes straight to onPackReady, otherwise a loader is shown and
 * reports there when it ends. After that the journey manager's init callback swaps loader and
 * background for the display. A failure on the way only marks the panel as failed, and the next
 * inView(true) clears the loader for a new try.
 */
#include "src/view/events-v2/jackpotJourney/GameViewTeaserClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/jackpot-journey/event-display.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/webview/webView.h"

using nlohmann::json;

void GameViewTeaserJackpotJourney::loadAssets() { GameViewBaseClass::loadAssets(ingamePath("bg.png"), nullptr); }

void GameViewTeaserJackpotJourney::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // The display's own close button minimises the bar instead.
    hasClickHandleBar = false;
    const json state = assetFeatureLoadManager->checkFeatureInfoState(kPack);
    if (engine::json::getBool(state, "ready", false, "FeatureInfoState")) {
        onPackReady(true);
        return;
    }
    // Loading can run again after a failure, so an older loader is ended before its pointer is
    // replaced.
    if (loader_) loader_->destroy();
    std::weak_ptr<Teaser> weak = weak_from_this();
    loader_ = GameViewFeatureLoaderClass::create(kPack, tweenGroup(), [weak, this](bool success, const json&, int) {
        // The raw this is used only while the weak pointer still locks, since the installation may
        // outlast the panel.
        if (weak.lock()) onPackReady(success);
    });
    if (content() && loader_->view()) {
        content()->insert(loader_->view());
        loader_->view()->setPosition(-3, 10);
    }
}

void GameViewTeaserJackpotJourney::onPackReady(bool success) {
    // A destroyed panel can still be held by someone, so a live pointer alone is not enough; the
    // same test is repeated in the callback below.
    if (isDestroyed()) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    // The journey starts whatever the pack's outcome.
    jackpotJourneyManager->init(
        [weak, this, success] {
            if (!weak.lock() || isDestroyed()) return;
            if (!success) {
                // The loader goes and the next showing starts over.
                setRemoteImageLoadFailed(true);
                return;
            }
            if (loader_) loader_->destroy();
            loader_.reset();
            auto* frame = gameViewFrameClass();
            // The frame is needed for the display's close action, so a missing frame counts as a
            // failure just like missing content.
            if (!content() || !frame) {
                setRemoteImageLoadFailed(true);
                return;
            }
            eventDisplayComponent_ = JourneyEventDisplay::init(displayOffsetX(), [frame] { frame->minimise(); });
            content()->insert(eventDisplayComponent_->getView());
            // Loading may finish while the panel is out of view, so the new display is told the
            // current state at once.
            eventDisplayComponent_->inView(isInView());
            removeBackground();
            setRemoteImageLoadFailed(false);
            // The page makes room for the panel that now stands beside it.
            refreshSlotRect();
        },
        {});
}

// Does nothing unless the web view scene is the current one, so it can be called from any scene.
void GameViewTeaserJackpotJourney::refreshSlotRect() {
    if (uiManager->getCurrentSceneName() != GameWebViewScene::kModule) return;
    if (auto* scene = dynamic_cast<GameWebViewScene*>(uiManager->getCurrentScene())) scene->updateWebViewRect();
}

void GameViewTeaserJackpotJourney::inView(bool state) {
    // A panel marked failed starts again with its background and a new pack check.
    if (state && remoteImageLoadFailed()) {
        if (loader_) loader_->destroy();
        loader_.reset();
    }
    GameViewBaseClass::inView(state);
    if (!state) soundManager->stopAll();
    // Asks the base class for the state after its own inView has run instead of passing the
    // argument on; the display below gets the same answer.
    jackpotJourneyManager->setGameVisible(isInView());
    refreshSlotRect();
    if (eventDisplayComponent_) eventDisplayComponent_->inView(isInView());
}

// A second call returns at once. The managers are checked with exists() because the panel may be
// torn down after them, and the base class is destroyed last, once the loader and display are
// gone.
void GameViewTeaserJackpotJourney::destroy() {
    if (isDestroyed()) return;
    if (loader_) loader_->destroy();
    loader_.reset();
    if (jackpotJourneyManager.exists()) jackpotJourneyManager->setGameVisible(false);
    if (uiManager.exists()) refreshSlotRect();
    if (soundManager.exists()) soundManager->stopAll();
    if (eventDisplayComponent_) eventDisplayComponent_->destroy();
    eventDisplayComponent_.reset();
    GameViewBaseClass::destroy();
}
