/*
 * Runs one corner tile of the vault's main page: it slides in from its side, counts collected
 * items up to a maximum, turns active when full and can show a prize. updateAmount either sets the
 * count at once or hands new items to countUp, whose timers end in setTileToActive and
 * completeEffect when the maximum is reached. A tap goes to the manager, which decides between a
 * refusal effect, an immediate collect and a question box. Tweens and timers run on the tile's own
 * group, so hideView and destroyView can stop them together.
 */
#include "src/view/events-v2/bank-vault/components/tileComp.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

constexpr double kCounterX = 5, kIconX = -28;
// The vault in the middle reaches into the tiles' inner corners: the right
// tiles' counters stand further out, so the vault and its locks leave the item icon clear.
constexpr double kRightCounterShift = 14;
constexpr double kShineFrom = -170, kShineTo = 190;

using bankvault::theme;

// The counter sits in the tile's half away from its prize texts.
double counterY(int idx) { return idx <= 2 ? 28 : -30; }

// Both parts of the counter stand at the same x: the count is anchored at its right end and the
// maximum at its left. In 9/50 the join lies before the slash and stays there when the count grows
// to 10.
std::shared_ptr<kit::TextObject> counterText(engine::Group& parent, const std::string& text, const char* align,
                                             double anchorX) {
    kit::TextOption option;
    option.text = text;
    option.font = UiManager::getBoldFont();
    option.size = 14;
    option.color = TileComp::kYellow;
    option.shadowColor = "000000";
    option.align = align;
    option.anchorX = anchorX;
    option.x = kCounterX;
    return kit::Utils::createTextOption(&parent, option);
}

}  // namespace

TileComp::TileComp(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweenGroup, int idx,
                   BankVaultManager::CollectCallback getTicketCallback)
    : idx_(idx),
      parent_(&parent),
      getTicketCallback_(std::move(getTicketCallback)),
      tweens_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)) {
    container_->setName("bankvault.tile." + std::to_string(idx_));
    // Odd numbers stand on the left, 1 and 2 above: 1 is upper left, 2 upper right, 3 lower left,
    // 4 lower right.
    const bool left = idx_ % 2 == 1, upper = idx_ <= 2;
    container_->setPosition(entryX(), upper ? -61 : 61);
    tweens_->to(container_, {.x = left ? -88.0 : 88.0, .timeMs = 1200, .easing = ease::inOutQuint});

    background_ = kit::_newImg(container_, theme("/main/tile" + std::to_string(idx_)));
    // The shine is clipped to the tile by its mask, one shape mirrored for
    // the tile's corner: horizontally on the right, vertically below.
    shineGroup_ = kit::_newGrp(container_);
    // Without a mask asset the tile still works, but its shine is not clipped.
    if (auto mask = assetManager->getAssetMask(theme("/mask"))) {
        const double factor = assetManager->getMaskSize() / mask->scale;
        if (mask->applyTo(*shineGroup_, factor)) {
            const double s = mask->scale * factor;
            engine::setMaskScale(*shineGroup_, left ? s : -s, upper ? s : -s);
        }
    }
    auto platform = kit::_newImg(container_, theme("/main/itemPlatform"));
    platform->setPosition(-39, upper ? -12 : 20);
    counter_ = kit::_newGrp(container_);
    counter_->setPosition(left ? 0 : kRightCounterShift, counterY(idx_));
    icon_ = kit::_newImg(counter_, theme("/collectItem"));
    icon_->setX(kIconX);
    // The icon is a child of the counter, so the two scales multiply: it starts at 0.2 times 0.2,
    // or 0.04, and reaches full size when both tweens end.
    for (const auto& part : {icon_, std::static_pointer_cast<engine::DisplayObject>(counter_)}) {
        part->setScale(0.2, 0.2);
        part->setAlpha(0);
        tweens_->to(part, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 900,
                           .easing = ease::inOutQuint});
    }
    prizeGroup_ = kit::_newGrp(container_);

    std::weak_ptr<int> alive = alive_;
    container_->addTapListener([this, alive](const engine::TapEvent&) {
        if (!alive.expired()) onTap();
        return true;
    });
}

TileComp::~TileComp() { destroyView(); }

// The x off the screen on the tile's own side, used both for coming in and for leaving. On a
// screen 480 wide it is -340 for a left tile and 340 for a right one.
double TileComp::entryX() const {
    const double beyond = kit::_screenWidth() / 2 + 100;
    return idx_ % 2 == 1 ? -beyond : beyond;
}

// Before the first updateAmount there are no texts yet, and only colour_ is kept.
void TileComp::setCounterColour(const std::string& hex) {
    colour_ = hex;
    for (const auto& text : {count_, max_}) {
        if (text) text->field()->setFill(kit::Utils::toPaint(hex));
    }
}

// The meaning of count depends on force. With force it is the new total, shown at once; without
// it, it is the number of items to add to the total, one after another. The texts are made on the
// first call of either kind, and a later call without force leaves the shown maximum as it is.
void TileComp::updateAmount(int count, int maximum, bool force) {
    if (!count_) {
        count_ = counterText(*counter_, "0", "right", 1);
        max_ = counterText(*counter_, "/" + std::to_string(maximum), "left", 0);
    }
    if (force) {
        itemAmount_ = count;
        count_->setText(std::to_string(count));
        max_->setText("/" + std::to_string(maximum));
        const bool full = maximum > 0 && count >= maximum;
        setCounterColour(full ? kGreen : kYellow);
        if (full) setTileToActive(true);
        return;
    }
    // countUp runs its first step unasked, so a count of 0 let through here would still add an
    // item.
    if (count <= 0) return;
    // Every count-up starts yellow; only its step that reaches the maximum
    // turns it green.
    countUp(count, maximum, std::make_shared<std::string>(kYellow));
}

// The first step runs at once and the timer repeats it for the rest. Adding 3 to a count of 10
// starts steps at 0, 200 and 400 ms, and the text shows 11, 12 and 13 at 200, 400 and 600 ms. The
// steps share one colour string, so a change made by one holds for those after it.
void TileComp::countUp(int count, int maximum, std::shared_ptr<std::string> colour) {
    std::weak_ptr<int> alive = alive_;
    // One item every 200 ms: the icon grows from 100 ms, the count rises at
    // 200 ms while the next item starts and the icon shrinks back.
    const auto step = [this, alive, maximum, colour] {
        if (alive.expired()) return;
        soundManager->playSFX("oktober_klong");
        tweens_->to(icon_, {.xScale = 1.3, .yScale = 1.3, .timeMs = 100, .delayMs = 100, .easing = ease::inOutQuint});
        tweens_->timer(200, [this, alive, maximum, colour] {
            if (alive.expired()) return;
            ++itemAmount_;
            count_->setText(std::to_string(itemAmount_));
            // Equality, not at least, makes the celebration run once per count-up: with 9 of 10
            // and 3 more items it fires at 10, while 11 and 12 pass without it and stay green
            // through the shared colour.
            if (itemAmount_ == maximum && maximum > 0) {
                *colour = kGreen;
                setTileToActive(true);
                completeEffect();
                soundManager->playSFX("oktober_hey");
            }
            setCounterColour(*colour);
            tweens_->to(icon_, {.xScale = 1, .yScale = 1, .timeMs = 100, .easing = ease::inOutQuint});
        });
    };
    step();
    if (count > 1) tweens_->timer(200, step, count - 1);
}

void TileComp::setTileToActive(bool active) {
    active_ = active;
    // The picture is replaced by a new object, so its place is read before the old one goes. The
    // new one is added on top and must go to the back, or it would cover the counter and the
    // prize.
    const auto x = background_->x(), y = background_->y();
    background_->removeSelf();
    background_ = kit::_newImg(container_, theme("/main/tile" + std::to_string(idx_) + (active ? "_activ" : "")));
    background_->setPosition(x, y);
    background_->toBack();
}

// A tile holds one prize at a time; the one before is destroyed first.
void TileComp::showPrize(const std::string& imagePath, std::int64_t delayMs, const PrizeComp::Options& options,
                         bool isPlus) {
    removePrize();
    prize_ = std::make_shared<PrizeComp>(*prizeGroup_, tweens_, imagePath, idx_, delayMs, options, isPlus);
}

void TileComp::removePrize() {
    if (prize_) prize_->destroy();
    prize_.reset();
}

// Sends a shine across the tile and back while the prize and the tile swell. The way out and the
// return take 400 ms each, so the brightness, rising over 800 ms, peaks as the shine comes home
// and is removed. The swelling lasts longer, 1000 ms up and 500 ms back.
void TileComp::completeEffect(std::int64_t delayMs) {
    auto shine = kit::_newImg(shineGroup_, theme("/tile_effect01"));
    shine->setX(kShineFrom);
    shine->setAlpha(0.5);
    if (engine::setFillEffect(*shine, "brightness")) {
        engine::setEffectParam(*shine, "intensity", 0);
        tweens_->to(shine, {.effect = {{"intensity", 1}}, .timeMs = 800, .delayMs = delayMs});
    }
    // Held weakly, so that a pending callback does not keep the tween group alive; if the group is
    // gone, the follow-up tween is left out.
    std::weak_ptr<TweenGroup> weak = tweens_;
    tweens_->to(shine, {.x = kShineTo, .timeMs = 400, .delayMs = delayMs, .easing = ease::inQuad,
                        .onComplete = [weak](engine::DisplayObject& o) {
                            if (auto tweens = weak.lock()) {
                                tweens->to(o.shared_from_this(),
                                           {.x = kShineFrom, .timeMs = 400, .easing = ease::inQuad,
                                            .onComplete = [](engine::DisplayObject& s) { s.removeSelf(); }});
                            }
                        }});
    // A grow and its return, each on the group that started it.
    const auto growAndBack = [weak, delayMs](const std::shared_ptr<engine::DisplayObject>& object, double peak,
                                             double rest, ease::Fn back) {
        auto tweens = weak.lock();
        if (!tweens || !object) return;
        tweens->to(object, {.xScale = peak, .yScale = peak, .timeMs = 1000, .delayMs = delayMs,
                            .easing = ease::inOutBack, .onComplete = [weak, rest, back](engine::DisplayObject& o) {
                                if (auto t = weak.lock()) {
                                    t->to(o.shared_from_this(),
                                          {.xScale = rest, .yScale = rest, .timeMs = 500, .easing = back});
                                }
                            }});
    };
    if (prize_) growAndBack(prize_->prizeImg(), 0.7, 0.5, ease::outQuad);
    growAndBack(container_, 1.15, 1, ease::inOutQuad);
}

// The answer to a tap on a tile that cannot be collected. The icon starts to grow at 200 ms and
// turns the numbers red at 300; the counter grows from 100 to 500 ms, shrinks until 600 and then
// turns them yellow, so the red lasts about 300 ms. Without numbers there is nothing to flash.
void TileComp::effectAmount() {
    if (!count_) return;
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<TweenGroup> weak = tweens_;
    tweens_->to(icon_, {.xScale = 1.3, .yScale = 1.3, .timeMs = 100, .delayMs = 200, .easing = ease::inOutQuint,
                        .onComplete = [this, alive, weak](engine::DisplayObject& o) {
                            if (alive.expired()) return;
                            setCounterColour(kRed);
                            if (auto t = weak.lock()) t->to(o.shared_from_this(), {.xScale = 1, .yScale = 1, .timeMs = 300});
                        }});
    // A tap may come while the counter is still fading in, so it is brought to full alpha first.
    tweens_->to(counter_, {.alpha = 1, .timeMs = 100});
    tweens_->to(counter_, {.xScale = 1.3, .yScale = 1.3, .timeMs = 400, .delayMs = 100, .easing = ease::outInBack,
                           .onComplete = [this, alive, weak](engine::DisplayObject& o) {
                               auto t = weak.lock();
                               if (alive.expired() || !t) return;
                               t->to(o.shared_from_this(), {.xScale = 1, .yScale = 1, .timeMs = 100,
                                                            .onComplete = [this, alive](engine::DisplayObject&) {
                                                                if (!alive.expired()) setCounterColour(kYellow);
                                                            }});
                           }});
}

// The manager counts positions from 0, the tile from 1. Once isTlleRewardsComplete holds, the
// collect goes out with no position and no question; otherwise the player confirms first, and the
// button sends this tile's position.
void TileComp::onTap() {
    const int position = idx_ - 1;
    if (!bankVaultManager->isRewardCollectable(bankVaultManager->getTileRewardByPosition(position))) {
        return effectAmount();
    }
    if (bankVaultManager->isTlleRewardsComplete()) {
        return bankVaultManager->callTileCollect(std::nullopt, getTicketCallback_);
    }
    showConfirmCollect(idx_ % 2 == 1 ? -85 : 85, idx_ <= 2 ? -5 : 5);
}

// The box hangs on the tile's parent, not on the tile, so that toFront can lift it over the
// neighbouring tiles. Removing container_ therefore does not remove it, which is why hideView and
// destroyView call removeConfirm themselves. A box already open is replaced.
void TileComp::showConfirmCollect(double x, double y) {
    removeConfirm();
    confirm_ = kit::_newGrp(parent_);
    confirm_->setPosition(x, y);
    // The dimmer covers the screen around the view's centre, whatever
    // corner the box stands in, and swallows every touch below it.
    auto dimmer = engine::Rect::create(confirm_.get(), -x, -y, kit::_screenWidth() + 500, kit::_screenHeight() + 500);
    dimmer->setFillColor(0, 0, 0, 0.4);
    kit::Utils::stopPropagation(*dimmer);
    kit::_newImg(confirm_, theme("/main/woodBGconfirm"));
    kit::TextOption question;
    question.text = kit::S_(theme(".tiles_reward_question"));
    question.font = UiManager::getBoldFont();
    question.size = 12;
    question.color = "FFFFFF";
    question.shadowColor = "000000";
    // Three lines at most, clear of the board's rim above and of the buttons.
    question.maxAreaWidth = 190;
    question.y = -24;
    kit::Utils::createTextOption(confirm_.get(), question);

    std::weak_ptr<int> alive = alive_;
    const auto button = [this, alive](const char* answer, double bx, const char* name, bool collect) {
        kit::TextOption label;
        label.text = kit::S_(theme(answer));
        label.font = UiManager::getBoldFont();
        label.size = 12;
        label.color = "FFFFFF";
        label.maxWidth = 55;
        auto made = kit::Interface::createTextButton(confirm_.get(), label, theme("/main/btnConfirm"),
                                                     [this, alive, collect] {
                                                         if (alive.expired()) return;
                                                         removeConfirm();
                                                         if (collect) {
                                                             bankVaultManager->callTileCollect(idx_ - 1,
                                                                                               getTicketCallback_);
                                                         }
                                                     });
        made.view->setPosition(bx, 32);
        made.view->setName(name);
    };
    button(".tiles_reward_question_answer1", 42, "bankvault.confirm.yes", true);
    button(".tiles_reward_question_answer2", -42, "bankvault.confirm.no", false);
    confirm_->toFront();
}

void TileComp::removeConfirm() {
    if (confirm_) confirm_->removeSelf();
    confirm_.reset();
}

// The tweens are cancelled first, or an entry still running would pull x the other way. The prize
// leaves with the tile as its child, and callBack, which may be empty, runs when the slide ends.
void TileComp::hideView(std::function<void()> callBack) {
    tweens_->cancelAll();
    removeConfirm();
    tweens_->to(container_, {.x = entryX(), .timeMs = 1200, .easing = ease::inOutQuint,
                             .onComplete = [callBack = std::move(callBack)](engine::DisplayObject&) {
                                 if (callBack) callBack();
                             }});
}

// Also run by the destructor. Tweens stop before the objects they move are removed.
void TileComp::destroyView() {
    tweens_->cancelAll();
    removeConfirm();
    removePrize();
    container_->removeSelf();
}
