/*
 * Builds a side panel and drives it from two inputs, the competition service's events and the
 * host's inView() calls. The constructor lays out the pictures and buttons, registers one observer
 * per event type and only then connects. onEvent() stores what arrives, and handle() turns it into
 * a sub view of switcher_, either at once or when inView(true) replays it. The slide in ends in
 * arrived(), which shows the info button and logo and lays the shadow. destroy() first drops
 * alive_, the token the callbacks check, and then lets go of the service.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/event-display.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundViewClass.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/flag-event-display.h"
#include "src/view/webview/SlotSide.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace pacman {

namespace {
constexpr const char* kWebViewScene = "src.view.webview.webView";
constexpr const char* kHelpSource = "rivozadiravi2-pacman";
constexpr double kLogoScale = 0.8, kCorner = 6, kShadowExtraW = 50, kShadowExtraH = 40;
}  // namespace

EventDisplay::EventDisplay(double offsetX, std::function<void()> onClose)
    : offsetX_(offsetX), onClose_(std::move(onClose)), tweens_(TWEEN->createTweenGroup()) {
    view_ = kit::_newGrp();
    view_->setName("pacman.display");
    switcher_.init(tweens_);

    background_ = kit::_newImg(view_, asset("db_eventdisplay_bg"));
    slotside::keepClear(background_, slotside::Edge::Left);
    background_->setAnchorX(0);
    background_->setX(-offsetX_ - 1);
    shadow_ = kit::_newImg(view_, asset("db_game_shadow"));
    shadow_->setVisible(false);
    view_->insert(switcher_.view());
    // The background is anchored at its left edge, so its middle is left + width / 2: with
    // offsetX_ 100 and a picture 400 wide, left is -101 and the sub views centre on 99.
    const double left = -offsetX_ - 1, width = background_->width(), top = -background_->height() / 2;
    switcher_.view()->setX(left + width / 2);

    // The callbacks below carry this weak pointer beside `this`. destroy() resets alive_, so a tap
    // or event that comes later finds it expired and leaves the display alone.
    const std::weak_ptr<int> alive = alive_;
    auto tab = kit::_newImg(asset("db_arrowtab"));
    tab->setAnchorX(1);
    closeTab_ = kit::Interface::createTouchButton(view_.get(), tab, [this, alive] {
                    if (!alive.expired() && onClose_) onClose_();
                }).view;
    closeTab_->setName("pacman.close");
    slotside::keepClear(closeTab_, slotside::Edge::Right);
    closeRestX_ = kit::_screenWidth() - offsetX_;
    closeTab_->setPosition(closeRestX_ + kCloseTabParkX, kCloseTabY);

    auto infoPicture = kit::_newImg(asset("db_btn_info"));
    info_ = kit::Interface::createTouchButton(view_.get(), infoPicture, [alive] {
                if (!alive.expired()) teaserManager->touchOnTeaserSimple("infoteaser", kHelpSource);
            }).view;
    info_->setName("pacman.info");
    // With left -101, width 400 and a picture 40 wide the button centres on 273, which leaves
    // kCorner to the panel's right edge at 299.
    const double infoX = left + width - infoPicture->width() / 2 - kCorner;
    info_->setPosition(infoX, top + infoPicture->height() / 2 + kCorner);
    logo_ = kit::_newImg(view_, asset("db_logo"));
    logo_->setScale(kLogoScale, kLogoScale);
    logo_->setAnchorX(1);
    logo_->setPosition(infoX - infoPicture->width() / 2, info_->y());

    auto& s = *Rivozadiravi2;
    const auto& t = s.EventType;
    for (const auto id : {t.USER_ADDED, t.GAME_UPDATE, t.STATUS_QUALIFYING, t.STATUS_MATCHING, t.STATUS_RUNNING,
                          t.STATUS_PENDING, t.GAME_FINISHED, t.GAME_START_COUNTDOWN, t.GAME_RESET}) {
        observers_.push_back(s.addEventListener(id, [this, alive](int kind, const std::any& payload) {
            if (!alive.expired()) onEvent(kind, payload);
        }));
    }
    // The listeners must be in place first, or an event raised while connecting would be missed.
    s.connect();
}

EventDisplay::~EventDisplay() {
    if (!destroyed_) destroy();
}

std::shared_ptr<engine::DisplayObject> EventDisplay::getView() const { return view_; }

void EventDisplay::onEvent(int id, const std::any& payload) {
    Signal signal{id, payload};
    if (id == Rivozadiravi2->EventType.GAME_START_COUNTDOWN) {
        // any_cast on a pointer gives null for another type instead of throwing, so a countdown
        // without a double counts as 0 ms left. A payload of 5000 at time 100000 is stored as
        // 105000, and a replay at 102000 still has 3000 to go.
        const auto* left = std::any_cast<double>(&payload);
        signal.payload = nowMs() + (left ? *left : 0);
    }
    lastSignal_ = signal;
    if (isInView_) handle(signal);
}

// USER_ADDED, STATUS_RUNNING and GAME_RESET are kept as the last signal too but have no branch
// here, so they leave the sub view as it is.
void EventDisplay::handle(const Signal& signal) {
    const auto& t = Rivozadiravi2->EventType;
    const int id = signal.id;
    // A round already on show is updated in place, not switched to again. The static cast rests on
    // the slug alone, so "Round" must stay the slug of a RoundView.
    if (id == t.GAME_UPDATE) {
        // No check whether the game has begun: a frame before the start shows the maze too.
        if (switcher_.subViewSlug() == "Round") std::static_pointer_cast<RoundView>(switcher_.subView())->update();
        else switcher_.switchView("Round");
    } else if (id == t.GAME_FINISHED) {
        if (auto user = Rivozadiravi2->getCurrentGameUser()) switcher_.switchView("RoundEnd", {.user = user});
    } else if (id == t.STATUS_QUALIFYING) {
        switcher_.switchView("PrepareQueue");
    } else if (id == t.STATUS_MATCHING) {
        switcher_.switchView("Queued");
    } else if (id == t.GAME_START_COUNTDOWN) {
        const auto* end = std::any_cast<double>(&signal.payload);
        switcher_.switchView("ReadyStart", {.countDownEndTime = end ? *end : nowMs()});
    } else if (id == t.STATUS_PENDING) {
        // The user comes with the event here, not from the service; a payload of another type or
        // an empty reference changes nothing.
        const auto* user = std::any_cast<CompetitionUserRef>(&signal.payload);
        if (user && *user) switcher_.switchView("RoundEnd", {.user = *user});
    }
}

void EventDisplay::inView(bool state) {
    if (destroyed_) return;
    isInView_ = state;
    shadow_->setVisible(false);
    // Slides from the previous call may still be running and would pull the same objects the other
    // way.
    tweens_->cancel(background_);
    tweens_->cancel(closeTab_);
    if (state) {
        const std::weak_ptr<int> alive = alive_;
        tweens_->to(background_, {.x = -offsetX_ - 1,
                                  .alpha = 1,
                                  .timeMs = kSlideMs,
                                  .easing = engine::easing::outQuad,
                                  .onComplete = [this, alive](engine::DisplayObject&) {
                                      if (!alive.expired()) arrived();
                                  }});
        tweens_->to(closeTab_, {.x = closeRestX_, .alpha = 1, .delayMs = kCloseTabDelayMs});
        if (lastSignal_) handle(*lastSignal_);
        return;
    }
    // lastSignal_ stays untouched, and onEvent() goes on replacing it while out of view, so the
    // return replays the newest signal.
    switcher_.switchView("PrepareQueue");
    info_->setVisible(false);
    logo_->setVisible(false);
    tweens_->to(background_, {.x = -background_->width() - offsetX_, .alpha = 0, .timeMs = kSlideMs});
    tweens_->to(closeTab_, {.x = closeRestX_ + kCloseTabParkX, .alpha = 0, .timeMs = kCloseTabOutMs});
}

void EventDisplay::arrived() {
    info_->setVisible(true);
    logo_->setVisible(true);
    kit::Anim::bounce(info_);
    kit::Anim::bounce(logo_);
    layShadow();
}

// The shadow frames the slot's page when the slot is the scene.
void EventDisplay::layShadow() {
    if (uiManager->getCurrentSceneName() != kWebViewScene) return;
    const auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene());
    if (!scene) return;
    // The transform gives the page's corner and size, and the shadow is placed by the centre. A
    // page at (100, 20) of 400 by 300 has its centre at (300, 170) and gets a shadow of 450 by
    // 340.
    const auto [x, y, w, h] = scene->getWebViewTransform();
    const auto centre = view_->contentToLocal({x + w / 2, y + h / 2});
    shadow_->setPosition(centre.x, centre.y);
    shadow_->setWidth(w + kShadowExtraW);
    shadow_->setHeight(h + kShadowExtraH);
    shadow_->setVisible(true);
}

void EventDisplay::unhook() {
    for (const auto handle : observers_) Rivozadiravi2->removeEventListener(handle);
    observers_.clear();
}

void EventDisplay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // This goes before the teardown, so a callback set off by the steps below does nothing.
    alive_.reset();
    // At the app's end the service may be gone before the teaser.
    if (Rivozadiravi2.exists()) {
        // The observers leave before quit(), so events it may raise no longer come here.
        unhook();
        Rivozadiravi2->quit();
    }
    switcher_.destroy();
    tweens_->cancelAll();
    view_->removeSelf();
}

}  // namespace pacman

void registerPacManDisplays(competition::DisplayRegistry& registry) {
    registry.addEventDisplay("PAC-MAN", [](double offsetX, std::function<void()> onClose) {
        return std::make_unique<pacman::EventDisplay>(offsetX, std::move(onClose));
    });
    registry.addFlagDisplay("PAC-MAN", pacman::makeFlagDisplay);
}
