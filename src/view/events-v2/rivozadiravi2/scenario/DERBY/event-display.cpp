/*
 * Runs the derby's display: it builds the track, list, flag, state layers, close tab and info bar,
 * then turns the service's events into changes of those views. Status events choose a state layer
 * and clear the last race, while user events feed the track and the list. The track reports horses
 * back, and the first one at the finish, or a delay after the finished event, starts the finale.
 * Two flags hold this together: one shields the race's data until the finale starts, the other
 * lets the finale play once per race. Listeners are added only after all views exist, and destroy
 * undoes everything once.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/event-display.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racehorse.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racelist.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/bet.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Polaroid.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/webview/SlotSide.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"

using nlohmann::json;
using State = DerbyRaceState::State;

namespace {
// The info bar's place from the screen's top right corner, below the slot's top bar.
constexpr double kInfoScale = 0.9, kDisplayLogoScale = 0.7, kInfoInsetX = 36, kInfoInsetY = 60, kLogoGap = 60;
constexpr double kListButtonFlash = 0.2, kShadowExtraWidth = 30, kShadowHeightFactor = 1.3;
// On opening, the tab's fade waits 300 ms and lasts 250, so it is fully visible after 550 ms.
constexpr std::int64_t kTabFadeMs = 250, kTabShowDelayMs = 300;
constexpr const char* kHelpSlug = "rivozadiravi2-derby";
constexpr const char* kWebViewScene = "src.view.webview.webView";

// Reads a count from the scenario's config. Anything but a number gives the fallback, and the
// result is held between 0 and 1000, so 1500 becomes 1000 and -3 becomes 0.
int whole(const json& value, int fallback) {
    if (!value.is_number()) return fallback;
    return static_cast<int>(std::clamp<std::int64_t>(engine::json::wholeNumber(value.get<double>(), fallback), 0, 1000));
}

// What the derby's views read of the service, asked when they need it.
DerbySetup derbySetup() {
    DerbySetup setup;
    // The callbacks look for the service on each call, because the views keep them and may ask
    // after the service has gone. They then answer false, no rewards or no user.
    setup.isInGameVisible = [] { return Rivozadiravi2.exists() && Rivozadiravi2->isInGameVisible(); };
    setup.stepRewards = []() -> std::optional<std::vector<StepReward>> {
        if (!Rivozadiravi2.exists()) return std::nullopt;
        return Rivozadiravi2->getGameStepRewards();
    };
    setup.currentGameUser = []() -> CompetitionUserRef {
        return Rivozadiravi2.exists() ? Rivozadiravi2->getCurrentGameUser() : nullptr;
    };
    setup.premiumShopTheme = [] { return derbywin::premiumShopTheme(); };
    // Unlike the callbacks, these two counts are read once, when the display is created; without a
    // service the setup keeps its defaults.
    if (Rivozadiravi2.exists()) {
        setup.maxPlayers = whole(Rivozadiravi2->getScenarioConfigValue("MAX_PLAYERS"), setup.maxPlayers);
        setup.rounds = whole(Rivozadiravi2->getScenarioConfigValue("ROUNDS"), setup.rounds);
    }
    return setup;
}

}  // namespace

std::unique_ptr<DerbyEventDisplay> DerbyEventDisplay::init(double offsetX, std::function<void()> onCloseCallback) {
    return std::make_unique<DerbyEventDisplay>(offsetX, std::move(onCloseCallback));
}

DerbyEventDisplay::DerbyEventDisplay(double offsetX, std::function<void()> onCloseCallback)
    : offsetX_(offsetX), onClose_(std::move(onCloseCallback)), setup_(derbySetup()), view_(kit::_newGrp()),
      tweens_(TweenGroup::create()) {
    view_->setName("derby.display");
    engine::screenkinds::tag(view_, "view-module", kModule);
    build();
}

// An owner may call destroy() first; the guard there makes this second call harmless.
DerbyEventDisplay::~DerbyEventDisplay() { destroy(); }

std::shared_ptr<engine::DisplayObject> DerbyEventDisplay::getView() const { return view_; }

// The tab's resting x, which puts its right edge 1 unit beyond contentWidth - offsetX_. With a
// content width of 480, an offset of 100 and a tab 40 wide it is 480 - 100 - 20 + 1 = 361. It
// needs closeTab_ to exist.
double DerbyEventDisplay::tabX() const {
    return engine::displayMetrics().contentWidth - offsetX_ - closeTab_->width() / 2 + 1;
}

void DerbyEventDisplay::build() {
    list_ = std::make_unique<DerbyRaceList>(setup_);
    track_ = DerbyRaceTrack::init(setup_, [this] { list_->show(); });
    flag_ = std::make_unique<DerbyRaceFlag>(setup_);
    raceState_ = std::make_unique<DerbyRaceState>(setup_);
    raceState_->hide();
    // The connect layer is the starting state, and it stays until an event from the service
    // replaces or hides it.
    raceState_->showState(State::CONNECT);

    // Inserted first so that it lies beneath everything else; it stays transparent until
    // fitShadow() has placed it.
    shadow_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_game_shadow"));
    shadow_->setAlpha(0);
    background_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_mainbg"));
    slotside::keepClear(background_, slotside::Edge::Left);
    // Anchored at its left edge, the background is hidden by moving it left by its full width.
    // With an offset of 100 and a width of 200 it rests at -101 and parks at -301.
    background_->setAnchorX(0);
    background_->setX(-offsetX_ - 1);
    kit::Utils::stopPropagation(*background_);

    // Bottom to top: the list button, the track, the flag, the list and the
    // state layers, which lie over everything else.
    trackGroup_ = kit::_newGrp(view_);
    trackGroup_->setX(-offsetX_ - 1 + background_->width() / 2);
    auto listIcon = kit::_newImg(slotrace::asset(setup_, "game_ui/vyk_btn_leaderboard"));
    listIcon->setAnchorX(1);
    listButton_ = kit::Interface::createTouchButton(trackGroup_.get(), listIcon, [this] { list_->show(); }).view;
    listButton_->setName("derby.listButton");
    listButton_->setPosition(kListButtonOutX, kListButtonY);
    // Repeats until the tween group is cancelled; the weak pointer lets the icon go with its
    // button.
    tweens_->timer(kListButtonFlashMs, [weak = std::weak_ptr(listIcon)] {
        if (auto icon = weak.lock()) kit::Anim::fadeInFlash(icon, kListButtonFlash);
    }, 0);
    trackGroup_->insert(track_->getView());
    trackGroup_->insert(flag_->getView());
    // The list's origin is its top left corner: its holder centres it across
    // the track, so it slides in over the track rather than from its middle.
    auto listHolder = kit::_newGrp(trackGroup_);
    listHolder->setPosition(-list_->width() / 2, kListTop);
    listHolder->insert(list_->getView());
    trackGroup_->insert(raceState_->getView());

    auto tab = kit::_newImg(slotrace::asset(setup_, "game_ui/vyk_btn_eventclose"));
    closeTab_ = kit::Interface::createTouchButton(view_.get(), tab, [this] {
                    if (onClose_) onClose_();
                }).view;
    closeTab_->setName("derby.closeTab");
    slotside::keepClear(closeTab_, slotside::Edge::Right);
    const auto& metrics = engine::displayMetrics();
    // Right under the slot's top bar: lower down the room right of the slot
    // holds the in-game ladder, whose rungs the tab would cover.
    const TopBarLink* bar = barLinks->initedMainBar();
    // Without a main bar the height counts as 0 and the tab moves up to the screen's top edge.
    const double barHeight = bar ? bar->getTopBarHeight() : 0;
    // The vertical origin is the middle of the screen. With a content height of 320, a bar of 30
    // and a tab 40 high, y is -160 + 30 + 20 + 1 = -109, which leaves 1 unit between bar and tab.
    // The tab starts parked to the side, and inView() slides it in.
    closeTab_->setPosition(tabX() + kTabParkShift, -metrics.contentHeight / 2 + barHeight + closeTab_->height() / 2 + 1);
    closeTab_->setAlpha(0);

    infoBar_ = kit::_newGrp(view_);
    infoBar_->setScale(kInfoScale, kInfoScale);
    infoBar_->setPosition(metrics.contentWidth - offsetX_ - kInfoInsetX, -metrics.contentHeight / 2 + kInfoInsetY);
    auto info = kit::_newImg(slotrace::asset(setup_, "game_ui/vyk_btn_info"));
    infoButton_ = kit::Interface::createTouchButton(infoBar_.get(), info, [] {
                      teaserManager->touchOnTeaserSimple("infoteaser", kHelpSlug);
                  }).view;
    infoButton_->setName("derby.info");
    // The button swallows the touches that reach it, so the track below never
    // sees them; its picture must not, or the button's own tap never comes.
    infoButton_->addTouchListener([](const engine::TouchEvent&) { return true; });
    logo_ = std::make_unique<DerbyLogo>(setup_, *tweens_);
    infoBar_->insert(logo_->getView());
    logo_->getView()->setScale(kDisplayLogoScale, kDisplayLogoScale);
    logo_->getView()->setX(-kLogoGap);

    // Set before the listeners, so that a user event finds the way from horse to list and finale
    // already in place.
    track_->setOnHorseUpdateCallBack([this](DerbyHorse& horse) { onHorseUpdate(horse); });

    // Without the service the display is still complete, but it gets no events and remains on the
    // connect layer.
    if (!Rivozadiravi2.exists()) return;
    auto& types = Rivozadiravi2->EventType;
    for (const auto id : {types.USER_ADDED, types.USER_UPDATE, types.STATUS_QUALIFYING, types.STATUS_MATCHING,
                          types.STATUS_RUNNING, types.STATUS_PAID, types.STATUS_PENDING, types.GAME_FINISHED,
                          types.GAME_START_COUNTDOWN, types.GAME_RESET}) {
        // The handles are kept because destroy() needs them to remove the listeners, whose
        // callbacks hold a bare this.
        observers_.push_back(Rivozadiravi2->addEventListener(
            id, [this](int kind, const std::any& payload) { onEvent(kind, payload); }));
    }
    // Connecting comes last, so no event that it brings can be missed or meet a half-built
    // display.
    Rivozadiravi2->connect();
}

void DerbyEventDisplay::onEvent(int id, const std::any& payload) {
    const auto& types = Rivozadiravi2->EventType;
    // The pointer form of any_cast gives null instead of throwing when an event carries another
    // payload, so the user branches test both the pointer and the reference it points to.
    const auto* user = std::any_cast<CompetitionUserRef>(&payload);
    if (id == types.USER_ADDED) {
        if (user && *user) onUserAdded(*user);
    } else if (id == types.USER_UPDATE) {
        if (!user || !*user) return;
        track_->setHorseToPosition((*user)->userId, (*user)->progress, true);
        list_->updateRacerInList(*user);
    } else if (id == types.GAME_RESET) {
        // Between the finished event and the finale the track and list must keep the race that is
        // about to be shown, so a reset in that time is dropped. The qualifying status is held
        // back for the same reason.
        if (isInFinishState_) return;
        // A finale still waiting from the last race must not play over the cleared track.
        tweens_->stopIdTimer(kShowFinishTimer);
        track_->reset();
        list_->resetItems();
        isFinaleShow_ = false;
        slideListButton(false);
    } else if (id == types.GAME_FINISHED) {
        isInFinishState_ = true;
        // The timer has an id so that a reset, a countdown or an earlier finale can stop it. If a
        // horse reaches the finish on the track first, the finale does not wait for it.
        tweens_->timerId(kShowFinishTimer, kShowFinishMs, [this] { finishSequence(); });
    } else if (id == types.STATUS_QUALIFYING) {
        if (isInFinishState_) return;
        enterState(State::BET);
    } else if (id == types.STATUS_PAID) {
        enterState(State::PAID);
    } else if (id == types.STATUS_MATCHING) {
        enterState(State::WAIT);
    } else if (id == types.GAME_START_COUNTDOWN) {
        tweens_->stopIdTimer(kShowFinishTimer);
        // Lowering the flag here lets the coming race have its own finale.
        isFinaleShow_ = false;
        listReset();
        flag_->reset();
        raceState_->showState(State::COUNTDOWN);
    } else if (id == types.STATUS_RUNNING || id == types.STATUS_PENDING) {
        // A running status does not remove the matching layer; the countdown event replaces it. A
        // pending status does hide it.
        if (id == types.STATUS_RUNNING && raceState_->getCurrentState() == State::WAIT) return;
        flag_->reset();
        isFinaleShow_ = false;
        listReset();
        raceState_->hide();
    }
}

void DerbyEventDisplay::onUserAdded(const CompetitionUserRef& user) {
    // A user may be added more than once. A known one keeps its horse and colour, but still goes
    // through the list and, if it is the player, through the start below.
    if (!track_->hasRaceHorseById(user->userId)) {
        auto data = DerbyHorse::createDataVo(user->userId, user->avatarData ? user->avatarData->avatarUrl : "",
                                             user->progress, user->isMe);
        track_->addRaceHorse(data);
        // Written back before the list receives the user, so that the list's row can use the
        // horse's colour.
        user->derbyColor = data.color;
    }
    list_->addRacerInList(user);
    track_->updateAll();
    // Only the player's own entry starts the race view and brings in the list button; other users
    // just add their horses and rows.
    if (!user->isMe) return;
    track_->race();
    slideListButton(true);
}

void DerbyEventDisplay::onHorseUpdate(DerbyHorse& horse) {
    // Any horse at the finish, not only the player's, ends the race.
    if (horse.isFinished()) finishSequence();
    list_->updateHorseRank(horse);
}

// A bet layer greyed by a tap stays as it is for a repeated qualifying
// status, unless the socket connected again in between: then the command
// may have been lost, and the layer is built afresh.
bool DerbyEventDisplay::greyBetShown() const {
    if (raceState_->getCurrentState() != State::BET) return false;
    // The cast gives null for a layer of another type, which counts as not grey.
    const auto* bet = dynamic_cast<const DerbyBetLayer*>(raceState_->layer());
    return bet && bet->hasActed();
}

// Switches to a waiting layer and clears what the last race left in track, flag and list. The bet
// state needs extra care, since the same status can arrive again while a tapped layer is showing.
void DerbyEventDisplay::enterState(State state) {
    isFinaleShow_ = false;
    slideListButton(false);
    if (state == State::BET) {
        // Must be asked before showState(), because it looks at the layer that is showing now.
        const bool grey = greyBetShown();
        const bool reconnected = Rivozadiravi2->connections() != betLayerConnection_;
        if (grey && reconnected) raceState_->renew();
        // Remembers the connection that the showing layer belongs to. Say it was shown on
        // connection 1 and then tapped: a repeat on connection 1 changes nothing here, while a
        // repeat on connection 2 renews the layer and stores 2. For a grey layer without a
        // reconnect the stored count must stay, or the comparison would lose its meaning.
        if (!grey || reconnected) betLayerConnection_ = Rivozadiravi2->connections();
    }
    raceState_->showState(state);
    listReset();
    track_->reset();
    flag_->reset();
    list_->resetItems();
}

void DerbyEventDisplay::listReset() {
    list_->hide();
    // Back to the running list, since the finale leaves it switched to its final form.
    list_->switchFinal(false);
}

void DerbyEventDisplay::slideListButton(bool joined) {
    // A slide still under way would pull the button to its old target.
    tweens_->cancel(listButton_);
    tweens_->to(listButton_, {.x = joined ? kListButtonInX : kListButtonOutX, .timeMs = kSlideMs,
                              .easing = engine::easing::outQuad});
}

// Plays the finale: the state layer is cleared, the track finishes, and the flag, the list and the
// reward overlay follow on timers. It is reached from the track or from the delay after the
// finished event, whichever comes first.
void DerbyEventDisplay::finishSequence() {
    // Lowered even when the finale has already played. If a horse finishes first and the finished
    // event follows, that event raises the flag again, and its timer's call must lower it here
    // before returning, or later resets and qualifying statuses would be dropped.
    isInFinishState_ = false;
    if (isFinaleShow_) return;
    isFinaleShow_ = true;
    engine::trace::emit("derby", {{"event", "finish"}});
    slideListButton(false);
    // The finale may have come from a horse while the finished event's timer was still waiting.
    tweens_->stopIdTimer(kShowFinishTimer);
    list_->hide();
    list_->switchFinal(true);
    raceState_->reset();
    track_->finish();
    // A player who took part sees the flag with the own rank first and the list after it; a
    // spectator gets the list at once. A missing rank goes to the flag as JSON null.
    if (list_->getOwnCompUserDataVo()) {
        const auto rank = list_->getOwnRealRank();
        flag_->show(rank ? json(*rank) : json());
        tweens_->timer(kListAfterFlagMs, [this] { list_->show(); });
    } else {
        list_->show();
    }
    const auto user = Rivozadiravi2.exists() ? Rivozadiravi2->getCurrentGameUser() : nullptr;
    if (!user) return;
    const auto steps = Rivozadiravi2->getGameStepRewards();
    // User and steps are captured now, so a change of the current user during the delay does not
    // alter whose result is shown. The service is looked up again because it may be gone by then.
    tweens_->timer(kOverlayMs, [user, steps] {
        if (Rivozadiravi2.exists()) Rivozadiravi2->showRewardOverlay(user->place, user->progress, user->reward, steps);
    });
}

// Slides the display in or out. Running tweens are cancelled first, so that a quick change of
// direction starts from the present position without an opposing tween. The shadow goes at once in
// both directions and returns only after a completed slide in.
void DerbyEventDisplay::inView(bool state) {
    tweens_->cancel(shadow_);
    shadow_->setAlpha(0);
    track_->inView(state);
    tweens_->cancel(background_);
    tweens_->cancel(closeTab_);
    tweens_->cancel(infoBar_);
    if (state) {
        // The info bar and the shadow wait for the end of the slide, because they belong to the
        // resting position.
        tweens_->to(background_, {.x = -offsetX_ - 1,
                                  .timeMs = kSlideMs,
                                  .easing = engine::easing::outQuad,
                                  .onComplete = [this](engine::DisplayObject&) {
                                      infoBar_->setAlpha(1);
                                      kit::Anim::bounce(infoButton_);
                                      logo_->animate();
                                      fitShadow();
                                  }});
        // Position and alpha are separate tweens because the fade starts later than the slide.
        tweens_->to(closeTab_, {.x = tabX(), .timeMs = kSlideMs, .easing = engine::easing::outQuad});
        tweens_->to(closeTab_, {.alpha = 1, .timeMs = kTabFadeMs, .delayMs = kTabShowDelayMs});
        return;
    }
    infoBar_->setAlpha(0);
    tweens_->to(background_, {.x = -offsetX_ - 1 - background_->width(), .timeMs = kSlideMs,
                              .easing = engine::easing::inQuad});
    tweens_->to(closeTab_, {.x = tabX() + kTabParkShift, .alpha = 0, .timeMs = kTabFadeMs});
}

// The shadow lies around the slot's web view, only in the slot's scene.
void DerbyEventDisplay::fitShadow() {
    if (uiManager->getCurrentSceneName() != kWebViewScene) return;
    // The scene must also offer the web view's hooks; otherwise the shadow stays transparent.
    auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene());
    if (!scene) return;
    const auto [x, y, width, height] = scene->getWebViewTransform();
    // The web view's frame is in screen coordinates, while the shadow is placed inside this view,
    // so the view's own origin is taken off. For a frame at x 100 with width 300 and an origin at
    // 50, the centre is 100 + 150 - 50 = 200, and the shadow becomes 330 wide.
    const auto origin = view_->localToContent({0, 0});
    shadow_->setPosition(x + width / 2 - origin.x, y + height / 2 - origin.y);
    shadow_->setWidth(width + kShadowExtraWidth);
    shadow_->setHeight(height * kShadowHeightFactor);
    shadow_->setAlpha(1);
}

// Takes the display down once, however often it is called.
void DerbyEventDisplay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (Rivozadiravi2.exists()) {
        // Listeners go before quit(), so that nothing it sends can reach views that are about to
        // be destroyed.
        for (const auto& handle : observers_) Rivozadiravi2->removeEventListener(handle);
        Rivozadiravi2->quit();
    }
    observers_.clear();
    track_->destroy();
    raceState_->destroy();
    list_->destroy();
    flag_->destroy();
    // Ends the timers still waiting for the finale or the list, whose callbacks use this object.
    tweens_->cancelAll();
    view_->removeSelf();
}

void registerDerbyEventDisplay(competition::DisplayRegistry& registry) {
    // The registry calls this for each display it needs, and the caller owns the result.
    registry.addEventDisplay("DERBY", [](double offsetX, std::function<void()> onClose) {
        return std::unique_ptr<competition::EventDisplay>(DerbyEventDisplay::init(offsetX, std::move(onClose)));
    });
}
