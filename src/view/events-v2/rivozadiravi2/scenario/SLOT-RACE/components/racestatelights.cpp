/*
 * Runs the start lights: a board that flies in, a row of lamps and texts that depend on the style
 * asked for. showStyle() stores the style and starts it at once if the board is in place,
 * otherwise when the fly-in ends. startStyle() clears the board, then sets off a running light or
 * the countdown, which finally sends the board away by itself. flownIn_ and flyingIn_ tell where
 * the board is; both are false while it is away or leaving.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racestatelights.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The order must follow the values of Lamp, because at() turns them straight into the index.
constexpr const char* kLampNames[] = {"countdown/src_countdown_light_green", "countdown/src_countdown_light_red",
                                      "countdown/src_countdown_light_yellow"};
constexpr const char* kTextNames[] = {"countdown/src_countdowntext1", "countdown/src_countdowntext2",
                                      "countdown/src_countdowntext3"};
// Indexes into kTextNames and texts_.
constexpr int kReady = 0, kQualify = 1, kGo = 2;
constexpr double kHiddenTextScale = 0.01;
constexpr double kTextGap = 4, kDescriptionGap = 4, kDescriptionSize = 8, kHintPadding = 3;
constexpr const char* kRunTimer = "run";
constexpr const char* kCountdownTimer = "countdown";
constexpr const char* kFlyOutTimer = "flyout";

std::size_t at(SlotRaceStateLights::Lamp lamp) { return static_cast<std::size_t>(lamp); }

}  // namespace

SlotRaceStateLights::SlotRaceStateLights(const SlotRaceSetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("slotrace.lights");
    kit::_newImg(view_, slotrace::asset(setup_, "countdown/src_countdown_backshadow"));
    board_ = kit::_newImg(view_, slotrace::asset(setup_, "countdown/src_countdown_bg"));
    const double boardWidth = board_->width();
    auto description = kit::Utils::createTextOption(
        view_.get(), {.text = kit::S_("rivozadiravi2_slotrace.qualify_desc"),
                      .size = kDescriptionSize,
                      .font = UiBlockers::getBoldFont(),
                      .y = board_->height() / 2 + kDescriptionGap,
                      // A dark edge keeps the white words readable where
                      // they cross the track's white lines below the board.
                      .shadowColor = std::string("000000"),
                      .maxAreaWidth = boardWidth,
                      .anchorY = 0});
    description_ = description->group();
    // The hint's lines lie over the track's rings below the board: a dark
    // plate of their own, shown and hidden with them, keeps them readable.
    const double hintHeight = description->getHeight() + 2 * kHintPadding;
    // The text hangs down from y 0, so the plate's centre is moved to leave the padding on both
    // sides: for a text 20 high the plate is 26 high, centred at 10, and reaches from -3 to 23.
    auto plate = engine::RoundedRect::create(description->group().get(), 0, hintHeight / 2 - kHintPadding, boardWidth,
                                             hintHeight, kHintPadding * 2);
    plate->setFillColor(10 / 255.0, 10 / 255.0, 20 / 255.0, 0.85);
    plate->toBack();
    // Negative is upwards: for a board 40 high the texts stand at -24, 4 units above its top edge.
    textY_ = -board_->height() / 2 - kTextGap;
    for (int i = 0; i < 3; ++i) texts_[i] = kit::_newImg(view_, slotrace::asset(setup_, kTextNames[i]));
    row_ = kit::_newGrp(view_);
    for (int place = 0; place < kLamps; ++place) {
        for (std::size_t kind = 0; kind < 3; ++kind) {
            auto lamp = kit::_newImg(row_, slotrace::asset(setup_, kLampNames[kind]));
            // Centres the row on 0: four lamps stand at -1.5, -0.5, 0.5 and 1.5 spacings. The
            // three colours of a place lie on top of each other, and their alpha decides which one
            // shows.
            lamp->setX((place - (kLamps - 1) / 2.0) * kLampSpacing);
            lamp->setAlpha(0);
            if (engine::setFillEffect(*lamp, "exposure")) engine::setEffectParam(*lamp, "intensity", 0);
            places_[place].lamps[kind] = lamp;
        }
    }
    clean();
}

SlotRaceStateLights::~SlotRaceStateLights() { tweens_->cancelAll(); }

// Places count from 1 to kLamps, the arrays from 0. The range is not checked here, in isLampOn()
// or in switchLamp().
const std::shared_ptr<engine::DisplayObject>& SlotRaceStateLights::stateLamp(Lamp lamp, int place) const {
    return places_[place - 1].lamps[at(lamp)];
}

bool SlotRaceStateLights::isLampOn(Lamp lamp, int place) const { return places_[place - 1].on[at(lamp)]; }

void SlotRaceStateLights::switchLamp(Lamp kind, int place, bool on, bool animated) {
    auto& slot = places_[place - 1];
    // on holds the state last asked for, not what the fade has reached. A repeat therefore leaves
    // a running fade alone, and callers may set every lamp at each step.
    if (slot.on[at(kind)] == on) return;
    slot.on[at(kind)] = on;
    const auto& lamp = slot.lamps[at(kind)];
    // Without this, an earlier fade or a flash still waiting for its delay would work against the
    // new state.
    tweens_->cancel(lamp);
    if (!animated) {
        lamp->setAlpha(on ? 1 : 0);
        engine::setEffectParam(*lamp, "intensity", 0);
        return;
    }
    if (!on) {
        // A flash still under way ends with the lamp.
        engine::setEffectParam(*lamp, "intensity", 0);
        tweens_->to(lamp, {.alpha = 0, .timeMs = kLampFadeMs});
        return;
    }
    tweens_->to(lamp, {.alpha = 1, .timeMs = kLampFadeMs, .easing = engine::easing::outSine});
    // The exposure rises and falls in two separate tweens, both with delays counted from now,
    // while the alpha fades in alongside.
    tweens_->to(lamp, {.effect = {{"intensity", kFlashExposure}}, .timeMs = kFlashMs, .delayMs = kFlashStartMs});
    tweens_->to(lamp, {.effect = {{"intensity", 0}}, .timeMs = kFlashMs, .delayMs = kFlashFallMs});
}

void SlotRaceStateLights::allLampsOff(bool animated) {
    for (int place = 1; place <= kLamps; ++place) {
        for (auto kind : {Lamp::Green, Lamp::Red, Lamp::Yellow}) switchLamp(kind, place, false, animated);
    }
}

void SlotRaceStateLights::showStyle(const std::string& style) {
    // A repeated style is ignored, even after the countdown has flown out; reset() clears the
    // stored name so that it can run again.
    if (style == style_) return;
    style_ = style;
    // A fly-in under way starts whichever style was asked for last; it also
    // brings the lights from transparent to opaque, so that they do not show
    // at its start, below their place, while it waits for its delay.
    if (flyingIn_) return;
    view_->setAlpha(1);
    if (flownIn_) {
        startStyle();
    } else {
        flyIn();
    }
}

void SlotRaceStateLights::clean() {
    // startStyle() and flyIn() clear this flag first to force a full pass.
    if (cleaned_) return;
    cleaned_ = true;
    // The timers are stopped by name and not with cancelAll(): a lamp already marked off may still
    // be fading, and as switchLamp() skips it below, it would stay half lit.
    for (const char* id : {kRunTimer, kCountdownTimer, kFlyOutTimer}) tweens_->stopIdTimer(id);
    for (const auto& text : texts_) tweens_->cancel(text);
    tweens_->cancel(view_);
    flyingIn_ = false;
    allLampsOff(true);
    for (const auto& text : texts_) {
        text->setScale(kHiddenTextScale, kHiddenTextScale);
        text->setY(textY_);
    }
    description_->setVisible(false);
    row_->setX(0);
}

void SlotRaceStateLights::reset() {
    // With no style stored, a fly-in that ends later starts nothing.
    style_.clear();
    clean();
}

void SlotRaceStateLights::hide() {
    reset();
    allLampsOff(false);
    flyOut();
}

void SlotRaceStateLights::flyOut() {
    // Nothing to send away, so a second call does not restart the movement.
    if (!flownIn_ && !flyingIn_) return;
    // Cleared before the tween starts, so a new style asked for during the fly-out begins a fresh
    // fly-in.
    flownIn_ = false;
    flyingIn_ = false;
    tweens_->cancel(view_);
    tweens_->to(view_, {.y = -kFlyShift,
                        .alpha = 0,
                        .xScale = kFlyScale,
                        .yScale = kFlyScale,
                        .timeMs = kFlyOutMs,
                        .easing = engine::easing::inBack});
}

void SlotRaceStateLights::flyIn() {
    if (flownIn_ || flyingIn_) return;
    cleaned_ = false;
    // Must run before flyingIn_ is set and the start values are given: it clears that flag and
    // cancels a fly-out that may still be moving the view.
    clean();
    flyingIn_ = true;
    // The board enters from below and flyOut() leaves it above, so the start position is set anew
    // each time.
    view_->setPosition(0, kFlyShift);
    view_->setScale(kFlyScale, kFlyScale);
    view_->setAlpha(0);
    tweens_->to(view_, {.x = 0,
                        .y = 0,
                        .alpha = 1,
                        .xScale = 1,
                        .yScale = 1,
                        .timeMs = kFlyInMs,
                        .delayMs = kFlyInDelayMs,
                        .easing = engine::easing::outBack,
                        .onComplete = [this](engine::DisplayObject&) {
                            flyingIn_ = false;
                            // Set before startStyle(), so that a style requested from now on
                            // starts directly.
                            flownIn_ = true;
                            if (!style_.empty()) startStyle();
                        }});
}

// Expects the text at the tiny scale clean() gives it; outBack lets it overshoot a little before
// it settles at full size.
void SlotRaceStateLights::popIn(const std::shared_ptr<engine::DisplayObject>& text, std::int64_t delayMs) {
    tweens_->to(text, {.xScale = 1, .yScale = 1, .timeMs = kTextPopMs, .delayMs = delayMs,
                       .easing = engine::easing::outBack});
}

void SlotRaceStateLights::startStyle() {
    // Forces clean() to stop the previous style's timers and hide its texts. This includes a
    // fly-out still waiting after the countdown, so the board stays for the new style. A name that
    // matches no branch leaves the board cleared.
    cleaned_ = false;
    clean();
    engine::trace::emit("slotrace", {{"event", "lights"}, {"style", style_}});
    if (style_ == kConnect) {
        runLight(Lamp::Yellow, kConnectStepMs);
    } else if (style_ == kWait) {
        runLight(Lamp::Red, kWaitStepMs);
        popIn(texts_[kQualify], kTextPopDelayMs);
        slotrace::playSound(setup_, "state_qualify");
        description_->setVisible(true);
    } else if (style_ == kCountdown) {
        popIn(texts_[kReady], kTextPopDelayMs);
        // Must be zero before the first tick, as countdownStep() counts up and then picks the
        // lamp. The timer ticks kLamps times: three red steps and the green one.
        countdownStep_ = 0;
        tweens_->timerId(kCountdownTimer, kCountdownStepMs, [this] { countdownStep(); }, kLamps);
    }
}

// Lamp 1 on, then each step the next one (after 4 comes 1).
void SlotRaceStateLights::runLight(Lamp lamp, std::int64_t stepMs) {
    runningPlace_ = 1;
    for (int place = 1; place <= kLamps; ++place) switchLamp(lamp, place, place == 1, true);
    tweens_->timerId(
        kRunTimer, stepMs,
        [this, lamp] {
            // 3 gives 4, and 4 gives 1.
            runningPlace_ = runningPlace_ % kLamps + 1;
            // Every place is told its state, but only the lamp going out and the next one change.
            for (int place = 1; place <= kLamps; ++place) switchLamp(lamp, place, place == runningPlace_, true);
        },
        0);
}

// Red lamps 4, 3 and 2 a second apart, then all green at the start.
void SlotRaceStateLights::countdownStep() {
    ++countdownStep_;
    if (countdownStep_ < kLamps) {
        // Steps 1, 2 and 3 light lamps 4, 3 and 2; lamp 1 stays dark until the green.
        switchLamp(Lamp::Red, kLamps + 1 - countdownStep_, true, true);
        slotrace::playSound(setup_, "state_stat");
        // Started on the last red step, with its delay counted from there, not from the green.
        if (countdownStep_ == kLamps - 1) popIn(texts_[kGo], kGoTextDelayMs);
        return;
    }
    // Switched without a fade, so no red is left glowing over or under the green.
    allLampsOff(false);
    for (int place = 1; place <= kLamps; ++place) switchLamp(Lamp::Green, place, true, false);
    // The tween goes first, or it could make the text grow again after it has been shrunk.
    tweens_->cancel(texts_[kReady]);
    texts_[kReady]->setScale(kHiddenTextScale, kHiddenTextScale);
    slotrace::playSound(setup_, "state_go");
    // The green stays for kGoFlyOutMs before the board leaves.
    tweens_->timerId(kFlyOutTimer, kGoFlyOutMs, [this] { flyOut(); });
}

void SlotRaceStateLights::destroy() {
    // The timers and the fly-in's end call back into this object, so they are stopped before the
    // view is removed.
    tweens_->cancelAll();
    view_->removeSelf();
}
