/*
 * Runs the magic bonus wheel from its entrance to its exit. The winning field is known before
 * anything moves: init looks it up, and the spin is a fixed chain of rotations that ends on it.
 * Timers and tween completions then lead from one phase to the next: stop, reward, counting up the
 * bonuses, closing. closing_ is the shared brake: once set, the steps still waiting return without
 * starting the next phase. Frame listeners follow the turning wheel for ticks and highlights, and
 * keep the icons beside the growing numbers.
 */
#include "src/view/magic-bonus-wheel/overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;
using namespace kit;

namespace {

constexpr const char* kFolder = "magicbonuswheel/";
constexpr const char* kSpinSound = "multiwheel_spin";
constexpr int kSparkles = 10;
constexpr double kSparkleWidth = 0.6, kSparkleHeight = 0.4;  // of the logo
// kBelowEdge sets the wheel's resting centre 68 under the bottom edge of the screen, so only its
// upper part with the pointer shows. kExitBy is how far past the edge the pieces travel when
// leaving.
constexpr double kDarkness = 0.7, kBelowEdge = 68, kRimInset = 75, kTitleAbove = 30, kRewardRise = 30, kExitBy = 300;
constexpr double kBeside = 6;  // between a number's text and its chip or icon
constexpr double kPileInset = 6;  // between a chip pile and the screen edge

std::string image(const char* name) { return std::string(kFolder) + name; }

// A chip amount of the wheel: a number or numeric text, held to the amounts'
// range, so a negative bonus is none rather than counted down.
double numberOr0(const json& value) {
    // Anything that is not a number becomes 0, and showReward leaves out a bonus of exactly 0.
    const auto number = jsonvalues::toNumber(value);
    return number ? static_cast<double>(jr::wholeNumber(*number, 0, jr::range::kAmount, "magic wheel:amount")) : 0;
}

}  // namespace

// Gives the field number from 1 up, or 0 when there is no amount, no object of fields or no match.
// An entry that is not numeric never equals the amount. With the same amount on fields 3 and 9 the
// lower number, 3, wins.
int MagicBonusWheelOverlay::targetField(const json& fields, std::optional<double> amount) {
    if (!amount || !fields.is_object()) return 0;
    for (int i = 1; i <= kFieldCount; ++i) {
        const auto it = fields.find(std::to_string(i));
        if (it != fields.end() && jsonvalues::toNumber(*it) == amount) return i;
    }
    return 0;
}

int MagicBonusWheelOverlay::fieldUnderPointer(double rotation) {
    // std::fmod keeps the sign of its input, so 360 is added and the remainder taken again to land
    // in 0 to 360. A rotation of -190 gives -10, then 350. Rounding picks the nearest field, and
    // the modulo folds a full turn to 0, which stands for the last field because fields count from
    // 1.
    const double turned = std::fmod(std::fmod(rotation + 180, 360) + 360, 360);
    const int p = static_cast<int>(std::lround(turned / kFieldAngle)) % kFieldCount;
    return p == 0 ? kFieldCount : p;
}

// Resets the run's state and settles the result before build, as the spin timer started there
// relies on target_ and jitter_. The jitter is a few degrees by which the wheel first misses its
// final angle.
void MagicBonusWheelOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    phase_ = Phase::Entering;
    closing_ = false;
    focused_ = passages_ = nextSpot_ = 0;
    lastRotation_ = 0;
    target_ = targetField(magicBonusManager->getFields(), magicBonusManager->getWinnerFieldData().amount);
    jitter_ = static_cast<int>(_random(0, 5));
    setDarkenerAlpha(kDarkness);
    present();
    build();
}

void MagicBonusWheelOverlay::build() {
    soundManager->playSFX(kSpinSound);
    const double halfH = layoutManager->getHeight() / 2, halfW = layoutManager->getWidth() / 2;

    // The drawer with its two chip piles, rising from below the screen.
    drawer_ = _newGrp();
    auto drawerImage = _newImg(drawer_, image("drawer"));
    const double drawerH = drawerImage->height();
    for (double side : {-1.0, 1.0}) {
        auto pile = _newImg(drawer_, image("chips"));
        // At the drawer's ends, or inside the screen where the drawer is wider.
        const double x = side * (std::min(drawerImage->width() / 2, halfW - kPileInset) - pile->width() / 2);
        // Each pile starts outside the screen on its own side and slides to x. With a drawer of
        // 800, half a screen of 240 and a pile of 100, x is 234 - 50 = 184, so the pile's outer
        // edge stops 6 inside the screen.
        pile->setPosition(side * (halfW + pile->width()), -drawerH / 4);
        tweenGroup()->to(pile, {.x = x, .timeMs = 1000, .easing = engine::easing::outQuad,
                                .onComplete = [pile](engine::DisplayObject&) { Anim::flash(pile); }});
    }
    drawer_->setY(halfH + drawerH);
    addToContent(drawer_);
    tweenGroup()->to(drawer_, {.y = halfH - drawerH / 2, .timeMs = 1000, .easing = engine::easing::outQuad});

    buildWheel();
    buildTitle();

    auto close = _newImg(image("btn_close"));
    // Closing by hand takes the same way out as the end of the reward, only with the shorter wait.
    // The check keeps a touch during the exit from fading the button again.
    auto button = TouchGroupButton::create(close, [this] {
        if (closing_) return;
        tweenGroup()->to(closeButton_, {.alpha = 0, .timeMs = 500});
        startClosing(kQuickCloseMs);
    });
    closeButton_ = button->view();
    closeButton_->setName(kCloseButton);
    closeButton_->setPosition(halfW - 30, -halfH + 30);
    addToContent(closeButton_);

    // Timed from the build and not tied to the wheel's arrival: the wheel's rise ends after 200 +
    // 1000 ms, which matters when either time is changed.
    tweenGroup()->timer(kSpinAtMs, [this] { spin(); });
}

// Nests two groups: wheel_ carries everything and moves up and down, while rotation_ inside it
// holds the face and the fields and is the only part that turns. highlights_ and shining_ have an
// unused slot 0, so that a field's number is its index.
void MagicBonusWheelOverlay::buildWheel() {
    const double halfH = layoutManager->getHeight() / 2;
    wheel_ = _newGrp();
    rotation_ = _newGrp(wheel_);
    auto face = _newImg(rotation_, image("wheel"));
    const double r = face->height() / 2 - kRimInset;
    const json& fields = magicBonusManager->getFields();
    highlights_.clear();
    shining_.assign(kFieldCount + 1, false);
    highlights_.push_back(nullptr);  // fields count from 1
    for (int i = 1; i <= kFieldCount; ++i) {
        // Angle 0 is the bottom of the wheel and angles run counter-clockwise, as y grows
        // downwards: 90 is at the right. Turning the group clockwise by the field's angle plus 180
        // brings it to the top, so the field at 90 needs 270. spin and fieldUnderPointer both
        // depend on this layout.
        const double angle = kFieldAngle * i, rad = angle * std::numbers::pi / 180;
        auto field = _newGrp(rotation_);
        field->setName("magicbonus.field" + std::to_string(i));
        field->setPosition(std::sin(rad) * r, std::cos(rad) * r);
        // The amount reads along the radius, from the rim towards the centre.
        field->setRotation(270 - angle);
        auto highlight = _newImg(field, image("field_highlight"));
        engine::setBlendMode(*highlight, engine::BlendMode::Add);
        highlight->setAlpha(0);
        highlights_.push_back(highlight);
        TextOption o{.text = Utils::formatNumber(numberOr0(jr::field(fields, std::to_string(i)))),
                     .size = 13,
                     .font = UiManager::getBoldFont()};
        field->insert(Utils::createBorderTextOption(o, "FFFFFF", "3A0A50")->group());
    }
    // The pointer and its lights hang on wheel_ and not on rotation_, so they rise with the wheel
    // but stay at the top while it turns.
    auto pointerGroup = _newGrp(wheel_);
    pointerGroup->setY(-face->height() / 2 - 6);
    light_ = _newImg(pointerGroup, image("pointer_light"));
    light_->setAlpha(0);
    for (int i = 0; i < 2; ++i) {
        auto spot = _newImg(pointerGroup, image("spot_light"));
        // One spot on each side of the pointer, each leaning outwards.
        const double side = i == 0 ? -1 : 1;
        spot->setPosition(side * spot->width() / 2, spot->height() / 2);
        spot->setRotation(side * 20);
        engine::setBlendMode(*spot, engine::BlendMode::Add);
        spot->setAlpha(0);
        spots_[i] = spot;
    }
    pointer_ = _newImg(pointerGroup, image("pointer"));
    Anim::hover(pointer_, 1.1);
    const double restY = halfH + kBelowEdge;
    wheel_->setY(restY + face->height());
    addToContent(wheel_);
    tweenGroup()->to(wheel_, {.y = restY, .timeMs = 1000, .delayMs = 200, .easing = engine::easing::outCubic,
                              .onComplete = [this](engine::DisplayObject&) { Anim::hover(wheel_, 1.02, 1500); }});
}

void MagicBonusWheelOverlay::buildTitle() {
    const double halfH = layoutManager->getHeight() / 2;
    title_ = _newGrp();
    logo_ = _newImg(title_, std::string(kFolder) + "mbw_logo_" + _locale());
    Anim::flash(logo_, 0.5, 2000);
    sparkle_ = SparkleEffect::init(
        SparkleEffect::createDataVo(kSparkles, logo_->width() * kSparkleWidth, logo_->height() * kSparkleHeight),
        tweenGroup());
    sparkle_->view()->setPosition(logo_->x(), logo_->y());
    title_->insert(sparkle_->view());

    // Built complete but hidden, in the same group as the logo, so it enters with the title and
    // showReward only has to swap the two.
    reward_ = _newGrp(title_);
    reward_->setVisible(false);
    TextOption heading{.text = S_("magicbonus.your_win"), .size = 16, .font = UiManager::getBoldFont(), .y = -34};
    Utils::createTextOption(reward_.get(), heading);
    const json& detail = magicBonusManager->getWinAmountDetails();
    const double base = numberOr0(jr::field(detail, "bonusMagicwheel_amount"));
    const bool plain = dataManager->isTolvaneApp();
    TextOption amount{.text = Utils::formatNumber(base),
                      .size = 34,
                      .font = UiManager::getBoldFont(),
                      .color = plain ? ColorSpec("ff3333") : Utils::gradient("fff3a0", "ffb400")};
    amount.shadowColor = "000000";
    amount_ = Utils::createTextOption(reward_.get(), amount);
    amount_->group()->setName("magicbonus.wheel.amount");
    chip_ = _newImg(reward_, image("chip"));
    // Makes a bonus line that starts at "+0" and fully transparent. Its icon is a child of the
    // text's group, so both fade as one, and is handed back through mark for keepBeside to place.
    auto line = [this, plain](const char* slug, const char* icon, const char* name,
                              std::shared_ptr<engine::DisplayObject>& mark) {
        TextOption o{.text = "+0 " + S_(slug), .size = 15, .font = UiManager::getBoldFont(), .y = 34};
        if (plain && std::string(name) == "premium") o.color = ColorSpec("ff3333");
        auto text = Utils::createTextOption(reward_.get(), o);
        text->group()->setName(std::string("magicbonus.wheel.") + name);
        text->group()->setAlpha(0);
        mark = _newImg(text->group(), image(icon));
        return text;
    };
    premium_ = line("magicbonus.premium_bonus", "premium_icon", "premium", premiumMark_);
    loyalty_ = line("magicbonus.loyalty_bonus", "loyalty_icon", "loyalty", loyaltyMark_);
    keepBeside();

    title_->setY(halfH + 100);
    addToContent(title_);
    tweenGroup()->to(title_, {.y = -kTitleAbove, .timeMs = 600, .delayMs = 200, .easing = engine::easing::outCubic});
}

// Chains three rotations by their delays: 30% of kSpinMs speeding up to a1, 60% slowing down over
// one more full turn, then kSettleMs to settle. For a field at 90 degrees a1 is 270 and a2 630;
// with a jitter of 4 the wheel runs to 634 and comes back. The last tween always ends on a2, so
// the jitter never changes the result.
void MagicBonusWheelOverlay::spin() {
    if (closing_) return;
    phase_ = Phase::Spinning;
    const double a1 = kFieldAngle * target_ + 180, a2 = a1 + 360;
    const auto t = static_cast<double>(kSpinMs);
    const auto first = static_cast<std::int64_t>(0.3 * t), second = static_cast<std::int64_t>(0.6 * t);
    tweenGroup()->to(rotation_, {.rotation = a1, .timeMs = first, .easing = engine::easing::inCirc});
    tweenGroup()->to(rotation_, {.rotation = a2 + jitter_, .timeMs = second, .delayMs = first,
                                 .easing = engine::easing::outCubic});
    tweenGroup()->to(rotation_, {.rotation = a2, .timeMs = kSettleMs, .delayMs = first + second,
                                 .easing = engine::easing::outBack,
                                 .onComplete = [this](engine::DisplayObject&) { onStopped(); }});
    // Every run lasts as long as its period: 1000 ms up and 1000 ms down, so a light is dark again
    // when the next run begins. onStopped ends it by its id.
    tweenGroup()->timerId("rotationanimation", 2000, [this] {
        tweenGroup()->to(light_, {.alpha = 0.3, .timeMs = 1000});
        tweenGroup()->to(light_, {.alpha = 0, .timeMs = 1000, .delayMs = 1000});
        // The spot lights take turns, one per run.
        const auto& spot = spots_[nextSpot_];
        nextSpot_ = 1 - nextSpot_;
        tweenGroup()->to(spot, {.alpha = 0.7, .timeMs = 1000});
        tweenGroup()->to(spot, {.alpha = 0, .timeMs = 1000, .delayMs = 1000});
    }, 0, true);
    // Taken before the listener starts, so that the first frame compares with the real starting
    // angle and counts no false passage.
    lastRotation_ = rotation_->rotation();
    focus(fieldUnderPointer(lastRotation_));
    frameListener_ = engine::runtime().addFrameListener(*rotation_, [this](const engine::FrameEvent&) { onFrame(); });
}

void MagicBonusWheelOverlay::onFrame() {
    if (isDestroyed() || !rotation_) return;
    // Field borders lie halfway between two fields. A fast frame may pass
    // several: each passage counts, one tick sounds per frame.
    const double now = rotation_->rotation();
    // Numbers the stretches between borders, and the difference of two numbers is how many borders
    // were passed, in either direction. If fields were 30 degrees apart, rotation 0 would give 5
    // and rotation 50 would give 7: two passages in one frame, but a single call of focus.
    auto border = [](double r) { return std::floor((r + 180 - kFieldAngle / 2) / kFieldAngle); };
    const int crossed = static_cast<int>(std::fabs(border(now) - border(lastRotation_)));
    lastRotation_ = now;
    if (crossed == 0) return;
    passages_ += crossed;
    focus(fieldUnderPointer(now));
}

// Moves the highlight to one field, with a tick and a kick of the pointer only when the field
// really changes. shining_ holds the state each highlight is heading for, so only those that
// change get a new tween, and the running one is cancelled first so the two don't pull at the same
// alpha. Lighting up takes 5 ms and fading 250, which leaves a short trail.
void MagicBonusWheelOverlay::focus(int field) {
    if (field == focused_) return;
    focused_ = field;
    soundManager->playSFX("wheel_field" + std::to_string(_random(1, 4)));
    Anim::flash(pointer_, 0.5, 300);
    Anim::bounce(pointer_, 0.9);
    for (int i = 1; i <= kFieldCount; ++i) {
        const bool on = i == field;
        if (shining_[static_cast<std::size_t>(i)] == on) continue;
        shining_[static_cast<std::size_t>(i)] = on;
        const auto& highlight = highlights_[static_cast<std::size_t>(i)];
        tweenGroup()->cancel(highlight);
        if (on) {
            tweenGroup()->to(highlight, {.alpha = 0.5, .timeMs = 5});
        } else {
            tweenGroup()->to(highlight, {.alpha = 0, .timeMs = 250, .easing = engine::easing::outQuad});
        }
    }
}

// The size check covers the time before buildWheel fills shining_: the answer is then false, as it
// is for numbers outside the fields.
bool MagicBonusWheelOverlay::isShining(int field) const {
    return field >= 1 && field <= kFieldCount && shining_.size() > static_cast<std::size_t>(field) &&
           shining_[static_cast<std::size_t>(field)];
}

// Removes the listener, then runs onFrame once by hand to count borders passed since the last
// frame, and focuses the field the wheel rests on. This happens even while closing; the sounds,
// the pointer's animation and the reward follow only if the player has not closed the overlay.
void MagicBonusWheelOverlay::onStopped() {
    engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    onFrame();
    focus(fieldUnderPointer(rotation_->rotation()));
    if (closing_) return;
    phase_ = Phase::Stopped;
    tweenGroup()->stopIdTimer("rotationanimation");
    tweenGroup()->timerId("stopanimation", 1000, [this] {
        Anim::flash(pointer_, 0.6);
        Anim::hover(pointer_);
        Anim::flash(light_);
    }, 0, true);
    soundManager->playSFX("purchase_win");
    soundManager->playSFX("normal_win");
    soundManager->stopSound(kSpinSound);
    removeSparkles();
    tweenGroup()->timer(500, [] { soundManager->playSFX("ww_winbell"); });
    tweenGroup()->timer(kRewardAfterStopMs, [this] { showReward(); });
}

// Swaps the logo for the reward and adds the bonuses one after the other. With base 1000, premium
// 200 and loyalty 50 the amount counts from 1000 to 1200 and on to 1250, while the lines count to
// +200 and +50. Without any bonus it goes straight to closing.
void MagicBonusWheelOverlay::showReward() {
    if (closing_) return;
    phase_ = Phase::Counting;
    Anim::flash(logo_);
    tweenGroup()->to(logo_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500});
    reward_->setVisible(true);
    Anim::bounce(reward_, 2);
    besideListener_ = engine::runtime().addFrameListener(*reward_, [this](const engine::FrameEvent&) { keepBeside(); });

    const json& detail = magicBonusManager->getWinAmountDetails();
    const double base = numberOr0(jr::field(detail, "bonusMagicwheel_amount"));
    const double premium = numberOr0(jr::field(detail, "bonusMagicwheel_amount_premium"));
    const double loyalty = numberOr0(jr::field(detail, "bonusMagicwheel_amount_loyalty"));
    if (premium == 0 && loyalty == 0) {
        tweenGroup()->timer(500, [this] { startClosing(kCloseAfterMs); });
        return;
    }
    // Remembered so that settle can bring the reward back down after the lines under it are gone.
    const double rewardY = reward_->y();
    tweenGroup()->to(reward_, {.y = rewardY - kRewardRise, .delayMs = 500, .easing = engine::easing::inQuad});
    // Must run after the last bonus only, as it starts the exit: the premium count calls it when
    // there is no loyalty bonus, otherwise the loyalty count does.
    auto settle = [this, rewardY] {
        tweenGroup()->to(reward_, {.y = rewardY, .easing = engine::easing::inQuad});
        startClosing(kCloseAfterMs);
    };
    // Shows the loyalty line at the given time and starts counting 500 ms later, from the base
    // plus premium, so the amount goes on where the premium count left it.
    auto loyaltyPart = [this, base, premium, loyalty, settle](std::int64_t at) {
        tweenGroup()->timer(at, [this, base, premium, loyalty, settle] {
            tweenGroup()->to(loyalty_->group(), {.alpha = 1, .easing = engine::easing::inQuad});
            Anim::bounce(loyalty_->group(), 1.2);
            tweenGroup()->timer(500, [this, base, premium, loyalty, settle] {
                count(amount_, base + premium, base + premium + loyalty, "");
                count(loyalty_, 0, loyalty, "+", [this, settle] {
                    tweenGroup()->to(loyalty_->group(), {.alpha = 0, .timeMs = 200});
                    settle();
                });
            });
        });
    };
    if (premium > 0) {
        tweenGroup()->timer(500, [this] { tweenGroup()->to(premium_->group(), {.alpha = 1, .easing = engine::easing::inQuad}); });
        tweenGroup()->timer(1000, [this, base, premium, loyalty, settle] {
            count(amount_, base, base + premium, "");
            count(premium_, 0, premium, "+", [this, loyalty, settle] {
                tweenGroup()->to(premium_->group(), {.alpha = 0, .timeMs = 200});
                if (loyalty == 0) settle();
            });
        });
        // The loyalty part follows the premium count, which ends at 2000 ms.
        if (loyalty > 0) loyaltyPart(2000);
    } else {
        loyaltyPart(500);
    }
}

// The suffix is chosen by which text object is passed, so the amount gets none. showScore2 takes
// the end value before the start value, the reverse of this method's order. done is skipped when
// the overlay was destroyed during the count.
void MagicBonusWheelOverlay::count(const std::shared_ptr<TextObject>& text, double from, double to,
                                   const std::string& prefix, std::function<void()> done) {
    // A line keeps its label behind the counted number.
    const std::string suffix = text == premium_   ? " " + S_("magicbonus.premium_bonus")
                               : text == loyalty_ ? " " + S_("magicbonus.loyalty_bonus")
                                                  : "";
    Utils::ScoreOptions options{.easing = engine::easing::inQuad, .prefix = prefix, .suffix = suffix,
                                .onComplete = [this, done = std::move(done)] {
                                    if (!isDestroyed() && done) done();
                                }};
    Utils::showScore2(text, to, from, kCountMs, options);
}

// While a number counts up the chip and the icons move along, so that each
// stays right beside its text however wide the number grows.
void MagicBonusWheelOverlay::keepBeside() {
    // Measured from the middle of the text: one 80 wide with an icon of 20 puts the icon's centre
    // at 40 + 6 + 10 = 56.
    const auto place = [](const std::shared_ptr<kit::TextObject>& text, const std::shared_ptr<engine::DisplayObject>& mark) {
        if (text && mark) mark->setX(text->field()->width() / 2 + kBeside + mark->width() / 2);
    };
    place(amount_, chip_);
    place(premium_, premiumMark_);
    place(loyalty_, loyaltyMark_);
}

// Sets closing_ at once and not after the wait, so a touch on the close button and the end of the
// reward can't both start an exit. Whichever comes first decides the wait.
void MagicBonusWheelOverlay::startClosing(std::int64_t afterMs) {
    if (closing_) return;
    closing_ = true;
    phase_ = Phase::Closing;
    const double halfH = layoutManager->getHeight() / 2;
    tweenGroup()->timer(afterMs, [this, halfH] {
        const auto ease = engine::easing::inQuad;
        tweenGroup()->to(title_, {.y = -halfH - kExitBy, .alpha = 0, .delayMs = 100, .easing = ease});
        tweenGroup()->to(wheel_, {.y = halfH + kExitBy, .alpha = 0, .easing = ease});
        if (auto darkener = getDarkener()) tweenGroup()->to(darkener, {.alpha = 0, .delayMs = 300, .easing = ease});
        // None of the exit tweens names a duration, so the drawer, with the longest delay, is
        // among the last to finish and can carry the call to quit. A longer delay on another piece
        // would have it cut off.
        tweenGroup()->to(drawer_, {.y = halfH + kExitBy, .alpha = 0, .delayMs = 300, .easing = ease,
                                   .onComplete = [this](engine::DisplayObject&) { quit(); }});
    });
}

void MagicBonusWheelOverlay::quit() {
    if (!isDestroyed()) close();
}

// Called when the wheel stops and again from destroy; the check makes the second call do nothing.
void MagicBonusWheelOverlay::removeSparkles() {
    if (!sparkle_) return;
    sparkle_->destroy();
    sparkle_.reset();
}

// The frame listeners go first, because their callbacks use the members dropped below. Sounds are
// stopped here as well, since closing during the spin never reaches the stop in onStopped. The
// base class is torn down last.
void MagicBonusWheelOverlay::destroy() {
    engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    engine::runtime().removeFrameListener(besideListener_);
    besideListener_ = {};
    removeSparkles();
    soundManager->stopAll();
    highlights_.clear();
    spots_[0].reset();
    spots_[1].reset();
    wheel_.reset();
    rotation_.reset();
    title_.reset();
    reward_.reset();
    drawer_.reset();
    amount_.reset();
    premium_.reset();
    loyalty_.reset();
    chip_.reset();
    premiumMark_.reset();
    loyaltyMark_.reset();
    BaseOverlay::destroy();
}

void registerMagicBonusWheelOverlay(OverlayRegistry& registry) {
    // The factory makes a new overlay on each call, so no state is carried from one opening to the
    // next.
    registry.add(MagicBonusManager::kWheelOverlay, [] { return std::make_shared<MagicBonusWheelOverlay>(); });
}
