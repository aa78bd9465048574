/*
 * Runs the treasure-path screen and swaps its dialogs. FtueOverlay::init builds the map and the
 * fixed controls, starts the clock and registers a listener on ftueManager; from then on
 * onCallback turns event names into showLayer calls, and makeFtueLayer maps a module string to a
 * new dialog object. The current dialog is held in current_ and drawn in overlayLayer_, so
 * replacing, hiding and destroying all go through hideCurrentOverlay. Timers and callbacks hold
 * weak references and do nothing once the screen is destroyed.
 */
#include "src/view/ftue/overlays/overlay.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/ftue/components/map.h"
#include "src/view/ftue/overlays/jokerLayers.h"
#include "src/view/ftue/overlays/scrollLayers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
using nlohmann::json;

// Compares the string's content with each class's kModule. A new dialog needs its own line here,
// or showLayer clears the current dialog and puts nothing in its place.
std::shared_ptr<BaseOverlay> makeFtueLayer(const std::string& module) {
    if (module == FtueTaskOverlay::kModule) return std::make_shared<FtueTaskOverlay>();
    if (module == FtueStageCompleteOverlay::kModule) return std::make_shared<FtueStageCompleteOverlay>();
    if (module == FtueChestRewardOverlay::kModule) return std::make_shared<FtueChestRewardOverlay>();
    if (module == FtueFinishedOverlay::kModule) return std::make_shared<FtueFinishedOverlay>();
    if (module == FtueUnlockOverlay::kModule) return std::make_shared<FtueUnlockOverlay>();
    if (module == FtueUnlockChooseOverlay::kModule) return std::make_shared<FtueUnlockChooseOverlay>();
    if (module == FtueExtendOverlay::kModule) return std::make_shared<FtueExtendOverlay>();
    return nullptr;
}

void registerFtueScreens(OverlayRegistry& overlays) {
    overlays.add(FtueOverlay::kModule, [] { return std::make_shared<FtueOverlay>(); });
}

void FtueOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Created without a parent and inserted into the content as the last step of init, so dialogs
    // lie above the map, logo, close button and clock. showExtend may fill it before that
    // insertion.
    overlayLayer_ = _newGrp();
    overlayLayer_->setName("ftue.overlayLayer");
    current_.reset();
    currentModule_.clear();
    present();
    // Read before the map stores the first visit as done.
    const bool firstRun = ftueManager->isFirstRun();
    map_ = FtueMap::init();
    content()->insert(map_->getView());

    // Positions count from the screen's middle. On a 480 by 320 screen halfW is 240 and halfH 160,
    // which puts the logo's top left corner at (-230, -155) and the close button at (210, -130).
    const double halfW = _screenWidth() / 2, halfH = _screenHeight() / 2;
    auto logo = _newImg(content(), "ftue/logo_" + _locale());
    logo->setScale(0.5, 0.5);
    logo->setAnchor(0, 0);
    logo->setPosition(-halfW + 10, -halfH + 5);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto close = Interface::createCloseButton(content().get(), [weak] {
        if (auto self = std::static_pointer_cast<BaseOverlay>(weak.lock()); self && !self->isDestroyed()) {
            self->close();
        }
    });
    close.view->setName("ftue.close");
    close.view->setPosition(halfW - 30, -halfH + 30);
    auto timer = _newGrp(content());
    // Close under the logo (its foot 39 down) and as wide as its plate, level
    // with both its edges, so it stays above the stages' cards (their tops 69
    // down at the least) wherever the map is scrolled.
    timer->setPosition(-halfW + 60, -halfH + 54);
    _newImg(timer, "ftue/timerBG");
    clock_ = Utils::createTextOption(timer.get(), {.text = "", .size = 14, .font = UiManager::getBoldFont(),
                                                   .color = "FFFFFF", .y = -1, .maxWidth = 90});
    clock_->group()->setName("ftue.clock");

    if (ftueManager->getEventState() == FtueManager::STATUS_EXTEND) showExtend();
    // Fills the clock at once; its text is empty until the first tick, and the timer's first run
    // comes only after kClockMs.
    tick();
    tweenGroup()->timer(kClockMs, [weak] {
        if (auto self = std::static_pointer_cast<FtueOverlay>(weak.lock()); self && !self->isDestroyed()) self->tick();
    }, -1);
    listener_ = ftueManager->addListenerCallback([weak](const std::string& name, const json& data) {
        if (auto self = std::static_pointer_cast<FtueOverlay>(weak.lock()); self && !self->isDestroyed()) {
            self->onCallback(name, data);
        }
    });
    listening_ = true;
    // The listener has to be registered by now, because the unlock dialog is opened by onCallback
    // when this event arrives.
    if (ftueManager->getEventState() == FtueManager::STATUS_LOCKED) {
        // On the first visit the map pans for 3 s before the unlock covers it.
        tweenGroup()->timer(firstRun ? kFirstVisitUnlockMs : 0,
                            [] { ftueManager->updateListenerCallBack(FtueManager::CALLBACK_SHOW_UNLOCK); });
    }
    content()->insert(overlayLayer_);
}

// The clock counts only in the unlocked state and shows zero in the others. Once the time is up
// the data is reloaded, and showExtend opens the extension only if the state has become
// STATUS_EXTEND by then. That change also ends the requests, since later ticks leave at the first
// check.
void FtueOverlay::tick() {
    if (ftueManager->getEventState() != FtueManager::STATUS_UNLOCKED) {
        clock_->setText(Utils::timeToClockAndDay(0));
        return;
    }
    const auto left = ftueManager->getExpireIn();
    clock_->setText(Utils::timeToClockAndDay(left));
    if (left > 0) return;
    // Every tick at zero asks again, so a failed reload is retried.
    std::weak_ptr<Overlay> weak = weak_from_this();
    ftueManager->serverGetData([weak] {
        auto self = std::static_pointer_cast<FtueOverlay>(weak.lock());
        if (self && !self->isDestroyed()) self->showExtend();
    });
}

void FtueOverlay::showExtend() {
    if (ftueManager->getEventState() == FtueManager::STATUS_EXTEND) showLayer(FtueExtendOverlay::kModule);
}

void FtueOverlay::hideCurrentOverlay() {
    // The members are emptied before destroy() runs, so code reached from there finds no current
    // dialog and can't destroy it twice. The local pointer keeps the object alive until destroy()
    // returns.
    auto current = std::move(current_);
    current_.reset();
    currentModule_.clear();
    if (current) current->destroy();
}

void FtueOverlay::showLayer(const std::string& module, const OverlayParams& params) {
    hideCurrentOverlay();
    auto layer = makeFtueLayer(module);
    if (!layer || isDestroyed()) return;
    // Set before init, so that a hide or another showLayer made during the build acts on this
    // dialog. If that happens, current_ differs afterwards and the outdated view is not inserted.
    current_ = layer;
    currentModule_ = module;
    layer->init(params);
    if (current_ != layer) return;  // the layer's build already replaced it
    layer->view()->setPosition(0, 0);
    engine::screenkinds::tag(layer->view(), "view-module", module);
    overlayLayer_->insert(layer->view());
}

void FtueOverlay::onCallback(const std::string& eventName, const json& data) {
    if (eventName == FtueManager::CALLBACK_SHOW_TASK) {
        const auto task = ftueManager->getCurrentTask();
        const json view = {{"title", task.title}, {"goal", task.goal}, {"current", task.current},
                           {"progress", task.progress}};
        showLayer(FtueTaskOverlay::kModule, json{{"task1", view}, {"task2", view},
                                                 {"gameSlug", ftueManager->getRunningGameSlug()},
                                                 {"stageId", data}});
    } else if (eventName == FtueManager::CALLBACK_SHOW_STAGE_COMPLETE) {
        showLayer(FtueStageCompleteOverlay::kModule);
    } else if (eventName == FtueManager::CALLBACK_SHOW_CHEST_REWARD) {
        // The event's data goes on unchanged; the chest layer reads it as the stage number.
        showLayer(FtueChestRewardOverlay::kModule, data);
    } else if (eventName == FtueManager::CALLBACK_SHOW_UNLOCK) {
        showLayer(ftueManager->getEventMeta() ? FtueUnlockChooseOverlay::kModule : FtueUnlockOverlay::kModule);
    } else if (eventName == FtueManager::CALLBACK_SHOW_FINISH_OVERLAY) {
        showLayer(FtueFinishedOverlay::kModule);
    } else if (eventName == FtueManager::CALLBACK_HIDE_ALL_LAYERS) {
        hideCurrentOverlay();
    } else if (eventName == FtueManager::CALLBACK_HIDE_FTUE_OVERLAY) {
        // The dialog goes first, then the whole screen.
        hideCurrentOverlay();
        uiManager->hideOverlay();
    } else if (eventName == FtueManager::CALLBACK_CAM_NEXT_MOVE) {
        if (map_) map_->nextStageMove(1000);
    }
}

void FtueOverlay::destroy() {
    hideCurrentOverlay();
    // listening_ tells whether listener_ holds a real registration, so a destroy without a
    // finished init, or a second one, removes nothing. The manager itself may already be gone,
    // hence exists().
    if (listening_ && ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
    listening_ = false;
    if (map_) map_->destroy();
    map_.reset();
    if (overlayLayer_) overlayLayer_->removeSelf();
    overlayLayer_.reset();
    // The map's ambient loops end with the screen.
    soundManager->stopAll();
    BaseOverlay::destroy();
}
