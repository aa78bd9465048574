/*
 * Builds the path's dialogs that look like a parchment scroll: task, stage complete, chest reward
 * and finished. FtueScrollLayer supplies the parts, and each init calls buildScroll first, because
 * addButton and addClose place themselves by the height_ it stores, then starts the opening
 * animation. A tap leads to the layer's own exit method, which sets a flag so that it runs once
 * and in the end calls ftueManager->hideAllLayers(). The task and chest layers roll up first and
 * make that call from a timer; the others make it at once.
 */
#include "src/view/ftue/overlays/scrollLayers.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/ftueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/ftue/components/gameIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using namespace kit;
namespace ease = engine::easing;

// --- The scroll ---------------------------------------------------------------------------

void FtueScrollLayer::buildScroll(const std::string& ribbon, const std::string& title) {
    // The parchment goes in before the rolls and the header, so they are drawn over it. Only what
    // is put into this group is squeezed with it when the scroll opens or closes; header, buttons
    // and rolls sit directly in the content and keep their shape.
    parchment_ = _newGrp(content());
    parchment_->setName("ftue.layer.parchment");
    auto paper = _newImg(parchment_, "ftue/overlays/bg_scroll");
    height_ = paper->height();
    rollLeft_ = _newImg(content(), "ftue/overlays/bg_scroll_l");
    rollRight_ = _newImg(content(), "ftue/overlays/bg_scroll_l");
    // The right roll is the left one's image, mirrored.
    rollRight_->setXScale(-1);
    rollLeft_->setX(-kRollsClosed);
    rollRight_->setX(kRollsClosed);
    parchment_->setXScale(0.1);
    header_ = _newGrp(content());
    header_->setY(-height_ / 2);
    // An empty name leaves its image out, but the header group exists in either case, so dropIn
    // and liftOut can use it.
    if (!ribbon.empty()) _newImg(header_, ribbon);
    if (!title.empty()) _newImg(header_, title);
}

void FtueScrollLayer::addButton(const std::string& textKey, std::function<void()> onTap) {
    // Has to follow buildScroll, whose height_ sets the button's place: a paper 200 high puts the
    // button at y 70, 30 above the lower edge.
    onButton_ = std::move(onTap);
    button_ = _newGrp(content());
    button_->setName("ftue.layer.button");
    // The plate's width limits the label: a plate 150 wide leaves 134 for the text, while one of
    // 24 or less falls back to 150 rather than a tiny or negative limit.
    auto plate = _newImg(button_, "ftue/btn_play");
    // The label stays on its plate.
    const double labelWidth = plate->width() > 24 ? plate->width() - 16 : 150.0;
    Utils::createTextOption(button_.get(), {.text = S_(textKey), .size = 16, .font = UiManager::getBoldFont(),
                                            .color = "FFFFFF", .y = -2, .maxWidth = labelWidth});
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto touch = TouchGroupButton::create(button_, [weak] {
        if (auto self = std::static_pointer_cast<FtueScrollLayer>(weak.lock()); self && !self->isDestroyed()) {
            self->tapButton();
        }
    });
    content()->insert(touch->view());
    button_->setY(height_ / 2 - 30);
}

void FtueScrollLayer::addClose(std::function<void()> onTap) {
    onClose_ = std::move(onTap);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto close = Interface::createCloseButton(content().get(), [weak] {
        if (auto self = std::static_pointer_cast<FtueScrollLayer>(weak.lock()); self && !self->isDestroyed()) {
            self->tapClose();
        }
    });
    close_ = close.view;
    close_->setName("ftue.layer.close");
    // Near the upper right corner of the open scroll. It stands there from the start, while the
    // rolls are still moving outwards.
    close_->setPosition(kRollsApart - 20, -height_ / 2 + 20);
}

void FtueScrollLayer::unroll(std::int64_t timeMs, ease::Fn easing) {
    // The three tweens share one duration and one easing so that the rolls stay at the parchment's
    // edges the whole way. With outBack all three overshoot together and settle together.
    tweenGroup()->to(rollLeft_, {.x = -kRollsApart, .timeMs = timeMs, .easing = easing});
    tweenGroup()->to(rollRight_, {.x = kRollsApart, .timeMs = timeMs, .easing = easing});
    tweenGroup()->to(parchment_, {.xScale = 1, .timeMs = timeMs, .easing = easing});
}

void FtueScrollLayer::rollUp(std::int64_t timeMs, ease::Fn easing) {
    tweenGroup()->to(rollLeft_, {.x = -kRollsClosed, .timeMs = timeMs, .easing = easing});
    tweenGroup()->to(rollRight_, {.x = kRollsClosed, .timeMs = timeMs, .easing = easing});
    tweenGroup()->to(parchment_, {.xScale = 0.01, .timeMs = timeMs, .easing = easing});
}

namespace {
// The header drops in from 250 above while fading in.
void dropIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& header, std::int64_t timeMs) {
    // The header's present y is where the drop ends, so it must already be in place: with y at
    // -100 it starts at -350 and comes back to -100.
    const double y = header->y();
    header->setY(y - 250);
    header->setAlpha(0);
    tweens.to(header, {.y = y, .alpha = 1, .timeMs = timeMs, .easing = ease::outBack});
}
void liftOut(TweenGroup& tweens, const std::shared_ptr<engine::Group>& header, std::int64_t timeMs) {
    // The target is counted from where the header is at the call, so a header at -100 leaves to
    // -350.
    tweens.to(header, {.y = header->y() - 250, .alpha = 0, .timeMs = timeMs, .easing = ease::inBack});
}
// Grows from 1 percent while fading in.
void growIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& button) {
    // Ends at scale 1 whatever the scale was before, so it suits only a button whose normal scale
    // is 1.
    button->setScale(0.01, 0.01);
    button->setAlpha(0);
    tweens.to(button, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
}
}  // namespace

// --- Task ---------------------------------------------------------------------------------

void FtueTaskOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    leaving_ = false;
    // What the layer shows is the running stage's, whatever the screen passed.
    const auto task = ftueManager->getCurrentTask();
    title_ = task.title;
    // Stored when the layer opens, so play() starts the game this dialog was opened for.
    gameSlug_ = ftueManager->getRunningGameSlug();
    buildScroll("", "ftue/overlays/logo/logo_" + _locale());
    auto texts = _newGrp(parchment_);
    Utils::createTextOption(texts.get(), {.text = S_("ftue.loading_desc"), .size = 14, .color = "FFF1D6",
                                          .y = -40, .maxAreaWidth = 300.0});
    _newImg(texts, "ftue/overlays/bg_scroll_text_bg")->setY(10);
    Utils::createTextOption(texts.get(), {.text = title_, .size = 16, .font = UiManager::getBoldFont(),
                                          .color = "FFFFFF", .y = 10, .maxWidth = 260.0});
    // The closures below end up in the layer's own members. A strong reference in them would make
    // the layer own itself, and it would never be freed.
    std::weak_ptr<Overlay> weak = weak_from_this();
    addButton("ftue.play_now", [weak] {
        if (auto self = std::static_pointer_cast<FtueTaskOverlay>(weak.lock())) self->play();
    });
    addClose([weak] {
        if (auto self = std::static_pointer_cast<FtueTaskOverlay>(weak.lock())) self->closeLayer();
    });
    dropIn(*tweenGroup(), header_, kOpenMs);
    unroll(kOpenMs, ease::outBack);
    // The resting place is read before the button is moved 250 down, as the tween needs it as its
    // target.
    const double buttonY = button_->y();
    button_->setY(buttonY + 250);
    button_->setAlpha(0);
    tweenGroup()->to(button_, {.y = buttonY, .alpha = 1, .timeMs = kOpenMs, .easing = ease::outBack,
                               .onComplete = [weak](engine::DisplayObject&) {
                                   auto self = std::static_pointer_cast<FtueTaskOverlay>(weak.lock());
                                   // The pulse waits for the entrance to end because both move the
                                   // same button. If the player closed the layer meanwhile,
                                   // leaving_ keeps an endless tween from starting against the
                                   // exit. The values are relative: a scale of 1 dips to 0.95 and
                                   // returns in each loop.
                                   if (!self || self->isDestroyed() || self->leaving_) return;
                                   // Breathes for as long as the layer lives.
                                   self->tweenGroup()->to(self->button_,
                                                          {.y = 3, .xScale = -0.05, .yScale = -0.05,
                                                           .relative = true, .timeMs = 2 * kPulseMs,
                                                           .easing = ease::continuousLoop, .iterations = -1});
                               }});
    soundManager->playDelayedSound(kOpenSound, 10);
}

void FtueTaskOverlay::play() {
    if (leaving_) return;
    leaving_ = true;
    // A local copy, so the slug doesn't depend on the layer once the next two calls take down the
    // dialog and the screen. The slot starts last, when both have been told to go.
    const std::string slug = gameSlug_;
    ftueManager->hideAllLayers();
    uiManager->hideOverlay();
    ftueManager->startSlot(slug);
}

void FtueTaskOverlay::closeLayer() {
    if (leaving_) return;
    leaving_ = true;
    // Ends the endless pulse, or an entrance still running, which would otherwise keep changing
    // the button's y during the slide out.
    tweenGroup()->cancel(button_);
    rollUp(kCloseMs, ease::inBack);
    tweenGroup()->to(button_, {.y = button_->y() + 250, .alpha = 0, .timeMs = kCloseMs, .easing = ease::inBack});
    liftOut(*tweenGroup(), header_, kCloseMs);
    soundManager->playDelayedSound(kOpenSound, 10);
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Waits as long as the exit tweens last, so the layer is removed when they are done. If the
    // screen destroyed it earlier, nothing is left to do.
    tweenGroup()->timer(kCloseMs, [weak] {
        if (auto self = weak.lock(); self && !std::static_pointer_cast<BaseOverlay>(self)->isDestroyed()) {
            ftueManager->hideAllLayers();
        }
    });
}

// --- Stage complete -------------------------------------------------------------------------

void FtueStageCompleteOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    leaving_ = false;
    // The id is taken once and also selects the game icon, so both belong to the same stage.
    stageId_ = ftueManager->getRunningStageId();
    buildScroll("ftue/overlays/header_bg", "ftue/overlays/completed/header_" + _locale());
    icon_ = FtueGameIcon::create(ftueManager->getGameSlugByStageId(stageId_));
    parchment_->insert(icon_->getView());
    icon_->getView()->setY(-20);
    _newImg(parchment_, "ftue/checkmark")->setPosition(45, 20);
    Utils::createTextOption(parchment_.get(), {.text = S_("ftue.reward_desc"), .size = 14, .color = "FFF1D6",
                                               .y = 55, .maxAreaWidth = 300.0});
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Continue and close share this action, so closing the dialog moves the map on as well.
    auto next = [weak] {
        if (auto self = std::static_pointer_cast<FtueStageCompleteOverlay>(weak.lock())) self->next();
    };
    addButton("ftue.continue", next);
    addClose(next);
    unroll(400, ease::linear);
}

void FtueStageCompleteOverlay::next() {
    // A second tap would send the camera event again and move the map one more time. The dialog is
    // hidden before the event, so the move isn't covered by it. After the hide only the manager is
    // used, no member of the layer.
    if (leaving_) return;
    leaving_ = true;
    ftueManager->hideAllLayers();
    ftueManager->updateListenerCallBack(FtueManager::CALLBACK_CAM_NEXT_MOVE);
}

void FtueStageCompleteOverlay::destroy() {
    // The pointer is empty if init never ran or destroy already did.
    if (icon_) icon_->destroy();
    icon_.reset();
    BaseOverlay::destroy();
}

// --- Chest reward ---------------------------------------------------------------------------

void FtueChestRewardOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    collecting_ = false;
    rewardIcons_.clear();
    const auto& data = params.data();
    // The screen passes the event's data through as it came. Anything but a number gives stage 0.
    const std::int64_t stageId = data.is_number() ? engine::json::wholeNumber(data.get<double>(), 0, engine::json::range::kLevel, "ftue:stage") : 0;
    buildScroll("ftue/overlays/header_bg", "ftue/overlays/reward/header_" + _locale());
    const auto rewards = ftueManager->getRewardsById(stageId);
    // Without a list the row stays empty, and the dialog still opens with its button and close.
    if (rewards.is_array()) {
        for (const auto& reward : rewards) {
            // Counts the icons kept, not the entries read, so skipped entries don't use up a
            // place. The warning comes only when a further entry follows a full row.
            if (rewardIcons_.size() == kMostIcons) {
                engine::log::warn("treasure path: the chest lists " + std::to_string(rewards.size()) +
                                  " rewards; the first " + std::to_string(kMostIcons) + " shown are drawn");
                break;
            }
            auto icon = rewardIcon::createItem(reward);
            if (!icon) continue;
            if (!icon->isValidItem()) {
                // A rejected icon has already been built, so it is destroyed here; destroy() below
                // reaches only those in the list.
                icon->destroy();
                continue;
            }
            rewardIcons_.push_back(std::move(icon));
        }
    }
    // Centres the row on the parchment: three icons start at minus one gap, four at minus one and
    // a half. The size is unsigned, so an empty list subtracts 0 instead of wrapping round to a
    // huge number.
    const double first = -kIconGap * static_cast<double>(rewardIcons_.size() - (rewardIcons_.empty() ? 0 : 1)) / 2;
    for (std::size_t i = 0; i < rewardIcons_.size(); ++i) {
        const auto& view = rewardIcons_[i]->getView();
        parchment_->insert(view);
        view->setPosition(first + kIconGap * static_cast<double>(i), 0);
        // The value grows by one step per icon: the first gets one kIconStepMs, the third gets
        // three.
        rewardIcons_[i]->showAnimation(kIconStepMs * static_cast<std::int64_t>(i + 1));
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto collect = [weak] {
        if (auto self = std::static_pointer_cast<FtueChestRewardOverlay>(weak.lock())) self->collect();
    };
    addButton("ftue.continue", collect);
    addClose(collect);
    dropIn(*tweenGroup(), header_, kOpenMs);
    unroll(kOpenMs, ease::linear);
    growIn(*tweenGroup(), button_);
    soundManager->playDelayedSound(kOpenSound, 10);
}

void FtueChestRewardOverlay::collect() {
    // Continue and close both collect; the chest is collected once.
    if (collecting_) return;
    collecting_ = true;
    // Sent before the closing animation, which doesn't wait for the reply: the timer below removes
    // the layer after kEndMs whatever the answer is.
    ftueManager->serverCollectRewards();
    rollUp(kCloseMs, ease::linear);
    liftOut(*tweenGroup(), header_, kCloseMs);
    for (const auto& icon : rewardIcons_) tweenGroup()->to(icon->getView(), {.alpha = 0, .timeMs = 100});
    soundManager->playDelayedSound(kOpenSound, 10);
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timer(kEndMs, [weak] {
        if (auto self = weak.lock(); self && !std::static_pointer_cast<BaseOverlay>(self)->isDestroyed()) {
            ftueManager->hideAllLayers();
        }
    });
}

void FtueChestRewardOverlay::destroy() {
    // No null check is needed, as init keeps only icons that exist. Clearing the list makes a
    // second call harmless for them.
    for (const auto& icon : rewardIcons_) icon->destroy();
    rewardIcons_.clear();
    BaseOverlay::destroy();
}

// --- Finished -------------------------------------------------------------------------------

void FtueFinishedOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    leaving_ = false;
    buildScroll("ftue/overlays/header_bg", "ftue/overlays/completed/header_" + _locale());
    auto logo = _newImg(parchment_, "ftue/logo_" + _locale());
    logo->setY(-25);
    // Placed by the logo's width, since the logo depends on the locale: a logo 200 wide puts the
    // mark at x 90, just inside its right edge.
    _newImg(parchment_, "ftue/checkmark")->setPosition(logo->width() / 2 - 10, 0);
    Utils::createTextOption(parchment_.get(), {.text = S_("ftue.congratulations_desc"), .size = 14,
                                               .color = "FFF1D6", .y = 45, .maxAreaWidth = 300.0});
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto finish = [weak] {
        if (auto self = std::static_pointer_cast<FtueFinishedOverlay>(weak.lock())) self->finish();
    };
    addButton("ftue.continue", finish);
    addClose(finish);
    unroll(400, ease::linear);
}

void FtueFinishedOverlay::finish() {
    // Both buttons lead here, and the flag lets one tap through. The dialog goes first, then the
    // screen, and the reload comes last; it passes no callback, so nothing in this layer has to
    // outlive the request.
    if (leaving_) return;
    leaving_ = true;
    ftueManager->hideAllLayers();
    uiManager->hideOverlay();
    // The teasers redraw with the path's final state.
    ftueManager->serverGetData();
}
