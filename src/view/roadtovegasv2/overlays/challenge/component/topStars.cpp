/*
 * Shows a stage's three stars, each hidden until its task's star is collected, and animates the
 * newly lit ones. updateData lights what the manager reports and may start two tweens per star
 * that run side by side: an endless glimmer of the exposure effect and, when asked, a flight into
 * place. init ends with an update without flight, so stars collected earlier simply stand there.
 */
#include "src/view/roadtovegasv2/overlays/challenge/component/topStars.h"

#include <string>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/transition/Easing.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/Globals.h"

using TopStars = RoadToVegasTopStars;

namespace {
constexpr double kTopStarGap = 70, kGlimmerHigh = 0.4;
constexpr std::int64_t kGlimmerStepMs = 3000, kGlimmerWaitMaxMs = 1500;
}  // namespace

std::shared_ptr<TopStars> TopStars::init(std::int64_t stage) {
    auto stars = std::make_shared<TopStars>();
    stars->stage_ = stage;
    stars->tweens_ = TWEEN->createTweenGroup();
    stars->view_ = kit::_newGrp();
    engine::screenkinds::tag(stars->view_, "view-module", kModule);
    stars->view_->setName("roadtovegasv2.challenge.topstars");
    for (std::size_t i = 0; i < kStars; ++i) {
        auto& star = stars->stars_[i];
        star = kit::_newImg(stars->view_, roadToVegasV2Asset("/challenge/star" + std::to_string(i + 1)));
        star->setName("roadtovegasv2.challenge.topstar." + std::to_string(i + 1));
        // The stars stand at x -70, 0 and 70.
        star->setX((static_cast<double>(i) - 1) * kTopStarGap);
        star->setVisible(false);
    }
    stars->updateData(false);
    return stars;
}

TopStars::~RoadToVegasTopStars() { destroy(); }

void TopStars::updateData(bool animate) {
    if (!view_) return;
    std::int64_t flown = 0;
    for (std::size_t i = 0; i < kStars; ++i) {
        // lit_ gives each star a single start: a later update skips it and neither replays the
        // flight nor begins a second glimmer.
        if (lit_[i] || !roadToVegasManager->isStarCollected(stage_, static_cast<std::int64_t>(i) + 1)) continue;
        lit_[i] = true;
        auto& star = stars_[i];
        star->setVisible(true);
        if (engine::setFillEffect(*star, "exposure")) {
            engine::setEffectParam(*star, "intensity", 0);
            // The random wait sets the stars' glimmers out of step with each other.
            glimmer(i, 0, kit::_random(0, kGlimmerWaitMaxMs));
        }
        if (!animate) continue;
        // flown counts only the stars lit in this call, so the first new one starts after 100 ms
        // whatever its number; three start at 100, 600 and 1100 ms.
        const std::int64_t delay = kFirstFlyMs + kFlyGapMs * flown++;
        star->setRotation(180);
        star->setScale(5, 5);
        star->setAlpha(0);
        tweens_->to(star, {.alpha = 1, .xScale = 1, .yScale = 1, .rotation = 0, .timeMs = kFlyMs, .delayMs = delay,
                           .easing = engine::easing::inBack});
        // On this component's timer, so a destroyed view plays no late sound.
        tweens_->timer(delay + kSoundAfterMs, [] { soundManager->playSFX(roadToVegasV2Asset(kSound)); });
    }
}

// Between 0 and the bright value, for as long as the stars live (destroy
// cancels the step that would call back).
void TopStars::glimmer(std::size_t index, double exposure, std::int64_t delayMs) {
    if (!view_) return;
    // The value reached is passed on as exposure, so the target alternates between 0.4 and 0
    // without reading the effect back.
    const double target = exposure >= kGlimmerHigh ? 0.0 : kGlimmerHigh;
    tweens_->to(stars_[index], {.effect = {{"intensity", target}}, .timeMs = kGlimmerStepMs, .delayMs = delayMs,
                                .easing = engine::easing::outCubic,
                                .onComplete = [this, index, target](engine::DisplayObject&) { glimmer(index, target, 0); }});
}

void TopStars::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    // lit_ is kept, so isLit still answers after destroy.
    stars_ = {};
}
