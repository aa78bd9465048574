/*
 * Brings up the jackpot leaderboard beside a slot in steps, each started by the success of the one
 * before: background, feature pack, status, panel. onAssetsComplete() checks the pack or starts
 * its loader, onPackReady() fetches the status if there is none yet, and showPanel() or
 * showRefused() ends the run. A failure sets the remote-image-failed flag, which inView() reads at
 * the next showing to clear the leftovers.
 */
#include "src/view/events-v2/personal-jackpots-leaderboard/GameViewTeaserClass.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/GameView.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {
// Well inside the side panel's width, with a margin on either side.
constexpr double kRefusedWidth = 84;
}  // namespace

void GameViewTeaserPJPLeaderboard::loadAssets() {
    // With the jackpot off the base class is never asked to load, so none of the later steps start
    // from here.
    if (!PJPManager->isEnabled()) return;
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), nullptr);
}

void GameViewTeaserPJPLeaderboard::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    const json state = assetFeatureLoadManager->checkFeatureInfoState(PJPLeaderBoardManagerClass::kPack);
    // An installed pack skips the loader and goes straight on to the status.
    if (engine::json::getBool(state, "ready", false, "FeatureInfoState")) return onPackReady(true);
    if (loader_) loader_->destroy();
    std::weak_ptr<Teaser> weak = weak_from_this();
    loader_ = GameViewFeatureLoaderClass::create(PJPLeaderBoardManagerClass::kPack, tweenGroup(),
                                                 [weak, this](bool success, const json&, int) {
                                                     // The bare this is used only after the lock has
                                                     // shown that the teaser still exists.
                                                     if (weak.lock()) onPackReady(success);
                                                 });
    if (content() && loader_->view()) content()->insert(loader_->view());
}

void GameViewTeaserPJPLeaderboard::onPackReady(bool success) {
    // The teaser can be destroyed while something still holds it, so a successful lock in the
    // callback is not enough.
    if (isDestroyed()) return;
    if (!success) return setRemoteImageLoadFailed(true);
    // Data fetched earlier is shown at once, without another request.
    if (PJPLeaderBoardManager->hasData()) return showPanel();
    std::weak_ptr<Teaser> weak = weak_from_this();
    PJPLeaderBoardManager->loadStatus(
        [weak, this] {
            if (weak.lock() && !isDestroyed()) showPanel();
        },
        [weak, this] {
            if (weak.lock() && !isDestroyed()) showRefused();
        });
}

void GameViewTeaserPJPLeaderboard::showRefused() {
    // The pack's finished loader would read as done: the panel tells the
    // player the ranking did not come, until the next showing tries again.
    if (loader_) loader_->destroy();
    loader_.reset();
    // The pack itself did load; the flag is set so that inView() treats the failed status like a
    // failed picture.
    setRemoteImageLoadFailed(true);
    if (!content()) return;
    auto note = kit::Utils::createTextOption(content().get(), {.text = kit::S_("leaderboard.load_failed"), .size = 10,
                                                                .font = FNT->bold(), .color = "ffffff",
                                                                .shadowColor = "000000", .maxAreaWidth = kRefusedWidth});
    note->group()->setName(kRefused);
}

void GameViewTeaserPJPLeaderboard::showPanel() {
    if (loader_) loader_->destroy();
    loader_.reset();
    // With no content group to hold the panel, the run counts as failed and stays open to another
    // try.
    if (!content()) return setRemoteImageLoadFailed(true);
    panel_ = pjpleaderboard::GameView::create(tweenGroup());
    content()->insert(panel_->view());
    // The logo above the panel clear of the top bar.
    panel_->view()->setY(12);
    // The panel draws its own background, so the teaser's is taken away once the panel is in.
    removeBackground();
    setRemoteImageLoadFailed(false);
}

void GameViewTeaserPJPLeaderboard::inView(bool state) {
    // The loader and panel of the failed run are dropped before the base class handles the
    // showing, so a new run starts with neither.
    if (state && remoteImageLoadFailed()) {
        if (loader_) loader_->destroy();
        loader_.reset();
        panel_.reset();
    }
    GameViewBaseClass::inView(state);
    if (!state && soundManager.exists()) soundManager->stopAll();
}

void GameViewTeaserPJPLeaderboard::destroy() {
    if (isDestroyed()) return;
    if (loader_) loader_->destroy();
    loader_.reset();
    if (soundManager.exists()) soundManager->stopAll();
    // When this is the last reference, the panel's destructor cancels its tweens and stops the
    // refresh timer, still ahead of the base class's teardown.
    panel_.reset();
    GameViewBaseClass::destroy();
}

// One folder name serves two views: the leaderboard beside the slot and, for the mini kind, the
// general mini class.
void registerPJPLeaderboardTeasers(TeaserClassRegistry& teasers) {
    teasers.addGameView(GameViewTeaserPJPLeaderboard::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserPJPLeaderboard>(slug, &frame);
    });
    teasers.add(GameViewTeaserPJPLeaderboard::kFolder, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
}
