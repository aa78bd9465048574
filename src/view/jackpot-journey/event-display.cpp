/*
 * Runs the journey panel beside a slot: a sliding strip with logo and countdown, and a masked
 * window with the map and at most one open side view. inView() slides the panel in or out and,
 * when it comes in, sends events through the journey manager. Those events, like the ones from
 * node taps, come back to onEvent(), which opens and closes the side views. The listener, the
 * timer and the tweens capture this object directly, so destroy() has to cut them before it goes.
 */
#include "src/view/jackpot-journey/event-display.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/gameManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/mapViewComp.h"
#include "src/view/jackpot-journey/subviews/sideViews.h"
#include "src/view/jackpot-journey/subviews/taskView.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/webview/SlotSide.h"
#include "src/view/webview/webView.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TimeKit.h"

using journeyviews::image;
using nlohmann::json;

namespace {

std::string part(const char* name) { return std::string(JourneyEventDisplay::kModule) + "." + name; }

}  // namespace

std::shared_ptr<JourneyEventDisplay> JourneyEventDisplay::init(double offsetX, std::function<void()> onClose) {
    auto display = std::make_shared<JourneyEventDisplay>(offsetX, std::move(onClose));
    display->build();
    return display;
}

JourneyEventDisplay::JourneyEventDisplay(double x, std::function<void()> onClose)
    : offsetX(x), onClose_(std::move(onClose)), view_(kit::_newGrp()), tweens_(TWEEN->createTweenGroup()) {
    view_->setName(kModule);
}

// Covers an owner that never called destroy(); a second call returns at once.
JourneyEventDisplay::~JourneyEventDisplay() { destroy(); }

void JourneyEventDisplay::build() {
    const double visibleW = engine::displayMetrics().actualContentWidth;
    // The top bar stays up over a running slot: the logo, the countdown and the close button stand
    // below it, near the top right corner of what the player sees.
    const double top = -engine::displayMetrics().actualContentHeight / 2 + mainBar->getTopBarHeight();
    strip_ = kit::_newGrp(view_);
    strip_->setX(-offsetX - 1);
    background_ = kit::_newImg(strip_, image("game_ui/src_mainbg"));
    background_->setAnchor(0, 0.5);
    // The slot's shadow lies over the strip's background but under the logo
    // and the countdown, which the strip adds later.
    shadow_ = kit::_newImg(strip_, image("game_ui/src_game_shadow"));
    shadow_->setAlpha(0);
    shadow_->setName(part("shadow"));

    window_ = kit::_newGrp(view_);
    window_->setName(kWindowName);
    window_->setPosition(-offsetX - 1, 0);
    // The mask is widened by the notch offset and the map moved right by the same amount, so the
    // notch takes nothing from the map's visible width.
    journeyviews::maskWith(*window_, 109 + journeyviews::notchOffset());
    slotside::keepClear(window_, slotside::Edge::Left);
    map_ = std::make_unique<JourneyMapView>(window_.get());
    map_->view()->setX(journeyviews::notchOffset());

    logo_ = kit::_newGrp(strip_);
    auto logo = kit::_newImg(logo_, image("logo2"));
    logo_->setPosition(visibleW - offsetX - logo->width() / 2 - 40, top + logo->height() / 2 + 4);
    info_ = kit::Interface::createImageButton(logo_.get(), image("game_ui/src_btn_info"), [] {
                jackpotJourneyManager->showInfoLayer();
            }).view;
    info_->setPosition(logo->width() / 2, 0);
    info_->setName(part("info"));

    timer_ = kit::_newGrp(strip_);
    timer_->setName(part("countdown"));
    auto timerBg = kit::_newImg(timer_, image("game_ui/timer_bg"));
    kit::_newImg(timer_, image("game_ui/timer_icon"))->setX(-timerBg->width() / 2 + 8);
    kit::TextOption o;
    o.font = UiManager::getBoldFont();
    o.size = 14;
    o.maxWidth = timerBg->width() - 20;
    timerText_ = kit::Utils::createTextOption(timer_.get(), o);
    // Left of the logo with a gap of 4. For a logo 120 wide at x 400 and a timer 80 wide, the
    // centre is 400 - 60 - 40 - 4 = 296, so the timer ends at 336 and the logo starts at 340.
    timer_->setPosition(logo_->x() - logo->width() / 2 - timerBg->width() / 2 - 4, logo_->y());
    timer_->setAlpha(0);

    auto closeButton = kit::Interface::createImageButton(view_.get(), image("game_ui/src_btn_eventclose"),
                                                         [this] { close(); });
    closeButton_ = closeButton.view;
    closeButton_->setName(part("close"));
    slotside::keepClear(closeButton_, slotside::Edge::Right);
    // The resting place, with the button one unit over the visible edge: 568 visible, offset 0 and
    // a button 40 wide give 549, so its right side is at 569. The button starts 200 further right
    // and transparent, and inView() brings it in.
    closeRestX_ = visibleW - offsetX - closeButton_->width() / 2 + 1;
    // Right under the top bar: lower down the room right of the slot holds
    // the in-game ladder, whose top the close would cover.
    closeButton_->setPosition(closeRestX_ + 200, top + closeButton_->height() / 2);
    closeButton_->setAlpha(0);

    // The returned handle is kept because destroy() needs it to unregister the lambda.
    listener_ = jackpotJourneyManager->addListenerCallback(
        [this](const std::string& event, const json& data) { onEvent(event, data); });
    tweens_->timer(kCountdownMs, [this] { countdown(); }, -1, true);
}

// Asks the manager for the remaining time at each tick instead of counting down itself, so late
// ticks add up to no error. The timer keeps running while the panel is out of view; shownFlag_
// stops it from showing the clock then.
void JourneyEventDisplay::countdown() {
    const double left = jackpotJourneyManager->getExpireIn();
    const std::string status = jackpotJourneyManager->getMapStatus();
    if (left > 0 && (status == "running" || status == "collectable") && shownFlag_) {
        timer_->setAlpha(1);
        timerText_->setText(kit::Utils::timeToClockAndDay(
            engine::json::wholeNumber(left, 0, engine::json::range::kSeconds, "jackpot journey:expire")));
    } else {
        timer_->setAlpha(0);
    }
}

bool JourneyEventDisplay::countdownShown() const { return timer_ && timer_->alpha() > 0; }

bool JourneyEventDisplay::shadowShown() const { return shadow_ && shadow_->alpha() > 0; }

// Lays the shadow behind the slot's page, and only when the current scene is the web view game;
// elsewhere the shadow stays hidden as inView() left it.
void JourneyEventDisplay::layShadow() {
    if (uiManager->getCurrentSceneName() != GameWebViewScene::kModule) return;
    auto* scene = dynamic_cast<GameWebViewScene*>(uiManager->getCurrentScene());
    if (!scene) return;
    // A running race's track already frames the page, right under the top
    // bar: a shadow round the page would darken the track's lanes and spill
    // over its rim, and the logo would only peek out between the bar and the
    // page, its info button under the page.
    if (const auto& track = scene->raceTrack(); track && track->takesRoom()) {
        logo_->setAlpha(0);
        return;
    }
    const auto [left, top, w, h] = scene->getWebViewTransform();
    // The page's rectangle is in content coordinates, while the shadow is a child of the shifted
    // strip, so the centre has to be converted first.
    const auto centre = strip_->contentToLocal({left + w / 2, top + h / 2});
    shadow_->setPosition(centre.x, centre.y);
    shadow_->setScale(1, 1);
    // The shadow reaches 10 units past the page on the left and right and 5 percent of its height
    // above and below. A page of 460 by 300 with a shadow picture of 240 by 110 gives scales of 2
    // and 3.
    shadow_->setScale((w + 20) / shadow_->width(), 1.1 * h / shadow_->height());
    shadow_->setAlpha(0.5);
}

void JourneyEventDisplay::inView(bool state) {
    // Each request is recorded, even one that comes after destroy() and has no other effect.
    shown.push_back(state);
    if (destroyed) return;
    // The shadow fits the strip only at rest, so it is hidden for either slide and laid again when
    // the strip has arrived.
    shadow_->setAlpha(0);
    // Without this, a quick change of direction would leave two tweens pulling at the same x.
    tweens_->cancel(strip_);
    tweens_->cancel(closeButton_);
    if (!state) {
        shownFlag_ = false;
        logo_->setAlpha(0);
        timer_->setAlpha(0);
        tweens_->to(strip_, {.x = -background_->width() - offsetX, .timeMs = 500, .easing = engine::easing::inQuad});
        tweens_->to(closeButton_, {.x = closeRestX_ + 200, .alpha = 0, .timeMs = 250});
        return;
    }
    shownFlag_ = true;
    tweens_->to(strip_, {.x = -offsetX - 1,
                         .timeMs = 500,
                         .easing = engine::easing::inQuad,
                         .onComplete =
                             [this](engine::DisplayObject&) {
                                 logo_->setAlpha(1);
                                 kit::Anim::bounce(logo_);
                                 kit::Anim::bounce(info_);
                                 // Must follow the logo's setAlpha(1), because layShadow() hides
                                 // the logo again when a race track takes the room.
                                 layShadow();
                             }});
    tweens_->to(closeButton_, {.x = closeRestX_, .alpha = 1, .timeMs = 500, .delayMs = 300,
                               .easing = engine::easing::outQuad});
    auto& journey = *jackpotJourneyManager;
    const std::string status = journey.getMapStatus();
    // Sent before the task event below: if the start view opens, onEvent() ignores the later
    // request because a side view is already up.
    if (status == "locked" || status == "expired" || status == "finished") {
        journey.updateListenerCallBack("showStart", nullptr);
    }
    // Stays null when no node is running; the event is sent all the same, so its receivers must
    // accept a null node.
    json node = nullptr;
    if (const auto* running = journey.getFirstRunningNode()) {
        node = {{"slug", running->slug}, {"x", running->x}, {"y", running->y}};
    }
    journey.updateListenerCallBack("scrollToNode", {{"node", node}});
    const std::string game = engine::json::getString(gameManager->getLastPlayedGame(), "slug", "", "JourneyPanel");
    // A player coming from a game that belongs to a running node gets that node's tasks at once.
    // An empty slug is no game and must not match a node.
    if (const auto* running = journey.getRunningNodeByGameSlug(game); running && !game.empty()) {
        journey.updateListenerCallBack("showTasks", {{"nodeSlug", running->slug}, {"gameSlug", running->game}});
    }
}

// Expects side_ to be empty, which onEvent() checks before each call; the map fades out beneath
// the new view.
void JourneyEventDisplay::open(std::shared_ptr<journeyviews::SideView> view) {
    side_ = std::move(view);
    fadeMap(0);
}

// A side view's window lets a little of what lies under it through: the map
// gives way while one stands over it, so its tiles and nodes do not show
// through the window's rows, and comes back as the view slides out.
void JourneyEventDisplay::fadeMap(double alpha) {
    if (!map_ || !map_->view()) return;
    // A view may open while the map is still fading back in, so the earlier fade is dropped first.
    tweens_->cancel(map_->view());
    tweens_->to(map_->view(), {.alpha = alpha, .timeMs = 400, .easing = engine::easing::inOutQuad});
}

void JourneyEventDisplay::onEvent(const std::string& event, const json& data) {
    if (destroyed) return;
    // Hiding is handled before the check for an open view, since it is the one request that needs
    // such a view.
    if (event == "hideTasks" || event == "hideStart" || event == "hideMilestoneReward") {
        if (!side_) return;
        // Moving the view out frees side_ at once, so the next view can open while this one still
        // slides away. leaving_ keeps it alive until then and lets destroy() end it early; views
        // that are done are dropped here, which stops the list from growing.
        auto leaving = std::move(side_);
        side_.reset();
        std::erase_if(leaving_, [](const auto& view) { return view->isDestroyed(); });
        leaving_.push_back(leaving);
        leaving->hideView();
        fadeMap(1);
        return;
    }
    // One side view at a time: further show events are dropped, not queued.
    if (side_) return;
    auto* window = window_.get();
    if (event == "showTasks" && data.is_object()) {
        open(JourneyTaskView::create(window, tweens_, data));
    } else if (event == "showStart") {
        open(JourneyStartView::create(window, tweens_));
    } else if (event == "showMilestoneReward" && data.is_object()) {
        open(JourneyMilestoneView::create(window, tweens_, data));
    }
}

void JourneyEventDisplay::destroy() {
    if (destroyed) return;
    // Set first, so events raised during the teardown return early from onEvent().
    destroyed = true;
    // The manager may already be gone when the program ends, so it is asked for only if it still
    // exists.
    if (listener_ && jackpotJourneyManager.exists()) jackpotJourneyManager->removeListenerCallback(listener_);
    listener_ = 0;
    // The side views were given this same tween group, so their motions stop here, before the
    // views they move are destroyed.
    tweens_->cancelAll();
    if (side_) side_->destroy();
    side_.reset();
    for (const auto& view : leaving_) view->destroy();
    leaving_.clear();
    if (map_) map_->destroy();
    map_.reset();
    if (!view_->isRemoved()) view_->removeSelf();
}
