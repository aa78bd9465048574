// The win of a revealed scratch card and its collect.
#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicCardManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/magiccards/CoinStackFailer.h"
#include "src/view/magiccards/Sparkle.h"
#include "src/view/magiccards/overlay.h"
#include "utils/kit/Anim.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// Within the amount group, which stands 108 below the centre at the end, so
// that on a wide screen only about 37 of it show below the group's middle: the
// 48-high collect control ends 7 above the screen's bottom edge, and the box
// stands above it, its plate (the upper 24 of its 40) a clear gap above the
// control with the counter in the plate's middle; the control covers the box's foot.
constexpr double kBoxY = -29, kCounterY = -37, kCollectY = 6;
// Where the symbols and the amount box rest while the collect is offered.
constexpr double kSettledWinY = -70, kSettledAmountY = 108;

// Where a stack stands within stacksGrp_, and whether a coin that bounces off goes with it; a
// bounce other than 0 is passed on as that coin's direction.
struct StackPlace {
    double x, y;
    int bounce;  // 0: none, 1: a coin off to the left, 2: to the right
};

// Seven of these places have a bounce, so initWinOverlay fills raisers_ with 15 + 7 = 22 entries
// while mainStacks_ holds 15.
constexpr std::array<StackPlace, 15> kStacks{{
    {-24.25, 56.5, 0},   {16.5, 33, 0},      {-68.75, 47.75, 1}, {64.5, 47.75, 2},  {-100, 75.75, 1},
    {-37, 90.5, 0},      {27, 73.25, 0},     {93.75, 75.75, 0},  {-111.25, 111.25, 1}, {-29, 133.5, 0},
    {37.5, 113, 0},      {111.75, 111.25, 2}, {-91.5, 140.25, 1}, {25, 150, 0},      {92, 140.25, 2},
}};

}  // namespace

// Can be called with no win standing, as initWinOverlay does before the first one: the lists are
// then empty and the pointers null. Cleanups run before the lists are emptied, because their
// closures are what reaches the bouncing coins. With raisers_ empty, a riseStep still waiting on
// its timer ends by itself.
void MagicCardsOverlay::removeWinGroup() {
    for (auto& cleanup : stackCleanups_) cleanup();
    stackCleanups_.clear();
    raisers_.clear();
    mainStacks_.clear();
    if (sparkle_) sparkle_->destroy();
    sparkle_.reset();
    for (const auto& group : {winGroup_, stacksGrp_, amountGrp_}) {
        if (group) group->removeSelf();
    }
    if (rays_) rays_->removeSelf();
    winGroup_.reset();
    stacksGrp_.reset();
    amountGrp_.reset();
    rays_.reset();
    winCounter_.reset();
    collectBtn_.reset();
}

// Sets the whole win on one clock, started when the card has flown out. Symbols drop in from 0 ms,
// stacks grow from 500, the amount box rises from 1200, the count runs from 2000 to 5000,
// everything settles by 5500 and the collect control then appears. Later steps use objects made by
// earlier ones, so moving one time means checking the others.
void MagicCardsOverlay::initWinOverlay() {
    if (!card_) return;
    // Clears what the previous card's win left behind; those groups are only moved or faded out by
    // the collect, not removed.
    removeWinGroup();
    ++winsShown_;
    collectButtonTouched_ = false;

    rays_ = kit::_newImg("levelup/rays");
    rays_->setAnchor(0.5, 0.6);
    rays_->setScale(0, 0);
    rays_->setY(300);
    addToContent(rays_);
    tweenGroup()->to(rays_, {.y = 50, .xScale = 1, .yScale = 1, .timeMs = 1500, .easing = ease::outBack});
    // The rays dim and brighten by turns while the win stands.
    auto rays = rays_;
    // One round is 600 ms of dimming and 1000 of brightening, which equals the 1600 ms period, so
    // rounds neither overlap nor pause. The first starts just after the 1500 ms growth has ended.
    // After a collect the rounds are skipped, leaving the alpha to moveStackToWallet.
    tweenGroup()->timer(1600, guarded([this, rays] {
        if (collectButtonTouched_) return;
        tweenGroup()->to(rays, {.alpha = 0.6, .timeMs = 600});
        tweenGroup()->to(rays, {.alpha = 1, .timeMs = 1000, .delayMs = 600});
    }), 0);

    stacksGrp_ = kit::_newGrp();
    stacksGrp_->setY(-50);
    addToContent(stacksGrp_);
    for (const auto& place : kStacks) {
        auto stack = CoinStack::create();
        stacksGrp_->insert(stack->getView());
        stack->setBasePosition(place.x, place.y);
        mainStacks_.push_back(stack);
        // The closures own their stack or coin together with the lists, so each object lives until
        // removeWinGroup has run its cleanup and dropped them all.
        raisers_.emplace_back([stack] { return stack->raise(); });
        stackCleanups_.emplace_back([stack] { stack->destroy(); });
        if (place.bounce == 0) continue;
        auto coin = CoinStackFailer::create({.mainStack = stack, .direction = place.bounce});
        stacksGrp_->insert(coin->getView());
        coin->setBasePosition(place.x, place.y);
        raisers_.emplace_back([coin] { return coin->raise(); });
        stackCleanups_.emplace_back([coin] { coin->destroy(); });
    }

    winGroup_ = kit::_newGrp();
    winGroup_->setName("magiccards.win");
    addToContent(winGroup_);
    // For symbol 3 of set "card1" this gives "magiccard1pack/sym3_single".
    const std::string symbol = setImage("sym" + std::to_string(card_->winItem) + "_single");
    // Each entry is x, y and final scale. The middle symbol stands last, so it lands last, 200 ms
    // after the left one, and brings the win sound with it.
    const std::array<std::array<double, 3>, 3> symbols{{{-70, 30, 0.8}, {70, 30, 0.8}, {0, 25, 1}}};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const double x = symbols[i][0], y = symbols[i][1], scale = symbols[i][2];
        auto highlight = kit::_newImg(winGroup_, "magiccards/circle_highlighter");
        highlight->setPosition(x, y);
        highlight->setVisible(false);
        auto big = kit::_newImg(winGroup_, symbol);
        big->setPosition(x, y);
        // Starts at four times its size and hidden; its timer shows it and lets it shrink into
        // place as if stamped on the card.
        big->setScale(4, 4);
        big->setVisible(false);
        const bool middle = i == 2;
        tweenGroup()->timer(static_cast<std::int64_t>(i) * 100, guarded([this, big, highlight, scale, middle] {
            big->setVisible(true);
            soundManager->playSFX("moep1");
            if (middle) soundManager->playSFX("normal_win");
            tweenGroup()->to(big, {.xScale = scale, .yScale = scale, .timeMs = 500, .easing = ease::outBack,
                                   .onComplete = [highlight](engine::DisplayObject&) {
                                       highlight->setVisible(true);
                                       kit::Anim::flash(highlight, 0.01, 500);
                                   }});
        }));
    }
    auto crown = kit::_newImg(winGroup_, "magiccards/crown");
    crown->setAnchor(0.5, 0.8);
    crown->setPosition(0, -100);
    crown->setAlpha(0);
    tweenGroup()->to(crown, {.y = -20, .alpha = 1, .timeMs = 400, .delayMs = 300, .easing = ease::inQuad});
    // Starts at 800 ms, after the fall that ends at 700; both tweens drive y, so they must not
    // overlap. The sparkle is made only when the crown has come to rest, as its position fits the
    // tilted crown.
    tweenGroup()->to(crown, {.x = -12, .y = -16, .rotation = -22, .timeMs = 700, .delayMs = 800, .easing = ease::inQuad,
                             .onComplete = [done = guarded([this] {
                                 sparkle_ = Sparkle::create();
                                 sparkle_->getView()->setPosition(-28, -56);
                                 winGroup_->insert(sparkle_->getView());
                                 sparkle_->startLoopBlink();
                             })](engine::DisplayObject&) { done(); }});

    amountGrp_ = kit::_newGrp();
    // Far below the centre, out of view until the timer at 1200 ms brings the box up.
    amountGrp_->setY(600);
    addToContent(amountGrp_);
    kit::_newImg(amountGrp_, "magiccards/amount_display")->setY(kBoxY);
    auto glow = kit::_newImg(amountGrp_, "magiccards/amount_highlighter");
    glow->setY(kBoxY);
    glow->setAlpha(0.5);

    tweenGroup()->timer(500, guarded([this] { riseStep(); }));
    tweenGroup()->timer(1200, guarded([this, glow] {
        // Its digits keep inside the box's plate.
        winCounter_ = kit::Utils::createTextOption(amountGrp_.get(), {.text = "", .size = 18,
                                                                      .font = UiManager::getLEDFont(),
                                                                      .color = "FFD700", .y = kCounterY});
        tweenGroup()->to(winGroup_, {.y = -50, .timeMs = 500, .easing = ease::inBack});
        tweenGroup()->to(amountGrp_, {.y = 128, .timeMs = 600, .delayMs = 250, .easing = ease::outBack});
        // The box's glow pulses while the win stands (the tween group ends it).
        auto pulse = [this, glow] {
            tweenGroup()->to(glow, {.alpha = 0.5, .timeMs = 1000});
            tweenGroup()->to(glow, {.alpha = 0.01, .timeMs = 600, .delayMs = 1000});
        };
        // The repeating timer fires for the first time after 1600 ms, so the first pulse is
        // started by hand.
        pulse();
        tweenGroup()->timer(1600, guarded(pulse), 0);
    }));
    // Needs the winCounter_ made at 1200 ms. Only the group around the text is scaled, from 3 down
    // to 1, while the number itself keeps counting for three seconds.
    tweenGroup()->timer(kCountAtMs, guarded([this] {
        winCounter_->group()->setScale(3, 3);
        tweenGroup()->to(winCounter_->group(), {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outQuad});
        kit::Utils::showScore2(winCounter_, card_->bonusChips, 0, kCountMs);
        soundManager->playSFX("magic_bonus_coll");
    }));
    tweenGroup()->timer(3200, guarded([] { soundManager->playSFX("magic_bonus_coll"); }));
    tweenGroup()->timer(5000, guarded([this] {
        soundManager->playSFX("jingle2");
        tweenGroup()->to(winGroup_, {.y = kSettledWinY, .timeMs = 500, .easing = ease::inBack});
        tweenGroup()->to(amountGrp_, {.y = kSettledAmountY, .timeMs = 500, .easing = ease::inBack});
    }));
    // The settling tweens start at 5000 ms and take 500, so the control appears when the box has
    // stopped. It is inserted into amountGrp_ and so leaves and returns with the box in onCollect.
    tweenGroup()->timer(kCollectShownMs, guarded([this] {
        auto collect = kit::Utils::getGenericButton(kit::S_("scratchcards.collectrewardbutton"), 200,
                                                    guarded([this] { onCollect(); }), "2E9E3E", 48, 13);
        collectBtn_ = collect.view;
        collectBtn_->setName("magiccards.collect");
        collectBtn_->setY(kCollectY);
        amountGrp_->insert(collectBtn_);
        collectBtn_->setScale(0.01, 0.01);
        tweenGroup()->to(collectBtn_, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
        soundManager->playSFX("pop1");
    }));
}

// One successful raise per call, then the next call 80 ms later. Picks are random and may repeat,
// with at most as many tries as there are raisers; when all of them return false no timer is set
// and the growth ends.
void MagicCardsOverlay::riseStep() {
    if (collectButtonTouched_ || raisers_.empty()) return;
    for (std::size_t attempt = 0; attempt < raisers_.size(); ++attempt) {
        const auto pick = static_cast<std::size_t>(kit::_random(1, static_cast<std::int64_t>(raisers_.size())) - 1);
        if (!raisers_[pick]()) continue;
        tweenGroup()->timer(kRiseEveryMs, guarded([this] { riseStep(); }));
        return;
    }
}

void MagicCardsOverlay::onCollect() {
    if (collectButtonTouched_) return;
    // Set before any tween, so a second tap cannot use the card twice. The same flag stops the
    // stacks from growing and the rays from pulsing.
    collectButtonTouched_ = true;
    tweenGroup()->to(amountGrp_, {.y = 408, .alpha = 0, .timeMs = 500, .easing = ease::inBack});
    tweenGroup()->to(winGroup_, {.y = -470, .timeMs = 500, .delayMs = 400, .easing = ease::inBack});
    // The box is gone after 500 ms and the symbols are nearly out when the card is used at 800.
    tweenGroup()->timer(800, guarded([this] {
        // The stacks fly only for chips the server booked; after a refused
        // collect the win comes back to be collected again, and the close
        // control lets the player leave the card to be played later.
        magicCardManager->useCurrentCard(guarded([this] { moveStackToWallet(); }), guarded([this] {
            // Makes the control answer to taps again and lets the rays resume. The stacks stay as
            // they are, since riseStep is not started anew.
            collectButtonTouched_ = false;
            tweenGroup()->to(winGroup_, {.y = kSettledWinY, .timeMs = 300, .easing = ease::outBack});
            tweenGroup()->to(amountGrp_, {.y = kSettledAmountY, .alpha = 1, .timeMs = 300, .easing = ease::outBack});
            closeBtn_->setVisible(true);
        }));
    }));
}

// Runs only after a successful collect. Without a bar or a wallet to borrow, the stacks still fly
// and the sequence goes on as usual.
void MagicCardsOverlay::moveStackToWallet() {
    if (auto* bar = barLinks->initedMainBar()) {
        if (auto wallet = bar->lendWallet(true)) {
            walletLent_ = wallet;
            walletContainer_->insert(wallet);
            wallet->setPosition(-150, -kit::_screenHeight() / 2 + 20);
            wallet->setAlpha(0);
            tweenGroup()->to(wallet, {.alpha = 1, .timeMs = 200});
        }
    }
    if (rays_) tweenGroup()->to(rays_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = ease::inBack});
    for (const auto& stack : mainStacks_) {
        const auto view = stack->getView();
        // Each stack leaves at its own moment. With a delay of 500 it arrives at 1000 ms, sounds
        // between 900 and 1000 and has faded by 1300, so even the latest is gone before the next
        // card is fetched at 1400.
        const std::int64_t delay = kit::_random(200, 500);
        tweenGroup()->to(view, {.x = -90.0 + static_cast<double>(kit::_random(-10, 10)), .y = -90, .xScale = 0.2,
                                .yScale = 0.2, .timeMs = 500, .delayMs = delay, .easing = ease::inQuad});
        tweenGroup()->to(view, {.alpha = 0, .timeMs = 500, .delayMs = delay + 300});
        tweenGroup()->timer(delay + 300 + kit::_random(100, 200), guarded([] {
            soundManager->playSFXTimed("coin" + std::to_string(kit::_random(1, 4)));
        }));
    }
    soundManager->playSFX("jingle1");
    tweenGroup()->timer(1500, guarded([this] { returnWallet(); }));
    if (magicCardManager->getCardCount() > 0) {
        tweenGroup()->timer(1400, guarded([this] { initCard(); }));
        return;
    }
    // The dimming fades from 1300 to 1600 ms and the overlay closes as it ends, 100 ms after the
    // wallet has gone back.
    if (std::shared_ptr<engine::DisplayObject> darkener = getDarkener()) {
        tweenGroup()->to(darkener, {.alpha = 0, .timeMs = 300, .delayMs = 1300});
    }
    tweenGroup()->timer(1600, guarded([this] { close(); }));
}

// Called by the timer and by destroy, whichever comes first; the empty walletLent_ turns the later
// call into nothing. The bar may be gone by then, so it is looked up again instead of being
// remembered from the loan.
void MagicCardsOverlay::returnWallet() {
    if (!walletLent_) return;
    walletLent_.reset();
    if (auto* bar = barLinks->mainBar) bar->resetWalletComponentDisplay();
}
