/*
 * Takes a panel from its background, through an optional pack download, to the scenario's display.
 * onAssetsComplete() either calls buildDisplay() at once or puts up a loader whose callback calls
 * it later. Failures are recorded with setRemoteImageLoadFailed(), which inView() reads at the
 * next showing. inView() and destroy() also pass the panel's visibility on to the service, and the
 * function at the end registers the teasers.
 */
#include "src/view/events-v2/rivozadiravi2/GameViewTeaserClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/soundManager.h"
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/rivozadiravi2/GameViewMiniTeaserClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/slot-race/MainBarTeaserClass.h"

using nlohmann::json;

namespace {
constexpr double kLoaderX = -3, kLoaderY = 10;
}  // namespace

// Defined here because the header only forward declares EventDisplay, and the unique_ptr needs the
// full type to delete it.
GameViewTeaserRivozadiravi2::~GameViewTeaserRivozadiravi2() = default;

void GameViewTeaserRivozadiravi2::loadAssets() {
    if (!Rivozadiravi2.exists() || !Rivozadiravi2->isActive()) return;
    if (!ingameFolderIsSafe("competition teaser")) return;
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), nullptr);
}

void GameViewTeaserRivozadiravi2::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // The display's own close tab minimises the bar instead.
    hasClickHandleBar = false;
    // Two cases skip the loader: a scenario that does not ask for it, and a pack already reported
    // as ready. A state without "ready" counts as not ready.
    if (Rivozadiravi2->getScenarioConfigValue("ASSET_PACK_LOADER") != true) return buildDisplay();
    const std::string pack = Rivozadiravi2->getScenarioAssetPath();
    const json state = assetFeatureLoadManager->checkFeatureInfoState(pack);
    if (engine::json::getBool(state, "ready", false, "FeatureInfoState")) return buildDisplay();
    dropLoader();
    // The panel owns the loader, so a shared pointer to the panel in the loader's callback could
    // keep both alive in a cycle. With the weak one, a callback that comes after the panel has
    // gone returns before it uses this.
    std::weak_ptr<Teaser> weak = weak_from_this();
    loader_ = GameViewFeatureLoaderClass::create(pack, tweenGroup(), [weak, this](bool success, const json&, int) {
        if (!weak.lock() || isDestroyed()) return;
        if (success) return buildDisplay();
        // The loader's error stays until the next showing loads the panel again.
        setRemoteImageLoadFailed(true);
    });
    if (content() && loader_->view()) {
        content()->insert(loader_->view());
        loader_->view()->setPosition(kLoaderX, kLoaderY);
    }
}

void GameViewTeaserRivozadiravi2::buildDisplay() {
    if (isDestroyed()) return;
    dropLoader();
    const std::string scenario = Rivozadiravi2->getScenario();
    const auto make = competition::scenarioDisplays().eventDisplay(scenario);
    auto* frame = gameViewFrameClass();
    // The factory, the frame and the content are all needed, and the lack of any one marks the
    // panel failed.
    if (!make || !frame || !content()) {
        engine::log::warn("competition teaser: no display for the scenario \"" + scenario + "\"");
        setRemoteImageLoadFailed(true);
        return;
    }
    // The display gets its way to minimise the bar through a weak pointer, so a call after the
    // frame has gone does nothing.
    auto display = make(displayOffsetX(), [weak = frame->weak_from_this()] {
        if (auto bar = weak.lock()) bar->minimise();
    });
    if (!display || !display->getView()) {
        engine::log::warn("competition teaser: the display of \"" + scenario + "\" made nothing");
        // This display never reaches eventDisplayComponent_, where destroy() would find it, so it
        // is destroyed here.
        if (display) display->destroy();
        setRemoteImageLoadFailed(true);
        return;
    }
    eventDisplayComponent_ = std::move(display);
    content()->insert(eventDisplayComponent_->getView());
    // The panel may have been shown or hidden while the pack was loading, so the service and the
    // new display get the current visibility now instead of waiting for the next inView().
    Rivozadiravi2->setInGameVisibility(isInView());
    eventDisplayComponent_->inView(isInView());
    // The background goes only once the display is in place, so the failed exits above leave it
    // standing.
    removeBackground();
    setRemoteImageLoadFailed(false);
}

void GameViewTeaserRivozadiravi2::dropLoader() {
    if (loader_) loader_->destroy();
    loader_.reset();
}

void GameViewTeaserRivozadiravi2::inView(bool state) {
    // A failed panel starts over with its background and a new pack check.
    if (state && remoteImageLoadFailed()) dropLoader();
    GameViewBaseClass::inView(state);
    if (!state) soundManager->stopAll();
    // isInView() is read after the base call, so the service and the display get the visibility
    // the base has settled on, not the raw argument.
    if (Rivozadiravi2.exists()) Rivozadiravi2->setInGameVisibility(isInView());
    if (eventDisplayComponent_) eventDisplayComponent_->inView(isInView());
}

void GameViewTeaserRivozadiravi2::destroy() {
    if (isDestroyed()) return;
    dropLoader();
    if (Rivozadiravi2.exists()) Rivozadiravi2->setInGameVisibility(false);
    if (soundManager.exists()) soundManager->stopAll();
    // The display quits the competition socket.
    if (auto display = std::move(eventDisplayComponent_)) display->destroy();
    GameViewBaseClass::destroy();
}

void registerCompetitionTeasers(TeaserClassRegistry& teasers) {
    // This factory also receives the frame and passes its address on, which buildDisplay() later
    // relies on; the other two need only the slug.
    teasers.addGameView(GameViewTeaserRivozadiravi2::kSource, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserRivozadiravi2>(slug, &frame);
    });
    // Shares its source name with the full panel above and is told apart by its kind.
    teasers.add(GameViewTeaserRivozadiravi2::kSource, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserDefault>(slug); });
    teasers.add(channelrace::slot::MainBarTeaserSlotRace::kSource, TeaserKind::MainBar,
                [](const std::string& slug) { return channelrace::slot::MainBarTeaserSlotRace::create(slug); });
}
