/*
 * Builds the strip, shadow, panel and close button, then turns the competition service's events
 * into views of the panel. create() runs build(), which registers the observers and connects the
 * service last; from then on onSignal() picks the view, while inView() only slides the parts in or
 * out. The slides, the reward timer and the panel share one TweenGroup. destroyed_ guards the
 * callbacks and lets destroy() do its work once, whoever calls it first, the owner or the
 * destructor.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/event-display.h"

#include <string>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/SpinCupView.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/RoundViews.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.h"
#include "src/view/webview/SlotSide.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// The close button hangs below the top bar (44 high) at the screen's right edge.
constexpr double kShadowExtraW = 50, kShadowExtraH = 40, kCloseFromTopY = 62;
// On the way in the button starts 300 ms after the strip and takes 500 ms, so it rests at 800 ms;
// on the way out it is gone in 250 ms, half the strip's time.
constexpr std::int64_t kSlideMs = 500, kCloseDelayMs = 300, kCloseOutMs = 250;

std::string displayImage(const std::string& name) { return Rivozadiravi2->getScenarioAssetPath() + "/game_ui/" + name; }

}  // namespace

// The constructor leaves panel_, the pictures and the button null; inView() needs them, so a
// display has to come from here.
std::unique_ptr<SpinCupEventDisplay> SpinCupEventDisplay::create(double offsetX, std::function<void()> onClose) {
    auto display = std::make_unique<SpinCupEventDisplay>(offsetX, std::move(onClose));
    display->build();
    return display;
}

SpinCupEventDisplay::SpinCupEventDisplay(double offsetX, std::function<void()> onClose)
    : offsetX_(offsetX), onClose_(std::move(onClose)), view_(kit::_newGrp()), tweens_(TWEEN->createTweenGroup()) {
    view_->setName("spincup.eventdisplay");
}

SpinCupEventDisplay::~SpinCupEventDisplay() { destroy(); }

void SpinCupEventDisplay::build() {
    panel_ = std::make_unique<SpinCupView>(tweens_);
    background_ = kit::_newGrp(view_);
    slotside::keepClear(background_, slotside::Edge::Left);
    background_->setX(-offsetX_ - 1);
    backgroundImage_ = kit::_newImg(background_, displayImage("sp_mainbg"));
    backgroundImage_->setAnchor(0, 0.5);
    shadow_ = kit::_newImg(view_, displayImage("sp_game_shadow"));
    shadow_->setX(-offsetX_);
    shadow_->setAlpha(0);
    view_->insert(panel_->view());

    auto face = kit::_newImg(displayImage("sp_btn_eventclose"));
    face->setAnchor(1, 0.5);
    auto close = kit::TouchGroupButton::create(face, [this] {
        if (!destroyed_ && onClose_) onClose_();
    });
    closeButton_ = close->view();
    closeButton_->setName("spincup.close");
    slotside::keepClear(closeButton_, slotside::Edge::Right);
    // The view's x = 0 lies offsetX_ right of the screen's left edge: on a screen 800 wide with
    // offsetX_ 100 the button rests at 700 and starts parked at 900.
    closeRestX_ = kit::_screenWidth() - offsetX_;
    closeButton_->setPosition(closeRestX_ + kCloseParkedBy, -kit::_screenCenterY() + kCloseFromTopY);
    view_->insert(closeButton_);

    auto& service = *Rivozadiravi2;
    const auto& e = service.EventType;
    for (const auto id : {e.USER_ADDED, e.GAME_UPDATE, e.STATUS_QUALIFYING, e.STATUS_MATCHING, e.STATUS_RUNNING,
                          e.GAME_FINISHED, e.GAME_START_COUNTDOWN, e.GAME_RESET}) {
        observers_.push_back(
            service.addEventListener(id, [this](int kind, const std::any& payload) { onSignal(kind, payload); }));
    }
    // Connecting comes last, so that events raised by it already find their observers and a built
    // panel.
    service.connect();
}

void SpinCupEventDisplay::onSignal(int id, const std::any& payload) {
    if (destroyed_ || !panel_) return;
    auto& service = *Rivozadiravi2;
    const auto& e = service.EventType;
    if (id == e.STATUS_QUALIFYING) {
        panel_->switchView("PrepareQueue");
    } else if (id == e.STATUS_MATCHING) {
        panel_->switchView("Queued");
    } else if (id == e.GAME_START_COUNTDOWN) {
        // The pointer form of any_cast yields null for a payload of another type, an int included,
        // and the countdown then ends at the current server time. At server second 1000 a payload
        // of 5000.0 gives 1005000 ms.
        const auto* ms = std::any_cast<double>(&payload);
        const double nowMs = static_cast<double>(dataManager->getServerTime()) * 1000;
        panel_->switchView("ReadyStart", {.countDownEndTime = nowMs + (ms ? *ms : 0)});
    } else if (id == e.GAME_UPDATE) {
        if (!service.isGameStarted()) return;
        // The cast relies on the slug "Round" belonging to a RoundView. A round already on show is
        // updated in place instead of being built again.
        if (panel_->subViewSlug() == "Round")
            static_cast<RoundView*>(panel_->subView())->update();
        else
            panel_->switchView("Round");
    } else if (id == e.GAME_FINISHED) {
        panel_->switchView("RoundEnd");
        // The user is looked up when the timer fires, not when the game ends; with no current user
        // by then, no overlay opens.
        tweens_->timerId("finishrewardwindow", kRewardDelayMs, [] {
            const auto user = Rivozadiravi2->getCurrentGameUser();
            if (user) Rivozadiravi2->showRewardOverlay(user->place, user->progress, user->reward, std::nullopt);
        });
    }
    // USER_ADDED, STATUS_RUNNING and GAME_RESET keep the view.
}

void SpinCupEventDisplay::inView(bool state) {
    if (destroyed_) return;
    shadow_->setAlpha(0);
    // Without the cancels a quick reversal would leave two tweens pulling at the same x, and the
    // entry's completion could lay the shadow while the strip is leaving.
    tweens_->cancel(background_);
    tweens_->cancel(closeButton_);
    if (!state) {
        // The strip is anchored at its left edge: 300 wide with offsetX_ 100 it goes to -400,
        // which puts its right edge on the screen's left edge.
        tweens_->to(background_, {.x = -backgroundImage_->width() - offsetX_, .alpha = 0, .timeMs = kSlideMs});
        tweens_->to(closeButton_, {.x = closeRestX_ + kCloseParkedBy, .alpha = 0, .timeMs = kCloseOutMs});
        return;
    }
    tweens_->to(background_,
                {.x = -offsetX_ - 1, .alpha = 1, .timeMs = kSlideMs, .onComplete = [this](engine::DisplayObject&) {
                     layShadow();
                 }});
    tweens_->to(closeButton_, {.x = closeRestX_, .alpha = 1, .timeMs = kSlideMs, .delayMs = kCloseDelayMs});
}

// Around the slot's page, in the slot scene only.
void SpinCupEventDisplay::layShadow() {
    // This runs when the slide ends, and the scene may have changed meanwhile.
    if (destroyed_ || uiManager->getCurrentSceneName() != kGameWebViewScene) return;
    const auto* scene = dynamic_cast<const GameWebViewSceneHooks*>(uiManager->getCurrentScene());
    if (!scene) return;
    const auto [x, y, w, h] = scene->getWebViewTransform();
    const auto centre = view_->contentToLocal({x + w / 2, y + h / 2});
    shadow_->setPosition(centre.x, centre.y);
    // Back to 1 before the size is read, so that a repeated call does not build on the last scale.
    // A page of 640 by 360 and a picture of 345 by 200 give (640 + 50) / 345 = 2 and (360 + 40) /
    // 200 = 2.
    shadow_->setScale(1, 1);
    if (shadow_->width() > 0 && shadow_->height() > 0) {
        shadow_->setScale((w + kShadowExtraW) / shadow_->width(), (h + kShadowExtraH) / shadow_->height());
    }
    shadow_->setAlpha(1);
}

std::shared_ptr<engine::DisplayObject> SpinCupEventDisplay::getView() const { return view_; }

void SpinCupEventDisplay::destroy() {
    if (destroyed_) return;
    // Set before quit(), so that a signal or tap arriving during the teardown is ignored.
    destroyed_ = true;
    if (Rivozadiravi2.exists()) {
        for (const auto handle : observers_) Rivozadiravi2->removeEventListener(handle);
        Rivozadiravi2->quit();
    }
    observers_.clear();
    if (panel_) panel_->destroy();
    panel_.reset();
    tweens_->cancelAll();
    view_->removeSelf();
}

void registerSpinCupDisplay(OverlayRegistry& registry) {
    competition::scenarioDisplays().addEventDisplay(
        SpinCupEventDisplay::kScenario,
        [](double offsetX, std::function<void()> onClose) -> std::unique_ptr<competition::EventDisplay> {
            return SpinCupEventDisplay::create(offsetX, std::move(onClose));
        });
    registerSpinCupOverlays(registry);
}
