/*
 * Draws the wheel button and hands a due tap over to the magic bonus wheel. Both looks put the
 * wheel picture in a masked group under a fixed frame and repeat their movement every 2500 ms. The
 * waiting look also remembers which ad state it was drawn for, so that an event repeating that
 * state causes no rebuild. After a tap the button's part is over: the wheel's answer works from a
 * saved screen point instead of the button.
 */
#include "src/view/ui/bottombar-v2/components/MagicBonusV3ComponentClass.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/adManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr const char* kWheel = "bottombar-v3/mb_wheel";
constexpr const char* kFrame = "bottombar-v3/mb_overlay";
constexpr const char* kV3Clock = MagicBonusComponent::kClockImage;
constexpr const char* kV3Boost = MagicBonusComponent::kBoostImage;
constexpr const char* kSpark = "bottombar-v3/mb_spark1";
constexpr const char* kMask = "assets/masks/bottombar-v3/mb_mask.png";
// A spark's rise and its fall take 1250 ms each, together one loop of the wheel.
constexpr std::int64_t kLoopMs = 2500, kSparkMs = 1250;
}  // namespace

MagicBonusV3ComponentClass::MagicBonusV3ComponentClass() : MagicBonusComponent(kModule, kListenerTag) {
    // Comes after start(), which creates label_. Without such a colour in the theme the label
    // keeps its own.
    start();
    // The collect text in the theme's colour of a ready bonus.
    if (auto colour = themeManager->getDesignText("v2_bottombar_magic_bonus_ready_text")) {
        const auto rgb = Utils::hex2rgb(*colour);
        label_->field()->setFillColor(rgb.r, rgb.g, rgb.b);
    }
}

// The mask belongs to the group, so the wheel returned here can turn while the masked outline
// stays still.
std::shared_ptr<engine::DisplayObject> MagicBonusV3ComponentClass::wheelPicture(engine::Group& look) {
    auto masked = _newGrp(&look);
    if (engine::setMask(*masked, kMask)) {
        engine::setMaskScale(*masked, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    auto wheel = _newImg(masked, kWheel);
    wheel->setName(kWheel);
    return wheel;
}

void MagicBonusV3ComponentClass::buildWaitingLook(engine::Group& look) {
    auto wheel = wheelPicture(look);
    Anim::flash(wheel, 0.7);
    _newImg(&look, kFrame);
    const bool reduction = adManager->isMagicBonusTimerReductionAvailable();
    auto sign = _newImg(&look, reduction ? kV3Boost : kV3Clock);
    sign->setName(reduction ? kV3Boost : kV3Clock);
    // Noted at build time, so the first ad event can already be compared with what is on show.
    previousTimeReductionState_ = reduction ? AdManager::MAGIC_BONUS_REDUCE_TIME : AdManager::MAGIC_BONUS_CHANGE;
    tween_->timerId("inactive-anim", kLoopMs, [this, wheel, sign, reduction] {
        if (reduction) {
            Anim::fadeInFlash(sign, 0.7);
        } else {
            sign->setRotation(0);
            tween_->to(sign, {.rotation = 360, .timeMs = 1000, .easing = engine::easing::inOutQuad});
        }
        // Relative, so each round adds 10 degrees to where the wheel stands: 10, 20, 30. The
        // movement lasts as long as the timer's period, so one round leads into the next.
        tween_->to(wheel, {.rotation = 10, .relative = true, .timeMs = kLoopMs, .easing = engine::easing::inOutQuad});
    }, 0);
}

void MagicBonusV3ComponentClass::buildDueLook(engine::Group& look) {
    auto wheel = wheelPicture(look);
    _newImg(&look, kFrame);
    auto spark = _newImg(&look, kSpark);
    engine::setBlendMode(*spark, engine::BlendMode::Add);
    // The resting height is kept so that each round returns the spark to the same place and the
    // rises cannot add up.
    const double sparkY = spark->y();
    auto turn = [this, wheel, spark, sparkY] {
        tween_->to(wheel, {.rotation = 360, .relative = true, .timeMs = kLoopMs});
        Anim::flash(wheel, 0.7);
        tween_->to(spark, {.y = sparkY - 12, .xScale = 1.2, .yScale = 1.2, .rotation = -6, .timeMs = kSparkMs});
        tween_->to(spark, {.y = sparkY, .xScale = 1, .yScale = 1, .rotation = 4, .timeMs = kSparkMs, .delayMs = kSparkMs});
    };
    // The timer waits a full loop before its first round, so the first turn is started by hand.
    turn();
    tween_->timerId("active-anim", kLoopMs, turn, 0);
}

void MagicBonusV3ComponentClass::onCollectTap() {
    block();
    // Taken before the wheel opens, while the icon is still in place. The answer captures this
    // point alone and not `this`, because the button may be gone by then.
    const auto from = screenPoint(8);
    magicBonusManager->showWheel([from](bool collected) {
        if (!collected) return;  // a failure must not look like a win
        soundManager->playSFX("magic_bonus_win");
        // Not on the button's group: the bar has rebuilt this button by now.
        flyCoins(nullptr, from, kCoins, 0.4);
    });
}

void MagicBonusV3ComponentClass::onAdState(const std::string& state) {
    // A look built without the reduction ignores MAGIC_BONUS_CHANGE and is rebuilt on
    // MAGIC_BONUS_REDUCE_TIME. While the due look is up the state is merely stored, as the next
    // waiting look asks the ad manager itself.
    if (!previousTimeReductionState_.empty() && previousTimeReductionState_ != state && waiting_) rebuildWaitingLook();
    previousTimeReductionState_ = state;
}

// Replaces the base text, which names the full amount, with one that depends on whether a video
// can shorten the wait.
std::string MagicBonusV3ComponentClass::waitingBubbleText(bool reduction) const {
    return S_(reduction ? "magicbonus.reduce_time" : "magicbonus.wait_time");
}
