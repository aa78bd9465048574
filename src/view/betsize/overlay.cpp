/*
 * Shows the choice between playing the challenge and playing for the jackpot, and reports it once
 * through the callbacks given to init(). build() lays out the panels and controls from the
 * parameters, then animate() moves them in and starts the pulses, which keep rescheduling
 * themselves on tweens_. The jackpot panel is optional, and an empty jackpot_ is what the later
 * steps go by. Choosing, continuing and closing all pass through take(), so only the first of them
 * counts, and then the overlay is hidden.
 */
#include "src/view/betsize/overlay.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/betsize/components/jackpotDisplay.h"
#include "src/view/betsize/components/outlinedText.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kBetSizeContext = "bet-size selection";
// The x distance is used on both sides of the centre: challenge at 105, jackpot at -105. A
// challenge panel without a partner stays at 0.
constexpr double kPanelX = 105, kPanelY = 10;
constexpr double kTitleY = -128, kBottomY = 128, kCheckX = -205, kCloseX = 218;
constexpr double kCloseSize = 25, kContinueX = 135, kContinueY = 124, kContinueScale = 0.85;
constexpr std::int64_t kPulsePauseMs = 2000;
// Where the five sparkles of the jackpot panel twinkle.
constexpr double kSparkles[5][2] = {{-60, -55}, {55, -62}, {-35, -15}, {62, -10}, {5, -75}};

constexpr double kPanelTextWidth = 170, kTitleWidth = 400;

std::shared_ptr<kit::TextObject> panelText(engine::Group& panel, const std::string& text, double size, double y) {
    return betsizeText::outlined(panel, text, size, y, kPanelTextWidth, true);
}

std::string minBetText(double bet) {
    return kit::Utils::toUpper(kit::S_("maxbetmania.minbet")) + " " + kit::Utils::formatNumber(bet);
}

// A picture that pops in from nothing within the first 800 ms.
void popIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs) {
    object->setScale(0.1, 0.1);
    object->setAlpha(0);
    tweens.to(object, {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 400, .delayMs = delayMs,
                       .easing = ease::outBack});
}

}  // namespace

BetSizeSelectionOverlay::~BetSizeSelectionOverlay() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
}

void BetSizeSelectionOverlay::init(const OverlayParams& params) {
    if (view_) destroy();
    taken_ = false;
    tweens_ = TWEEN->createTweenGroup();
    const auto* choose = params.get<Choose>("onChooseMaxBetFunc");
    const auto* cancel = params.get<std::function<void()>>("onCancelFunc");
    // A callback that was not passed becomes an empty function, which the choosing and cancelling
    // methods test before calling.
    onChoose_ = choose ? *choose : Choose{};
    onCancel_ = cancel ? *cancel : std::function<void()>{};
    // The sound hangs on tweens_, so a screen destroyed within 200 ms stays silent.
    tweens_->timer(200, [] { soundManager->playSFX("betsizeintro"); });
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlock);
    // Remembers that a block is held, so that destroy() lifts it once and not again on a repeated
    // call.
    blocking_ = true;
    build(params.data());
    animate();
}

void BetSizeSelectionOverlay::build(const json& data) {
    challengeBet_ = jr::getNumber(data, "maxBetMania", 0, kBetSizeContext);
    const double spins = jr::getNumber(data, "maxBetManiaSpins", 0, kBetSizeContext);
    const double gameMaxBet = jr::getNumber(data, "gameMaxBet", 0, kBetSizeContext);
    const auto& list = jr::getArray(data, "jackpots", kBetSizeContext);
    // The jackpot is offered only if the game's highest bet reaches the smallest one it asks for:
    // with a smallest bet of 500, a maximum of 500 shows the panel and 400 does not. The test for
    // an empty list comes first, so smallestMinBet() is not asked about one.
    const bool withJackpot =
        list.is_array() && !list.empty() && gameMaxBet >= BetSizeJackpotDisplay::smallestMinBet(list);

    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("betsize.selection");
    const auto [screenW, screenH] = layoutManager->getActualSize();
    const double cx = layoutManager->getCenterX(), cy = layoutManager->getCenterY();
    auto darkener = engine::Rect::create(view_.get(), cx, cy, screenW, screenH);
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.6);
    darkener->setHitTestable(true);
    darkener->addTouchListener([](const engine::TouchEvent&) { return true; });
    darkener->addTapListener([](const engine::TapEvent&) { return true; });

    content_ = kit::_newGrp(view_);
    content_->setPosition(cx, cy);
    kit::_newImg(content_, "betsize/betsize_bg");
    title_ = betsizeText::outlined(*content_, kit::Utils::toUpper(kit::S_("maxbetmania.title")), 24, kTitleY,
                                   kTitleWidth, false, 2)
                 ->group();

    buildChallenge(spins);
    if (withJackpot) buildJackpot(list);
    buildControls(jr::getBool(data, "showContinueButton", false, kBetSizeContext));
}

// The background has to remain the panel's first child, because pulse() finds it by that place to
// brighten it. The panel has no parent yet; the button made from it is what goes into content_.
std::shared_ptr<engine::Group> BetSizeSelectionOverlay::makePanel(const char* background, const char* name) {
    auto panel = kit::_newGrp();
    panel->setName(name);
    auto bg = kit::_newImg(panel, background);
    bg->setName(std::string(name) + ".bg");
    if (engine::setFillEffect(*bg, "brightness")) engine::setEffectParam(*bg, "intensity", 0);
    return panel;
}

void BetSizeSelectionOverlay::buildChallenge(double spins) {
    challenge_ = makePanel("betsize/bg_mb", "betsize.selection.challenge");
    gift_ = kit::_newImg(challenge_, "betsize/mb_gift");
    gift_->setY(-35);
    panelText(*challenge_, kit::S_("maxbetmania.descmaxbetmania", {{"amount", kit::Utils::formatNumber(spins)}}), 12, 35);
    panelText(*challenge_, minBetText(challengeBet_), 14, 68);
    auto button = kit::TouchGroupButton::create(challenge_, [this] { chooseChallenge(); });
    content_->insert(button->view());
    // The height is set on the button's view, while animate() and pulse() move and scale the panel
    // inside it, so the two don't disturb each other.
    button->view()->setY(kPanelY);
}

void BetSizeSelectionOverlay::buildJackpot(const json& list) {
    jackpot_ = makePanel("betsize/bg_jp", "betsize.selection.jackpot");
    kit::_newImg(jackpot_, "betsize/jp_buckets")->setY(-48);
    for (const auto& [x, y] : kSparkles) {
        auto sparkle = kit::_newImg(jackpot_, "common-v2/misc/sparkle1");
        sparkle->setPosition(x, y);
        sparkle->setAlpha(0);
        // Time and delay come from the position, so the sparkles don't twinkle in step: the one at
        // (-60, -55) takes 680 ms after a delay of 250 ms, the one at (5, -75) takes 940 ms after
        // 50 ms. Adding 80 keeps both figures positive for the listed places; a new sparkle
        // further left or higher than -80 would need a larger offset.
        tweens_->to(sparkle, {.alpha = 1.0, .timeMs = 600 + static_cast<std::int64_t>(x + 80) * 4,
                              .delayMs = static_cast<std::int64_t>(y + 80) * 10, .easing = ease::continuousLoop,
                              .iterations = -1});
    }
    jackpots_ = std::make_shared<BetSizeJackpotDisplay>(list, true, true);
    jackpots_->getView()->setY(2);
    jackpot_->insert(jackpots_->getView());
    // The label and the choice use this one figure, so the player gets the bet that is shown.
    jackpotBet_ = jackpots_->getMinBet();
    panelText(*jackpot_, kit::S_("maxbetmania.descjackpot"), 12, 45);
    panelText(*jackpot_, minBetText(jackpotBet_), 14, 68);
    auto button = kit::TouchGroupButton::create(jackpot_, [this] { chooseJackpot(); });
    content_->insert(button->view());
    button->view()->setY(kPanelY);
}

void BetSizeSelectionOverlay::buildControls(bool withContinue) {
    // Box, tick and label share one group, so the button made from it covers the text as well.
    auto box = kit::_newGrp();
    box->setName("betsize.selection.checkbox");
    kit::_newImg(box, "common-v2/misc/checkbox");
    tick_ = kit::_newImg(box, "common-v2/misc/checker");
    // The tick means "don't show", hence the negation: it is visible while the screen is paused.
    tick_->setVisible(!maxBetMania->isLayerEnabled());
    kit::TextOption label;
    label.text = kit::Utils::toUpper(kit::S_("maxbetmania.dontshowlayer"));
    label.font = FNT->bold();
    label.size = 11;
    label.align = "left";
    label.anchorX = 0;
    label.x = 16;
    label.maxWidth = 160;
    kit::Utils::createTextOption(box.get(), label);
    auto button = kit::TouchGroupButton::create(box, [this] { toggleCheckBox(); });
    checkBox_ = button->view();
    checkBox_->setPosition(kCheckX, kBottomY);
    content_->insert(checkBox_);

    if (withContinue) {
        // Continue and close both end in cancel(); neither reports a bet.
        auto made = kit::Interface::createPositiveButton(
            content_.get(), kit::Utils::toUpper(kit::S_("maxbetmania.continuebtn")), [this] { cancel(); });
        continue_ = made.view;
        continue_->setName("betsize.selection.continue");
        // A little smaller and higher than the check box's line: the button then stands inside the frame, below the panel.
        continue_->setScale(kContinueScale, kContinueScale);
        continue_->setPosition(kContinueX, kContinueY);
    }

    auto close = kit::_newImg("popup/btn_close");
    close->setName("betsize.selection.close");
    close->setWidth(kCloseSize);
    close->setHeight(kCloseSize);
    auto closeButton = kit::TouchGroupButton::create(close, [this] { cancel(); });
    close_ = closeButton->view();
    close_->setPosition(kCloseX, kTitleY);
    content_->insert(closeButton->view());
}

void BetSizeSelectionOverlay::animate() {
    popIn(*tweens_, title_, 100);
    popIn(*tweens_, checkBox_, 300);
    popIn(*tweens_, close_, 400);
    if (!jackpot_) {
        // With no slide to wait for, the first pulse comes after the plain pause of 2000 ms.
        pulse(challenge_, kPulsePauseMs);
    } else {
        // The challenge panel comes from the right, the jackpot panel from the left.
        const double screenW = layoutManager->getActualSize().first;
        const std::pair<std::shared_ptr<engine::Group>, double> panels[] = {{challenge_, 1}, {jackpot_, -1}};
        for (const auto& [panel, side] : panels) {
            // Each panel starts a full screen width from the centre and lands at 100 + 600 = 700
            // ms, the moment its width is back to full as well. The first pulse follows 2000 ms
            // later, at 2700 ms, so it doesn't fight the slide over the scale.
            panel->setX(side * screenW);
            panel->setScale(0.5, 1);
            tweens_->to(panel, {.x = side * kPanelX, .timeMs = 600, .delayMs = 100, .easing = ease::outBounce});
            tweens_->to(panel, {.xScale = 1.0, .timeMs = 300, .delayMs = 400});
            pulse(panel, 700 + kPulsePauseMs);
        }
    }
    // The challenge gift breathes and rocks.
    gift_->setScale(0.95, 0.95);
    // One rocking takes 4000 ms and one breath 2000 ms, so the gift breathes twice each time it
    // rocks there and back.
    tweens_->to(gift_, {.xScale = 1.1, .yScale = 1.1, .timeMs = 2000, .easing = ease::continuousLoop, .iterations = -1});
    gift_->setRotation(10);
    tweens_->to(gift_, {.rotation = -10.0, .timeMs = 4000, .easing = ease::continuousLoop, .iterations = -1});
}

// Brightness 0.1 and scale 1.05 up in 750 ms and down in 750 ms, every
// 2000 ms after the last one ended.
void BetSizeSelectionOverlay::pulse(const std::shared_ptr<engine::Group>& panel, std::int64_t delayMs) {
    // The timer holds weak pointers only, so neither the overlay nor the panel is kept alive by
    // it. It schedules itself anew after 1500 + 2000 = 3500 ms: a panel first pulsed at 2000 ms is
    // pulsed again at 5500 and 9000 ms. The chain ends when destroy() cancels the timer or view_
    // is found empty.
    std::weak_ptr<Overlay> weak = weak_from_this();
    std::weak_ptr<engine::Group> target = panel;
    tweens_->timer(delayMs, [weak, target] {
        auto self = std::static_pointer_cast<BetSizeSelectionOverlay>(weak.lock());
        auto group = target.lock();
        if (!self || !self->view_ || !group) return;
        auto bg = group->numChildren() ? group->children().front() : nullptr;
        self->tweens_->to(group, {.xScale = 1.05, .yScale = 1.05, .timeMs = 1500, .easing = ease::continuousLoop});
        self->tweens_->to(bg, {.effect = {{"intensity", 0.1}}, .timeMs = 1500, .easing = ease::continuousLoop});
        self->pulse(group, 1500 + kPulsePauseMs);
    });
}

// Lets one decision through per showing. taken_ stays set until the next init(), and the test of
// view_ refuses calls once the screen is destroyed.
bool BetSizeSelectionOverlay::take() {
    if (taken_ || !view_) return false;
    taken_ = true;
    return true;
}

void BetSizeSelectionOverlay::chooseChallenge() {
    if (!take()) return;
    // Callback and bet are copied first: destroy() empties onChoose_ and sets the bet to 0, and
    // the function must stay alive while it runs, even if it closes this screen.
    const auto choose = onChoose_;
    const double bet = challengeBet_;
    if (choose) choose(true, bet);
    soundManager->playSFX("betselect");
    uiManager->hideOverlay();
}

void BetSizeSelectionOverlay::chooseJackpot() {
    // The panel is tested before take(), so a call without a jackpot panel doesn't use up the one
    // decision.
    if (!jackpot_ || !take()) return;
    const auto choose = onChoose_;
    const double bet = jackpotBet_;
    soundManager->playSFX("betselect");
    if (choose) choose(false, bet);
    uiManager->hideOverlay();
}

void BetSizeSelectionOverlay::cancel() {
    if (!take()) return;
    const auto onCancel = onCancel_;
    if (onCancel) onCancel();
    uiManager->hideOverlay();
}

// Ticking stores the current device time and so starts the pause; unticking clears it. The setting
// takes effect at once, whichever way the screen is left, but no longer changes after a decision.
void BetSizeSelectionOverlay::toggleCheckBox() {
    if (!tick_ || taken_) return;
    soundManager->playSFX("click1");
    const bool ticked = !tick_->isVisible();
    tick_->setVisible(ticked);
    maxBetMania->setEnableLayer(ticked);
}

// Timers and transitions stop before the objects they drive are released. jackpots_ is ended by
// its own destroy() while its view still hangs in the tree. The callbacks are emptied last, which
// frees whatever they captured.
void BetSizeSelectionOverlay::destroy() {
    if (blocking_) {
        blocking_ = false;
        offerManager->removeHardBlock(kOfferBlock);
    }
    if (tweens_) tweens_->cancelAll();
    if (jackpots_) jackpots_->destroy();
    jackpots_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
    challenge_.reset();
    jackpot_.reset();
    checkBox_.reset();
    continue_.reset();
    title_.reset();
    gift_.reset();
    tick_.reset();
    close_.reset();
    onChoose_ = {};
    onCancel_ = {};
    challengeBet_ = jackpotBet_ = 0;
}
