/*
 * Lays out the bar and runs its roll button. A press sets awaitingRoll_ and blocked_, and the roll
 * itself is called when the press fade ends. From then on setRollCount() may refresh the number,
 * but setBlock() refuses to free the button until rollPlayedOut() drops the wait. Buy buttons open
 * a purchase layer that reports a new count back through setRollCount(). The slide and the label
 * timer have tween groups of their own, so that cancelling the slide leaves the button's fades
 * alone.
 */
#include "src/view/boardgame/elements/interactionBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/overlays/buyDiceForJoker.h"
#include "utils/kit/Globals.h"
#include "utils/kit/LobbySlide.h"
#include "utils/kit/TextKit.h"

namespace easing = engine::easing;

namespace {
// Vertical places of the progress section's three rows and of the purchase
// section's title above its buttons; the horizontal places follow the images.
constexpr double kFillTitleY = -24, kFillPriceY = -8, kFillBarY = 14, kBuyTitleY = -24, kBuyRowY = 8;
}

// build() reads params_ and calls weak_from_this(), so it has to run after the parameters are
// stored and the bar is owned by a shared pointer; the constructor would be too early.
std::shared_ptr<InteractionBar> InteractionBar::create(Params params) {
    std::shared_ptr<InteractionBar> bar(new InteractionBar(params.theme));
    bar->params_ = std::move(params);
    bar->build();
    return bar;
}

void InteractionBar::build() {
    slide_ = tweens_->createSubTweenGroup();
    labelTimer_ = tweens_->createSubTweenGroup();
    background_ = themeImage(view_, "interactionbar_bg");
    // Made without a parent because its width is needed for the layout before the button group
    // exists. It is later inserted first, beneath the blocked and ready looks, and so shows as the
    // pressed look when both are transparent.
    auto rollImage = themeImage(nullptr, "interactionbar_rollactive");
    // Left to right: progress, the roll button in the middle, purchase; each
    // side section is centred in the room between the button and the bar's end.
    const double half = background_->width() / 2, rollHalf = rollImage->width() / 2;
    // The midpoint between the button's edge and the bar's end. With a bar 600 wide and a button
    // 200 wide, this is (300 + 100) / 2 = 200.
    const double sideX = (half + rollHalf) / 2;

    auto progress = kit::_newGrp(view_);
    progress->setX(-sideX);
    kit::Utils::createTextOption(progress.get(), {.text = kit::Utils::toUpper(kit::S_("boardgame.fill_dice")),
                                                  .size = 13, .font = UiManager::getBoldFont(), .color = "ffffff",
                                                  .y = kFillTitleY, .maxWidth = 180});
    kit::Utils::createTextOption(progress.get(), {.text = kit::Utils::toUpper(kit::S_("boardgame.fill_dice_price")),
                                                  .size = 11, .font = UiManager::getBoldFont(), .color = "ffffff",
                                                  .y = kFillPriceY, .shadowColor = "000000", .shadowAlpha = 0.6,
                                                  .maxWidth = 155});
    auto fill = kit::_newGrp(progress);
    fill->setY(kFillBarY);
    auto fillBackground = themeImage(fill, "fillbar_bg");
    auto start = themeImage(fill, "fillbar_start");
    // The pieces of the fill are anchored at their left edge, so the middle grows only to the
    // right when setRollBarProgress() stretches it.
    start->setAnchor(0, 0.5);
    start->setX(-fillBackground->width() / 2);
    fillMiddle_ = themeImage(fill, "fillbar_middle");
    fillMiddle_->setAnchor(0, 0.5);
    fillMiddle_->setX(start->x() + start->width());
    fillEnd_ = themeImage(fill, "fillbar_end");
    fillEnd_->setAnchor(0, 0.5);
    progressText_ = kit::Utils::createTextOption(fill.get(), {.text = "0%", .size = 10, .font = UiManager::getBoldFont(),
                                                              .color = "ffffff"});

    rollButton_ = kit::_newGrp(view_);
    rollButton_->setName(kRollButton);
    rollButton_->insert(rollImage);
    blockedLook_ = themeImage(rollButton_, "interactionbar_rolldeactive");
    readyLook_ = themeImage(rollButton_, "interactionbar_rolltouch");
    // The count in the button's left third, the label centred on the rest.
    const double countX = -rollHalf * 2 / 3;
    // For a button 180 wide, rollHalf is 90: the count is centred at -60 in the third from -90 to
    // -30, and the label at 30 with a box of 120, from -30 to 90.
    labelX_ = rollHalf / 3;
    labelWidth_ = rollHalf * 4 / 3;
    countText_ = kit::Utils::createTextOption(rollButton_.get(), {.text = "0", .size = 16,
                                                                  .font = UiManager::getBoldFont(), .color = "000000",
                                                                  .x = countX});
    // The listeners hang on the bar's own buttons. A shared pointer in them would keep the bar
    // alive through its own children, so they lock a weak one for each touch.
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    rollButton_->addTouchListener([weak](const engine::TouchEvent& event) {
        auto self = std::static_pointer_cast<InteractionBar>(weak.lock());
        if (self && event.phase == engine::TouchPhase::Began) self->pressRoll();
        return true;
    });
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("boardgame.buy_dice"), .size = 13,
                                               .font = UiManager::getBoldFont(), .color = "ffffff", .x = sideX,
                                               .y = kBuyTitleY});
    std::vector<std::shared_ptr<engine::Group>> buttons;
    double rowWidth = 0;
    const std::size_t packages = params_.shopItems.is_array() ? params_.shopItems.size() : 0;
    // Package numbers start at 1, as passed to the exchange lookup. The button's name keeps that
    // number, so if package 2 has no amount, the names go from "boardgame.buy.1" to
    // "boardgame.buy.3".
    for (std::size_t i = 1; i <= packages; ++i) {
        const nlohmann::json amount = boardgameManager->geJokerToDiceAmount(static_cast<int>(i));
        // A package beyond the exchange table has no amount: no button.
        if (!amount.is_string() || amount == "0") continue;
        auto button = kit::_newGrp(view_);
        button->setName("boardgame.buy." + std::to_string(i));
        themeImage(button, "interactionbar_buybutton2");
        kit::Utils::createTextOption(button.get(), {.text = amount.get<std::string>() + "x", .size = 13,
                                                    .font = UiManager::getBoldFont(), .color = "ffffff",
                                                    .shadowColor = "000000", .shadowAlpha = 0.7});
        rowWidth += button->width();
        buttons.push_back(button);
        button->addTouchListener([weak](const engine::TouchEvent& event) {
            auto self = std::static_pointer_cast<InteractionBar>(weak.lock());
            if (self && event.phase == engine::TouchPhase::Began) self->openPurchase();
            return true;
        });
    }
    // Each button stands right of the previous one by that one's width; the
    // row is centred under the title.
    double x = sideX - rowWidth / 2;
    // With sideX 200 and buttons 40 and 60 wide, the row starts at 150 and the centres fall at 170
    // and 220.
    for (const auto& button : buttons) {
        button->setPosition(x + button->width() / 2, kBuyRowY);
        x += button->width();
    }
    buyButtons_ = buttons.size();
    setRollBarProgress(0);
    blocked_ = true;
    // count_ is still 0, so the bar ends up blocked despite the argument, until setRollCount()
    // brings a number. labelled_ is false, so this call schedules the first label although the
    // state does not change.
    setBlock(false);
    setHideBoard(false, true);
}

// Values outside 0 to 100 are clamped, and a value that is not finite leaves the bar as it was.
// The text drops the fraction, so 99.9 reads "99%" and "100%" appears only when full, while the
// fill uses the exact value: 50 gives 130 * 50 / 100 = 65.
void InteractionBar::setRollBarProgress(double progress) {
    if (destroyed_ || !std::isfinite(progress)) return;
    const double percent = std::clamp(progress, 0.0, 100.0);
    progressText_->setText(std::to_string(static_cast<long long>(percent)) + "%");
    const double width = kFullBar * percent / 100;
    // Keeps the division below valid when the middle picture has no width.
    const double base = std::max(1.0, fillMiddle_->width());
    fillMiddle_->setXScale(width / base);
    fillMiddle_->setVisible(width > 0);
    fillEnd_->setX(fillMiddle_->x() + width);
}

// No count, or one that is not finite, keeps the number shown; a negative one becomes 0. The call
// also asks to free the button when dice are left, which setBlock() still refuses during a roll.
void InteractionBar::setRollCount(std::optional<double> count) {
    if (destroyed_ || !count || !std::isfinite(*count)) return;
    count_ = static_cast<int>(engine::json::wholeNumber(std::max(0.0, *count), 0, engine::json::range::kCount,
                                                         "board game:roll count"));
    countText_->setText(std::to_string(count_));
    setBlock(count_ == 0);
}

// The argument is a request: false is honoured only with dice left and no roll being awaited.
void InteractionBar::setBlock(bool block) {
    if (destroyed_) return;
    // Nothing gives the button back while its roll is still being played out.
    if (count_ == 0 || awaitingRoll_) block = true;
    // The first call, at construction, always draws the label.
    const bool changed = block != blocked_ || !labelled_;
    labelled_ = true;
    blocked_ = block;
    // Leaving here when nothing changes also protects a press in progress. pressRoll() has already
    // set blocked_, so a refresh during its fade does not reach the cancel() calls below, which
    // would stop the fade whose onComplete starts the roll.
    if (!changed) return;
    // relabel() reads blocked_ when the timer fires, so if the state flips twice within 200 ms,
    // the label still ends up matching the latest state.
    labelTimer_->timer(kRelabelMs, [this] { relabel(); });
    tweens_->cancel(blockedLook_);
    tweens_->cancel(readyLook_);
    tweens_->to(blockedLook_, {.alpha = block ? 1.0 : 0.0, .timeMs = 250});
    tweens_->to(readyLook_, {.alpha = block ? 0.0 : 1.0, .timeMs = 250});
}

// The two looks come from different text factories, so the label is replaced as a whole instead of
// recoloured.
void InteractionBar::relabel() {
    if (destroyed_) return;
    if (rollLabel_) rollLabel_->group()->removeSelf();
    kit::TextOption option{.text = kit::S_("boardgame.roll_dice"), .size = 16, .font = UiManager::getBoldFont(),
                           .x = labelX_};
    if (blocked_) {
        option.color = kit::Utils::gradient("8b9690", "8e9892");
        option.shadowColor = "2c1f18";
        rollLabel_ = kit::Utils::createTextOption(nullptr, option);
    } else {
        // The label's box keeps to the button's right two thirds, clear of the count.
        option.width = labelWidth_;
        rollLabel_ = kit::Utils::createBorderTextOption(option, kit::Utils::gradient("b0edc8", "76bf93"), "255136", 0.8);
    }
    rollButton_->insert(rollLabel_->group());
}

// The roll is called 250 ms of hold plus 250 ms of fade after the touch. Both flags are set at
// once, so a second touch in that time takes the blocked path. There the callback runs only if the
// count is 0; a touch that is blocked just by a running roll, with dice left, does nothing.
void InteractionBar::pressRoll() {
    if (destroyed_) return;
    if (!blocked_) {
        awaitingRoll_ = true;
        blocked_ = true;
        tweens_->cancel(readyLook_);
        tweens_->to(readyLook_, {.alpha = 0, .timeMs = kPressFadeMs, .delayMs = kPressHoldMs,
                                 .onComplete = [this](engine::DisplayObject&) {
                                     if (params_.roll) params_.roll();
                                     else boardgameManager->rollDice();
                                 }});
        return;
    }
    if (count_ == 0 && params_.onClickDeactiveCallback) params_.onClickDeactiveCallback();
}

// awaitingRoll_ must fall before setBlock(), which would otherwise turn the request back into a
// block. With no dice left, blocked_ has been true since the press, so setBlock() sees no change
// and starts no fade; that is why the blocked look is brought back here.
void InteractionBar::rollPlayedOut() {
    if (destroyed_) return;
    awaitingRoll_ = false;
    setBlock(false);
    // Without dice left the blocked look comes back over the pressed one.
    if (blocked_) tweens_->to(blockedLook_, {.alpha = 1, .timeMs = 250});
}

// An earlier layer is destroyed first, so the bar holds one at most. The new layer's view goes
// into the board's overlay and not into the bar, which is why destroy() has to end it separately.
void InteractionBar::openPurchase() {
    if (destroyed_) return;
    if (purchase_) purchase_->destroy();
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    purchase_ = BuyDiceForJoker::create({.boardTheme = theme_, .callBack = [weak](int count) {
                                             if (auto self = std::static_pointer_cast<InteractionBar>(weak.lock()))
                                                 self->setRollCount(count);
                                         }});
    if (!purchase_) return;
    if (auto top = boardgameManager->getBoardOverlay()) top->insert(purchase_->getView());
}

void InteractionBar::destroy() {
    if (purchase_) purchase_->destroy();
    purchase_.reset();
    BoardPiece::destroy();
}

// Assuming the bar is centred on its y, a base line of 400 and a height of 80 give 440 when
// hidden, with the top edge on the line, and 366 when shown, with the bottom edge 6 below it.
double InteractionBar::slideTarget(bool hide) const {
    const double half = background_->height() / 2;
    return hide ? params_.yPos + half : params_.yPos - half + 6;
}

void InteractionBar::setHideBoard(bool hide, bool instant) {
    if (destroyed_) return;
    // A change of direction must drop the old slide together with its callbacks: a hide left
    // running would make the bar invisible at its end, after it had been told to show.
    slide_->cancelAll();
    const double target = slideTarget(hide);
    // Below the screen the bar is hidden as well, so that nothing out of
    // sight takes a touch; it shows again as it starts to slide back, not
    // while it still waits below for its delay.
    if (instant) {
        view_->setY(target);
        view_->setVisible(!hide);
        return;
    }
    std::function<void(engine::DisplayObject&)> shown, hidden;
    if (hide) hidden = [](engine::DisplayObject& bar) { bar.setVisible(false); };
    else shown = [](engine::DisplayObject& bar) { bar.setVisible(true); };
    slide_->to(view_, {.y = target, .timeMs = 500, .delayMs = hide ? 50 : 250,
                       .easing = hide ? easing::inSine : easing::outSine, .tag = kit::kLobbySlideTag,
                       .onStart = shown, .onComplete = hidden});
}
