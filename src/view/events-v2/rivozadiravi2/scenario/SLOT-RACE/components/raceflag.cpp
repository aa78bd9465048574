/*
 * Builds the finish picture once, transparent, and replays its entrance on demand. The constructor
 * creates the shadow, both flags and the text, while the place image is made anew by each show(),
 * since its file depends on the place. show() also starts the tweens, the waving and the sounds;
 * reset() stops and hides everything so that show() can run again, and destroy() resets before
 * taking the view out of its parent. All movement goes through the object's own tween group, so
 * one cancelAll() ends it.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceflag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/finish-flags.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kGrowFrom = 0.01;
constexpr double kTextDrop = 60;
constexpr int kPassSounds = 2;
}  // namespace

SlotRaceFlag::SlotRaceFlag(const SlotRaceSetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("slotrace.flag");
    shadow_ = kit::_newImg(view_, slotrace::asset(setup_, "countdown/src_countdown_backshadow"));
    left_ = addFlag(leftWave_);
    right_ = addFlag(rightWave_);
    text_ = kit::_newImg(view_, slotrace::asset(setup_, "countdown/src_finishtext_en"));
    for (const auto& part : {shadow_, left_, right_, text_}) part->setAlpha(0);
}

SlotRaceFlag::~SlotRaceFlag() { tweens_->cancelAll(); }

// Returns the object to place and tween, and fills wave only if a sprite could be made, so both
// then point at the same object. Otherwise the picture of the same name stands in and wave stays
// null, which is why show() and reset() test it.
std::shared_ptr<engine::DisplayObject> SlotRaceFlag::addFlag(std::shared_ptr<engine::Sprite>& wave) {
    const std::string name = slotrace::asset(setup_, "countdown/src_flag_animation");
    auto sheet = assetManager->getImageSheet(name, {.frameWidth = kFrameWidth,
                                                    .frameHeight = kSheetHeight,
                                                    .numFrames = kFrames,
                                                    .sheetContentSize = engine::Size{kSheetWidth, kSheetHeight}});
    if (sheet) {
        wave = engine::Sprite::create(view_.get(), sheet,
                                      {{.name = "run", .start = 1, .count = kFrames, .timeMs = kWaveMs, .loopCount = 0}});
    }
    if (wave) return wave;
    return kit::_newImg(view_, name);
}

void SlotRaceFlag::show(std::optional<double> place) {
    // None, NaN and infinity give 8. Otherwise the sign is dropped and the value capped before the
    // cast, as a double too large for int has no defined result: -3 gives 3, 2.7 gives 2 and 1e12
    // gives 1000.
    const int shown =
        place && std::isfinite(*place) ? static_cast<int>(std::min(std::abs(*place), 1000.0)) : kNoNumberPlace;
    if (place_) place_->removeSelf();
    // A place beyond the pictures shows as the empty placeholder.
    place_ = kit::_newImg(view_, slotrace::asset(setup_, "game_ui/src_rank" + std::to_string(shown)));
    view_->setVisible(true);
    // Comes before any start value is set, or a tween left from an earlier entrance would pull
    // against the new ones.
    tweens_->cancelAll();
    slotrace::enterFinish(*tweens_,
                          {.x = kFlagX,
                           .entry = kFlagEntry,
                           .angle = kFlagAngle,
                           .timeMs = kEntranceMs,
                           .flagDelayMs = kFlagDelayMs,
                           .placeDelayMs = kPlaceDelayMs},
                          left_, right_, place_);
    for (const auto& wave : {leftWave_, rightWave_}) {
        if (!wave) continue;
        wave->setSequence("run");
        wave->play();
    }
    const auto ease = engine::easing::outBack;
    shadow_->setAlpha(0);
    tweens_->to(shadow_, {.alpha = 1, .timeMs = kShadowMs, .delayMs = kShadowDelayMs});
    // At a hundredth of its size the text can be opaque at once: it stays practically unseen until
    // its delay is over, then grows while dropping from 60 units above.
    text_->setScale(kGrowFrom, kGrowFrom);
    text_->setY(-kTextDrop);
    text_->setAlpha(1);
    tweens_->to(text_, {.y = 0, .xScale = 1, .yScale = 1, .timeMs = kEntranceMs, .delayMs = kTextDelayMs,
                        .easing = ease});
    slotrace::playSound(setup_, "flagge");
    slotrace::playSound(setup_, "win_crowed");
    slotrace::playSound(setup_, "car_pass_" + std::to_string(engine::runtime().random().integer(1, kPassSounds)));
}

void SlotRaceFlag::reset() {
    tweens_->cancelAll();
    for (const auto& wave : {leftWave_, rightWave_}) {
        if (wave) wave->pause();
    }
    view_->setVisible(false);
    if (place_) place_->removeSelf();
    place_.reset();
}

void SlotRaceFlag::destroy() {
    reset();
    view_->removeSelf();
}
