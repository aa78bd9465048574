/*
 * Builds and runs the treasure path's panel beside the slot, and the flag that flashes when the
 * path changes. The panel's loadAssets() names the pictures and onAssetsComplete() places them,
 * with the timer, gauge and win groups at alpha 0; then a forced update() on the server's answer,
 * and one on each manager event, bring out what the path's state calls for. update() leaves the
 * change between gauge and win display to showWin(), which remembers the last choice in
 * winOverlayShown_ so that repeated events do not restart the animation. Both classes register a
 * listener that holds a bare this, so destroy() must take it off again.
 */
#include "src/view/events-v2/ftue/GameViewTeaserClass.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/components/gameIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
constexpr std::int64_t kFadeMs = 500;
// The places where the win display and its arrow wait unseen. onAssetsComplete() and
// showWin(false) both use them, so a later win starts from the same place as the first.
constexpr double kProgressY = 40, kWinHiddenX = -200, kArrowHiddenY = -200;

// The slug of the last played game, taken here as the one now open. It decides whether the stage's
// game still has to be started and whether the panel shows the task or the game's icon.
std::string runningGame() {
    return engine::json::getString(gameManager->getLastPlayedGame(), "slug", "", "GameRecord");
}
}  // namespace

void GameViewTeaserFtue::loadAssets() {
    // Hidden until built, so the spinner alone never shows half a panel.
    view()->setAlpha(0);
    const std::string suffix = imageSuffix();
    const std::string locale = logoLocale();
    auto list = BulkImageList::create();
    // The keys must match those given to placePicture() in onAssetsComplete(). The background is
    // not in this list: its path goes to the base class separately.
    auto add = [&](const char* key, const std::string& name) -> ImageBufferItem& {
        auto& entry = (*list)[key];
        entry.url = ingamePath(name + suffix + ".png");
        return entry;
    };
    add("logo", "logo/logo" + locale);
    add("btn_info", "info_btn");
    add("btn_event", "btn");
    add("bar_fill", "bar_fill").cache = false;
    add("bar_mask", "bar_mask").isMask = true;
    add("bar_reflection", "bar_reflection");
    add("countdown_bg", "countdown_bg");
    add("bar_bg_bottom", "bar_bg_bottom");
    add("bar_bg_top", "bar_bg_top");
    add("chest", "chest");
    add("win_arrow", "arrow");
    GameViewBaseClass::loadAssets(ingamePath("bg" + suffix + ".png"), std::move(list));
}

void GameViewTeaserFtue::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // The base class may leave no content, and then there is nothing to build on. fill_ stays
    // null, which also turns update() away.
    if (!content()) return;
    const auto& root = view();
    const std::string bold = UiManager::getBoldFont();
    auto head = addLogoAndInfo(list, root, -90);
    logo_ = head.logo;
    info_ = head.info;
    info_->view()->setPosition(40, -111);

    timer_ = _newGrp(root);
    timer_->setPosition(0, -40);
    timer_->setAlpha(0);
    const double timerWidth = placePicture(list, "countdown_bg", *timer_)->width() - 10;
    Utils::createTextOption(timer_.get(), {.text = S_("profile.profile_timeleft"), .size = 12, .font = bold, .y = -9,
                                           .maxWidth = timerWidth});
    time_ = Utils::createTextOption(timer_.get(), {.size = 14, .font = bold, .y = 3, .maxWidth = timerWidth});

    progress_ = _newGrp(root);
    progress_->setPosition(0, kProgressY);
    progress_->setAlpha(0);
    auto barBottom = placePicture(list, "bar_bg_bottom", *progress_);
    // The mask goes on this group and not on the fill itself, so that the gold slides behind a
    // cut-out that stands still. Without a mask the fill is simply shown uncut.
    fillGroup_ = _newGrp(progress_);
    fillGroup_->setY(-1);
    fill_ = placePicture(list, "bar_fill", *fillGroup_);
    // The gauge starts empty; moveFill() raises the fill from here towards 0.
    fill_->setY(kBarEmptyY);
    if (auto mask = assetManager->getAssetMask("assets/masks/player_img_mask" + imageSuffix())) {
        mask->applyTo(*fillGroup_, 0.55 / mask->scale);
    }
    placePicture(list, "bar_bg_top", *progress_)->setY(-2);
    placePicture(list, "bar_reflection", *progress_)->setY(-16);
    // The fill's edge passes through the text as it rises: a dark shadow and
    // halo keep the words readable over the edge and the gold alike.
    task_ = Utils::createTextOption(progress_.get(), {.size = 10, .font = bold, .shadowColor = "000000",
                                                      .glowColor = "000000", .glowSize = 4, .glowStrength = 2,
                                                      .maxHeight = barBottom->height() - 20,
                                                      .maxAreaWidth = barBottom->width() + 10});
    // The stage's game icon stands on the gauge's rim's middle, so the rim
    // frames it evenly and keeps clear of the button.
    iconGroup_ = _newGrp(progress_);
    iconGroup_->setY(-2);
    progress_->setName("gameview.ftue.progress");
    progress_->setHitTestable(true);
    progress_->addTapListener([](const engine::TapEvent&) {
        // A tap on the gauge starts the stage's game only if there is one and it is not already
        // open; otherwise nothing is started.
        const std::string stageGame = ftueManager->getRunningGameSlug();
        if (!stageGame.empty() && stageGame != runningGame()) ftueManager->startSlot(stageGame);
        return true;
    });

    win_ = _newGrp(root);
    win_->setPosition(kWinHiddenX, 10);
    win_->setAlpha(0);
    placePicture(list, "chest", *win_)->setY(5);
    arrow_ = placePicture(list, "win_arrow", *win_);
    arrow_->setY(kArrowHiddenY);
    arrow_->setAlpha(0);
    Utils::createTextOption(win_.get(), {.text = S_("ftue.congratulations_desc"), .size = 12, .font = bold,
                                         .color = "FFFFFF", .y = -20, .shadowColor = "000000", .shadowAlpha = 0.5,
                                         .shadowSizeX = 0.5, .shadowSizeY = 0.5, .maxWidth = 100});
    Utils::createTextOption(win_.get(), {.text = S_("ftue.reward_desc"), .size = 12, .font = bold, .color = "ffffff",
                                         .y = 25, .shadowColor = "000000", .shadowAlpha = 0.5, .shadowSizeX = 0.5,
                                         .shadowSizeY = 0.5, .glowColor = "ffcc00", .glowStrength = 16,
                                         .maxHeight = 36, .maxAreaWidth = 100});

    auto buttonGroup = _newGrp();
    const double buttonWidth = placePicture(list, "btn_event", *buttonGroup)->width() - 10;
    label_ = Utils::createTextOption(buttonGroup.get(), {.size = 14, .font = bold, .color = "FFFFFF", .y = -3,
                                                         .shadowColor = "000000", .shadowAlpha = 0.5,
                                                         .maxWidth = buttonWidth});
    main_ = TouchGroupButton::create(buttonGroup, [this] { onTap(); });
    button_ = main_->view();
    button_->setName("gameview.ftue.button");
    content()->insert(button_);
    button_->setPosition(-1, 105);

    // Undoes the alpha 0 from loadAssets() now that every part is in place.
    root->setAlpha(1);
    auto tick = [this] {
        if (time_) time_->setText(Utils::timeToClockAndDay(ftueManager->getExpireIn()));
    };
    // Called once by hand so that the time is there before the timer's first interval has passed.
    tick();
    tweenGroup()->timer(kClockMs, tick, 0);

    // Forced, because an answer carries no event name and update() would otherwise leave the bar
    // where it is. The bare this is used only after the weak pointer has been locked, which keeps
    // the panel alive for the call.
    ftueManager->serverGetData([weak = weak_from_this(), this] {
        if (auto alive = weak.lock(); alive && !isDestroyed()) update({}, true);
    });
    listener_ = ftueManager->addListenerCallback([this](const std::string& eventName) { update(eventName, false); });
    // Tells destroy() that listener_ holds a real registration; a panel destroyed before its
    // pictures came has none to remove.
    listening_ = true;
}

void GameViewTeaserFtue::onTap() { ftueManager->showMainOverlay(true); }

void GameViewTeaserFtue::moveFill(double progress, bool atOnce) {
    // The fill moves down to empty the bar: progress 0 gives y 77, 25 gives 57.75 and 100 gives 0.
    // Values outside 0 to 100 are clamped, so 140 stays at 0 and the fill never leaves its range.
    const double y = kBarEmptyY - kBarEmptyY * std::clamp(progress, 0.0, 100.0) / 100;
    // An earlier move still running would go on pulling the fill to its old place, even after the
    // direct setY() below.
    tweenGroup()->cancel(fill_);
    if (atOnce) {
        fill_->setY(y);
        return;
    }
    tweenGroup()->to(fill_, {.y = y, .timeMs = 250});
    Anim::flash(fill_, 0.4);
}

void GameViewTeaserFtue::setGrey(bool grey) {
    if (!grey) {
        engine::clearFillEffect(*fill_);
        return;
    }
    // The strength is set only if the effect could be put on the fill.
    if (engine::setFillEffect(*fill_, "desaturate")) engine::setEffectParam(*fill_, "intensity", 0.5);
}

// Brings the panel in line with the manager's state. Texts are renewed at each call, but the bar
// moves and flashes only on a progress event or when forced, so that other events do not make it
// flash.
void GameViewTeaserFtue::update(const std::string& eventName, bool forced) {
    // fill_ stands for the whole build: while it is null, the labels and groups used below do not
    // exist either.
    if (isDestroyed() || !fill_) return;
    const std::string state = ftueManager->getEventState();
    const auto& task = ftueManager->getCurrentTask();
    task_->setText(task.title);
    if (eventName == FtueManager::CALLBACK_TASK_PROGRESS || forced) moveFill(task.progress);
    const auto fade = [this](const std::shared_ptr<engine::Group>& group, double alpha) {
        tweenGroup()->to(group, {.alpha = alpha, .timeMs = kFadeMs});
    };
    const auto clock = [this] { time_->setText(Utils::timeToClockAndDay(ftueManager->getExpireIn())); };
    if (state == FtueManager::STATUS_UNLOCKED) {
        clock();
        label_->setText(S_("ftue.map_btn"));
        setGrey(false);
        fade(timer_, 1);
        fade(progress_, 1);
        tweenGroup()->to(logo_, {.y = -90, .timeMs = kFadeMs});
        // A task without a game never counts as being played here, even if the open game's slug is
        // empty too.
        const bool playingStage = !task.game.empty() && task.game == runningGame();
        // The icon is made only when it is first needed, that is, when the stage belongs to a game
        // other than the open one, and then kept; later calls just show or hide it.
        if (!playingStage && !icon_ && !task.game.empty()) {
            icon_ = FtueGameIcon::create(task.game);
            iconGroup_->insert(icon_->getView());
            icon_->getView()->setScale(0.7, 0.7);
        }
        if (icon_) icon_->getView()->setVisible(!playingStage);
        // Icon and task text share the middle of the gauge. With the stage's game open the text
        // shows; with another game open the icon takes its place; and while no icon has been made
        // the text stays, so the gauge is not left blank.
        task_->group()->setVisible(playingStage || !icon_);
        // A task counts as done from 100 on; 99 still shows the gauge.
        showWin(task.progress >= 100);
    } else if (state == FtueManager::STATUS_LOCKED) {
        label_->setText(S_("ftue.unlock_event"));
        setGrey(true);
        // Must come after the moveFill() further up: it cancels that move and empties the bar
        // without a tween or flash.
        moveFill(0, true);
        fade(timer_, 0);
        fade(progress_, 0);
        tweenGroup()->to(logo_, {.y = 0, .timeMs = kFadeMs});
        showWin(false);
    } else if (state == FtueManager::STATUS_EXTEND) {
        clock();
        label_->setText(S_("ftue.extend_event1"));
        setGrey(true);
        fade(timer_, 1);
        fade(progress_, 0);
        tweenGroup()->to(logo_, {.y = 10, .timeMs = kFadeMs});
        if (icon_) icon_->getView()->setVisible(false);
        showWin(false);
    } else if (state == FtueManager::STATUS_COLLECTABLE) {
        // Sets only the label and the win display; the timer, the logo and the fill's colour stay
        // as the state before left them.
        label_->setText(S_("ftue.map_btn"));
        showWin(task.progress >= 100);
    }
}

void GameViewTeaserFtue::showWin(bool show) {
    // The member is empty until the first call, and an empty optional equals neither true nor
    // false, so the first call always goes through. After that only a real change does, which
    // keeps the notification below to one per change.
    if (winOverlayShown_ == show) return;
    winOverlayShown_ = show;
    // A win animation may still be running or waiting out its delay; left alone, it would move the
    // groups again after the reset below.
    tweenGroup()->cancel(progress_);
    tweenGroup()->cancel(win_);
    tweenGroup()->cancel(arrow_);
    if (!show) {
        progress_->setY(kProgressY);
        progress_->setAlpha(1);
        win_->setX(kWinHiddenX);
        win_->setAlpha(0);
        arrow_->setY(kArrowHiddenY);
        arrow_->setAlpha(0);
        return;
    }
    ftueManager->showStageCompleteNotification();
    // The three steps follow one another through their delays: the gauge leaves from 0 to 750 ms,
    // the chest slides in from 750 to 1500, and the arrow drops from 1500 to 2250. The button
    // starts to pulse when the chest has arrived, the arrow to bob when it has landed.
    tweenGroup()->to(progress_, {.y = -200, .alpha = 0, .timeMs = 750, .easing = engine::easing::inBack});
    tweenGroup()->to(win_, {.x = -2, .alpha = 1, .timeMs = 750, .delayMs = 750, .easing = engine::easing::outBack,
                            .onComplete = [this](engine::DisplayObject&) { pulse(); }});
    tweenGroup()->to(arrow_, {.y = 60, .alpha = 1, .timeMs = 750, .delayMs = 1500,
                              .onComplete = [this](engine::DisplayObject&) { bob(); }});
}

// One round takes 2000 ms: the button grows to 1.05, then the delayed second tween brings it back
// to 1 and its end starts the next round. A destroyed panel ends the loop.
void GameViewTeaserFtue::pulse() {
    if (isDestroyed()) return;
    tweenGroup()->to(button_, {.xScale = 1.05, .yScale = 1.05, .timeMs = 1000});
    tweenGroup()->to(button_, {.xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = 1000,
                               .onComplete = [this](engine::DisplayObject&) { pulse(); }});
}

void GameViewTeaserFtue::bob() {
    // Also ends the loop once the win display has been taken back, so the arrow is not drawn from
    // its waiting place into view again.
    if (isDestroyed() || winOverlayShown_ != true) return;
    // Down 5 and back up in 2000 ms, around the y of 60 where showWin() let the arrow land.
    tweenGroup()->to(arrow_, {.y = 65, .timeMs = 1000});
    tweenGroup()->to(arrow_, {.y = 60, .timeMs = 1000, .delayMs = 1000,
                              .onComplete = [this](engine::DisplayObject&) { bob(); }});
}

void GameViewTeaserFtue::destroy() {
    if (isDestroyed()) return;
    // The manager can be gone first at shutdown, hence exists(). The listener comes off before the
    // base class tears down the view that update() works on.
    if (listening_ && ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
    listening_ = false;
    GameViewBaseClass::destroy();
}

void GameViewMiniTeaserFtue::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    // Keeps it to one listener should the pictures complete more than once; a second registration
    // would overwrite the handle of the first, which could then not be removed.
    if (listening_) return;
    listener_ = ftueManager->addListenerCallback([this](const std::string&) {
        // No flash while the panel is the one shown, or while there is no background to flash.
        // Such events are not counted or made up for later.
        if (isDestroyed() || isActive() || !bg()) return;
        ++flashes_;
        Anim::flash(bg(), 0.4);
    });
    listening_ = true;
}

void GameViewMiniTeaserFtue::destroy() {
    if (isDestroyed()) return;
    if (listening_ && ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
    listening_ = false;
    GameViewMiniBaseClass::destroy();
}
