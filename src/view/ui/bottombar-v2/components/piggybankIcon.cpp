/*
 * Stacks light rays, six pig pictures and five sparkles in one tappable group and shows the
 * picture that matches the bank's progress step. The constructor calls update once; after that the
 * owner has to call it when the progress changes, as the icon registers no listener of its own.
 * Rays and sparkles run on the icon's own tween group, while the full pig's flash runs on a timer
 * of the global TWEEN, so destroy has to stop both.
 */
#include "src/view/ui/bottombar-v2/components/piggybankIcon.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
// The order is the meaning: the index of a picture is the progress step at which update shows it.
constexpr const char* kFrames[] = {
    "bottombar-v2/piggybank/pig_empty_01",  "bottombar-v2/piggybank/pig_empty_02",
    "bottombar-v2/piggybank/pig_empty_03",  "bottombar-v2/piggybank/pig_medium_01",
    "bottombar-v2/piggybank/pig_medium_02", "bottombar-v2/piggybank/pig_full",
};
constexpr const char* kPiggySparkle = "common-v2/misc/sparkle";
// The lowest step from which each sparkle may blink.
constexpr int kSparkleSteps[] = {0, 0, 3, 5, 5};
struct Ray {
    const char* image;
    std::int64_t periodMs;  // uneven, so the three never pulse in step
};
constexpr Ray kRays[] = {{"piggybank/light_ray_01", 1009}, {"piggybank/light_ray_02", 1511},
                         {"piggybank/light_ray_02", 1999}};
}  // namespace

PiggyBankIcon::PiggyBankIcon() : view_(_newGrp()), tween_(TWEEN->createTweenGroup()) {
    view_->setName(kModule);
    auto pig = _newGrp(view_);
    for (const auto& ray : kRays) {
        auto image = _newImg(pig, ray.image);
        image->setScale(0.12, 0.15);
        image->setAlpha(0.3);
        tween_->to(image, {.alpha = 1, .timeMs = ray.periodMs, .easing = engine::easing::continuousLoop,
                           .iterations = -1});
    }
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i] = _newImg(pig, kFrames[i]);
    for (std::size_t i = 0; i < sparkles_.size(); ++i) {
        sparkles_[i] = _newImg(pig, kPiggySparkle);
        sparkles_[i]->setScale(0.5, 0.5);
        // The five sparkles zigzag: x runs -14, -7, 0, 7, 14 while y alternates between 8 and -14.
        sparkles_[i]->setPosition(-14 + 7 * static_cast<double>(i), i % 2 ? -14 : 8);
        sparkles_[i]->setAlpha(0);
    }
    button_ = TouchGroupButton::create(pig, [] { piggyBankManager->showOverlay(); });
    button_->view()->setName("bottombar.piggybank");
    view_->insert(button_->view());
    tween_->timer(kSparkleMs, [this] { blinkSparkles(); }, -1);
    // Needed before the first display, because none of the six stacked pictures has been hidden so
    // far.
    update();
}

PiggyBankIcon::~PiggyBankIcon() { destroy(); }

void PiggyBankIcon::update() {
    const int step = piggyBankManager->getProgressStep();
    // Exactly one picture is opaque for steps 0 to 5; any other step hides them all.
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i]->setAlpha(static_cast<int>(i) == step ? 1 : 0);
    if (step == 5) {
        // The timer does not belong to tween_, so its callback holds the picture weakly and does
        // nothing once the picture is gone.
        std::weak_ptr<engine::DisplayObject> full = frames_[5];
        TWEEN->timerId(
            kFlashTimer, kFlashMs,
            [full] {
                if (auto f = full.lock()) Anim::flash(f, 0.3, 1400);
            },
            -1);
    } else {
        TWEEN->stopIdTimer(kFlashTimer);
    }
}

void PiggyBankIcon::blinkSparkles() {
    ++sparkleRounds;
    const int step = piggyBankManager->getProgressStep();
    for (std::size_t i = 0; i < sparkles_.size(); ++i) {
        // A sparkle whose step is reached still blinks only on a draw of 51 to 100. At step 3 the
        // first three are candidates; the last two wait for step 5.
        if (kSparkleSteps[i] > step || _random(1, 100) <= 50) continue;
        ++sparkleBlinks;
        Anim::spark(sparkles_[i]);
    }
}

void PiggyBankIcon::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // This ends the rays and the sparkle timer, whose callback uses this object; the flash timer
    // is outside the group and is stopped separately.
    tween_->cancelAll();
    if (TWEEN.exists()) TWEEN->stopIdTimer(kFlashTimer);
    view_->removeSelf();
}
