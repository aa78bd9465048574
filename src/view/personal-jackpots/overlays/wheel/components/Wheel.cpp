/*
 * Builds the two-ring draw wheel with its spin control and runs the loop of draws. A tap makes
 * SpinControl fade its button out and call back into Wheel::drawSpin(), which either plays a zero
 * draw locally or asks PJPManager for the next number. The rings then turn to currentDraw's
 * number, WHEEL_STOPPED goes out, and after a pause the next draw starts by itself until the
 * manager reports a failure or a collectable draw. Wheel and SpinControl share that state through
 * PJPManager and meet through its events, so currentDraw must be up to date before SPIN_STARTED is
 * dispatched. Timers and callbacks hold weak pointers, as the overlay may go at any time.
 */
#include "src/view/personal-jackpots/overlays/wheel/components/Wheel.h"

#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/wheel/components/Layers.h"
#include "src/view/personal-jackpots/overlays/wheel/components/WheelGlow.h"
#include "src/view/personal-jackpots/overlays/wheel/components/WheelMath.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace pjpwheel {

namespace {

using Event = PJPManagerClass::EVENT;
namespace ez = engine::easing;
constexpr double kInnerRadius = 50, kOuterRadius = 98;
// Between the number window and the zero-draw badge above it, so the
// window's frame keeps clear of the badge.
constexpr double kZeroBadgeGap = 5;
// The number window starts just right of the wheel's centre; the zero-draw
// line starts under the hub's rim, from the centre.
constexpr double kMarkerStart = 2, kZeroBadgeLeft = 24;
constexpr const char* kWheelImages = "personaljackpots/main/wheel/";

std::string image(const std::string& name) { return kWheelImages + name; }

// A call with loops at -1, as for "pjpspin", must be matched by stopSfx(). Without a sound manager
// both do nothing.
void sfx(const char* name, int loops = 0) {
    if (!soundManager.exists()) return;
    engine::PlayOptions options;
    options.loops = loops;
    soundManager->playSFX(name, options);
}
void stopSfx(const char* name) {
    if (soundManager.exists()) soundManager->stopSound(name);
}

// Missing data counts as no lucky numbers, which onTap() treats like a player who has collected
// none.
std::size_t luckyCount() { return PJPManager->data ? PJPManager->data->numbersCollected.size() : 0; }

// A draw the server gave as free now (no wait) stays free when a later clock
// sync sets the server time a second back.
bool lockedNow() {
    const auto& draw = PJPManager->currentDraw;
    return draw && draw->drawNext > 0 && draw->drawNextTime > dataManager->getServerTime();
}

// Places a digit on its ring by polar coordinates and turns it by the same angle. The angle is in
// degrees for the rotation and in radians for cos and sin: outer digit 3 at 108 degrees and radius
// 98 lands near (-30, 93).
std::shared_ptr<engine::DisplayObject> digitAt(engine::Group* ring, const std::string& type, int digit, double angle, double radius) {
    auto field = kit::_newImg(ring, image("numbers/" + std::to_string(digit)));
    field->setName("pjp.wheel." + type + "." + std::to_string(digit));
    const double rad = angle * std::numbers::pi / 180;
    field->setPosition(radius * std::cos(rad), radius * std::sin(rad));
    field->setRotation(angle);
    return field;
}

}  // namespace

// --- Spin control ----------------------------------------------------------

std::shared_ptr<SpinControl> SpinControl::create(const std::shared_ptr<TweenGroup>& tween, engine::Group* mainGrp,
                                                 std::function<void()> onSpinTouched) {
    // The order of insertion is the order of layers: the marker goes in before the button's
    // pictures, so the hub covers its left end, and the lock goes in last, above the button.
    auto c = std::make_shared<SpinControl>();
    c->tween_ = pjpscreen::subTween(tween);
    c->main_ = mainGrp;
    c->onSpinTouched_ = std::move(onSpinTouched);
    c->view_ = kit::_newGrp();
    c->view_->setName("pjp.wheel.control");
    c->innerGlow_ = std::make_shared<WheelGlow>(c->tween_, "inner");
    c->view_->insert(c->innerGlow_->view());
    c->darkener_ = kit::_newImg(c->view_, image("wheel_shadow"));
    c->darkener_->setScale(0.01, 0.01);
    c->darkener_->setAlpha(0);
    c->arrowBack_ = kit::_newImg(c->view_, image("arrow_back"));
    c->outerGlow_ = std::make_shared<WheelGlow>(c->tween_, "outer");
    c->view_->insert(c->outerGlow_->view());
    c->marker_ = kit::_newGrp(c->view_);
    c->marker_->setName("pjp.wheel.marker");
    auto window = kit::_newImg(c->marker_, image("display"));
    // Moves the marker by half the window's width so that the window's left edge, not its centre,
    // lies at kMarkerStart. A window 100 wide is put at x = 52.
    c->marker_->setX(kMarkerStart + window->width() / 2);
    c->marker_->setScale(0.01, 0.01);
    c->marker_->setAlpha(0);
    c->bottom_ = kit::_newImg(c->view_, image("spinbtn_bottom"));
    // A single slow turn of 9 degrees a second: 1800 degrees in 200 seconds.
    c->tween_->to(c->bottom_, {.rotation = 1800, .timeMs = 200000});
    kit::_newImg(c->view_, image("spinbtn_top"));
    std::weak_ptr<SpinControl> weak = c;
    auto button = kit::Interface::createImageButton(c->view_.get(), image("spin_button"), [weak] {
        if (auto self = weak.lock()) self->onTap();
    });
    // Taken before the label is added. setGrey() works on this picture alone, and the lock block
    // brings its own grey label.
    c->buttonImage_ = button.view->child(0);
    kit::_newImg(button.view, image("spin_text_" + kit::_locale()));
    c->button_ = button.view;
    c->button_->setName(kSpinButton);
    c->button_->setAlpha(0);
    c->button_->setVisible(false);
    c->arrowFront_ = kit::_newImg(c->view_, image("arrow_front"));
    for (const auto& arrow : {c->arrowBack_, c->arrowFront_}) {
        // reveal() later asks for the mask again to choose between sliding and fading, so the
        // hidden start made here must match that choice.
        if (engine::setMask(*arrow, kArrowMask)) {
            engine::setMaskScale(*arrow, assetManager->getMaskSize(), assetManager->getMaskSize());
            engine::setMaskY(*arrow, kArrowMaskAway);
        } else {
            arrow->setAlpha(0);  // without its mask an arrow fades instead
        }
    }
    c->lock_ = kit::_newGrp(c->view_);
    c->lock_->setName(kLockBlock);
    auto greyLabel = kit::_newImg(c->lock_, image("spin_text_" + kit::_locale()));
    greyLabel->setAlpha(0.6);
    engine::setFillEffect(*greyLabel, "grayscale");
    c->lock_->setVisible(false);
    c->lock_->setHitTestable(true);
    c->lock_->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        // Returning false outside the Locked state leaves the tap unhandled, so the lock block
        // doesn't swallow touches meant for the button.
        if (!self || self->state_ != State::Locked) return false;
        sfx("alert_warn");
        // Over the whole screen like the warning, so the hint bar stays below it.
        if (self->main_) self->main_->insert(LockedLayer(self->tween_));
        else self->view_->insert(LockedLayer(self->tween_));
        return true;
    });
    listenWhile(*c->view_, Event::SPIN_STARTED, [weak] {
        if (auto self = weak.lock()) self->onStartSpin();
    });
    listenWhile(*c->view_, Event::WHEEL_BEFORE_STOP, [weak] {
        if (auto self = weak.lock()) self->onBeforeStop();
    });
    listenWhile(*c->view_, Event::ZERO_DRAW, [weak] {
        if (auto self = weak.lock()) self->onZeroDraw();
    });
    c->outerGlow_->startInit();
    // The inner glow follows the outer one by 300 ms.
    c->tween_->timer(300, [weak] {
        if (auto self = weak.lock()) self->innerGlow_->startInit();
    });
    return c;
}

// Shows or hides an arrow by sliding its mask, or by fading when the arrow has none. startIntro()
// and exit() go through here so that they needn't know which case applies.
void SpinControl::reveal(const std::shared_ptr<engine::DisplayObject>& arrow, bool shown, std::int64_t timeMs,
                         std::int64_t delayMs, engine::easing::Fn easing) {
    engine::transition::Params move{.timeMs = timeMs, .delayMs = delayMs, .easing = easing};
    if (engine::mask(*arrow)) {
        move.maskY = shown ? 0 : kArrowMaskAway;
    } else {
        move.alpha = shown ? 1 : 0;
    }
    tween_->to(arrow, std::move(move));
}

void SpinControl::setGrey(bool grey) {
    grey_ = grey;
    for (const auto& object : {buttonImage_, bottom_}) {
        if (grey) {
            engine::setFillEffect(*object, "grayscale");
        } else {
            engine::clearFillEffect(*object);
        }
    }
}

void SpinControl::setOuterWheelRotation(double rotation) { outerGlow_->setWheelRotation(rotation); }

// Leads to one of two states. While the draw is locked, a timer polls until it opens; otherwise
// the button and arrows come in and the state becomes Ready. tick() calls this a second time after
// the unlock to reach the second branch.
void SpinControl::startIntro() {
    tween_->to(darkener_, {.alpha = 0.7, .xScale = 1, .yScale = 1, .timeMs = 800, .easing = ez::outQuad});
    if (lockedNow()) {
        state_ = State::Locked;
        setGrey(true);
        lock_->setVisible(true);
        std::weak_ptr<SpinControl> weak = weak_from_this();
        // The timer has an id so that tick() can end it; until then it checks the clock once a
        // second.
        tween_->timerId("unlockTick", 1000, [weak] {
            if (auto self = weak.lock()) self->tick();
        }, 0, true);
        return;
    }
    state_ = State::Ready;
    button_->setVisible(true);
    std::weak_ptr<SpinControl> weak = weak_from_this();
    // The arrows come in 400 ms after the darkener starts to grow.
    tween_->timer(400, [weak] {
        auto self = weak.lock();
        if (!self) return;
        kit::Anim::flash(self->arrowBack_);
        self->reveal(self->arrowBack_, true, 500, 0, ez::inExpo);
        std::weak_ptr<engine::DisplayObject> front = self->arrowFront_;
        self->tween_->timer(200, [front] {
            if (auto f = front.lock()) kit::Anim::flash(f);
        });
        self->reveal(self->arrowFront_, true, 800, 250, ez::inQuad);
        // The two tweens on the front arrow join up: it grows and tilts from 400 to 900 ms, and
        // the second starts at 900 ms to bring it back.
        self->tween_->to(self->arrowFront_, {.xScale = 1.1, .yScale = 1.1, .rotation = 2, .timeMs = 500, .delayMs = 400, .easing = ez::inQuad});
        self->tween_->to(self->arrowFront_, {.xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 500, .delayMs = 900, .easing = ez::outBack});
    });
    tween_->to(button_, {.alpha = 1, .timeMs = 500, .delayMs = 800, .easing = ez::inQuad});
    auto pulse = [weak] {
        auto self = weak.lock();
        // A pulse may still be due after the tap, and it must not flash a button that is fading
        // out.
        if (!self || self->state_ != State::Ready) return;
        ++self->pulses_;
        kit::Anim::hover(self->button_);
        kit::Anim::flash(self->button_, 0.6);
    };
    // The first pulse comes after 500 ms, the later ones from a repeating timer every 2000 ms,
    // which exit() stops by its id.
    tween_->timer(500, pulse);
    tween_->timerId("spinBtnIdle", 2000, pulse, 0);
}

void SpinControl::tick() {
    if (lockedNow()) return;
    // The timer must end before startIntro() runs, or it would call tick() again each second and
    // restart the intro. The lock and the grey look go first because the Ready branch doesn't
    // clear them.
    tween_->stopIdTimer("unlockTick");
    lock_->setVisible(false);
    setGrey(false);
    startIntro();
}

// Spins at once, or asks first when few lucky numbers are collected and the feature's
// "low-number-warning" setting is on. An open warning blocks further taps, so two can't be
// stacked.
void SpinControl::onTap() {
    if (state_ != State::Ready || warningOpen_) return;
    const bool warn = luckyCount() < static_cast<std::size_t>(kLuckyThreshold) &&
                      FeatureConfigManager::isValue(FeatureConfigManager::PERSONAL_JACKPOTS, "low-number-warning");
    if (!warn) return exit();
    // With no group to hold the warning there is nowhere to ask, and the tap goes straight to the
    // spin.
    if (!main_) return exit();
    sfx("alert_warn");
    warningOpen_ = true;
    std::weak_ptr<SpinControl> weak = weak_from_this();
    auto layer = WarningLayer(tween_, [weak] {
        if (auto self = weak.lock()) self->exit();
    });
    // Both answers remove the layer, so clearing the flag on finalize covers "yes" and "no" alike,
    // and after a "no" the button can be tapped again.
    layer->addFinalizeListener([weak] {
        if (auto self = weak.lock()) self->warningOpen_ = false;
    });
    main_->insert(layer);
}

// Leaves the Ready state for good and hands over to the wheel. The state changes first, so a
// second call while the button is still fading returns at once and the draw is requested once.
void SpinControl::exit() {
    if (state_ != State::Ready) return;
    state_ = State::Spinning;
    tween_->stopIdTimer("spinBtnIdle");
    reveal(arrowFront_, false, 250, 0, ez::outQuad);
    reveal(arrowBack_, false, 200, 200, ez::linear);
    tween_->to(darkener_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = ez::inQuad});
    kit::Anim::flash(button_);
    std::weak_ptr<SpinControl> weak = weak_from_this();
    tween_->to(button_, {.alpha = 0, .timeMs = 500, .easing = ez::inQuad, .onComplete = [weak](auto&&...) {
                            auto self = weak.lock();
                            if (!self) return;
                            // The draw begins when the fade is complete, 500 ms after the tap; the
                            // marker has to be on its way in by then, as the turn may start
                            // immediately.
                            self->button_->setVisible(false);
                            self->showMarker();
                            if (self->onSpinTouched_) self->onSpinTouched_();
                        }});
}

// Also called by Wheel::drawSpin() for a resumed draw, where no tap has led through exit().
void SpinControl::showMarker() {
    kit::Anim::flash(marker_);
    tween_->to(marker_, {.alpha = 1, .xScale = 0.97, .yScale = 0.97, .timeMs = 500, .easing = ez::outBack});
}

bool SpinControl::markerShown() const { return marker_->alpha() > 0; }

void SpinControl::onStartSpin() {
    // Needed for a resumed draw too, which gets here without exit() having set the state.
    state_ = State::Spinning;
    std::weak_ptr<engine::Group> marker = marker_;
    // A zero draw starts the turn while the marker is still fading in: its
    // flashes come back to the marker fully shown, not to that moment's
    // alpha, or the marker and the zero-draw badge inside it stay hidden.
    tween_->timerId("markerActive", 1000, [marker] {
        if (auto m = marker.lock()) {
            m->setAlpha(1);
            kit::Anim::flash(m, 0.5, 1000);
        }
    }, 0, true);
    outerGlow_->startGlow();
}

// Ends what onStartSpin() began. The event comes shortly before the rings rest, so the marker is
// calm when the number is final.
void SpinControl::onBeforeStop() {
    tween_->stopIdTimer("markerActive");
    outerGlow_->stopGlow();
}

void SpinControl::onZeroDraw() {
    // The marker's first picture is its number window.
    const auto& window = *marker_->children().front();
    auto badge = kit::_newGrp(marker_);
    badge->setName(kZeroBadge);
    // The badge is a child of the marker, so its place is relative to the marker's x. With a
    // window 100 wide and a badge 80 wide, x is 24 - 52 + 40 = 12, which puts its left edge 24
    // from the wheel's centre before scaling.
    auto bg = kit::_newImg(badge, image("zero_spin_bg"));
    auto text = pjpscreen::text(badge.get(), "+1 " + kit::S_("pjp.zero_spin"), 12, 0);
    // The line sits on the window's top edge, from just under the hub's rim
    // rightwards, as the hub covers the window's left end.
    badge->setPosition(kZeroBadgeLeft - marker_->x() + bg->width() / 2, -(window.height() + bg->height()) / 2 - kZeroBadgeGap);
    kit::Anim::hover(text->group());
    kit::Anim::flash(bg, 0.5, 700);
    // A scripted run photographs the badge while it shows.
    if (engine::trace::enabled()) engine::trace::emit("pjp", nlohmann::json{{"call", "zeroDraw"}});
    std::weak_ptr<engine::Group> weak = badge;
    // Gone 2000 ms after ZERO_DRAW, which is when Wheel::zeroDraw() starts the next draw (300 ms
    // before the event, 2300 ms in all).
    tween_->to(badge, {.alpha = 0, .timeMs = 500, .delayMs = 1500, .onComplete = [weak](auto&&...) {
                          if (auto b = weak.lock()) b->removeSelf();
                      }});
}

// --- Wheel -------------------------------------------------------------------

std::function<int()> Wheel::rollSource;

// Builds the rings first and puts the control on top. Just an open draw gets the intro with its
// button; in other states the control waits until drawSpin() is called from outside.
std::shared_ptr<Wheel> Wheel::create(const std::shared_ptr<TweenGroup>& tween, engine::Group* mainGrp) {
    auto wheel = std::make_shared<Wheel>();
    wheel->tween_ = pjpscreen::subTween(tween);
    wheel->build();
    std::weak_ptr<Wheel> weak = wheel;
    wheel->control_ = SpinControl::create(wheel->tween_, mainGrp, [weak] {
        if (auto self = weak.lock()) self->drawSpin();
    });
    wheel->view_->insert(wheel->control_->view());
    if (PJPManager->currentDraw && PJPManager->currentDraw->status == PJPManagerClass::STATUS::OPEN) {
        wheel->control_->startIntro();
    }
    // The tweens turn the rings between frames, so the digit in focus is worked out from the
    // rotation on each frame.
    wheel->frame_ = engine::runtime().addFrameListener(*wheel->view_, [weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->highlight();
    });
    wheel->highlight();
    kit::Anim::bounce(wheel->view_, 0.2);
    return wheel;
}

// The listener is registered with the runtime, so it is taken off when the wheel goes.
Wheel::~Wheel() { engine::runtime().removeFrameListener(frame_); }

void Wheel::build() {
    view_ = kit::_newGrp();
    view_->setName("pjp.wheel");
    kit::_newImg(view_, image("wheel_dropshadow"));
    outer_ = kit::_newGrp(view_);
    kit::_newImg(outer_, image("outer_ring"));
    outerBlur_ = kit::_newImg(outer_, image("outer_ring_blurred"));
    outerBlur_->setAlpha(0);
    // Ten digits stand 36 degrees apart on the outer ring. The inner ring has five, 72 degrees
    // apart and laid out the other way round: outer digit 2 is at 72 degrees, inner digit 2 at
    // -144.
    for (int d = 0; d < 10; ++d) outerDigits_.push_back(digitAt(outer_.get(), "outer", d, 36.0 * d, kOuterRadius));
    inner_ = kit::_newGrp(view_);
    kit::_newImg(inner_, image("inner_ring"));
    innerBlur_ = kit::_newImg(inner_, image("inner_ring_blurred"));
    innerBlur_->setAlpha(0);
    for (int d = 0; d < 5; ++d) innerDigits_.push_back(digitAt(inner_.get(), "inner", d, -72.0 * d, kInnerRadius));
    kit::_newImg(view_, image("wheel_frame"));
    // The wheel opens at rest on the current number, with the inner ring showing the tens and the
    // outer ring the units.
    const auto digits = splitNumber(PJPManager->currentDraw ? PJPManager->currentDraw->drawCurrentNumber : std::nullopt);
    inner_->setRotation(innerRest(digits.tens));
    outer_->setRotation(outerRest(digits.units));
}

double Wheel::innerRotation() const { return inner_->rotation(); }
double Wheel::outerRotation() const { return outer_->rotation(); }

// Flashes a digit when it comes into focus. The last focus is remembered, or a resting ring would
// restart the flash on each frame.
void Wheel::highlight() {
    const int inner = innerFocus(inner_->rotation()), outer = outerFocus(outer_->rotation());
    if (inner != focusInner_) {
        focusInner_ = inner;
        kit::Anim::flash(innerDigits_[static_cast<std::size_t>(inner)]);
    }
    if (outer != focusOuter_) {
        focusOuter_ = outer;
        kit::Anim::flash(outerDigits_[static_cast<std::size_t>(outer)]);
    }
    if (control_) control_->setOuterWheelRotation(outer_->rotation());
}

bool Wheel::zeroDrawRolled() const {
    const auto factor = jsonvalues::toNumber(FeatureConfigManager::getValue(FeatureConfigManager::PERSONAL_JACKPOTS, "respin-chance-factor"));
    // No factor, or one that is not a positive number: no zero draws.
    if (!factor || !std::isfinite(*factor) || *factor <= 0) return false;
    // The chance grows with the numbers already drawn. With a factor of 20 and four numbers drawn
    // it is (1 + 4) / 20 = 0.25, so a roll from 0 to 25 gives a zero draw.
    const double n = PJPManager->currentDraw ? static_cast<double>(PJPManager->currentDraw->drawNumbers.size()) : 0;
    const double p = (1 + n) / *factor;
    // A certain zero draw would never let the draw advance.
    if (p >= 1 || !PJPManager->currentDraw) return false;
    // rollSource, when set, replaces the random roll and must return a value on the same scale of
    // 0 to 100.
    const int roll = rollSource ? rollSource() : static_cast<int>(kit::_random(0, 100));
    return roll / 100.0 <= p;
}

// One step of the draw loop. spinning_ is held from the request to the end of the pause after the
// stop, so calls in between are ignored. Pass resumeSpin when the draw goes on without a tap, as
// the marker hasn't been shown then.
void Wheel::drawSpin(bool resumeSpin) {
    if (spinning_) return;
    if (resumeSpin) control_->showMarker();
    // Rolled anew on each pass, also on the one that follows a zero draw, so several can come in a
    // row.
    if (zeroDrawRolled()) return zeroDraw();
    std::optional<int> previous;
    // After a zero draw this is the real last number again, because zeroDraw() has put it back.
    if (PJPManager->currentDraw) previous = PJPManager->currentDraw->drawCurrentNumber;
    spinning_ = true;
    std::weak_ptr<Wheel> weak = weak_from_this();
    PJPManager->drawSpin(previous, [weak](bool ok) {
        auto self = weak.lock();
        if (!self) return;  // the overlay has gone
        // Cleared before the result is judged, so the overlay's closing and the collection both
        // leave the wheel free. It is set again just below for the turn itself.
        self->spinning_ = false;
        const auto* draw = PJPManager->currentDraw.get();
        if (!ok || !draw) return uiManager->hideOverlay();
        if (draw->status == PJPManagerClass::STATUS::COLLECTABLE) return PJPManager->showCollection();
        PJPManager->dispatchEvent(Event::SPIN_STARTED);
        self->spinning_ = true;
        self->spinCurrentNumber([weak] {
            auto again = weak.lock();
            if (!again) return;
            PJPManager->dispatchEvent(Event::WHEEL_STOPPED);
            // Keeps the number on show for a second, then draws again. The loop ends inside the
            // request's callback, when it hides the overlay or opens the collection.
            again->tween_->timer(1000, [weak] {
                if (auto next = weak.lock()) {
                    next->spinning_ = false;
                    next->drawSpin();
                }
            });
        });
    });
}

// Plays a turn without asking the manager for a number. currentDraw must exist, which
// zeroDrawRolled() has checked. The spin count drops by one for the turn and is given back at the
// stop, so the draw ends up as it was.
void Wheel::zeroDraw() {
    auto& draw = *PJPManager->currentDraw;
    draw.drawSpins -= 1;
    const std::optional<int> remembered = draw.drawCurrentNumber;
    const auto& numbers = draw.drawNumbers;
    int teaser = 0;
    // In about half of the cases the wheel lands on a number already drawn, otherwise on 0. The
    // random value runs from 1 to the size, so subtracting 1 gives a valid index.
    if (!numbers.empty() && kit::_random() >= 0.5) {
        teaser = numbers[static_cast<std::size_t>(kit::_random(1, static_cast<std::int64_t>(numbers.size())) - 1)];
    }
    draw.drawCurrentNumber = teaser;
    spinning_ = true;
    PJPManager->dispatchEvent(Event::SPIN_STARTED);
    std::weak_ptr<Wheel> weak = weak_from_this();
    spinCurrentNumber([weak, remembered] {
        auto self = weak.lock();
        if (!self) return;
        // The draw may have been dropped during the turn. Number and count are restored before the
        // events below, since their listeners read them from currentDraw.
        if (PJPManager->currentDraw) {
            PJPManager->currentDraw->drawCurrentNumber = remembered;
            PJPManager->currentDraw->drawSpins += 1;
        }
        self->tween_->timer(300, [] {
            PJPManager->dispatchEvent(Event::ZERO_DRAW);
            PJPManager->dispatchEvent(Event::WHEEL_STOPPED);
        });
        self->tween_->timer(2300, [weak] {
            if (auto next = weak.lock()) {
                next->spinning_ = false;
                next->drawSpin();
            }
        });
    });
}

// Turns both rings to currentDraw's number and calls onStopped when they have all but come to
// rest. The inner ring takes 2750 ms; the outer ring follows, with an extra two-second round when
// the turn has suspense.
void Wheel::spinCurrentNumber(std::function<void()> onStopped) {
    const auto digits = splitNumber(PJPManager->currentDraw ? PJPManager->currentDraw->drawCurrentNumber : std::nullopt);
    // The bases add up over the draws in whole turns, six forward for the inner ring and five back
    // for the outer, so adding the rest angle always ends on the right digit. Other amounts than
    // multiples of 360 would shift the result.
    innerBase_ += 2160;
    outerBase_ -= 1800;
    const double innerTarget = innerBase_ + innerRest(digits.tens);
    sfx("pjpspin", -1);
    // Stops half a turn short of the base, which leaves the second tween, from 2000 ms on, a way
    // to go before it settles on the tens digit.
    tween_->to(inner_, {.rotation = innerBase_ - 180, .timeMs = 2000, .easing = ez::inQuad});
    tween_->to(outer_, {.rotation = outerBase_, .timeMs = 2500, .easing = ez::inQuad});
    tween_->to(innerBlur_, {.alpha = 1, .timeMs = 1000});
    tween_->to(outerBlur_, {.alpha = 1, .timeMs = 1000});
    std::weak_ptr<Wheel> weak = weak_from_this();
    tween_->timer(2000, [weak, innerTarget] {
        auto self = weak.lock();
        if (!self) return;
        self->tween_->to(self->inner_, {.rotation = innerTarget, .timeMs = 750, .easing = ez::outBack});
        self->tween_->to(self->innerBlur_, {.alpha = 0, .timeMs = 500});
    });
    const auto* record = PJPManager->data.get();
    // The tens digit is judged against the collected lucky numbers; without data there is no
    // suspense.
    const bool suspense = record && isSuspense(digits.tens, record->numbersCollected);
    const int units = digits.units;
    if (!suspense) {
        tween_->timer(2500, [weak, units] {
            auto self = weak.lock();
            if (!self) return;
            self->tween_->to(self->outer_, {.rotation = self->outerBase_ + outerRest(units), .timeMs = 1000, .easing = ez::outExpo});
            self->tween_->to(self->outerBlur_, {.alpha = 0, .timeMs = 1000});
            PJPManager->dispatchEvent(Event::WHEEL_BEFORE_STOP);
            stopSfx("pjpspin");
        });
        // The outer ring's last tween runs from 2500 to 3500 ms, but outExpo has covered about 97
        // percent of the way at its half, so 3000 ms already counts as the stop.
        tween_->timer(3000, std::move(onStopped));
        return;
    }
    tween_->timer(2250, [weak] {
        auto self = weak.lock();
        if (!self) return;
        std::weak_ptr<engine::DisplayObject> blur = self->outerBlur_;
        // Ten flashes 500 ms apart keep the blurred ring lively through the longer turn.
        self->tween_->timer(500, [blur] {
            if (auto b = blur.lock()) kit::Anim::flash(b, 0.7, 250);
        }, 10, true);
    });
    tween_->timer(2500, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Five more whole turns from 2500 to 4500 ms. The callback at 4500 ms reads outerBase_
        // when it runs, so it starts from this new value.
        self->outerBase_ -= 1800;
        self->tween_->to(self->outer_, {.rotation = self->outerBase_, .timeMs = 2000});
    });
    tween_->timer(4500, [weak, units] {
        auto self = weak.lock();
        if (!self) return;
        // The spin sound lasts until this tween ends at 6500 ms, whereas a turn without suspense
        // stops it when the ring begins to slow down.
        self->tween_->to(self->outer_, {.rotation = self->outerBase_ + outerRest(units), .timeMs = 2000, .easing = ez::outExpo,
                                        .onComplete = [](auto&&...) { stopSfx("pjpspin"); }});
        self->tween_->to(self->outerBlur_, {.alpha = 0, .timeMs = 1000});
    });
    tween_->timer(4750, [] { PJPManager->dispatchEvent(Event::WHEEL_BEFORE_STOP); });
    // As in the shorter turn, this comes 500 ms before the tween's end, when the ring has hardly
    // any way left.
    tween_->timer(6000, std::move(onStopped));
}

}  // namespace pjpwheel
