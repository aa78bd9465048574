/*
 * Plays a chip win as a chain of timed steps: rays, stacks and coin rain first, then the amount
 * box with its count, then the collect button, and after a press the flight of the stacks. Steps
 * follow each other through later() and transition callbacks, which stop once the view is gone.
 * collected_ blocks a second press and moving_ a second flight. The layer's own callbacks hold it
 * weakly, so the owner must keep the returned pointer for the show to go on. The daily look shares
 * this chain and overrides two of its steps.
 */
#include "src/view/ui/animatedCoinStackLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Transition.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/magiccards/CoinStackFailer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Interface.h"
#include "src/view/magiccards/CoinStackField.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace tr = engine::transition;
namespace ease = engine::easing;

namespace {

void play(const std::string& name) {
    soundManager->playSFX(name);
}

void playTimed(const std::string& name) {
    soundManager->playSFXTimed(name);
}

// Null counts as not alive, so callers need no check of their own.
bool alive(const std::shared_ptr<engine::DisplayObject>& object) { return object && !object->isRemoved(); }

// The daily look's amount display, from its centre: the name, the counter.
constexpr double kDailyNameY = -14, kDailyCounterY = 14;

// The daily challenges' look: the stack field after the look's delay, the
// prize's name above a signed count.
class DailyCoinStackLayer final : public AnimatedCoinStackLayer {
public:
    using AnimatedCoinStackLayer::AnimatedCoinStackLayer;

private:
    void startStackField() override { startDailyStackField(); }
    void buildCounter() override { buildDailyTexts(); }
};

}  // namespace

// One entry of the coin rain: a main stack or a failer.
struct AnimatedCoinStackLayer::Raiser {
    // Exactly one of the two pointers is set; raise() relies on failer whenever stack is null.
    std::shared_ptr<CoinStack> stack;
    std::shared_ptr<CoinStackFailer> failer;
    bool raise() const { return stack ? stack->raise() : failer->raise(); }
};

// An unset bonus stays unset instead of becoming 0: the daily look hides its counter for an unset
// bonus but shows it for 0.
AnimatedCoinStackLayer::AnimatedCoinStackLayer(Key, std::shared_ptr<engine::DisplayObject> header, Params params)
    : params_(std::move(params)), header_(std::move(header)) {
    // A bonus is a gain: one below zero (or past the amounts' range) from
    // any caller's reply is counted as none, never counted down.
    if (params_.bonusChips)
        params_.bonusChips = static_cast<double>(
            engine::json::wholeNumber(*params_.bonusChips, 0, engine::json::range::kAmount, "coin stack:bonusChips"));
}

// Ends only the timers; taking the view off the screen is left to destroy().
AnimatedCoinStackLayer::~AnimatedCoinStackLayer() {
    for (auto timer : timers_) engine::runtime().cancelTimer(timer);
}

std::shared_ptr<AnimatedCoinStackLayer> AnimatedCoinStackLayer::create(
    const std::shared_ptr<engine::DisplayObject>& header, Params params) {
    // The daily look is only the daily layer's.
    params.daily.reset();
    return launch(std::make_shared<AnimatedCoinStackLayer>(Key{}, header, std::move(params)),
                  "[AnimatedCoinStackLayer]");
}

std::shared_ptr<AnimatedCoinStackLayer> AnimatedCoinStackLayer::createDaily(
    const std::shared_ptr<engine::DisplayObject>& header, Params params) {
    // The daily steps dereference params_.daily without a check, so it must be filled before the
    // layer starts.
    if (!params.daily) params.daily = Params::DailyLook{};
    return launch(std::make_shared<DailyCoinStackLayer>(Key{}, header, std::move(params)), "[dailyCoinStackLayer]");
}

std::shared_ptr<AnimatedCoinStackLayer> AnimatedCoinStackLayer::launch(std::shared_ptr<AnimatedCoinStackLayer> layer,
                                                                       const char* logTag) {
    // view_ stays null here, so shown() is false and moveStackToWallet(), rearmCollect() and
    // fadeOut() return at once.
    if (!layer->header_) {
        engine::log::error(std::string(logTag) + "->init no header param");
        return layer;
    }
    // Started here and not in the constructor: weak_from_this() works only once the shared pointer
    // exists, and the virtual steps reach the daily overrides only on a finished object.
    layer->start();
    return layer;
}

std::shared_ptr<engine::Group> AnimatedCoinStackLayer::getAmountGroup() const {
    return params_.noAmountBox ? nullptr : amountGroup_;
}

bool AnimatedCoinStackLayer::shown() const { return view_ && !view_->isRemoved(); }

// Runs fn after the delay, but only if the layer still exists and its view is shown. Callers
// capture a bare this; the lock taken in the timer keeps the layer alive while fn runs, even if an
// event makes the owner drop its pointer.
void AnimatedCoinStackLayer::later(std::int64_t delayMs, std::function<void()> fn) {
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    // The rain arms a timer per coin; handles of timers that fired are dropped.
    if (timers_.size() > 64)
        std::erase_if(timers_, [](engine::Handle timer) { return !engine::runtime().isTimerActive(timer); });
    timers_.push_back(engine::runtime().performWithDelay(delayMs, [weak, fn = std::move(fn)](const engine::TimerEvent&) {
        auto self = weak.lock();
        if (self && self->shown()) fn();
    }));
}

// An event may call destroy() while it runs: destroy() leaves params_ alone, so the function being
// called stays intact.
void AnimatedCoinStackLayer::fire(const Event& event) {
    if (event && shown()) event();
}

void AnimatedCoinStackLayer::start() {
    view_ = kit::_newGrp();
    auto darkener = engine::Rect::create(view_.get(), 0, 0, layoutManager->getWidth(), layoutManager->getHeight());
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(params_.daily ? 0.9 : 0.8);
    kit::Utils::stopPropagation(*darkener);
    // Hidden rather than left out with noDarkener, because fadeOut() reports its end from the
    // darkener's transition and returns early without one.
    darkener->setVisible(!params_.noDarkener);
    darkener_ = darkener;
    // A custom button stays hidden until showButton() brings it in.
    if (params_.customButton) params_.customButton->setVisible(false);

    // First stage: the rays grow, the stacks fly in and the coins start to rain.
    rays_ = kit::_newImg(view_, params_.daily ? std::string("levelup/rays") : params_.rayBgPath);
    rays_->setScale(0, 0);
    rays_->setAnchorY(0.6);
    rays_->setY(300);
    // The rays start at scale 0 and 300 below their place. They are full grown after 1100 ms in
    // the daily look (400 + 700) and after 1300 ms otherwise (300 + 1000).
    if (params_.daily) {
        tr::to(rays_, {.y = 0, .xScale = 0.8, .yScale = 0.8, .timeMs = 700, .delayMs = 400, .easing = ease::outBack});
    } else {
        tr::to(rays_, {.y = 0, .xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = 300, .easing = ease::outQuad});
    }
    // The stacks lie under the win group, also when built later.
    stacksGroup_ = kit::_newGrp(view_);
    stacksGroup_->setPosition(0, -50);
    startStackField();

    winGroup_ = kit::_newGrp(view_);
    // Without the amount box the rays and the rain still run, but the header is not inserted and
    // no collect button comes. The owner has to call moveStackToWallet() to go on.
    if (params_.noAmountBox) return;
    buildAmountGroup();
    later(params_.delay, [this] { secondStage(); });
}

// The stacks must exist before the first pass: with an empty list rainPass() arms no further timer
// and the rain would never begin.
void AnimatedCoinStackLayer::startStackField() {
    buildStacks();
    later(500, [this] { rainPass(); });
}

// With a preDelay of 600 the stacks are built at 600 ms and the rain starts at 1100 ms; unset,
// they are built at once. The calls name the base class on purpose: a plain startStackField()
// would reach the daily override, which leads back here without end.
void AnimatedCoinStackLayer::startDailyStackField() {
    const auto preDelay = params_.daily->preDelay;
    if (!preDelay) return AnimatedCoinStackLayer::startStackField();
    later(*preDelay, [this] { AnimatedCoinStackLayer::startStackField(); });
}

// Indexes start at 1. A place with a bouncer also gets a failer tied to its main stack. Failers go
// only into allStacks_, so the rain can pick them, while the flight and the fall walk mainStacks_
// and leave them out.
void AnimatedCoinStackLayer::buildStacks() {
    int index = 0;
    for (const auto& place : kCoinStackField) {
        auto stack = CoinStack::create({.index = ++index});
        stacksGroup_->insert(stack->getView());
        stack->setBasePosition(place.x / 4, place.y / 4);
        mainStacks_.push_back(stack);
        allStacks_.push_back(std::make_shared<Raiser>(Raiser{stack, nullptr}));
        if (!place.bouncer) continue;
        auto failer = CoinStackFailer::create({.mainStack = stack, .direction = place.bouncer});
        stacksGroup_->insert(failer->getView());
        failer->setBasePosition(place.x / 4, place.y / 4);
        allStacks_.push_back(std::make_shared<Raiser>(Raiser{nullptr, failer}));
    }
}

// Draws entries at random until one accepts a coin, then arms the next pass. It makes at most as
// many draws as there are entries, and an entry can be drawn twice, so the rain may end while an
// undrawn stack still has room. A collect ends it too, and rearmCollect() does not start it again.
void AnimatedCoinStackLayer::rainPass() {
    for (std::size_t draw = 0; draw < allStacks_.size() && !collected_; ++draw) {
        const auto pick = static_cast<std::size_t>(kit::_random(0, static_cast<std::int64_t>(allStacks_.size()) - 1));
        if (allStacks_[pick]->raise()) {
            later(80, [this] { rainPass(); });
            return;
        }
    }
}

// Builds the box out of sight at y 600; secondStage() moves it in. The dim panel goes in first to
// lie behind the box and starts at alpha 0 until settleAmountBox() shows it.
void AnimatedCoinStackLayer::buildAmountGroup() {
    amountGroup_ = kit::_newGrp();
    if (params_.buttomDimOut) {
        const double height = layoutManager->getActualSize().second * 0.4;
        auto panel = engine::Rect::create(amountGroup_.get(), 0, 0, 300, height);
        panel->setAnchorY(0);
        panel->setFill(engine::LinearGradient{.color1 = {0, 0, 0, 0.8}, .color2 = {0, 0, 0, 0.5}});
        panel->setAlpha(0);
        dimOut_ = panel;
    }
    const bool daily = params_.daily.has_value();
    box_ = kit::_newImg(amountGroup_, daily ? std::string("dailychallenge/amount_display") : params_.amountBoxPath);
    amountGroup_->setY(600);
    glow_ = kit::_newImg(amountGroup_,
                         daily ? std::string("dailychallenge/amount_highlighter") : params_.amountHighlihterBoxPath);
    if (daily) {
        smallBox_ = kit::_newImg(amountGroup_, "dailychallenge/amount_display_small");
        smallBox_->setY(kDailyCounterY);
        smallBox_->setVisible(params_.bonusChips.has_value());
    }
    winGroup_->insert(amountGroup_);
    // The header becomes a child of the win group here, so it moves with the group from now on. It
    // lies over the amount box unless headerBelowScore brings the box to the front.
    winGroup_->insert(header_);
    if (params_.headerBelowScore) amountGroup_->toFront();

    if (engine::setFillEffect(*glow_, "brightness")) engine::setEffectParam(*glow_, "intensity", 0.5);
    // Only the starting brightness: the loop then swings the rays between 0.6 and 0.01, or 0.4 and
    // 0.01 in the daily look.
    if (engine::setFillEffect(*rays_, "brightness")) engine::setEffectParam(*rays_, "intensity", daily ? 1 : 1.4);
    glowLoop(rays_, daily ? 0.4 : 0.6, true);
}

// The target glows up and down again and again while it, the win group and
// (for the rays) the layer are shown.
void AnimatedCoinStackLayer::glowLoop(const std::shared_ptr<engine::DisplayObject>& target, double high, bool rays) {
    // One round takes 1600 ms, 1000 up to high and 600 down to 0.01, and then the method calls
    // itself again. The callbacks hold the layer and the target weakly, so a running glow keeps
    // neither alive.
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    auto still = [weak, rays](engine::DisplayObject& object) {
        auto self = weak.lock();
        return self && alive(self->winGroup_) && !object.isRemoved() && (!rays || self->shown());
    };
    std::weak_ptr<engine::DisplayObject> glowing = target;
    tr::to(target, {.effect = {{"intensity", high}},
                    .timeMs = 1000,
                    .onComplete = [weak, glowing, high, rays, still](engine::DisplayObject& object) {
                        if (!still(object)) return;
                        tr::to(glowing.lock(), {.effect = {{"intensity", 0.01}},
                                                .timeMs = 600,
                                                .onComplete = [weak, glowing, high, rays, still](engine::DisplayObject& o) {
                                                    auto self = weak.lock();
                                                    if (self && still(o)) self->glowLoop(glowing.lock(), high, rays);
                                                }});
                    }});
}

// Brings the amount box in and counts the chips up. With a scoreDuration of 2000 the count starts
// at 800 ms and the box settles at 2900 ms (800 + 2000 + 100), measured from this call.
void AnimatedCoinStackLayer::secondStage() {
    if (!alive(winGroup_)) return;
    // Must set counter_, in an override too: the timer below uses it without a check.
    buildCounter();

    const double firstStop = params_.daily ? 128 : params_.phase1EndY;
    tr::to(winGroup_, {.y = -50 + params_.phase2YShift, .timeMs = 500, .easing = ease::inBack});
    tr::to(amountGroup_, {.y = firstStop, .timeMs = 600, .delayMs = 250, .easing = ease::outBack});
    glowLoop(glow_, 0.5, false);

    later(800, [this] {
        auto group = counter_->group();
        group->setScale(3, 3);
        tr::to(group, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outQuad});
        const auto duration = params_.scoreDuration.value_or(0);
        // A daily prize without chips counts nothing, but the steps after this still run, so the
        // collect button comes either way.
        if (!params_.daily) {
            kit::Utils::showScore(counter_, params_.bonusChips.value_or(0), 0, duration, 30, box_->width() - 32);
        } else if (params_.bonusChips) {
            // Signed with the chips label, except for a plain chips prize.
            kit::Utils::ScoreOptions form{.maxWidth = 150};
            if (params_.daily->prizeSlug != "chipsprize") {
                form.prefix = "+";
                form.suffix = " " + kit::S_("topbar.label_chips");
            }
            kit::Utils::showScore2(counter_, *params_.bonusChips, 0, duration, form);
        }
        play("magic_bonus_coll");
        later(duration + 100, [this] { settleAmountBox(); });
    });
}

// Needs box_ for the width limit, so buildAmountGroup() must have run. No text is set here; the
// count in secondStage() supplies it.
void AnimatedCoinStackLayer::buildCounter() {
    kit::TextOption text;
    text.font = FNT->led();
    text.size = 32;
    text.shadowColor = "000000";
    text.shadowAlpha = 0.5;
    text.shadowSizeX = 0;
    text.shadowSizeY = 1;
    text.maxWidth = box_->width() - 40;
    counter_ = kit::Utils::createTextOption(amountGroup_.get(), text);
    counter_->field()->setFill(FNT->achievementColor());
}

// The daily look's amount display: the prize's name above the counter,
// which stays hidden without chips.
void AnimatedCoinStackLayer::buildDailyTexts() {
    kit::TextOption name;
    name.text = params_.daily->prizeTitle;
    name.font = FNT->bold();
    name.size = params_.daily->smallFont ? 16 : 20;
    name.shadowColor = "000000";
    name.shadowAlpha = 1;
    name.shadowSizeX = 0;
    name.shadowSizeY = 1;
    name.maxWidth = 230;
    name.y = kDailyNameY;
    prizeName_ = kit::Utils::createTextOption(amountGroup_.get(), name);

    kit::TextOption text;
    text.font = FNT->led();
    text.size = 24;
    text.maxWidth = 150;
    text.y = kDailyCounterY;
    counter_ = kit::Utils::createTextOption(amountGroup_.get(), text);
    // Hidden and not skipped, because secondStage() scales the counter's group with or without
    // chips.
    counter_->group()->setVisible(params_.bonusChips.has_value());
}

void AnimatedCoinStackLayer::settleAmountBox() {
    play("jingle2");
    if (dimOut_) tr::to(dimOut_, {.alpha = 0.9, .timeMs = 500, .easing = ease::outBack});
    // phase2YShift is added here and taken off the amount box below, which is a child of this
    // group. With a shift of 20 the group goes to -40 and the box to 102, together 62, the same as
    // -60 + 122 without a shift: the header moves and the box stays put.
    tr::to(winGroup_, {.y = -60 + params_.phase2YShift, .timeMs = 500, .easing = ease::inBack});
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    tr::to(amountGroup_, {.y = 122 - params_.phase2YShift,
                          .timeMs = 500,
                          .easing = ease::inBack,
                          .onComplete = [weak](engine::DisplayObject&) {
                              auto self = weak.lock();
                              if (self && self->shown()) self->showButton();
                          }});
}

// Shows the owner's button or builds one for the look in use; each leads to onCollect(). It runs
// once, after the box has settled.
void AnimatedCoinStackLayer::showButton() {
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    auto collect = [weak] {
        if (auto self = weak.lock()) self->onCollect();
    };
    if (params_.customButton) {
        button_ = params_.customButton;
        button_->addTouchListener([collect](const engine::TouchEvent& touch) {
            // Collects as soon as the finger goes down; repeated touches are stopped by collected_
            // in onCollect().
            if (touch.phase == engine::TouchPhase::Began) collect();
            return true;
        });
    } else if (params_.daily) {
        button_ = kit::Utils::getGenericButton(kit::S_("scratchcards.collectrewardbutton"), 200, collect, "3aa02c", 48, 13)
                      .view;
        button_->setName(kCollectButton);
    } else {
        button_ = kit::Interface::createPositiveButton(nullptr, kit::S_("scratchcards.collectrewardbutton"), collect).view;
        button_->setName(kCollectButton);
    }
    button_->setVisible(true);
    // Added to the button's own y, so a custom button at 10 ends at 70. The value is relative to
    // the amount group, which takes the button in below.
    button_->setY(button_->y() + 60);
    play("pop1");
    button_->setScale(0, 0);
    tr::to(button_, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    // As a child of the amount group the button leaves with it on collect and comes back with it
    // in rearmCollect().
    amountGroup_->insert(button_);
    if (params_.facebookShareEnabled && params_.onFacebookShare) showShareButton();
}

void AnimatedCoinStackLayer::showShareButton() {
    share_ = kit::_newGrp(amountGroup_);
    kit::_newImg(share_, "common/fb_share_round");
    kit::TextOption label;
    label.text = kit::S_("facebook.share_small");
    label.font = FNT->bold();
    label.size = 10;
    label.color = "ffffff";
    label.y = 16;
    kit::Utils::createTextOption(share_.get(), label);
    share_->setPosition(155, -30);
    share_->setScale(0, 0);
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    share_->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        // Sharing ends with the collect press, although the icon is still fading out then.
        if (self && !self->collected_ && self->params_.onFacebookShare) self->params_.onFacebookShare();
        return true;
    });
    soundManager->playDelayedSound("pop1", 100);
    tr::to(share_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 100, .easing = ease::outBack,
                    .onComplete = [weak](engine::DisplayObject&) {
                        if (auto self = weak.lock()) self->pulseShare();
                    }});
}

// Each round of 3000 ms starts the next from its end. A round that ends while collected_ is set is
// the last one.
void AnimatedCoinStackLayer::pulseShare() {
    if (collected_ || !alive(share_)) return;
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    tr::to(share_, {.xScale = 0.8, .yScale = 0.8, .timeMs = 3000, .easing = ease::continuousLoop,
                    .onComplete = [weak](engine::DisplayObject&) {
                        if (auto self = weak.lock()) self->pulseShare();
                    }});
}

// Clears the box and header away, then hands over after 800 ms. If onBeforeMoveStackToWallet is
// set, nothing more happens until the owner calls moveStackToWallet() on success or rearmCollect()
// on failure.
void AnimatedCoinStackLayer::onCollect() {
    if (collected_ || !shown()) return;
    collected_ = true;  // also ends the coin rain
    if (dimOut_) tr::to(dimOut_, {.alpha = 0, .timeMs = 200, .easing = ease::inBack});
    tr::to(amountGroup_, {.y = 408, .alpha = 0, .timeMs = 500, .easing = ease::inBack});
    tr::to(winGroup_, {.y = -470, .timeMs = 500, .delayMs = 400, .easing = ease::inBack});
    later(800, [this] {
        if (params_.onBeforeMoveStackToWallet)
            fire(params_.onBeforeMoveStackToWallet);
        else
            moveStackToWallet();
    });
}

void AnimatedCoinStackLayer::rearmCollect() {
    // Does nothing before a collect press or once the flight has begun. Since collected_ is set
    // only by a press on the button, both groups exist past this line.
    if (!collected_ || moving_ || !shown()) return;
    collected_ = false;
    // The win group's exit lasts until 900 ms (400 + 500) but the owner is asked at 800 ms, so a
    // quick failure would otherwise leave two moves working on the same y.
    tr::cancel(*winGroup_);
    tr::cancel(*amountGroup_);
    tr::to(winGroup_, {.y = -60 + params_.phase2YShift, .timeMs = 300, .easing = ease::outBack});
    tr::to(amountGroup_, {.y = 122 - params_.phase2YShift, .alpha = 1, .timeMs = 300, .easing = ease::outBack});
}

// Called by onCollect() or by the owner. moving_ is never cleared, so the stacks leave only once
// per layer, whichever way they go.
void AnimatedCoinStackLayer::moveStackToWallet() {
    if (!shown() || moving_) return;
    moving_ = true;
    if (!params_.moveToWallet) {
        fallAway();
        return;
    }
    tr::to(rays_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = ease::inBack});
    // Each stack starts after its own delay d. With d = 200 it lands at 700 ms and is faded out at
    // 1000; with d = 500 it lands at 1000 and is faded out at 1300, still before the closing step
    // at 1600.
    for (const auto& stack : mainStacks_) {
        const auto d = kit::_random(200, 500);
        auto view = stack->getView();
        // Relative to the stacks group, which sits at y -50, so a y of -90 is -140 in the view.
        // The random offset spreads the landing points from -130 to -110, or from -100 to -80 in
        // the daily look.
        const double left = params_.daily ? -90 : -120;
        tr::to(view, {.x = left + static_cast<double>(kit::_random(-10, 10)),
                      .y = -90,
                      .xScale = 0.2,
                      .yScale = 0.2,
                      .timeMs = 500,
                      .delayMs = d,
                      .easing = ease::inQuad});
        tr::to(view, {.alpha = 0, .timeMs = 500, .delayMs = d + 300});
        // The coin sound comes 400 to 500 ms after the stack's start, just before or as it lands.
        later(d + 300 + kit::_random(100, 200), [] { playTimed("coin" + std::to_string(kit::_random(1, 4))); });
    }
    play("jingle1");
    later(500, [this] { fire(params_.onChipStackIsMovingToWallet); });
    // The event takes the place of fadeOut(): an owner that sets it has to fade or destroy the
    // layer itself.
    later(1600, [this] {
        if (params_.onStackMovedToWallet)
            fire(params_.onStackMovedToWallet);
        else
            fadeOut();
    });
}

// The ending without a wallet: the stacks drop and fade, and onChipStackIsMovingToWallet is not
// fired. The last stack has faded by 800 ms (500 + 300), when the closing step runs, though its
// fall goes on unseen until 1000 ms.
void AnimatedCoinStackLayer::fallAway() {
    for (const auto& stack : mainStacks_) {
        const auto d = kit::_random(200, 500);
        tr::to(stack->getView(), {.y = 500, .timeMs = 500, .delayMs = d, .easing = ease::inQuad});
        tr::to(stack->getView(), {.alpha = 0, .timeMs = 300, .delayMs = d});
    }
    tr::to(rays_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = ease::inBack});
    play("jingle1");
    later(800, [this] {
        if (params_.onStackMovedToWallet)
            fire(params_.onStackMovedToWallet);
        else
            fadeOut();
    });
}

// Fades only the darkener; the view stays until destroy(). onComplete is dropped, not called
// early, if the layer is not shown now or when the fade ends.
void AnimatedCoinStackLayer::fadeOut(std::function<void()> onComplete, std::int64_t duration) {
    if (!shown() || !darkener_) return;
    std::weak_ptr<AnimatedCoinStackLayer> weak = weak_from_this();
    tr::to(darkener_, {.alpha = 0,
                       .timeMs = duration,
                       .onComplete = [weak, onComplete = std::move(onComplete)](engine::DisplayObject&) {
                           auto self = weak.lock();
                           if (self && self->shown() && onComplete) onComplete();
                       }});
}

// Ends the show at any stage. Resetting view_ makes shown() false, so transition callbacks that
// come later do nothing.
void AnimatedCoinStackLayer::destroy() {
    for (auto timer : timers_) engine::runtime().cancelTimer(timer);
    timers_.clear();
    // Before showButton() the custom button is not yet part of the view, so removing the view
    // alone would leave it behind.
    if (params_.customButton && !params_.customButton->isRemoved()) params_.customButton->removeSelf();
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
    // With an amount box the header sits in the view's win group; with noAmountBox it was never
    // inserted, and only the pointer is released here.
    header_.reset();
    darkener_.reset();
    rays_.reset();
    stacksGroup_.reset();
    winGroup_.reset();
    amountGroup_.reset();
    dimOut_.reset();
    box_.reset();
    glow_.reset();
    counter_.reset();
    prizeName_.reset();
    smallBox_.reset();
    button_.reset();
    share_.reset();
    mainStacks_.clear();
    allStacks_.clear();
}
