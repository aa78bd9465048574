/*
 * Builds the logo from two images in one group and starts overlapping tweens on them, which the
 * owner's tween group carries on after animate() has returned, until the last one ends at 1050 ms.
 */
#include "src/view/events-v2/gold-rush/logo-intro.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace channelrace::gold {

namespace {
// The two plates overlap a little at their seam, so nothing behind the logo
// (the top bar's balance) shows between their rounded corners.
constexpr double kGoldX = -49, kRushX = 49, kRushFromX = 260;
}  // namespace

LogoIntro::LogoIntro(TweenGroup& tweens) : tweens_(tweens), view_(kit::_newGrp()) {
    view_->setName("gold-rush.logo");
}

void LogoIntro::animate(bool brightnessFall) {
    soundManager->playSFX("goldrushevent/sounds/gold_barren");
    auto rush = kit::_newImg(view_, "goldrushevent/misc/rush");
    auto gold = kit::_newImg(view_, "goldrushevent/misc/gold");
    rush->setPosition(kRushFromX, 0);
    rush->setAlpha(0);
    tweens_.to(rush, {.x = kRushX, .alpha = 1, .timeMs = 500, .delayMs = 500, .easing = engine::easing::outBack});
    gold->setScale(4, 4);
    tweens_.to(gold, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    // The fade runs only if the effect could be set on the image; otherwise the intro plays
    // without it.
    if (brightnessFall && engine::setFillEffect(*gold, "brightness")) {
        engine::setEffectParam(*gold, "intensity", 1);
        tweens_.to(gold, {.effect = {{"intensity", 0}}, .timeMs = 1000});
    }
    // Starts 50 ms after the shrink has ended, so no two tweens drive xScale at once: it narrows
    // to 0.8 until 800 ms, then widens again until 1050.
    tweens_.to(gold, {.x = kGoldX, .timeMs = 350, .delayMs = 550});
    tweens_.to(gold, {.xScale = 0.8, .timeMs = 250, .delayMs = 550});
    tweens_.to(gold, {.xScale = 1, .timeMs = 250, .delayMs = 800});
}

}  // namespace channelrace::gold
