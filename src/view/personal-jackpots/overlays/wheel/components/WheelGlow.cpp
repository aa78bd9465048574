/*
 * Draws a ring image and a brighter copy seen through a mask, and sweeps light around the ring by
 * turning the mask while the image stands still. The outer ring also gets a masked neon band that
 * fades in after a spin starts and fades out as it ends. All tweens run in one sub-group of the
 * caller's group, and a new run or fade first cancels the earlier tweens on its target.
 */
#include "src/view/personal-jackpots/overlays/wheel/components/WheelGlow.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Globals.h"

namespace pjpwheel {

namespace {

constexpr const char* kRing = "personaljackpots/main/wheel/neonring_";

// The highlight mask at the scale mask files are given, mirrored sideways.
bool maskMirrored(engine::DisplayObject& object) {
    if (!engine::setMask(object, WheelGlow::kHighlightMask)) return false;
    const double s = assetManager->getMaskSize();
    engine::setMaskScale(object, -s, s);
    return true;
}

}  // namespace

WheelGlow::WheelGlow(const std::shared_ptr<TweenGroup>& tween, const std::string& type) : tween_(pjpscreen::subTween(tween)) {
    view_ = kit::_newGrp();
    view_->setName("pjp.wheel.glow." + type);
    kit::_newImg(view_, kRing + type);
    overexposed_ = kit::_newImg(view_, kRing + type + "_overexposed");
    overexposed_->setAlpha(0);
    maskMirrored(*overexposed_);
    // Any other type stops here and leaves neon_ null, which startGlow, stopGlow and
    // setWheelRotation test for.
    if (type != "outer") return;
    neon_ = kit::_newGrp(view_);
    neon_->setName("pjp.wheel.neon");
    for (double mirror : {1.0, -1.0}) {
        auto band = kit::_newImg(neon_, "personaljackpots/main/wheel/neonring_fx/top");
        // The upper half stands on the centre; its mirror hangs below it.
        band->setAnchorY(1);
        band->setScale(0.72, 0.72 * mirror);
        engine::setBlendMode(*band, engine::BlendMode::Add);
    }
    // The mask sits on the group, so both halves share one highlight and turn together.
    maskMirrored(*neon_);
    neon_->setAlpha(0);
}

void WheelGlow::startInit() {
    tween_->cancel(overexposed_);
    overexposed_->setAlpha(1);
    engine::setMaskRotation(*overexposed_, 0);
    // Both tweens end at 1000 ms: the mask makes a full turn while alpha holds at 1 until 500 ms,
    // then fades.
    tween_->to(overexposed_, {.maskRotation = -360, .timeMs = 1000});
    tween_->to(overexposed_, {.alpha = 0, .timeMs = 500, .delayMs = 500});
}

void WheelGlow::startGlow() {
    if (neon_) {
        tween_->cancel(neon_);
        tween_->to(neon_, {.alpha = 1, .timeMs = 1000, .delayMs = 1400});
    }
    startInit();
}

void WheelGlow::stopGlow() {
    if (!neon_) return;
    // A stop within the 1400 ms delay must also drop the waiting fade-in, or the band would light
    // up afterwards.
    tween_->cancel(neon_);
    tween_->to(neon_, {.alpha = 0, .timeMs = 200});
}

void WheelGlow::setWheelRotation(double rotation) {
    if (neon_) engine::setMaskRotation(*neon_, rotation - 180);
}

}  // namespace pjpwheel
