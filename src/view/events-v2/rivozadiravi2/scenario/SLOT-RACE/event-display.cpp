#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/event-display.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/flagbonusbar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceflag.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racelist.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racestatelights.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.h"
#include "src/view/webview/SlotSide.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr const char* kSlotRaceHelpSlug = "rivozadiravi2-slotrace";
// Places inside the background (110 wide, 250 high), from its centre: the
// info button, the logo and the close button share the top row, each inside
// the rim (one row of 110 leaves the logo no room to be read); the flag bar
// is centred in the row below it and the list button sits on the bottom
// right corner, clear of the track's loops.
constexpr double kTopY = -111, kLogoX = 0, kInfoX = -45, kTopCloseY = kTopY, kCloseInset = 10;
// The flag bar's ladder icon reaches 28 units left of its origin, its
// reward icon 25 right of it: one unit right puts the whole on the centre.
constexpr double kFlagBarX = 1, kFlagBarY = -92;
// The list button stands at the right end of the flag bar's line, above
// the race list, so the shown list's rows keep clear of it; it stands a
// rim's width inside the panel's right edge, clear of the golden frame.
constexpr double kListButtonY = kFlagBarY, kListButtonParked = 40, kListButtonInset = 7, kLightsY = -10, kLightsScale = 0.88, kBounce = 0.5;
// The track's figure of eight is 230 high with its cars: shrunk and moved
// down a little it fits between the top row and the bottom edge.
constexpr double kTrackScale = 0.8, kTrackY = 14;
// The race list's top, below the flag bar's row; the list is centred on the panel.
constexpr double kListTop = -66;

}  // namespace

std::unique_ptr<SlotRaceEventDisplay> SlotRaceEventDisplay::create(double offsetX, std::function<void()> onClose) {
    auto display = std::make_unique<SlotRaceEventDisplay>(offsetX, std::move(onClose));
    display->build();
    display->observe();
    Rivozadiravi2->connect();
    return display;
}

SlotRaceEventDisplay::SlotRaceEventDisplay(double offsetX, std::function<void()> onClose)
    : offsetX_(offsetX), onClose_(std::move(onClose)), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    const std::string pack = Rivozadiravi2->getScenarioAssetPath();
    if (!pack.empty()) setup_.assetPack = pack;
    setup_.isInGameVisible = [] { return Rivozadiravi2->isInGameVisible(); };
}

SlotRaceEventDisplay::~SlotRaceEventDisplay() { destroy(); }

std::shared_ptr<engine::DisplayObject> SlotRaceEventDisplay::addButton(const std::shared_ptr<engine::Group>& parent,
                                                                        const char* image,
                                                                        std::function<void()> onTap) {
    auto button = kit::TouchGroupButton::create(kit::_newImg(slotrace::asset(setup_, image)), std::move(onTap));
    parent->insert(button->view());
    buttons_.push_back(button);
    return button->view();
}

void SlotRaceEventDisplay::build() {
    view_->setName("slotrace.display");
    background_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_mainbg"));
    slotside::keepClear(background_, slotside::Edge::Left);
    backgroundX_ = -offsetX_ + background_->width() / 2;
    background_->setX(backgroundX_);
    shadow_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_game_shadow"));
    shadow_->setAlpha(0);
    trackGroup_ = kit::_newGrp(view_);
    trackGroup_->setX(backgroundX_);

    track_ = SlotRaceTrack::init(setup_, [this] {
        if (list_) list_->show();
    });
    track_->setOnCarUpdateCallBack([this](SlotRaceCar& car) { onCarUpdate(car); });
    track_->getView()->setScale(kTrackScale, kTrackScale);
    track_->getView()->setY(kTrackY);
    trackGroup_->insert(track_->getView());
    flag_ = std::make_unique<SlotRaceFlag>(setup_);
    flag_->reset();
    trackGroup_->insert(flag_->getView());
    list_ = std::make_unique<SlotRaceList>(setup_);
    // The list slides within its holder, which centres it on the panel.
    auto listHolder = kit::_newGrp(trackGroup_);
    listHolder->setPosition(-list_->width() / 2, kListTop);
    listHolder->insert(list_->getView());
    lights_ = std::make_unique<SlotRaceStateLights>(setup_);
    // The lights fly within their holder, a little smaller than the panel is
    // wide, so their board and the hint wrapped to it keep clear of its edges.
    auto lightsHolder = kit::_newGrp(trackGroup_);
    lightsHolder->setPosition(0, kLightsY);
    lightsHolder->setScale(kLightsScale, kLightsScale);
    lightsHolder->insert(lights_->getView());
    listButton_ = addButton(trackGroup_, "game_ui/src_btn_leaderboard", [this] {
        if (list_) list_->show();
    });
    listButton_->setName("slotrace.listButton");
    listButtonX_ = background_->width() / 2 - listButton_->width() / 2 - kListButtonInset;
    listButton_->setPosition(listButtonX_ + kListButtonParked, kListButtonY);
    // Parked, it is hidden: the panel is narrower than the way it slides.
    listButton_->setAlpha(0);
    listButton_->setVisible(false);
    tweens_->timer(kListButtonFlashMs, [this] { kit::Anim::flash(listButton_); }, 0);
    flagBar_ = std::make_unique<SlotRaceFlagBonusBar>(setup_);
    flagBar_->getView()->setPosition(kFlagBarX, kFlagBarY);
    trackGroup_->insert(flagBar_->getView());

    closeButton_ = addButton(view_, "game_ui/src_btn_eventclose", [this] {
        if (onClose_) onClose_();
    });
    closeButton_->setName("slotrace.close");
    closeX_ = backgroundX_ + background_->width() / 2 - kCloseInset;
    closeButton_->setPosition(closeX_, kTopCloseY);
    infoButton_ = addButton(view_, "game_ui/src_btn_info",
                            [] { teaserManager->touchOnTeaserSimple("infoteaser", kSlotRaceHelpSlug); });
    infoButton_->setName("slotrace.info");
    infoButton_->setPosition(backgroundX_ + kInfoX, kTopY);
    logo_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_logo"));
    logo_->setPosition(backgroundX_ + kLogoX, kTopY);

    lights_->hide();
    lights_->showStyle(SlotRaceStateLights::kConnect);
}

void SlotRaceEventDisplay::observe() {
    auto& service = *Rivozadiravi2;
    const auto& type = service.EventType;
    for (auto id : {type.USER_ADDED, type.USER_UPDATE, type.STATUS_QUALIFYING, type.STATUS_MATCHING,
                    type.STATUS_RUNNING, type.GAME_FINISHED, type.GAME_START_COUNTDOWN, type.GAME_RESET}) {
        observers_.push_back(
            service.addEventListener(id, [this](int kind, const std::any& payload) { onEvent(kind, payload); }));
    }
}

void SlotRaceEventDisplay::onEvent(int id, const std::any& payload) {
    if (destroyed_ || !track_ || !list_) return;
    const auto& type = Rivozadiravi2->EventType;
    const auto* user = std::any_cast<CompetitionUserRef>(&payload);
    if (id == type.USER_ADDED) {
        if (!user || !*user) return;
        const auto& racer = **user;
        track_->addRaceCar(SlotRaceCar::createDataVo(racer.userId, racer.avatarData ? racer.avatarData->avatarUrl : "",
                                                     racer.progress, racer.isMe));
        list_->addRacerInList(*user);
        track_->updateAll();
        track_->race();
        slideListButton(true);
    } else if (id == type.USER_UPDATE) {
        if (!user || !*user) return;
        track_->setCarToPosition((*user)->userId, (*user)->progress, true);
        list_->updateRacerInList(*user);
    } else if (id == type.GAME_RESET) {
        tweens_->stopIdTimer(kFinishTimer);
        track_->reset();
        list_->resetItems();
        finishShown_ = false;
        slideListButton(false);
    } else if (id == type.GAME_FINISHED) {
        tweens_->timerId(kFinishTimer, kFinishDelayMs, [this] { showFinish(); });
    } else if (id == type.STATUS_QUALIFYING || id == type.STATUS_MATCHING) {
        finishShown_ = false;
        slideListButton(false);
        lights_->showStyle(SlotRaceStateLights::kWait);
        backToRaceList();
        track_->reset();
        flag_->reset();
        list_->resetItems();
    } else if (id == type.GAME_START_COUNTDOWN) {
        tweens_->stopIdTimer(kFinishTimer);
        finishShown_ = false;
        backToRaceList();
        flag_->reset();
        lights_->showStyle(SlotRaceStateLights::kCountdown);
    } else if (id == type.STATUS_RUNNING) {
        flag_->reset();
        finishShown_ = false;
        backToRaceList();
        lights_->hide();
    }
}

void SlotRaceEventDisplay::backToRaceList() {
    list_->hide();
    list_->switchFinal(false);
}

void SlotRaceEventDisplay::onCarUpdate(SlotRaceCar& car) {
    if (destroyed_ || !list_) return;
    if (car.isFinished()) showFinish();
    list_->updateCarRank(car);
}

// Once per game: the flag with the player's place, then the final list; a
// watcher, without a row of their own, gets the list at once.
void SlotRaceEventDisplay::showFinish() {
    if (finishShown_ || destroyed_ || !list_) return;
    finishShown_ = true;
    engine::trace::emit("slotrace", {{"event", "finish"}, {"own", list_->getOwnCompUserDataVo() != nullptr}});
    slideListButton(false);
    tweens_->stopIdTimer(kFinishTimer);
    list_->hide();
    list_->switchFinal(true);
    lights_->reset();
    track_->finish();
    if (list_->getOwnCompUserDataVo()) {
        flag_->show(list_->getOwnRealRank());
        tweens_->timer(kListAfterFlagMs, [this] {
            if (list_) list_->show();
        });
    } else {
        list_->show();
    }
}

void SlotRaceEventDisplay::slideListButton(bool in) {
    if (!listButton_) return;
    listButtonIn_ = in;
    tweens_->cancel(listButton_);
    if (in) listButton_->setVisible(true);
    tweens_->to(listButton_, {.x = listButtonX_ + (in ? 0 : kListButtonParked),
                              .alpha = in ? 1.0 : 0.0,
                              .timeMs = kSlideMs,
                              .easing = in ? engine::easing::outBack : engine::easing::inBack,
                              .onComplete = [in](engine::DisplayObject& button) { button.setVisible(in); }});
}

// Over the slot's page: centred on it, a little wider and taller.
void SlotRaceEventDisplay::layShadow() {
    if (uiManager->getCurrentSceneName() != kGameWebViewScene) return;
    const auto* scene = dynamic_cast<const GameWebViewSceneHooks*>(uiManager->getCurrentScene());
    if (!scene) return;
    const auto [left, top, w, h] = scene->getWebViewTransform();
    if (w <= 0 || h <= 0) return;
    const auto centre = view_->contentToLocal({left + w / 2, top + h / 2});
    shadow_->setPosition(centre.x, centre.y);
    shadow_->setScale(1, 1);
    shadow_->setScale((w + kShadowExtraWidth) / shadow_->width(), kShadowHeightFactor * h / shadow_->height());
    shadow_->setAlpha(1);
}

void SlotRaceEventDisplay::inView(bool state) {
    if (destroyed_) return;
    shadow_->setAlpha(0);
    tweens_->cancel(background_);
    tweens_->cancel(trackGroup_);
    tweens_->cancel(closeButton_);
    if (!state) {
        for (const auto& part : topParts()) part->setAlpha(0);
        const double out = -background_->width();
        tweens_->to(background_, {.x = backgroundX_ + out, .timeMs = kSlideMs, .easing = engine::easing::inQuad});
        tweens_->to(trackGroup_, {.x = backgroundX_ + out, .timeMs = kSlideMs, .easing = engine::easing::inQuad});
        tweens_->to(closeButton_, {.x = closeX_ + kCloseOutShift, .alpha = 0, .timeMs = kCloseOutMs});
        return;
    }
    tweens_->to(trackGroup_, {.x = backgroundX_, .timeMs = kSlideMs, .easing = engine::easing::outQuad});
    tweens_->to(background_, {.x = backgroundX_,
                              .timeMs = kSlideMs,
                              .easing = engine::easing::outQuad,
                              .onComplete = [this](engine::DisplayObject&) {
                                  for (const auto& part : topParts()) {
                                      part->setAlpha(1);
                                      kit::Anim::bounce(part, kBounce);
                                  }
                                  layShadow();
                              }});
    tweens_->to(closeButton_, {.x = closeX_, .alpha = 1, .timeMs = kSlideMs, .delayMs = kCloseDelayMs,
                               .easing = engine::easing::outQuad});
}

std::shared_ptr<engine::DisplayObject> SlotRaceEventDisplay::getView() const { return view_; }

std::vector<std::shared_ptr<engine::DisplayObject>> SlotRaceEventDisplay::topParts() const {
    return {flagBar_->getView(), infoButton_, logo_};
}

void SlotRaceEventDisplay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto handle : observers_) Rivozadiravi2->removeEventListener(handle);
    observers_.clear();
    Rivozadiravi2->quit();
    if (track_) track_->destroy();
    if (lights_) lights_->destroy();
    if (list_) list_->destroy();
    if (flagBar_) flagBar_->destroy();
    if (flag_) flag_->destroy();
    for (const auto& button : buttons_) button->destroy();
    buttons_.clear();
    track_.reset();
    lights_.reset();
    list_.reset();
    flagBar_.reset();
    flag_.reset();
    tweens_->cancelAll();
    view_->removeSelf();
}

void registerSlotRaceDisplay(competition::DisplayRegistry& registry) {
    registry.addEventDisplay(SlotRaceEventDisplay::kScenario,
                             [](double offsetX, std::function<void()> onClose) -> std::unique_ptr<competition::EventDisplay> {
                                 return SlotRaceEventDisplay::create(offsetX, std::move(onClose));
                             });
}
