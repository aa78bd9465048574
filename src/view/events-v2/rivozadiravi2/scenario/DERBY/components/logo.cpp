/*
 * Stacks the logo's pictures in one view and plays its entrance: the word mark slides left, the
 * horseshoe shrinks into place and the horse slides in. A look supplies picture names, mask
 * settings, delays and the horse's end rotation, so both constructors end in the same building
 * code. The horse sits in a masked group inside the horseshoe's group, so it follows the
 * horseshoe's scale and fade while the mask cuts the horse alone.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.h"

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kMaskShiftX = 4;
constexpr double kHorseStartOffsetX = -40, kHorseStartRotation = -16, kHorseStartScale = 0.7, kHorseEndX = -10;
constexpr double kShoeStartScale = 3, kShoeStartShift = 0.4, kWordMarkShift = -0.3;
}  // namespace

// The empty maskScale leaves the mask's scale untouched. Rotation and delays keep the defaults of
// Look, so the horseshoe starts at once and the horse 100 ms later.
DerbyLogo::Look DerbyLogo::teamLook(const DerbySetup& setup) {
    return {.wordMark = slotrace::asset(setup, "logo/logo_" + localizationManager->getLocaleShort()),
            .horseshoe = slotrace::asset(setup, "logo/logo_horseshoe"),
            .horse = slotrace::asset(setup, "logo/logo_horse"),
            .mask = slotrace::asset(setup, "logo/mask_logo_horseshoe"),
            .maskFromPack = true,
            .maskScale = std::nullopt,
            .maskShiftX = kMaskShiftX};
}

DerbyLogo::DerbyLogo(const DerbySetup& setup, TweenGroup& ownerTweens) : DerbyLogo(teamLook(setup), ownerTweens) {}

DerbyLogo::DerbyLogo(const Look& look, TweenGroup& ownerTweens)
    : view_(kit::_newGrp()),
      tweens_(ownerTweens.createSubTweenGroup()),
      horseEndRotation_(look.horseEndRotation),
      shoeDelayMs_(look.shoeDelayMs),
      horseDelayMs_(look.horseDelayMs) {
    view_->setName("derby.logo");
    wordMark_ = kit::_newImg(view_, look.wordMark);
    shoeGroup_ = kit::_newGrp(view_);
    shoe_ = kit::_newImg(shoeGroup_, look.horseshoe);
    horseMask_ = kit::_newGrp(shoeGroup_);
    horse_ = kit::_newImg(horseMask_, look.horse);
    bool masked = false;
    if (look.maskFromPack) {
        if (auto mask = assetManager->getAssetMask(look.mask)) masked = mask->applyTo(*horseMask_);
    } else {
        masked = engine::setMask(*horseMask_, look.mask);
    }
    // Without a mask the horse still shows, just uncut; shift and scale are skipped because there
    // is no mask for them to act on.
    if (!masked) return;
    if (look.maskShiftX != 0) engine::setMaskX(*horseMask_, look.maskShiftX);
    if (look.maskScale) engine::setMaskScale(*horseMask_, *look.maskScale, *look.maskScale);
}

void DerbyLogo::animate() {
    kit::Anim::flash(shoe_);
    // Tweens of an earlier run end before the start values are set, or they would go on pulling
    // the views towards their old targets.
    tweens_->cancel(horse_);
    tweens_->cancel(shoeGroup_);
    tweens_->cancel(wordMark_);
    horse_->setX(kHorseStartOffsetX);
    horse_->setRotation(kHorseStartRotation);
    horse_->setScale(kHorseStartScale, kHorseStartScale);
    // The shifts follow the width of the word mark, whose picture depends on the language: at a
    // width of 100 the horseshoe starts at x 40 and the word mark ends at x -30.
    const double width = wordMark_->width();
    shoeGroup_->setScale(kShoeStartScale, kShoeStartScale);
    shoeGroup_->setAlpha(0);
    shoeGroup_->setX(kShoeStartShift * width);
    const auto ease = engine::easing::outBack;
    tweens_->to(wordMark_, {.x = kWordMarkShift * width, .timeMs = kEntranceMs, .easing = ease});
    // The horseshoe stays where it starts, right of the word mark that slides
    // left to make room for it: it only shrinks to its size and fades in.
    tweens_->to(shoeGroup_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kEntranceMs,
                             .delayMs = shoeDelayMs_, .easing = ease});
    tweens_->to(horse_, {.x = kHorseEndX,
                         .xScale = 1,
                         .yScale = 1,
                         .rotation = horseEndRotation_,
                         .timeMs = kHorseMs,
                         .delayMs = horseDelayMs_,
                         .easing = ease});
}
