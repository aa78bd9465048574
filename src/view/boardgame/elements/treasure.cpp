/*
 * Shows a treasure chest with an optional bubble, drops it onto the board and plays its opening as
 * a chain of timers. The opening steps through the frames, then alternates chip fountains and
 * rising rewards until the list is used up. The reward copy, the cursor and the completion
 * callback carry the state from one timer to the next. Chips and their layer are made once and
 * launched again for each fountain, while the frames are rebuilt for each opening.
 */
#include "src/view/boardgame/elements/treasure.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/misc/boardRewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace easing = engine::easing;

namespace {
// Turns whole random numbers into fractions: a draw of 75 from 60 to 90 becomes 0.75.
double hundredths(std::int64_t from, std::int64_t to) { return static_cast<double>(kit::_random(from, to)) / 100; }
}  // namespace

std::shared_ptr<BoardTreasure> BoardTreasure::create(Params params) {
    // The theme is read before params is moved from; after the move its strings would hold
    // unspecified content.
    std::shared_ptr<BoardTreasure> treasure(new BoardTreasure(params.theme));
    treasure->params_ = std::move(params);
    treasure->build();
    return treasure;
}

void BoardTreasure::build() {
    // The bubble's fades get their own group, so that showSpecialItem() can cancel them all
    // without stopping the chest's tweens.
    bubbleFade_ = tweens_->createSubTweenGroup();
    const std::string id = std::to_string(params_.id);
    glow_ = kit::_newGrp(view_);
    chest_ = themeImage(view_, "treasure_" + id);
    // The chest is anchored at its bottom centre, so squashing it in startBlub() keeps its foot in
    // place. The opening frames use the same anchor and therefore stand where the chest stood.
    chest_->setAnchor(0.5, 1);
    if (params_.hasSpecialItem) {
        bubble_ = kit::_newGrp(view_);
        bubble_->setName("boardgame.treasure.bubble");
        auto image = themeImage(bubble_, "prize_bubble_" + id);
        // The bubble sits at the chest's right edge with an overlap of 3: a chest 100 wide and a
        // bubble image 40 wide give x = 50 + 20 - 3 = 67.
        bubble_->setPosition(chest_->width() / 2 + image->width() / 2 - 3, -image->height());
        bubbleText_ = kit::Utils::createTextOption(
            bubble_.get(), {.text = "", .size = 9, .font = UiManager::getRegularFont(), .color = "5b1102", .x = 9,
                            .y = -7, .width = 100});
        // The bubble stays hidden until updateSpecialItem() brings a maximum above zero.
        bubble_->setVisible(false);
        // The listener hangs on a group this piece owns, so a shared pointer in it would keep the
        // piece alive in a cycle. weak_from_this() also needs an owning shared pointer, which is
        // why create() calls build() after construction.
        std::weak_ptr<BoardPiece> weak = weak_from_this();
        bubble_->addTouchListener([weak](const engine::TouchEvent& event) {
            auto self = std::static_pointer_cast<BoardTreasure>(weak.lock());
            if (self && !self->destroyed_ && event.phase == engine::TouchPhase::Began &&
                self->params_.onTouchSpecialItemCallback)
                self->params_.onTouchSpecialItemCallback();
            return true;
        });
    }
    view_->setPosition(params_.x, params_.y);
    view_->setVisible(false);
}

// Puts the chest at rest without the drop, undoing the raised position and half alpha that
// startBlub() begins with.
void BoardTreasure::show() {
    view_->setPosition(params_.x, params_.y);
    view_->setAlpha(1);
    view_->setVisible(true);
}

// With the default 800 ms the chest falls until 800, is squashed from 820 to 1020, and stretches
// back from 1000 to 1200, when onComplete runs. The bubble's fade and the sound start at a fixed
// 900 ms, so a different duration does not move them.
void BoardTreasure::startBlub(std::int64_t durationMs, std::function<void()> onComplete) {
    if (destroyed_) return;
    // Tweens left from an earlier run would work against the new start values.
    tweens_->cancel(view_);
    tweens_->cancel(chest_);
    if (bubble_) bubble_->setAlpha(0);
    view_->setVisible(true);
    view_->setAlpha(0.5);
    view_->setPosition(params_.x, params_.y - 100);
    tweens_->to(view_, {.y = params_.y, .alpha = 1, .timeMs = durationMs, .easing = easing::inQuart});
    tweens_->to(chest_, {.yScale = 0.5, .timeMs = 200, .delayMs = durationMs + 20, .easing = easing::outBack});
    tweens_->to(chest_, {.yScale = 1, .timeMs = 200, .delayMs = durationMs + 200, .easing = easing::outBack,
                         .onComplete = [this, onComplete = std::move(onComplete)](engine::DisplayObject&) {
                             if (onComplete && !destroyed_) onComplete();
                         }});
    if (bubble_) tweens_->to(bubble_, {.alpha = 1, .timeMs = 500, .delayMs = 900});
    later(900, [] { sound("treasurefall"); });
}

void BoardTreasure::openTresure(const json& rewards, std::function<void()> onComplete) {
    if (destroyed_) return;
    if (!rewards.is_array()) {
        engine::log::error("error Rewards is nil");
        // The caller's sequence goes on even without rewards.
        if (onComplete) onComplete();
        return;
    }
    tweens_->stopIdTimer("opening");
    // The rewards are copied because the timers read them long after this call has returned.
    rewards_ = rewards;
    cursor_ = 0;
    openingDone_ = std::move(onComplete);
    if (!effects_) {
        effects_ = kit::_newGrp(view_);
        const std::string mask = "assets/masks/boardgame/mask_treasure_" + std::to_string(params_.id) + ".png";
        // Dividing by the mask's own scale evens out the resolution of the loaded file: a scale of
        // 2 gives 0.09 instead of 0.18.
        if (auto m = assetManager->getAssetMask(mask); m && m->applyTo(*effects_, 0.18 / m->scale)) {
            engine::setMaskX(*effects_, 5);
            engine::setMaskY(*effects_, -58);
        }
    }
    for (const auto& frame : frames_) frame->removeSelf();
    frames_.clear();
    for (const auto& suffix : params_.assetAnimation) {
        if (!suffix.is_string()) continue;
        auto frame = themeImage(view_, "treasure_" + std::to_string(params_.id) + "_" + suffix.get<std::string>());
        frame->setAnchor(0.5, 1);
        frame->setVisible(false);
        frames_.push_back(frame);
    }
    // The frames were just added to the same view and would cover the chips and rewards.
    effects_->toFront();
    auto pair = makeGlowPair(glow_.get());
    // The chest's origin is at its foot, so half its height upwards is its middle: -40 for a chest
    // 80 high.
    for (const auto& copy : {pair.first, pair.second}) copy->setY(-chest_->height() / 2);
    enterGlowPair(pair);
    showSpecialItem(false);
    later(kFramesAfterMs, [this] { playFrame(0); });
}

// Shows one frame at a time and schedules the next. With three frames they appear 250, 310 and 370
// ms after the opening starts, and the first fountain follows at 570. Without frames the chest
// image stays visible.
void BoardTreasure::playFrame(std::size_t index) {
    if (index < frames_.size()) {
        sound("treasureOpen");
        chest_->setVisible(false);
        for (const auto& frame : frames_) frame->setVisible(false);
        frames_[index]->setVisible(true);
        if (index + 1 < frames_.size()) return later(kFrameMs, [this, index] { playFrame(index + 1); });
    }
    // After the last frame, or at once for a chest without frames.
    later(kFountainAfterLastFrameMs, [this] { fountain(); });
}

void BoardTreasure::fountain() {
    sound("treasureOpenRainUp");
    ++fountains_;
    if (!chipLayer_) {
        chipLayer_ = kit::_newGrp(effects_);
        chipLayer_->setY(-60);
        for (int i = 0; i < kChips; ++i) {
            auto chip = kit::_newImg(chipLayer_, "common-v2/chip");
            const double scale = hundredths(60, 100);
            chip->setScale(scale, scale);
            chip->setAlpha(hundredths(60, 90));
            chips_.push_back(chip);
        }
    }
    for (const auto& chip : chips_) {
        // A chip may still be flying from the last fountain: its delay and flight can take 750 +
        // 1500 = 2250 ms, while fountains follow each other after 1000 + 500 = 1500 ms.
        tweens_->cancel(chip);
        chip->setPosition(static_cast<double>(kit::_random(-30, 30)), 100);
        chip->setRotation(static_cast<double>(kit::_random(-180, 180)));
        tweens_->to(chip, {.x = chip->x() + static_cast<double>(kit::_random(-3, 3)), .y = -100,
                           .rotation = chip->rotation() + static_cast<double>(kit::_random(-40, 40)),
                           .timeMs = kit::_random(750, 1500), .delayMs = kit::_random(0, 750),
                           .easing = easing::outSine});
    }
    later(kRewardTurnMs, [this] { rewardTurn(); });
}

// Raises one reward per call and hands back to fountain(), which calls this again. Two valid
// rewards thus give three fountains, the last one followed by the callback; an empty list gives
// one.
void BoardTreasure::rewardTurn() {
    while (cursor_ < rewards_.size() && !BoardRewardIcon::isValidReward(rewards_[cursor_])) ++cursor_;
    if (cursor_ >= rewards_.size()) {
        // The callback is taken out of the member before it runs, so it may start a new opening
        // whose own callback is not overwritten afterwards.
        auto done = std::move(openingDone_);
        openingDone_ = nullptr;
        if (done) done();
        return;
    }
    sound("TreasureWinReward");
    auto icon = BoardRewardIcon::create(theme_, rewards_[cursor_++], true);
    ++risen_;
    // The icons are pieces of their own, kept here so that destroy() can end them too.
    icons_.push_back(icon);
    auto view = icon->getView();
    effects_->insert(view);
    view->setScale(0.6, 0.6);
    tweens_->to(view, {.y = -160, .xScale = 1, .yScale = 1, .rotation = 60, .timeMs = 1000, .easing = easing::outSine});
    later(kFountainAfterRewardMs, [this] { fountain(); });
}

// Changes only the alpha. Whether the bubble is visible at all is decided by updateSpecialItem(),
// so fading in does not reveal a bubble whose maximum is zero.
void BoardTreasure::showSpecialItem(bool show, std::int64_t delayMs) {
    if (!bubble_ || destroyed_) return;
    bubbleFade_->cancelAll();
    bubbleFade_->to(bubble_, {.alpha = show ? 1.0 : 0.0, .timeMs = 500, .delayMs = delayMs, .easing = easing::outSine});
}

void BoardTreasure::updateSpecialItem(double current, double maximum) {
    if (!bubble_ || destroyed_) return;
    if (maximum <= 0) {
        bubble_->setVisible(false);
        return;
    }
    bubble_->setVisible(true);
    bubbleText_->setText(kit::S_("boardgame.treasurehunt_treasure_specialitem_amount",
                                 {{"currentamount", boardtext::wholeAmount(current)},
                                  {"maxamount", boardtext::wholeAmount(maximum)}}));
}

void BoardTreasure::destroy() {
    if (destroyed_) return;
    for (const auto& icon : icons_) icon->destroy();
    icons_.clear();
    // Clearing the callbacks releases whatever they captured, even if someone still holds this
    // piece.
    openingDone_ = nullptr;
    params_.onTouchSpecialItemCallback = nullptr;
    BoardPiece::destroy();
}
